// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a fresh, empty home folder for the program while the object
// lives. HOME points at it and XDG_CONFIG_HOME is unset, so the desktop's
// Documents folder is <home>/Documents unless a user-dirs.dirs written into
// the home's .config says otherwise; both come back when it ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    // False when the folder could not be made: the test must stop there.
    bool isValid() const { return folder.isValid(); }
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }
    // Where Documents is by default: not made until something makes it.
    QString documents() const;

private:
    QTemporaryDir folder;
    QByteArray savedHome;
    QByteArray savedConfigHome;
};

} // namespace testsupport
