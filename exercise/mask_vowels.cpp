/*
 * Masks lower-case plain vowels by "_": the first of each period of them, counted on across the
 * whole text.
 */
#include "mask_vowels.h"

#include <QStringView>

namespace exercise {

QString maskVowels(const QString &source, int period)
{
    QString result;
    result.reserve(source.size());
    int count = 0;
    for (QChar c : source) {
        if (QStringView(u"aeiou").contains(c)) {
            result.append(count == 0 ? QChar(u'_') : c);
            // Period 1 resets at once, so every vowel is masked.
            if (++count == period)
                count = 0;
        } else {
            result.append(c);
        }
    }
    return result;
}

} // namespace exercise
