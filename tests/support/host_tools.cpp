// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/host_tools.h"

#include "tests/support/file_contents.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace testsupport {

#ifdef Q_OS_WIN

namespace {

// Wine's own call from a Windows path to the Unix one, in its kernel32.
using UnixFileName = char *(__cdecl *)(const wchar_t *);

// The lookup is done once and kept; the result is null when kernel32 has no such export, which is
// how the other functions tell Wine apart.
UnixFileName wineUnixFileName()
{
    static const auto call = reinterpret_cast<UnixFileName>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return call;
}

QString shellQuoted(const QString &argument)
{
    // Each single quote becomes '\'' (close the quote, an escaped quote, reopen), so the shell
    // passes the text unchanged: it's becomes 'it'\''s'.
    return u'\'' + QString(argument).replace(u"'"_s, u"'\\''"_s) + u'\'';
}

} // namespace

ProcessRun runHostTool(const QString &tool, const QStringList &arguments)
{
    ProcessRun run;
    QTemporaryDir folder;
    if (!wineUnixFileName() || !folder.isValid()) {
        run.failure = u"%1: not under Wine, or no temporary folder"_s.arg(tool);
        return run;
    }
    const QString output = folder.filePath(u"output"_s);
    const QString errors = folder.filePath(u"errors"_s);
    const QString status = folder.filePath(u"status"_s);
    // The tool's name goes in unquoted, so the host shell looks it up in its own PATH.
    QStringList command{tool};
    for (const QString &argument : arguments)
        command << shellQuoted(argument);
    // The status is written last, under another name first, so that a
    // status file that is there is whole.
    const QString script = u"%1 >%2 2>%3; echo $? >%4.part; mv %4.part %4"_s.arg(
        command.join(u' '), shellQuoted(hostFilePath(output)), shellQuoted(hostFilePath(errors)),
        shellQuoted(hostFilePath(status)));
    // Z:\bin\sh reaches the host's /bin/sh through Wine's Z: drive; it is detached because its end
    // cannot be waited for from here, so its end is noticed through the status file.
    if (!QProcess::startDetached(u"Z:\\bin\\sh"_s, {u"-c"_s, script})) {
        run.failure = u"%1: the host's shell did not start"_s.arg(tool);
        return run;
    }
    const QDeadlineTimer deadline(30000);
    // Polls every 20 ms for up to thirty seconds; the mv in the script means the file appears only
    // once its number is complete.
    while (!QFile::exists(status) && !deadline.hasExpired())
        QThread::msleep(20);
    run.finished = QFile::exists(status);
    // The exit status is always set to normal here; whether the tool ran well is carried by the
    // shell's $? in the status file alone.
    run.exitStatus = QProcess::NormalExit;
    // With no status file the code is -1, so the failure message below reports it.
    run.exitCode = run.finished ? readFile(status).trimmed().toInt() : -1;
    run.output = QString::fromUtf8(readFile(output));
    run.errors = QString::fromUtf8(readFile(errors));
    if (!run.finished || run.exitCode != 0) {
        run.failure = u"%1 %2 failed (exit code %3): %4"_s.arg(
            tool, arguments.join(u' '), QString::number(run.exitCode), run.errors);
    }
    return run;
}

QString hostFilePath(const QString &path)
{
    // A null Wine call (not under Wine), or an empty path, gives the path back unchanged.
    const UnixFileName unixFileName = wineUnixFileName();
    if (path.isEmpty() || !unixFileName)
        return path;
    const std::wstring windowsPath = QDir::toNativeSeparators(path).toStdWString();
    char *unixPath = unixFileName(windowsPath.c_str());
    if (!unixPath)
        return path;
    const QString result = QString::fromUtf8(unixPath);
    // Wine hands the converted path back on the process heap, so it is freed only after being
    // copied into the QString.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

bool runningUnderWine()
{
    return wineUnixFileName() != nullptr;
}

#else

// Outside Windows the tools are local, so the run goes straight to runProcess.
ProcessRun runHostTool(const QString &tool, const QStringList &arguments)
{
    return runProcess(tool, arguments);
}

QString hostFilePath(const QString &path)
{
    return path;
}

bool runningUnderWine()
{
    return false;
}

#endif

} // namespace testsupport
