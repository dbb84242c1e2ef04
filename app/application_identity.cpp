// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application_identity.h"

#include <QDir>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace app {

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(u"lettrive"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(LETTRIVE_VERSION));
    QGuiApplication::setApplicationDisplayName(u"Lettrive"_s);
    // Desktops match windows to the installed entry by this id (on Wayland
    // it is the app id), which shows the entry's name and icon for them.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(LETTRIVE_APP_ID));
}

QIcon applicationIcon()
{
    // The SVG where Qt SVG draws it; PNGs of several sizes where it is missing
    // (on Windows).
    QIcon icon;
    const QDir icons(u":/icons"_s);
    for (const QString &name : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(name));
    return icon;
}

} // namespace app
