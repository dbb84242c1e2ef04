// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without a display. Qt ends the process with an abort and its own
// English messages when its platform cannot start; while a DisplayCheck
// lives, that becomes one line for the user and exit status 1.
#pragma once

namespace app {

class DisplayCheck {
public:
    DisplayCheck(); // before the QApplication is made
    ~DisplayCheck(); // once it is made: Qt's messages are passed on again
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;
};

} // namespace app
