// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a fresh, empty home folder for the program while the object
// lives, and the user's Documents folder inside it; the old ones come back
// when it ends.
//
// On Linux HOME points at it and XDG_CONFIG_HOME is unset, so Documents is
// <home>/Documents unless a user-dirs.dirs written into the home's .config
// says otherwise. On Windows the user's shell folder setting for Documents
// points at <home>/Documents instead: that setting belongs to the user, not
// the process, so tests that use it must not run side by side.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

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
#ifdef Q_OS_WIN
    std::wstring savedDocuments;
#endif
};

} // namespace testsupport
