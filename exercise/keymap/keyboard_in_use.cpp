// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/keymap/keyboard_in_use.h"

#ifdef LETTRIVE_XKB
#include "exercise/keymap/xkb_keyboard.h"
#endif

namespace exercise {
namespace {

// The one process-wide choice: a layout set by useKeyboardLayout or read from the system, and
// whether reading has already happened, so a read that found nothing is not repeated.
struct Chosen {
    std::unique_ptr<KeyboardLayout> layout;
    bool read = false;
};

Chosen &chosen()
{
    static Chosen keyboard;
    return keyboard;
}

} // namespace

const KeyboardLayout &keyboardInUse()
{
    Chosen &keyboard = chosen();
#ifdef LETTRIVE_XKB
    if (!keyboard.read) {
        keyboard.layout = runningKeyboardLayout();
        keyboard.read = true;
    }
#endif
    // Without XKB support, or when reading found nothing, the built-in Italian table answers.
    return keyboard.layout ? *keyboard.layout : italianKeyboard();
}

void useKeyboardLayout(std::unique_ptr<KeyboardLayout> layout)
{
    // Read before the move, while layout still holds its pointer; a null layout clears read so the
    // next keyboardInUse reads the system again.
    chosen().read = layout != nullptr;
    chosen().layout = std::move(layout);
}

} // namespace exercise
