// SPDX-License-Identifier: GPL-3.0-or-later
// The copy check's rule: the typed text against the beginning of the story
// of the same length, exact in case, accents and spaces, and everything that
// one change of the typing box leads to.
#pragma once

#include <QString>

namespace exercise {

// The outcome of one change of the typing box.
struct CopyOutcome {
    qsizetype storyLength = 0;
    qsizetype typedLength = 0;
    QString expectedPrefix; // the story's first typedLength characters, all of it when shorter
    // The typed text differs from expectedPrefix: one more error.
    bool errorCounted = false;
    // A single wrong character is taken away at once, which empties the box.
    bool clearsTyping = false;
    // After an error, where the caret goes: after the typed text (after the
    // story's last character when more was typed), or to the start of the
    // emptied box.
    qsizetype caretPosition = 0;
    // The typed text is the whole story.
    bool finished = false;
};

CopyOutcome compareCopy(const QString &story, const QString &typed);

// Where the copy has to go on: the position in the story of the first
// character not yet typed correctly (the story's length once all is typed).
qsizetype nextCharacterToCopy(const QString &story, const QString &typed);

} // namespace exercise
