// SPDX-License-Identifier: GPL-3.0-or-later
// The two-letter picker: the child picks a first letter, then a second one
// that differs from it. Picking the first letter again is no second pick.
// The picks are kept in the window's StoryWindow record, so the picker
// works on the record's `letterPicks`, `firstLetter` and `secondLetter`.
#pragma once

#include "exercise/core/story_window.h"

namespace exercise {

// The picker offers the letters A to Z, one button each.
inline constexpr int letterCount = 26;

class LetterPicker {
public:
    enum class Pick {
        First, // the first letter is chosen; the second comes next
        SameAgain, // the first letter picked again: still waiting for the second
        Second, // both letters are chosen
        Ignored, // both were chosen already; the picker waits for a restart
    };

    explicit LetterPicker(StoryWindow &record) : record(record) { }

    Pick pick(const QString &letter);
    // Back to the first letter: a letter picked earlier no longer counts.
    void restart() { record.letterPicks = 0; }

private:
    StoryWindow &record;
};

} // namespace exercise
