// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison at the heart of the copy check: the typed text against the
// beginning of the story of the same length, exact in case, accents and
// spaces.
#pragma once

#include <QString>

namespace exercise {

struct CopyComparison {
    qsizetype storyLength = 0;
    qsizetype typedLength = 0;
    QString expectedPrefix; // the story's first typedLength characters, all of it when shorter
    bool matches = false;

    // The typed text is the whole story.
    bool complete() const { return matches && typedLength == storyLength; }
};

CopyComparison compareCopy(const QString &story, const QString &typed);

// Where the copy has to go on: the position in the story of the first
// character not yet typed correctly (the story's length once all is typed).
qsizetype nextCharacterToCopy(const QString &story, const QString &typed);

} // namespace exercise
