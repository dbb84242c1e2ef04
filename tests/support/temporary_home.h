// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a fresh, empty home folder for the program while the object
// lives, and the user's Documents folder inside it; the old ones come back
// when it ends.
//
// The program's data folder (the results queue, the kept class list) moves
// with it, so that nothing one test leaves there reaches the next.
//
// On Linux HOME points at it and XDG_CONFIG_HOME and XDG_DATA_HOME are
// unset, so Documents is <home>/Documents unless a user-dirs.dirs written
// into the home's .config says otherwise. On Windows the user's shell folder
// settings for Documents and the application data point into the home
// instead: they belong to the user, not the process, so tests that use
// them must not run side by side.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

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
    QByteArray savedDataHome;
#ifdef Q_OS_WIN
    std::vector<std::wstring> savedShellFolders;
#endif
};

} // namespace testsupport
