// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a window's controls found by their objectName, clicked and
// read as a user would. A control that is missing (or, for a click, hidden)
// fails the running test with its name instead of ending the whole run.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The window's control of that type and name; null, with the test failed, when there is none.
template <typename Control = QWidget> Control *control(const QWidget *window, const QString &name)
{
    using namespace Qt::StringLiterals;
    auto *found = window->findChild<Control *>(name);
    if (!found)
        QTest::qFail(qPrintable(u"no control %1"_s.arg(name)), __FILE__, __LINE__);
    return found;
}

// Clicks the named button as the mouse would; false, with the test failed,
// when it is missing or hidden (a user could not click it).
bool click(const QWidget *window, const QString &button);

// The text the named label shows.
QString caption(const QWidget *window, const QString &label);

// Types each character of text into the control as a key of its own, with
// the character but no key code, as a keyboard delivers accented letters.
void typeCharacters(QWidget *control, const QString &text);

// Shows the window and waits until it is the active one, as a window the
// user has just opened; false, with the test failed, when it never becomes so.
bool showActive(QWidget *window);

// The objectName of the control with the keyboard focus; empty when none has it.
QString focusedName();

} // namespace testsupport
