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
#include "tests/support/cups_scheduler.h"
#include "tests/support/process_run.h"
#include "tests/support/spooler_required.h"

#include <QElapsedTimer>
#include <QPageSize>
#include <QTest>

#include <signal.h>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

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

private:
    pid_t schedulerPid() const { return pid_t(scheduler.processId()); }

    CupsScheduler scheduler;
    const QString queueName = u"Aula"_s;
};

void TestStalledSpooler::initTestCase()
{
    if (const QString why = CupsScheduler::unavailableReason(); !why.isEmpty()) {
        if (spoolerRequired())
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    QString error;
    QVERIFY2(scheduler.start({}, &error), qPrintable(error));

    // A queue that prints nowhere, on US Letter ("AnsiA" in the PDF driver).
    QVERIFY(scheduler.addQueue(queueName, u"file:///dev/null"_s, {u"PageSize=AnsiA"_s}));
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
    QVERIFY(::kill(schedulerPid(), SIGSTOP) == 0);
    QElapsedTimer clock;
    clock.start();
    const PrintOutcome outcome = printDocument(u"Storia 1"_s, storyPage);
    const qint64 waited = clock.elapsed();
    ::kill(schedulerPid(), SIGCONT);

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

QTEST_MAIN(TestStalledSpooler)
#include "tst_stalled_spooler.moc"
