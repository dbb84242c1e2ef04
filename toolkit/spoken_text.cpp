#include "spoken_text.h"

#include <QStringList>

namespace toolkit {

QString spokenText(const QString &caption)
{
    // Single characters that are one space apart belong to one spaced-out
    // word; anything else between two pieces is a word break.
    QStringList words;
    QString word;
    bool lastWasLetter = false;
    qsizetype index = 0;
    const qsizetype size = caption.size();
    while (index < size) {
        qsizetype spaces = 0;
        while (index < size && caption[index].isSpace()) {
            ++spaces;
            ++index;
        }
        qsizetype end = index;
        while (end < size && !caption[end].isSpace())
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
