// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/typing_help.h"

#include "text/windows_1252.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

// The code that Alt and the numeric keypad type on Windows, which is the
// character's byte in Windows-1252; 0 for none. Below 160 there is nothing
// to help with: plain ASCII has keys of its own, control characters are
// never typed.
int windowsAltCode(QChar c)
{
    if (c.unicode() < 0xA0 || !text::inWindows1252(c.unicode()))
        return 0;
    return uchar(text::toWindows1252(QStringView(&c, 1)).front());
}

// A key as a child finds it: the letters of the alphabet are printed in
// capitals (ù and ò stay as their keys show them), a few marks go by name
// where a bare one would be hard to read.
QString keyName(const QString &key)
{
    if (key == u" "_s)
        return u"Spazio"_s;
    if (key == u","_s)
        return u"la virgola"_s;
    if (key == u"."_s)
        return u"il punto"_s;
    if (key == u"-"_s)
        return u"il trattino"_s;
    if (key == u"'"_s)
        return u"l'apostrofo"_s;
    if (key.size() == 1 && key.front().unicode() >= u'a' && key.front().unicode() <= u'z')
        return key.toUpper();
    return key;
}

// "a", "a e b", "a, b e c"; "ed" before a word that starts with e.
QString listed(const QStringList &words)
{
    if (words.size() < 2)
        return words.join(QString());
    const QString &last = words.back();
    const bool startsWithE = QStringLiteral("eèéEÈÉ").contains(last.front());
    return words.first(words.size() - 1).join(u", "_s) + (startsWithE ? u" ed "_s : u" e "_s)
        + last;
}

QString pressText(const KeyPress &press)
{
    QStringList words;
    if (press.altGr)
        words << u"AltGr"_s;
    if (press.shift)
        words << u"Maiuscolo"_s;
    words << keyName(press.key);
    return listed(words);
}

QString hexCode(QChar c)
{
    return u"%1"_s.arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
}

// For a character that the layout has no way to type.
QString systemHint(QChar c, KeyboardSystem system)
{
    if (system == KeyboardSystem::Windows) {
        if (const int code = windowsAltCode(c))
            return u"Per scrivere %1 tieni premuto Alt e batti %2 sul tastierino numerico."_s.arg(
                QString(c), u"%1"_s.arg(code, 4, 10, QChar(u'0')));
        return u"Questa tastiera non ha un modo per scrivere %1."_s.arg(QString(c));
    }
    return u"Questa tastiera non ha un tasto per %1: tieni premuti Ctrl e Maiuscolo, premi U, "
           u"poi scrivi %2 e premi Spazio."_s.arg(QString(c), hexCode(c));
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

bool needsHelp(QChar c, const KeyboardLayout &layout)
{
    const std::optional<KeySequence> keys = layout.keysFor(c);
    return !keys || keys->size() != 1 || keys->front().altGr;
}

QList<qsizetype> positionsNeedingHelp(const QString &text, const KeyboardLayout &layout)
{
    QList<qsizetype> positions;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (needsHelp(text[at], layout))
            positions.append(at);
    return positions;
}

QString keysHint(QChar c, const KeyboardLayout &layout, KeyboardSystem system)
{
    const std::optional<KeySequence> keys = layout.keysFor(c);
    if (!keys)
        return systemHint(c, system);
    QStringList presses;
    for (const KeyPress &press : *keys)
        presses << pressText(press);
    return u"Per scrivere %1 premi %2."_s.arg(QString(c), presses.join(u", poi "_s));
}

QString typingHint(const QString &text, const KeyboardLayout &layout, KeyboardSystem system)
{
    QStringList lines;
    QString helped;
    for (QChar c : text) {
        if (helped.contains(c) || !needsHelp(c, layout))
            continue;
        helped.append(c);
        lines.append(keysHint(c, layout, system));
    }
    return lines.join(u'\n');
}

} // namespace exercise
