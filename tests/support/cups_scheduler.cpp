// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/cups_scheduler.h"

#include "tests/support/file_contents.h"
#include "tests/support/process_run.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// Each subfolder of this folder except backend is linked whole into the test's own bin folder.
const QString systemServerBin = u"/usr/lib/cups"_s;

QString cupsd()
{
    // Only /usr/sbin and /sbin are searched, not PATH; an empty result is read as cupsd missing.
    return QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s, u"/sbin"_s});
}

} // namespace

int CupsScheduler::freePort()
{
    // Binding to port 0 on the loopback lets the kernel choose a free port, which getsockname
    // reads back before the socket closes; 0 is returned when either call fails.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr *>(&address), size) == 0
        && getsockname(probe, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

QString CupsScheduler::unavailableReason()
{
    // cupsd must be found and the process must run with an effective user ID of root, or the
    // reason is returned.
    if (cupsd().isEmpty() || geteuid() != 0)
        return u"needs root and cupsd: run scripts/start-print-spooler.sh as root"_s;
    return {};
}

bool CupsScheduler::writeConfig(const QString &name, const QString &text) const
{
    return writeFile(root.filePath(name), text.toUtf8());
}

// The system's backends, filters and helpers by links, and the test's own
// backends beside them. cupsd runs a backend only when neither it nor its
// folder can be written by anyone but root.
bool CupsScheduler::makeServerBin(const QMap<QString, QByteArray> &backends) const
{
    const QDir bin(root.filePath(u"bin"_s));
    // mkpath creates both bin and bin/backend under the temporary root.
    if (!bin.mkpath(u"backend"_s))
        return false;
    // backend is skipped here because it is a real folder, so the test's scripts can sit beside
    // the links to the system backends.
    for (const QString &part : QDir(systemServerBin).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (part != u"backend"_s && !QFile::link(systemServerBin + u'/' + part, bin.filePath(part)))
            return false;
    }
    const QString systemBackends = systemServerBin + u"/backend"_s;
    for (const QString &backend : QDir(systemBackends).entryList(QDir::Files | QDir::System)) {
        if (!QFile::link(systemBackends + u'/' + backend, bin.filePath(u"backend/"_s + backend)))
            return false;
    }
    // Each test script is made mode 0755: it is writable by its owner alone, as cupsd requires of
    // a backend.
    for (auto backend = backends.begin(); backend != backends.end(); ++backend) {
        const QString path = bin.filePath(u"backend/"_s + backend.key());
        if (!writeFile(path, backend.value())
            || !QFile::setPermissions(path,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::ExeOther))
            return false;
    }
    return true;
}

bool CupsScheduler::start(const QMap<QString, QByteArray> &backends, QString *error)
{
    // fail stores the reason through error, which must not be null, and returns false.
    const auto fail = [error](const QString &why) {
        *error = why;
        return false;
    };
    if (!root.isValid())
        return fail(u"no temporary folder"_s);
    const int port = freePort();
    if (port == 0)
        return fail(u"no free port"_s);
    const QString path = root.path();
    // These are the folders that cups-files.conf below names as spool, cache, state, log and PPD
    // places.
    for (const QString &folder : {u"spool"_s, u"cache"_s, u"state"_s, u"log"_s, u"ppd"_s}) {
        if (!QDir(path).mkpath(folder))
            return fail(u"cannot make "_s + folder);
    }
    if (!makeServerBin(backends))
        return fail(u"cannot make the backend folder"_s);
    // cupsd checks that its folders belong to root and its group and runs
    // filters as lp; its programs must be writable by root alone.
    for (const ProcessRun &step :
         {runProcess(u"chown"_s, {u"-R"_s, u"root:lp"_s, path}),
          runProcess(u"chmod"_s, {u"-R"_s, u"u+rwX,g+rwX,o+rX"_s, path}),
          runProcess(u"chmod"_s, {u"-R"_s, u"go-w"_s, root.filePath(u"bin"_s)})}) {
        if (!step.succeeded())
            return fail(step.failure);
    }
    // Every path points under the temporary root; FileDevice Yes allows file: device URIs, and the
    // Location block with no authentication lets lpadmin and lpstat reach it.
    if (!writeConfig(u"cups-files.conf"_s,
                     u"ServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                     "StateDir %1/state\nTempDir %1/spool\nAccessLog %1/log/access_log\n"
                     "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                     "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n"_s.arg(path))
        || !writeConfig(u"cupsd.conf"_s,
                        u"Listen localhost:%1\nLogLevel warn\nBrowsing No\n"
                        "WebInterface No\nDefaultAuthType None\n"
                        "<Location />\n  Order allow,deny\n  Allow all\n"
                        "</Location>\n"_s.arg(port)))
        return fail(u"cannot write the configuration"_s);

    // Everything here, the program under test included, talks to this one.
    qputenv("CUPS_SERVER", u"localhost:%1"_s.arg(port).toUtf8());
    // With both unset, no default printer comes from the environment.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // -f keeps cupsd in the foreground, so this process is the scheduler itself and the destructor
    // can stop it.
    process.start(cupsd(),
                  {u"-f"_s, u"-c"_s, root.filePath(u"cupsd.conf"_s), u"-s"_s,
                   root.filePath(u"cups-files.conf"_s)});
    if (!process.waitForStarted())
        return fail(process.errorString());
    // lpstat reaches the scheduler through CUPS_SERVER; the test polls for up to 10 s for it to
    // report running.
    const bool running = QTest::qWaitFor(
        [] {
            const ProcessRun status = runProcess(u"lpstat"_s, {u"-r"_s});
            return status.succeeded() && status.output.contains(u"is running"_s);
        },
        10000);
    if (!running)
        return fail(u"the scheduler did not start: "_s + QString::fromUtf8(process.readAll()));
    return true;
}

bool CupsScheduler::addQueue(const QString &name, const QString &deviceUri,
                             const QStringList &options) const
{
    // The queue uses the cups-pdf PPD at this fixed path, so that driver must be installed.
    QStringList arguments{u"-p"_s,   name,    u"-v"_s,
                          deviceUri, u"-P"_s, u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s};
    for (const QString &option : options)
        arguments << u"-o"_s << option;
    // -E comes after the options and makes the queue accept jobs and enabled.
    arguments << u"-E"_s;
    return runProcess(u"lpadmin"_s, arguments).succeeded();
}

CupsScheduler::~CupsScheduler()
{
    // There is nothing to stop if the scheduler was never started or has already exited.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGCONT); // a test may have stopped it
    // The destructor sends SIGTERM and waits up to 10 s, then kills the process and waits up to 5
    // s more.
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace testsupport
