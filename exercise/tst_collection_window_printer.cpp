// SPDX-License-Identifier: GPL-3.0-or-later
// A collection window printing to queues of a real CUPS scheduler of the
// test's own, whose printers fail after taking the job as school printers
// do: a backend that stops with an error (the queue then stops, or the job
// is aborted), a network printer that is switched off (a closed port), and
// a backend that hangs; beside them a working PDF queue. For each, what the
// child is told and the PDF kept in Documents.
//
// Needs root and cupsd (scripts/start-print-spooler.sh installs it); without
// them the test is skipped, unless CI is set or LETTRIVE_REQUIRE_SPOOLER=1.
#include "catalogue/collections.h"
#include "exercise/collection_window.h"
#include "output/print_job.h"
#include "output/spooler.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/message_recorder.h"
#include "tests/support/process_run.h"
#include "tests/support/spooler_required.h"
#include "tests/support/temporary_home.h"
#include "tests/support/window_driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

using namespace exercise;
using namespace testsupport;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A backend that takes the document and fails as a jammed printer does.
const QByteArray failingBackend = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
cat > /dev/null
echo "ERROR: Carta inceppata" >&2
exit 1
)";
// One that never finishes, as a printer that takes nothing more.
const QByteArray hangingBackend = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
exec sleep 100000
)";

// The queue's jobs not yet done, as lpstat lists them.
QString jobsWaiting(const QString &queue)
{
    return runProcess(u"lpstat"_s, {u"-o"_s, queue}).output.trimmed();
}

// The collection window printing its collection to one queue of the test's
// scheduler, following the job as told.
class Harness : public WindowDriver {
public:
    Harness(const QString &queue, output::JobFollowing following)
    {
        window = std::make_unique<CollectionWindow>(
            catalogue::collection(u"brumandi"_s), record,
            [queue, following](const QString &documentName,
                               const std::function<void(output::Printer &)> &draw) {
                return output::printDocumentTo(output::systemSpooler(), queue, documentName, draw,
                                               {}, following);
            });
        open(window.get());
    }
    bool following() const { return window->findChild<QObject *>(u"printJobFollower"_s); }

    TemporaryHome home;
    MessageRecorder recorder;
    StoryWindow record;
    std::unique_ptr<CollectionWindow> window;
};

} // namespace

class TestCollectionWindowPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetThatDoesNotComeOutIsTold_data();
    void sheetThatDoesNotComeOutIsTold();
    void workingQueueSaysNothing();

private:
    CupsScheduler scheduler;
};

void TestCollectionWindowPrinter::initTestCase()
{
    if (const QString why = CupsScheduler::unavailableReason(); !why.isEmpty()) {
        if (spoolerRequired())
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    QString error;
    QVERIFY2(
        scheduler.start({{u"guasta"_s, failingBackend}, {u"appesa"_s, hangingBackend}}, &error),
        qPrintable(error));
    QVERIFY(
        scheduler.addQueue(u"Ferma"_s, u"guasta:/"_s, {u"printer-error-policy=stop-printer"_s}));
    QVERIFY(scheduler.addQueue(u"Scarta"_s, u"guasta:/"_s, {u"printer-error-policy=abort-job"_s}));
    const int closedPort = CupsScheduler::freePort();
    QVERIFY(closedPort > 0);
    QVERIFY(scheduler.addQueue(u"Spenta"_s, u"socket://127.0.0.1:%1"_s.arg(closedPort)));
    QVERIFY(scheduler.addQueue(u"Appesa"_s, u"appesa:/"_s));
    QVERIFY(scheduler.addQueue(u"PDF"_s, u"cups-pdf:/"_s));
}

void TestCollectionWindowPrinter::sheetThatDoesNotComeOutIsTold_data()
{
    QTest::addColumn<QString>("queue");
    // How long the job may take: the queues that fail say so themselves
    // long before the usual minute.
    QTest::addColumn<int>("printedWithinMs");
    // The printer's reason in the brackets, as a pattern.
    QTest::addColumn<QString>("reason");

    QTest::newRow("backend error stops the printer") << u"Ferma"_s << 60000 << u"Carta inceppata"_s;
    QTest::newRow("backend error aborts the job") << u"Scarta"_s << 60000 << u"Carta inceppata"_s;
    // CUPS's own words, in the language of the service.
    QTest::newRow("printer switched off") << u"Spenta"_s << 5000 << u".+"_s;
    QTest::newRow("backend hangs") << u"Appesa"_s << 5000 << QString();
}

void TestCollectionWindowPrinter::sheetThatDoesNotComeOutIsTold()
{
    QFETCH(QString, queue);
    QFETCH(int, printedWithinMs);
    QFETCH(QString, reason);

    Harness harness(queue, {200ms, std::chrono::milliseconds(printedWithinMs)});
    QVERIFY(harness.click(u"stampare"_s));
    // Handed over: nothing said yet, the child goes on.
    QCOMPARE(harness.recorder.messages, QStringList());

    // Well before the usual minute: the printers that stop or abort say so at
    // once, and the others were given a short time.
    QTRY_COMPARE_WITH_TIMEOUT(harness.recorder.messages.size(), 1, 15000);
    const QStringList kept = QDir(harness.home.documents()).entryList({u"*.pdf"_s}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY2(
        kept.first().startsWith(u"LE DUE TIGRI di BRUMANDI - tutte le storie in minuscolo del "_s),
        qPrintable(kept.first()));
    const QString brackets = reason.isEmpty() ? QString() : u" \\(%1\\)"_s.arg(reason);
    const QRegularExpression told(
        u"^Il foglio non è uscito dalla stampante%1\\. L'ho salvato in Documenti: «%2»\\.$"_s.arg(
            brackets, QRegularExpression::escape(kept.first())));
    QVERIFY2(told.match(harness.recorder.messages.first()).hasMatch(),
             qPrintable(harness.recorder.messages.first()));
    QVERIFY(!harness.following());

    // Withdrawn: it will not come out when someone starts the printer.
    QTRY_COMPARE_WITH_TIMEOUT(jobsWaiting(queue), QString(), 20000);
    runProcess(u"cupsenable"_s, {queue});
}

// The working queue: the job is followed until the printer has it, and
// nothing is said or kept.
void TestCollectionWindowPrinter::workingQueueSaysNothing()
{
    Harness harness(u"PDF"_s, {200ms, 60000ms});
    QElapsedTimer clock;
    clock.start();
    QVERIFY(harness.click(u"stampare"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!harness.following(), 60000);
    qInfo("the PDF queue printed the collection within %lld ms", clock.elapsed());
    QCOMPARE(harness.recorder.messages, QStringList());
    QCOMPARE(QDir(harness.home.documents()).entryList({u"*.pdf"_s}, QDir::Files), QStringList());
    QCOMPARE(jobsWaiting(u"PDF"_s), QString());
}

QTEST_MAIN(TestCollectionWindowPrinter)
#include "tst_collection_window_printer.moc"
