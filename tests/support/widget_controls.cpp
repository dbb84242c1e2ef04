// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/widget_controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace testsupport {

bool click(const QWidget *window, const QString &button)
{
    // control has already failed the test when the button is missing.
    auto *target = control<QPushButton>(window, button);
    if (!target)
        return false;
    // isVisible is false for a hidden button and also for one whose window is not shown.
    if (!target->isVisible()) {
        QTest::qFail(qPrintable(u"%1 is hidden"_s.arg(button)), __FILE__, __LINE__);
        return false;
    }
    // Press and release arrive at the button as from a real mouse, so clicked is emitted.
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

QString caption(const QWidget *window, const QString &label)
{
    const auto *found = control<QLabel>(window, label);
    // A missing label gives an empty string, and the test has already failed in control.
    return found ? found->text() : QString();
}

void typeCharacters(QWidget *control, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool showActive(QWidget *window)
{
    window->show();
    // The window is asked to become active before the wait, which fails when it does not within
    // the timeout.
    QApplication::setActiveWindow(window);
    if (QTest::qWaitForWindowActive(window))
        return true;
    QTest::qFail(qPrintable(u"%1 did not become active"_s.arg(window->objectName())), __FILE__,
                 __LINE__);
    return false;
}

QString focusedName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace testsupport
