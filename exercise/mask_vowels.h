#pragma once

#include <QString>

namespace exercise {

// Replaces lower-case plain vowels (a e i o u) by "_": every one of them with
// period 1, the first of each three with period 3. Capitals, accented letters
// and everything else are copied and do not count; the count runs on across
// words and lines.
QString maskVowels(const QString &source, int period);

} // namespace exercise
