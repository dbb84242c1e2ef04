// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/letter_pair.h"

using namespace Qt::StringLiterals;

namespace text {

namespace {

constexpr QStringView space = u"spazio";
constexpr QStringView nothing = u"niente";
constexpr QChar arrow = u'→';

// The character a side's name stands for; nothing when it stands for none.
std::optional<QString> characterOf(QStringView side)
{
    if (side == space)
        return u" "_s;
    if (side == nothing)
        return QString();
    if (side.size() == 1)
        return side.toString();
    return std::nullopt;
}

} // namespace

QString letterName(const QString &character)
{
    if (character.isEmpty())
        return nothing.toString();
    return character == u" "_s ? space.toString() : character;
}

QString letterPairName(const LetterPair &pair)
{
    return letterName(pair.expected) + arrow + letterName(pair.typed);
}

std::optional<LetterPair> letterPairOf(QStringView name)
{
    // The arrow after a word, or after the first character: that character
    // may be an arrow itself.
    qsizetype at = 1;
    for (const QStringView word : {space, nothing})
        if (name.startsWith(word) && name.sliced(word.size()).startsWith(arrow))
            at = word.size();
    if (name.size() <= at || name[at] != arrow)
        return std::nullopt;
    const std::optional<QString> expected = characterOf(name.first(at));
    const std::optional<QString> typed = characterOf(name.sliced(at + 1));
    if (!expected || !typed)
        return std::nullopt;
    return LetterPair{*expected, *typed};
}

} // namespace text
