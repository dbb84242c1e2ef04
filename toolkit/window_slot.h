// SPDX-License-Identifier: GPL-3.0-or-later
// The life of a window that exists at most once: showing it loads it when it
// is not loaded and otherwise only brings it to the front; unloading it (its
// own exit button, or its title bar) destroys it with its controls and timer,
// while whatever its owner keeps for it lives on.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace toolkit {

class WindowSlot {
public:
    using Loader = std::function<QWidget *()>;

    explicit WindowSlot(Loader loader) : loader(std::move(loader)) { }
    // A loaded window works on what the slot's owner keeps for it, so it
    // goes with the slot.
    ~WindowSlot() { delete window.data(); }
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;

    // Not modal: returns as soon as the window is on screen, maximised.
    void show();
    bool isLoaded() const { return !window.isNull(); }
    QWidget *loadedWindow() const { return window.data(); }

private:
    Loader loader;
    QPointer<QWidget> window;
};

// Unloads the window: the same as closing it through its title bar.
void unload(QWidget *window);

// Closes every window at once and ends the program. A loaded window may
// refuse to close (its close event ignored, after asking the user): then
// nothing more is closed and the program goes on.
void endProgram();

} // namespace toolkit
