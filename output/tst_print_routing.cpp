// SPDX-License-Identifier: GPL-3.0-or-later
// The print job against a stand-in print service: a refusing queue, a paused
// one, the queue's own paper, and a service that does not answer, either
// when asked for the printer or when handed the job.
#include "output/print_job.h"
#include "output/spooler.h"
#include "output/story_printouts.h"
#include "tests/support/pdf_reader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// Answers as told, notes every call, and can hold a call until released, as
// a hung scheduler holds it.
class StandInSpooler : public Spooler {
public:
    // Records the lookup with the name asked for, empty in these tests, may block until release,
    // and then returns whatever queue init set.
    std::optional<PrintQueue> findQueue(const QString &name) override
    {
        note(u"findQueue "_s + name, holdLookup);
        return queue;
    }
    // A service that prints PDF files, as CUPS does.
    HandOver prepare(const PrintQueue &queue, const QPageLayout &layout, const QString &title,
                     const std::function<void(Printer &)> &draw, QString *error) override
    {
        // The page is drawn into a PDF on the queue's layout through preparePdfFile, and the
        // hand-over step is printFile, bound to the queue name and the title.
        return preparePdfFile(
            layout, title, draw, error,
            [this, queueName = queue.name, title](const QString &pdfPath, QString *error) {
                return printFile(queueName, pdfPath, title, error);
            });
    }
    // The PDF is copied before the call is noted, so keptPdf holds what was handed over even while
    // the call is held; the result is job 7 when accepted, or 0 with the refusal in error.
    int printFile(const QString &queueName, const QString &pdfPath, const QString &title,
                  QString *error)
    {
        QFile::remove(keptPdf);
        QFile::copy(pdfPath, keptPdf);
        note(u"printFile %1 %2"_s.arg(queueName, title), holdHandOff);
        if (!refusal.isEmpty())
            *error = refusal;
        return refusal.isEmpty() ? 7 : 0;
    }
    // Every job reports Printed at once, so none of these tests depend on following the job.
    std::optional<JobState> jobState(const QString &queueName, int job) override
    {
        note(u"jobState %1 %2"_s.arg(queueName).arg(job), false);
        return JobState{JobState::Phase::Printed, false, {}};
    }
    // Only records the call; silentServiceIsTold waits for it to appear.
    void cancelJob(const QString &queueName, int job) override
    {
        note(u"cancelJob %1 %2"_s.arg(queueName).arg(job), false);
    }

    // Sets released under the mutex and wakes every waiter; there is no way back to holding, so
    // any later held call passes straight through.
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    // Waits up to 10 seconds for this exact call text, since held calls can arrive on a thread
    // other than the test's; returns false if it never shows up.
    bool waitForCall(const QString &call)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10),
                                [&] { return calls.contains(call); });
    }
    // Returns a copy taken under the lock.
    QStringList callsSoFar()
    {
        std::lock_guard lock(mutex);
        return calls;
    }

    // Set before printing.
    std::optional<PrintQueue> queue;
    // Empty means the queue accepts the job.
    QString refusal;
    bool holdLookup = false;
    bool holdHandOff = false;
    QString keptPdf;

private:
    // The call is recorded and announced before any waiting, so waitForCall sees a held call at
    // once; a held call then waits on the same condition variable until release.
    void note(const QString &call, bool hold)
    {
        std::unique_lock lock(mutex);
        calls << call;
        changed.notify_all();
        if (hold)
            changed.wait(lock, [&] { return released; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    QStringList calls;
    bool released = false;
};

void storyPage(Printer &printer)
{
    printStoryPage(printer, u"LE STORIE DEI BAMBINI"_s, u"Una tigre\r   dorme là"_s,
                   u"_na tigre\r   dorme là"_s, u"_n_ t_gr_\r   d_rm_ l_"_s);
}

// US Letter with 5 mm margins, so a PDF page 612 points wide shows that the queue's own paper was
// used.
PrintQueue classroomPrinter()
{
    PrintQueue queue;
    queue.name = u"Aula"_s;
    queue.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return queue;
}

} // namespace

class TestPrintRouting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void jobGoesToTheQueueOnItsPaper();
    void refusedJobIsTold();
    void pausedPrinterIsTold();
    void silentServiceIsTold_data();
    void silentServiceIsTold();

private:
    // Shared so the test keeps its own handle for reading the calls after printDocumentTo has used
    // the spooler.
    std::shared_ptr<StandInSpooler> standIn;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestPrintRouting::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    standIn = std::make_shared<StandInSpooler>();
    standIn->queue = classroomPrinter();
    // The handed-over PDF is kept inside the temporary folder, which is removed with it.
    standIn->keptPdf = dir->filePath(u"handed.pdf"_s);
}

void TestPrintRouting::jobGoesToTheQueueOnItsPaper()
{
    // An empty queue name is passed, so the lookup is recorded as "findQueue " with a trailing
    // space.
    const PrintOutcome outcome = printDocumentTo(standIn, {}, u"Storia 1"_s, storyPage);
    QVERIFY2(outcome.produced, qPrintable(outcome.message));
    QCOMPARE(outcome.message, QString());
    // No jobState call appears: printDocumentTo hands the job over but does not follow it.
    QCOMPARE(standIn->callsSoFar(), (QStringList{u"findQueue "_s, u"printFile Aula Storia 1"_s}));

    const PdfWords words = pdfWords(standIn->keptPdf);
    QCOMPARE(words.pages.size(), 1);
    // 8.5 inches times 72 points per inch gives 612.
    QCOMPARE(qRound(words.pages.first().width), 612); // US Letter, in points
    QVERIFY(pdfLines(words).contains(u"LE STORIE DEI BAMBINI"_s));
}

void TestPrintRouting::refusedJobIsTold()
{
    standIn->refusal = u"The printer is not accepting jobs."_s;
    const PrintOutcome outcome = printDocumentTo(standIn, {}, u"Storia 1"_s, storyPage);
    QVERIFY(!outcome.produced);
    // The service's refusal text is quoted in parentheses after the queue name.
    QCOMPARE(outcome.message,
             u"La stampa non è riuscita: la stampante «Aula» non ha accettato il documento "
             "(The printer is not accepting jobs.)."_s);
}

void TestPrintRouting::pausedPrinterIsTold()
{
    // queue is the optional set in init; a paused queue is still handed the job.
    standIn->queue->paused = true;
    const PrintOutcome outcome = printDocumentTo(standIn, {}, u"Storia 1"_s, storyPage);
    // The job waits in the queue: it was produced, and the user knows why
    // nothing comes out yet.
    QVERIFY(outcome.produced);
    QCOMPARE(outcome.message,
             u"La stampante «Aula» è in pausa: il foglio uscirà quando la "
             "stampante verrà riattivata."_s);
    QVERIFY(standIn->callsSoFar().contains(u"printFile Aula Storia 1"_s));
}

void TestPrintRouting::silentServiceIsTold_data()
{
    QTest::addColumn<bool>("atLookup");
    QTest::newRow("asked for the printer") << true;
    QTest::newRow("handed the job") << false;
}

void TestPrintRouting::silentServiceIsTold()
{
    QFETCH(bool, atLookup);
    // Exactly one of the two steps is held.
    standIn->holdLookup = atLookup;
    standIn->holdHandOff = !atLookup;

    QElapsedTimer clock;
    clock.start();
    const PrintOutcome outcome = printDocumentTo(standIn, {}, u"Storia 1"_s, storyPage);
    const qint64 waited = clock.elapsed();
    // Released only after timing, so the held call can finish and the late hand-over can still
    // happen.
    standIn->release();

    QVERIFY(!outcome.produced);
    QCOMPARE(outcome.message,
             u"La stampa non è riuscita: il servizio di stampa del computer non "
             "risponde. Riprova tra qualche istante."_s);
    // The window waited once for the fixed time, not for the service.
    QVERIFY2(waited >= spoolerAnswerTime.count() && waited < spoolerAnswerTime.count() + 1500,
             qPrintable(QString::number(waited)));
    // Held at lookup, the job never reaches printFile; held at hand-over, printFile returns job 7
    // once released, and that job is cancelled.
    if (atLookup) {
        QVERIFY(!standIn->callsSoFar().join(u' ').contains(u"printFile"_s));
    } else {
        // The user was told it did not print: the job that reaches the
        // service late is withdrawn.
        QVERIFY(standIn->waitForCall(u"cancelJob Aula 7"_s));
    }
}

QTEST_MAIN(TestPrintRouting)
#include "tst_print_routing.moc"
