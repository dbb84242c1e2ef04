// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

// The one line, in Italian and English, that stands in for Qt's own messages when the platform
// cannot start.
constexpr char noDisplay[] = "Lettrive ha bisogno di uno schermo grafico per partire / "
                             "Lettrive needs a graphical display to start\n";

QtMessageHandler previousHandler = nullptr;
// Messages held back while the platform starts: shown only if it does.
QList<std::pair<QtMsgType, QString>> heldMessages;

// A fatal message means the platform did not start: the note is flushed and std::_Exit ends the
// process with status 1 at once, skipping Qt's abort and any exit handlers. Every other message
// waits in heldMessages.
void holdOrStop(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, message});
}

} // namespace

DisplayCheck::DisplayCheck()
{
    previousHandler = qInstallMessageHandler(holdOrStop);
}

DisplayCheck::~DisplayCheck()
{
    // The previous handler comes back first, so the held messages pass through it; std::exchange
    // empties the list before they are replayed.
    qInstallMessageHandler(previousHandler);
    const QMessageLogContext noContext;
    for (const auto &[type, message] : std::exchange(heldMessages, {}))
        qt_message_output(type, noContext, message);
}

} // namespace app
