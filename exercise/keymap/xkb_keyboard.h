// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard layouts read with libxkbcommon, so that the help names the keys of
// the keyboard in use, dead keys included.
//
// xkbKeyboardLayout      the layout xkbcommon builds from the system's layout
//                        data for these names ("it", "de"; a variant such as
//                        "ch" "it"); null when there is no such layout.
// runningKeyboardLayout  the keymap of the X server the program shows on;
//                        elsewhere the layout /etc/default/keyboard sets up;
//                        null when neither can be read.
#pragma once

#include "exercise/core/typing_help.h"

#include <memory>

namespace exercise {

std::unique_ptr<KeyboardLayout> xkbKeyboardLayout(const QString &layout,
                                                  const QString &variant = QString());

std::unique_ptr<KeyboardLayout> runningKeyboardLayout();

} // namespace exercise
