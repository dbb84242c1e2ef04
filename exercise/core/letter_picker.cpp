// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/letter_picker.h"

namespace exercise {

LetterPicker::Pick LetterPicker::pick(const QString &letter)
{
    // With both letters held, picks change nothing until restart zeroes letterPicks.
    if (record.letterPicks >= 2)
        return Pick::Ignored;
    ++record.letterPicks;
    if (record.letterPicks == 1) {
        record.firstLetter = letter;
        return Pick::First;
    }
    record.secondLetter = letter;
    if (record.secondLetter == record.firstLetter) {
        // Back to one pick: the next letter is tried again as the second.
        record.letterPicks = 1;
        return Pick::SameAgain;
    }
    return Pick::Second;
}

} // namespace exercise
