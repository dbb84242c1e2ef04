// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: runs a command-line tool to its end and keeps what it said,
// for tests that read PDFs back, drive the print spooler or start the
// program itself.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ProcessRun {
    bool finished = false; // started, and ended within the time allowed
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error
    // Why the run did not succeed, for a test's failure message; empty when it did.
    QString failure;

    // Ended normally with exit code 0.
    bool succeeded() const { return failure.isEmpty(); }
};

// Runs program with arguments in environment and waits up to thirty seconds
// for it to end; a tool that hangs longer is killed.
ProcessRun runProcess(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment
                      = QProcessEnvironment::systemEnvironment());

// This process's environment with no display of any kind to connect to.
QProcessEnvironment environmentWithoutDisplay();

} // namespace testsupport
