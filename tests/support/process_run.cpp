// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/process_run.h"

using namespace Qt::StringLiterals;

namespace testsupport {

ProcessRun runProcess(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessRun run;
    // A program that cannot start also makes this false; it is then not running, so it is not
    // killed.
    run.finished = process.waitForFinished(30000);
    if (!run.finished && process.state() != QProcess::NotRunning) {
        // A program still running after thirty seconds is killed and waited for, so its exit
        // status and output can be read below.
        process.kill();
        process.waitForFinished();
    }
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    // Any one of a timeout, a crash or a non-zero code sets the failure, which is all succeeded()
    // looks at.
    if (!run.finished || run.exitStatus != QProcess::NormalExit || run.exitCode != 0) {
        run.failure = u"%1 %2 failed: %3 %4"_s.arg(program, arguments.join(u' '),
                                                   process.errorString(), run.errors);
    }
    return run;
}

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these three leaves a started program no display to reach.
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

} // namespace testsupport
