// SPDX-License-Identifier: GPL-3.0-or-later
// Help for the characters of the stories that the Italian keyboard has no
// key for: which they are, and a short line telling the child how to type
// them on the computer the program runs on.
#pragma once

#include <QList>
#include <QString>

namespace exercise {

// Each has its own key combinations.
enum class KeyboardSystem { Linux, Windows };

// Windows on Windows; the X11 and Wayland keyboards of Linux elsewhere.
KeyboardSystem thisKeyboardSystem();

// í and ’: an Italian keyboard has no key for either.
bool hasNoKey(QChar c);

// The positions in text of the characters that have no key.
QList<qsizetype> positionsWithoutAKey(const QString &text);

// One line for each keyless character that text holds, in the order they
// first appear; empty when it holds none.
QString typingHint(const QString &text, KeyboardSystem system);

} // namespace exercise
