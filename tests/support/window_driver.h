// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: one window driven as a user drives it, its controls found by
// their objectName (widget_controls.h): clicked, typed into, read back, and
// keys pressed as the window system delivers them.
//
// A test's harness derives from WindowDriver, builds its window and opens it;
// what a harness needs besides (its record, a MessageRecorder, a
// PrintRecorder) it declares before the window, so the window goes first.
#pragma once

#include "tests/support/widget_controls.h"

#include <QString>
#include <QStringList>

namespace testsupport {

class WindowDriver {
public:
    // Shows the window active, as one the user has just opened, and drives it
    // from then on; false, with the test failed, when it never becomes active.
    bool open(QWidget *window);

    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        return testsupport::control<Control>(driven, name);
    }
    // Whether the named control is shown; false, with the test failed, when
    // there is none.
    bool visible(const QString &name) const;
    bool click(const QString &button) const;
    QString caption(const QString &label) const;
    // Types into the named box, a key for each character, accents and all.
    void type(const QString &box, const QString &text) const;
    // A key to whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // The controls Tab visits from the focus on, until it comes back.
    QStringList tabCycle() const;

private:
    QWidget *driven = nullptr;
};

// A window that needs nothing to be built, shown active and driven.
template <typename Window> struct ShownWindow : WindowDriver {
    ShownWindow() { open(&window); }

    Window window;
};

} // namespace testsupport
