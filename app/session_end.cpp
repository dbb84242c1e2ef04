// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_end.h"

#include <QApplication>
#include <QEvent>

namespace app {

bool SessionEnd::eventFilter(QObject *watched, QEvent *event)
{
    // Qt turns a quit event into closing every window, each of which may ask
    // a question; the session manager sends one when the session is over.
    if (watched == qApp && event->type() == QEvent::Quit
        && !QApplication::topLevelWidgets().isEmpty()) {
        QCoreApplication::exit(0);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
