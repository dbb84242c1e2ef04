// SPDX-License-Identifier: GPL-3.0-or-later
// Test support (POSIX): a real CUPS scheduler of the test's own, in a
// temporary folder, listening on a free port of the loopback, made the one
// that everything in the process talks to (CUPS_SERVER; PRINTER and LPDEST
// unset). The machine's own scheduler and queues are never touched.
//
// Its backends are the system's (a copy of /usr/lib/cups with links) and
// the test's own shell scripts beside them, so a queue can print through a
// backend that fails or hangs as a broken printer's does. Needs root and
// cupsd (scripts/start-print-spooler.sh installs it): unavailableReason()
// says when they are missing.
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class CupsScheduler {
public:
    ~CupsScheduler();

    // Why no scheduler can be started here; empty when one can.
    static QString unavailableReason();

    // Starts it with the given backends besides the system's: name, and the
    // script's text (it gets the device URI's scheme "name:"). False, with
    // *error saying why, when it does not come up.
    bool start(const QMap<QString, QByteArray> &backends, QString *error);

    // A queue printing through the PDF driver to deviceUri, with lpadmin's
    // further options (-o name=value...); accepting and enabled.
    bool addQueue(const QString &name, const QString &deviceUri,
                  const QStringList &options = {}) const;

    qint64 processId() const { return process.processId(); }

    // The port of the loopback that nothing listens on right now.
    static int freePort();

private:
    bool writeConfig(const QString &name, const QString &text) const;
    bool makeServerBin(const QMap<QString, QByteArray> &backends) const;

    QTemporaryDir root;
    QProcess process;
};

} // namespace testsupport
