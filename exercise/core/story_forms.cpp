// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/story_forms.h"

#include "exercise/core/masking.h"

namespace exercise {

void takeStoryForms(StoryWindow &record)
{
    // Needs a chosen story: storyNumber 1 to 10 picks index 0 to 9, so story 3 is read from index
    // 2.
    record.outputText = record.outputTexts.at(record.storyNumber - 1);
    STORIAunaSENZAqualcheVOCALE(record);
    // Runs last, so maskedText is left holding the form with every vowel masked.
    STORIASENZAvocali(record);
}

void STORIAunaSENZAqualcheVOCALE(StoryWindow &record)
{
    record.maskedText = maskVowels(record.outputText, 3);
    record.outputOneInThree = record.maskedText;
}

void STORIASENZAvocali(StoryWindow &record)
{
    record.maskedText = maskVowels(record.outputText, 1);
    record.outputNoVowels = record.maskedText;
}

} // namespace exercise
