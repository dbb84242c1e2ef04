// SPDX-License-Identifier: GPL-3.0-or-later
// The three forms of a finished story that both its printout and its text
// file show: as written, with one vowel in three masked, with every vowel
// masked.
#pragma once

#include "exercise/core/story_window.h"

namespace exercise {

// Takes the chosen story from `outputTexts`, just refilled by the output,
// into `outputText`, and derives `outputOneInThree` and `outputNoVowels`
// from it.
void takeStoryForms(StoryWindow &record);

// `outputOneInThree`: `outputText` with one vowel in three masked.
void STORIAunaSENZAqualcheVOCALE(StoryWindow &record);
// `outputNoVowels`: `outputText` with every vowel masked.
void STORIASENZAvocali(StoryWindow &record);

} // namespace exercise
