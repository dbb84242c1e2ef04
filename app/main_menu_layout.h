// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the main menu: every control of the window, as data.
#pragma once

#include "toolkit/layout.h"

namespace app {

toolkit::Layout mainMenuLayout();

} // namespace app
