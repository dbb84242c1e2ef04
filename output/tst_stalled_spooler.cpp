// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a real CUPS scheduler of the test's own, on its own port, made
// the default printer's home: a paused default printer, one that refuses
// jobs, and a scheduler that hangs (stopped with SIGSTOP, resumed
// afterwards). The machine's own queues are never touched.
//
// Needs root and cupsd (scripts/start-print-spooler.sh installs it); without
// them the test is skipped, unless CI is set or LETTRIVE_REQUIRE_SPOOLER=1.
#include "output/print_job.h"
#include "output/spooler.h"
#include "output/story_printouts.h"
#include "tests/support/file_contents.h"
#include "tests/support/process_run.h"
#include "tests/support/spooler_required.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// A TCP port on the loopback that nothing listens on right now.
int freePort()
{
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

void storyPage(Printer &printer)
{
    printStoryPage(printer, u"LE STORIE DEI BAMBINI"_s, u"Una tigre\r   dorme là"_s,
                   u"_na tigre\r   dorme là"_s, u"_n_ t_gr_\r   d_rm_ l_"_s);
}

} // namespace

class TestStalledSpooler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void queueTellsItsPaper();
    void pausedDefaultPrinterIsTold();
    void refusedJobIsTold();
    void hungSchedulerIsTold();
    void cleanupTestCase();

private:
    bool writeConfig(const QString &name, const QString &text);

    QTemporaryDir schedulerRoot;
    QProcess schedulerProcess;
    const QString queueName = u"Aula"_s;
};

bool TestStalledSpooler::writeConfig(const QString &name, const QString &text)
{
    return writeFile(schedulerRoot.filePath(name), text.toUtf8());
}

void TestStalledSpooler::initTestCase()
{
    const QString cupsd = QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s, u"/sbin"_s});
    if (cupsd.isEmpty() || geteuid() != 0) {
        const char *why = "needs root and cupsd: run scripts/start-print-spooler.sh as root";
        if (spoolerRequired())
            QFAIL(why);
        QSKIP(why);
    }
    QVERIFY(schedulerRoot.isValid());
    const int port = freePort();
    QVERIFY(port > 0);
    const QString root = schedulerRoot.path();
    for (const QString &folder : {u"spool"_s, u"cache"_s, u"state"_s, u"log"_s, u"ppd"_s})
        QVERIFY(QDir(root).mkpath(folder));
    // cupsd checks that its folders belong to root and its group and runs
    // filters as lp.
    QVERIFY(runProcess(u"chown"_s, {u"-R"_s, u"root:lp"_s, root}).succeeded());
    QVERIFY(runProcess(u"chmod"_s, {u"-R"_s, u"u+rwX,g+rwX,o+rX"_s, root}).succeeded());
    QVERIFY(writeConfig(u"cups-files.conf"_s,
                        u"ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                        "StateDir %1/state\nTempDir %1/spool\nAccessLog %1/log/access_log\n"
                        "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                        "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n"_s.arg(root)));
    QVERIFY(writeConfig(u"cupsd.conf"_s,
                        u"Listen localhost:%1\nLogLevel warn\nBrowsing No\n"
                        "WebInterface No\nDefaultAuthType None\n"
                        "<Location />\n  Order allow,deny\n  Allow all\n"
                        "</Location>\n"_s.arg(port)));

    // Everything here, the program under test included, talks to this one.
    qputenv("CUPS_SERVER", u"localhost:%1"_s.arg(port).toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    schedulerProcess.start(cupsd,
                           {u"-f"_s, u"-c"_s, schedulerRoot.filePath(u"cupsd.conf"_s), u"-s"_s,
                            schedulerRoot.filePath(u"cups-files.conf"_s)});
    QVERIFY2(schedulerProcess.waitForStarted(), qPrintable(schedulerProcess.errorString()));
    const auto schedulerRunning = [] {
        const ProcessRun status = runProcess(u"lpstat"_s, {u"-r"_s});
        return status.succeeded() && status.output.contains(u"is running"_s);
    };
    QTRY_VERIFY_WITH_TIMEOUT(schedulerRunning(), 10000);

    // A queue that prints nowhere, on US Letter ("AnsiA" in the PDF driver).
    QVERIFY(runProcess(u"lpadmin"_s,
                       {u"-p"_s, queueName, u"-v"_s, u"file:///dev/null"_s, u"-P"_s,
                        u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s, u"-o"_s, u"PageSize=AnsiA"_s,
                        u"-E"_s})
                .succeeded());
    QVERIFY(runProcess(u"lpadmin"_s, {u"-d"_s, queueName}).succeeded());
}

void TestStalledSpooler::init()
{
    QVERIFY(runProcess(u"cupsenable"_s, {queueName}).succeeded());
    QVERIFY(runProcess(u"cupsaccept"_s, {queueName}).succeeded());
}

// The default queue as CUPS reports it: the document is drawn on its paper.
void TestStalledSpooler::queueTellsItsPaper()
{
    const std::optional<PrintQueue> queue = systemSpooler()->findQueue(QString());
    QVERIFY(queue);
    QCOMPARE(queue->name, queueName);
    QVERIFY(!queue->paused);
    QCOMPARE(queue->pageLayout.pageSize().id(), QPageSize::Letter);
}

void TestStalledSpooler::pausedDefaultPrinterIsTold()
{
    QVERIFY(runProcess(u"cupsdisable"_s, {queueName}).succeeded());
    const PrintOutcome outcome = printDocument(u"Storia 1"_s, storyPage);
    QVERIFY(outcome.produced);
    QCOMPARE(outcome.message,
             u"La stampante «Aula» è in pausa: il foglio uscirà quando la "
             "stampante verrà riattivata."_s);
    // The job waits in the queue for the printer to be started.
    const ProcessRun jobs = runProcess(u"lpstat"_s, {u"-o"_s, queueName});
    QVERIFY(jobs.succeeded());
    QVERIFY2(jobs.output.contains(queueName + u'-'), qPrintable(jobs.output));
    runProcess(u"cancel"_s, {u"-a"_s, queueName});
}

// A queue that refuses every job, as a printer taken out of service does:
// the user is told, with the service's own reason.
void TestStalledSpooler::refusedJobIsTold()
{
    QVERIFY(runProcess(u"cupsreject"_s, {queueName}).succeeded());
    const PrintOutcome outcome = printDocument(u"Storia 1"_s, storyPage);
    QVERIFY(!outcome.produced);
    QVERIFY2(
        outcome.message.startsWith(
            u"La stampa non è riuscita: la stampante «Aula» non ha accettato il documento ("_s),
        qPrintable(outcome.message));
}

void TestStalledSpooler::hungSchedulerIsTold()
{
    QVERIFY(::kill(pid_t(schedulerProcess.processId()), SIGSTOP) == 0);
    QElapsedTimer clock;
    clock.start();
    const PrintOutcome outcome = printDocument(u"Storia 1"_s, storyPage);
    const qint64 waited = clock.elapsed();
    ::kill(pid_t(schedulerProcess.processId()), SIGCONT);

    QVERIFY(!outcome.produced);
    QCOMPARE(outcome.message,
             u"La stampa non è riuscita: il servizio di stampa del computer non "
             "risponde. Riprova tra qualche istante."_s);
    // The window was held for the fixed time only, not the library's minute.
    QVERIFY2(waited < spoolerAnswerTime.count() + 1500, qPrintable(QString::number(waited)));

    // Once the scheduler answers again, printing works again.
    const PrintOutcome again = printDocument(u"Storia 1"_s, storyPage);
    QVERIFY2(again.produced && again.message.isEmpty(), qPrintable(again.message));
}

void TestStalledSpooler::cleanupTestCase()
{
    if (schedulerProcess.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(schedulerProcess.processId()), SIGCONT);
    schedulerProcess.terminate();
    if (!schedulerProcess.waitForFinished(10000))
        schedulerProcess.kill();
    schedulerProcess.waitForFinished(5000);
}

QTEST_MAIN(TestStalledSpooler)
#include "tst_stalled_spooler.moc"
