// SPDX-License-Identifier: GPL-3.0-or-later
// The captions that the collection window builds from numbers.
#pragma once

#include <QString>

namespace exercise {

// The counter under the typing box, for a story of storyLength characters of
// which typedLength have been typed.
QString counterCaption(qsizetype storyLength, qsizetype typedLength);

QString clockCaption(int minutes, int seconds);

QString errorCountCaption(int errorCount);

QString removedLettersCaption(const QString &firstLetter, int firstLetterHits,
                              const QString &secondLetter, int secondLetterHits);

} // namespace exercise
