// SPDX-License-Identifier: GPL-3.0-or-later
// The session ending from outside (log-out, shut-down, the lab switched off
// at the bell) ends the program the normal way, so that every window goes
// and a story left half typed is recorded as unfinished before the process
// is gone. While a SessionEnd lives:
//
//   SIGTERM, SIGINT, SIGHUP   (POSIX) noted by the handler on a socket, and
//                             the program's event loops left from there
//   the session manager's end (Qt's quit event while windows are open): the
//                             event loops left at once, without closing the
//                             windows first, which would ask about a story
//                             half typed with nobody there to answer
//   WM_ENDSESSION             (Windows) Qt emits aboutToQuit inside it, and
//                             the process is ended when it returns: the
//                             owner does its work on aboutToQuit
//   a console closed          (Windows) the handler's thread lets the window
//                             thread end the program, and waits for it
//
// What the program does as it ends is its owner's: on aboutToQuit, which each
// of these reaches.
#pragma once

#include <QObject>

#include <memory>

namespace app {

class SessionEnd : public QObject {
    Q_OBJECT

public:
    SessionEnd();
    // The program has done its last work: a console handler waiting for it
    // may let the process go.
    ~SessionEnd() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Platform;
    std::unique_ptr<Platform> platform;
};

} // namespace app
