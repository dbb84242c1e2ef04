// SPDX-License-Identifier: GPL-3.0-or-later
// A class share of the tests' own: faulty_share.py, a FUSE file system,
// shows the folder backing() at mountPoint() and fails as network shares
// fail, as setMode() says ("normal", "hang-all", "hang", "lose",
// "fail-flush", "no-append": the script's header tells each). POSIX only,
// as FUSE is; mounting it needs root.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class FaultyShare {
public:
    FaultyShare() = default;
    // Lets every held request go and takes the mount away.
    ~FaultyShare();
    FaultyShare(const FaultyShare &) = delete;
    FaultyShare &operator=(const FaultyShare &) = delete;

    // Empty once mounted, failing as `mode` says; otherwise why it cannot
    // be mounted here.
    QString mount(const QString &mode = QStringLiteral("normal"));
    void setMode(const QString &mode) const;

    QString backing() const { return backingFolder.path(); }
    QString mountPoint() const { return mountFolder.path(); }

    // Whether the file system said `word` since it started ("held" when it
    // holds a write).
    bool said(const QByteArray &word);

private:
    QString modeFile() const { return control.filePath(QStringLiteral("mode")); }

    QTemporaryDir backingFolder;
    QTemporaryDir mountFolder;
    QTemporaryDir control;
    QProcess server;
    QByteArray output;
    bool mounted = false;
};

} // namespace testsupport
