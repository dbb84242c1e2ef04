// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/spoken_text.h"

#include <QStringList>

#include <algorithm>

namespace toolkit {

QString spokenText(const QString &caption)
{
    const QStringList pieces = caption.split(u' ', Qt::SkipEmptyParts);
    const auto letters = std::count_if(pieces.begin(), pieces.end(),
                                       [](const QString &piece) { return piece.size() == 1; });
    // Ordinary prose has one-letter words too ("a", "e"): a caption counts as
    // spaced out only when most of it is single letters.
    if (2 * letters <= pieces.size())
        return pieces.join(u' ');

    // In a spaced-out caption one space parts the letters of a word and two
    // or more part the words; a longer piece is a word of its own.
    QStringList words;
    QString word;
    bool lastWasLetter = false;
    qsizetype index = 0;
    const qsizetype size = caption.size();
    while (index < size) {
        qsizetype spaces = 0;
        while (index < size && caption[index] == u' ') {
            ++spaces;
            ++index;
        }
        qsizetype end = index;
        while (end < size && caption[end] != u' ')
            ++end;
        if (end == index)
            break;
        const QString piece = caption.mid(index, end - index);
        const bool isLetter = piece.size() == 1;
        if (isLetter && lastWasLetter && spaces == 1) {
            word += piece;
        } else {
            if (!word.isEmpty())
                words << word;
            word = piece;
        }
        lastWasLetter = isLetter;
        index = end;
    }
    if (!word.isEmpty())
        words << word;
    return words.join(u' ');
}

} // namespace toolkit
