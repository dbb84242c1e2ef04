// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/masking.h"

#include <QStringView>

namespace exercise {

QString maskVowels(const QString &source, int period)
{
    QString result;
    result.reserve(source.size());
    // The vowel's place in its group of `period`; place 0 is masked. Period 3 on "casa e luna": a,
    // a, e, u, a are masked, kept, kept, masked, kept.
    int count = 0;
    for (QChar c : source) {
        if (QStringView(u"aeiou").contains(c)) {
            result.append(count == 0 ? QChar(u'_') : c);
            // With period 1 the count is back at zero after every vowel, so each is masked.
            if (++count == period)
                count = 0;
        } else {
            result.append(c);
        }
    }
    return result;
}

LetterMasking maskLetters(const QString &source, QChar firstLetter, QChar secondLetter)
{
    // Lower-cased so a capital pick still matches lower-case text.
    const QChar first = firstLetter.toLower();
    const QChar second = secondLetter.toLower();
    LetterMasking masking;
    masking.text.reserve(source.size());
    for (QChar c : source) {
        if (c == first) {
            c = u'_';
            ++masking.firstLetterHits;
        }
        // Compared as it now stands: a character already masked for the
        // first letter is not counted again.
        if (c == second) {
            c = u'_';
            ++masking.secondLetterHits;
        }
        masking.text.append(c);
    }
    return masking;
}

} // namespace exercise
