// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/window_driver.h"

#include <QTest>
#include <QWindow>

namespace testsupport {

bool WindowDriver::open(QWidget *window)
{
    // driven is set before showing, so even after a failed open the later calls aim at this
    // window.
    driven = window;
    return showActive(window);
}

bool WindowDriver::visible(const QString &name) const
{
    // A missing control gives false, and control has already failed the test.
    const QWidget *found = control(name);
    return found && found->isVisible();
}

bool WindowDriver::click(const QString &button) const
{
    return testsupport::click(driven, button);
}

QString WindowDriver::caption(const QString &label) const
{
    return testsupport::caption(driven, label);
}

void WindowDriver::type(const QString &box, const QString &text) const
{
    // With no such box nothing is typed. The test has already failed.
    if (QWidget *target = control(box))
        typeCharacters(target, text);
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // The key goes to the window handle, the way the window system delivers it, and reaches
    // whatever widget has the focus.
    QTest::keyClick(driven->windowHandle(), key, modifiers);
}

QStringList WindowDriver::tabCycle() const
{
    // The cycle ends when the focus comes back to where it started.
    const QString start = focusedName();
    QStringList visited;
    do {
        press(Qt::Key_Tab);
        visited << focusedName();
    } while (visited.last() != start && visited.size() < 100);
    return visited;
}

} // namespace testsupport
