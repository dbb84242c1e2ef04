// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard layout that the typing help describes: the one in use where
// a keymap can be read (Linux), the built-in Italian keyboard elsewhere.
#pragma once

#include "exercise/core/typing_help.h"

#include <memory>

namespace exercise {

// Read once, at the first call.
const KeyboardLayout &keyboardInUse();

// From now on, this layout instead (the tests choose theirs); null goes back
// to reading the one in use.
void useKeyboardLayout(std::unique_ptr<KeyboardLayout> layout);

} // namespace exercise
