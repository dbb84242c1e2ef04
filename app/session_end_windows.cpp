// SPDX-License-Identifier: GPL-3.0-or-later
// A console's close runs its handler on a thread of its own, and the process
// is ended when the handler returns (at the latest five seconds later): the
// handler asks the window thread to end the program and waits until it has.
// WM_QUERYENDSESSION and WM_ENDSESSION need nothing here: Qt turns the
// second into aboutToQuit.

#include "app/session_end.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

namespace app {

namespace {

// Set while a SessionEnd lives: signalled when the program has done its work.
HANDLE programEnded = nullptr;

BOOL WINAPI consoleEnds(DWORD kind)
{
    if (kind != CTRL_CLOSE_EVENT && kind != CTRL_LOGOFF_EVENT && kind != CTRL_SHUTDOWN_EVENT
        && kind != CTRL_C_EVENT && kind != CTRL_BREAK_EVENT)
        return FALSE;
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // Within the five seconds Windows gives a console's close.
    if (programEnded)
        WaitForSingleObject(programEnded, 4000);
    return TRUE;
}

} // namespace

struct SessionEnd::Platform { };

SessionEnd::SessionEnd() : platform(std::make_unique<Platform>())
{
    qApp->installEventFilter(this);
    programEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(consoleEnds, TRUE);
}

SessionEnd::~SessionEnd()
{
    if (programEnded)
        SetEvent(programEnded);
}

} // namespace app
