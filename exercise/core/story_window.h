// SPDX-License-Identifier: GPL-3.0-or-later
// StoryWindow: the exercise state of one collection window. It belongs to the
// window object, not to its widgets, so it lives on while the window is
// closed and is found as it was when the window is shown again.
#pragma once

#include "exercise/core/copy_errors.h"

#include <QString>

#include <algorithm>
#include <array>
#include <limits>

namespace exercise {

// A collection window has ten stories, numbered 1 to 10.
inline constexpr int storiesPerWindow = 10;

// How the collection printout writes the stories.
enum class PrintCase { AsWritten, UpperCase };

struct StoryWindow {
    // The story under way, kept while the window is closed: what it must
    // copy, its default file path, its errors and its clock.
    qint16 storyNumber = 0; // 1 to 10 once a story was chosen
    QString modelText; // the full copy text, unmasked
    QString expectedPrefix; // the story's beginning as long as the typed text
    qint16 errorCount = 0;
    ErrorTally errorTally; // the same errors by kind and by letter
    qint16 seconds = 0;
    qint16 minutes = 0;
    QString fileName; // where the text file goes; the path box shows it

    // The letter picker's picks, and how often each letter was masked.
    qint16 letterPicks = 0;
    QString firstLetter;
    QString secondLetter;
    qint16 firstLetterHits = 0;
    qint16 secondLetterHits = 0;

    // Scratch for one output: refilled by each printout or file just before
    // it reads them, so nothing here carries over from one output to the next.
    std::array<QString, storiesPerWindow> outputTexts; // story n at index n - 1
    PrintCase printUpperCase = PrintCase::AsWritten;
    QString maskedText; // work buffer of every masking
    QString outputText; // the chosen story, as written
    QString outputOneInThree;
    QString outputNoVowels;
};

// The 16-bit counters stop at their largest value instead of wrapping into
// negative numbers.
inline void countOneMore(qint16 &counter)
{
    if (counter < std::numeric_limits<qint16>::max())
        ++counter;
}

inline qint16 clampedCount(qsizetype count)
{
    return qint16(std::min<qsizetype>(count, std::numeric_limits<qint16>::max()));
}

} // namespace exercise
