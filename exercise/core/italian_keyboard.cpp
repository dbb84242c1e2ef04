// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian keyboard without a keymap to read: the characters printed on
// its keys, with Shift and AltGr as Windows and Linux both give them.
#include "exercise/core/typing_help.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

// One key: what it types alone, with Shift, with AltGr and with AltGr and
// Shift; a null where it types nothing.
struct ItalianKey {
    char16_t plain;
    char16_t shifted;
    char16_t altGr = 0;
    char16_t altGrShifted = 0;
};

constexpr std::array<ItalianKey, 22> italianMarkKeys{{
    {u'\\', u'|'},
    {u'1', u'!'},
    {u'2', u'"'},
    {u'3', u'£'},
    {u'4', u'$'},
    {u'5', u'%', u'€'},
    {u'6', u'&'},
    {u'7', u'/'},
    {u'8', u'('},
    {u'9', u')'},
    {u'0', u'='},
    {u'\'', u'?'},
    {u'ì', u'^'},
    {u'è', u'é', u'[', u'{'},
    {u'+', u'*', u']', u'}'},
    {u'ò', u'ç', u'@'},
    {u'à', u'°', u'#'},
    {u'ù', u'§'},
    {u'<', u'>'},
    {u',', u';'},
    {u'.', u':'},
    {u'-', u'_'},
}};

class ItalianKeyboard : public KeyboardLayout {
public:
    ItalianKeyboard()
    {
        for (char16_t letter = u'a'; letter <= u'z'; ++letter)
            add({letter, char16_t(letter - u'a' + u'A'), letter == u'e' ? u'€' : char16_t(0)});
        for (const ItalianKey &key : italianMarkKeys)
            add(key);
        add({u' ', u' '});
    }

    std::optional<KeySequence> keysFor(QChar c) const override
    {
        const auto found = presses.constFind(c);
        if (found == presses.constEnd())
            return std::nullopt;
        return KeySequence{*found};
    }

private:
    void add(const ItalianKey &key)
    {
        const QString name(QChar{key.plain});
        // The first way found is kept: € is AltGr and E before AltGr and 5.
        auto keep = [&](char16_t c, bool altGr, bool shift) {
            if (c != 0 && !presses.contains(QChar{c}))
                presses.insert(QChar{c}, KeyPress{altGr, shift, name});
        };
        keep(key.plain, false, false);
        keep(key.shifted, false, true);
        keep(key.altGr, true, false);
        keep(key.altGrShifted, true, true);
    }

    QHash<QChar, KeyPress> presses;
};

} // namespace

const KeyboardLayout &italianKeyboard()
{
    static const ItalianKeyboard keyboard;
    return keyboard;
}

} // namespace exercise
