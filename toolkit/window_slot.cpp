// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/window_slot.h"

#include <QApplication>

namespace toolkit {

void WindowSlot::show()
{
    if (window) {
        window->raise();
        window->activateWindow();
        return;
    }
    window = loader();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
}

void unload(QWidget *window)
{
    window->close();
}

void endProgram()
{
    // A window holding unfinished work may ask before it goes; one kept open
    // keeps the program running.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->testAttribute(Qt::WA_DeleteOnClose) && !window->close())
            return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->hide();
        if (window->testAttribute(Qt::WA_DeleteOnClose))
            window->deleteLater();
    }
    QCoreApplication::exit(0);
}

} // namespace toolkit
