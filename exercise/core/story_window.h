// SPDX-License-Identifier: GPL-3.0-or-later
// StoryWindow: the exercise state of one collection window. It belongs to the
// window object, not to its widgets, so it lives on while the window is
// closed and is found as it was when the window is shown again.
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <limits>

namespace exercise {

struct StoryWindow {
    QString expectedPrefix;
    qint16 seconds = 0;
    qint16 minutes = 0;
    std::array<QString, 10> outputTexts; // story n at index n - 1
    qint16 storyNumber = 0;
    qint16 printUpperCase = 0;
    QString modelText;
    QString maskedText;
    QString outputText;
    QString outputNoVowels;
    QString outputOneInThree;
    qint16 letterPicks = 0;
    QString firstLetter;
    QString secondLetter;
    qint16 secondLetterHits = 0;
    qint16 firstLetterHits = 0;
    QString fileName;
    qint16 errorCount = 0;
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
