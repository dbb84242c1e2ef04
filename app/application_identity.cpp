#include "application_identity.h"

#include <QGuiApplication>

namespace app {

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("lettrive"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LETTRIVE_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lettrive"));
    // Desktops match windows to the installed entry by this id (on Wayland
    // it is the app id), which shows the entry's name and icon for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(LETTRIVE_APP_ID));
}

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/icons/lettrive.svg"));
}

} // namespace app
