// SPDX-License-Identifier: GPL-3.0-or-later
// The maskings of the reconstruction exercises: the model keeps its length,
// its spaces, punctuation and line breaks, and each masked character becomes "_".
#pragma once

#include <QString>

namespace exercise {

// Replaces lower-case plain vowels (a e i o u) by "_": every one of them with
// period 1, the first of each three with period 3. Capitals, accented letters
// and everything else are copied and do not count; the count runs on across
// words and lines.
QString maskVowels(const QString &source, int period);

struct LetterMasking {
    QString text;
    qsizetype firstLetterHits = 0;
    qsizetype secondLetterHits = 0;
};

// Replaces every lower-case occurrence of the two letters picked (given in
// either case) by "_" and counts each letter's occurrences. Capitals and
// accented forms stay: picking "E" masks "e" but not "E", "è" or "é".
LetterMasking maskLetters(const QString &source, QChar firstLetter, QChar secondLetter);

} // namespace exercise
