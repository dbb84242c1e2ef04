// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/typing_help.h"

#include <array>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

struct KeylessCharacter {
    QChar character;
    QString linuxKeys;
    QString windowsKeys;
};

const std::array<KeylessCharacter, 2> &keylessCharacters()
{
    // AltGr with the comma is the acute accent's dead key of the Italian
    // layout; AltGr with Shift and B gives the closing quotation mark.
    static const std::array<KeylessCharacter, 2> characters{{
        {u'\u00ED', u"Per scrivere í premi AltGr e la virgola, poi la i."_s,
         u"Per scrivere í tieni premuto Alt e batti 0237 sul tastierino numerico."_s},
        {u'\u2019', u"Per scrivere ’ premi insieme AltGr, Maiusc e B."_s,
         u"Per scrivere ’ tieni premuto Alt e batti 0146 sul tastierino numerico."_s},
    }};
    return characters;
}

const KeylessCharacter *keylessCharacter(QChar c)
{
    for (const KeylessCharacter &keyless : keylessCharacters())
        if (keyless.character == c)
            return &keyless;
    return nullptr;
}

} // namespace

KeyboardSystem thisKeyboardSystem()
{
#ifdef Q_OS_WIN
    return KeyboardSystem::Windows;
#else
    return KeyboardSystem::Linux;
#endif
}

bool hasNoKey(QChar c)
{
    return keylessCharacter(c) != nullptr;
}

QList<qsizetype> positionsWithoutAKey(const QString &text)
{
    QList<qsizetype> positions;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (hasNoKey(text[at]))
            positions.append(at);
    return positions;
}

QString typingHint(const QString &text, KeyboardSystem system)
{
    QStringList lines;
    QString helped;
    for (QChar c : text) {
        const KeylessCharacter *keyless = keylessCharacter(c);
        if (!keyless || helped.contains(c))
            continue;
        helped.append(c);
        lines.append(system == KeyboardSystem::Windows ? keyless->windowsKeys : keyless->linuxKeys);
    }
    return lines.join(u'\n');
}

} // namespace exercise
