// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: "--version" and "--help" (or "-v", "-h") are
// answered on standard output as desktop programs do, and the program then
// ends. Anything else is left to Qt, whose own options such as
// "-platform offscreen" keep working, or ignored as before.
#pragma once

#include <QStringList>

#include <optional>

namespace app {

// The text to print for these arguments (the program's name first), or
// nothing when the program should start as usual.
std::optional<QString> commandLineAnswer(const QStringList &arguments);

// argv as a list, decoded as the system encodes file names and arguments.
QStringList argumentList(int argc, char *argv[]);

} // namespace app
