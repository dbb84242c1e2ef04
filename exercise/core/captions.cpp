// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/captions.h"

#include "exercise/core/number_text.h"

using namespace Qt::StringLiterals;

namespace exercise {

// The last count is storyLength minus typedLength: a story of 120 characters with 45 typed gives
// 75 still to go, and it drops below zero once more than the story was typed.
QString counterCaption(qsizetype storyLength, qsizetype typedLength)
{
    return u"La storia ha "_s + numberText(storyLength) + u" caratteri,"_s + u" hai scritto "_s
        + numberText(typedLength) + u" caratteri,"_s + u" mancano  "_s
        + numberText(storyLength - typedLength) + u" "_s + u" caratteri"_s
        + u". Anche gli spazi sono caratteri. Non battere il tasto a capo."_s;
}

// Minutes and seconds come in as two separate values and go in as numberText writes them, with
// nothing to carry seconds over into minutes.
QString clockCaption(int minutes, int seconds)
{
    return u"TEMPO:  Min. "_s + numberText(minutes) + u"  sec. "_s + numberText(seconds);
}

QString errorCountCaption(int errorCount)
{
    return u"Errori N. "_s + numberText(errorCount);
}

// The two letters go in as given, but their hit counts are always plain digits from
// QString::number rather than numberText. The second letter has no space before its parenthesis.
QString removedLettersCaption(const QString &firstLetter, int firstLetterHits,
                              const QString &secondLetter, int secondLetterHits)
{
    return u"Mancano le lettere   "_s + firstLetter + u" ("_s + QString::number(firstLetterHits)
        + u") e "_s + secondLetter + u"("_s + QString::number(secondLetterHits) + u")"_s;
}

} // namespace exercise
