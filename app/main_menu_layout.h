// The design of the main menu: every control of the window, as data.
#pragma once

#include "layout.h"

namespace app {

toolkit::Layout mainMenuLayout();

} // namespace app
