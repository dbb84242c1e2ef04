// SPDX-License-Identifier: GPL-3.0-or-later
// What the program is to the desktop: its name and version, the application
// id that ties its windows to the installed desktop entry, and its icon.
#pragma once

#include <QIcon>

namespace app {

// Name, display name, version and desktop file name. Needs no application
// object, so the command line can be answered before any window opens.
void setApplicationIdentity();

// The program's own icon, from the images built into the executable.
QIcon applicationIcon();

} // namespace app
