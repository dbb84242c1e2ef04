// SPDX-License-Identifier: GPL-3.0-or-later
// Help for the characters of a story that take more than one plain key (or
// Shift with it) on the keyboard in use: which they are, and a short line for
// each that tells the child which keys make it.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace exercise {

// Each has its own way to type what no key gives.
enum class KeyboardSystem { Linux, Windows };

// Windows on Windows; the X11 and Wayland keyboards of Linux elsewhere.
KeyboardSystem thisKeyboardSystem();

// Keys pressed together: the modifiers held and one key, named by the
// character its plain press gives (lower case for a letter, the spacing form
// of an accent for a dead key).
struct KeyPress {
    bool altGr = false;
    bool shift = false;
    QString key;

    bool operator==(const KeyPress &) const = default;
};

using KeySequence = QList<KeyPress>;

// A keyboard layout as far as the help needs it.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    // The presses, one after the other, that type c; nothing when the layout
    // has no way to.
    virtual std::optional<KeySequence> keysFor(QChar c) const = 0;
};

// The Italian keyboard as Windows lays it out, which Linux shares for every
// key with a character printed on it: for where no keymap can be read.
const KeyboardLayout &italianKeyboard();

// True when c takes more than one plain key, or Shift with it.
bool needsHelp(QChar c, const KeyboardLayout &layout);

// The positions in text of the characters that need help.
QList<qsizetype> positionsNeedingHelp(const QString &text, const KeyboardLayout &layout);

// The line for one character that needs help ("Per scrivere È premi AltGr e
// ù, poi Maiuscolo ed E."). Where the layout has no way, the system's own:
// Windows' Alt code, or Linux's Unicode input.
QString keysHint(QChar c, const KeyboardLayout &layout, KeyboardSystem system);

// One line for each character of text that needs help, in the order they
// first appear; empty when it holds none.
QString typingHint(const QString &text, const KeyboardLayout &layout, KeyboardSystem system);

} // namespace exercise
