// SPDX-License-Identifier: GPL-3.0-or-later
// Following a job after the hand-over, through a spooler that answers with a
// scripted list of job states (tests/support/scripted_spooler.h): what the user is told for each
// list, whether the job is withdrawn, and the PDF kept in Documents. The real services are in
// tst_stalled_spooler (CUPS) and the windows' own tests.
#include "output/print_job.h"
#include "output/print_job_follower.h"
#include "output/spooler.h"
#include "output/story_printouts.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/scripted_spooler.h"
#include "tests/support/temporary_home.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Phase = JobState::Phase;
using Answer = ScriptedSpooler::Answer;

constexpr int jobNumber = ScriptedSpooler::jobNumber;

const QDateTime printedAt(QDate(2024, 5, 3), QTime(9, 7, 42));
const QString pdfName = u"Storia 1 del 03-05-2024 ore 09.07.pdf"_s;

void storyPage(Printer &printer)
{
    printStoryPage(printer, u"LE DUE TIGRI"_s, u"Una tigre\r   dorme là"_s,
                   u"_na tigre\r   dorme là"_s, u"_n_ t_gr_\r   d_rm_ l_"_s);
}

} // namespace

class TestPrintJobFollower : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void jobFollowed_data();
    void jobFollowed();
    void followingEndsWithTheWindow();
    void pdfThatCannotBeKeptIsTold();

private:
    QStringList documentFiles() const { return QDir(home->documents()).entryList(QDir::Files); }

    std::unique_ptr<TemporaryHome> home;
};

void TestPrintJobFollower::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
}

void TestPrintJobFollower::cleanup()
{
    home.reset();
}

void TestPrintJobFollower::jobFollowed_data()
{
    QTest::addColumn<QList<Answer>>("script");
    QTest::addColumn<bool>("queuePaused");
    // How long the job may take; the rows that must end by themselves get
    // far more than a loaded machine needs for their script.
    QTest::addColumn<int>("printedWithinMs");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("withdrawn");

    const QString saved = u". L'ho salvato in Documenti: «%1»."_s.arg(pdfName);
    const QString notOut = u"Il foglio non è uscito dalla stampante"_s;

    QTest::newRow("printed after waiting")
        << QList<Answer>{jobState(Phase::Waiting), std::nullopt, jobState(Phase::Printing),
                         jobState(Phase::Printing, u"Riscaldamento"_s), jobState(Phase::Printed)}
        << false << 60000 << QString() << false;
    QTest::newRow("aborted, with the printer's reason")
        << QList<Answer>{jobState(Phase::Waiting), jobState(Phase::Printing),
                         jobState(Phase::Aborted, u"Carta inceppata."_s)}
        << false << 60000 << notOut + u" (Carta inceppata)"_s + saved << false;
    QTest::newRow("reason said while printing, then aborted")
        << QList<Answer>{jobState(Phase::Printing, u"Toner esaurito"_s), jobState(Phase::Aborted)}
        << false << 60000 << notOut + u" (Toner esaurito)"_s + saved << false;
    QTest::newRow("cancelled by the service, no reason")
        << QList<Answer>{jobState(Phase::Waiting), jobState(Phase::Cancelled)} << false << 60000
        << notOut + saved << false;
    QTest::newRow("printer stopped by an error")
        << QList<Answer>{jobState(Phase::Printing),
                         jobState(Phase::Waiting, u"Coperchio aperto"_s, true)}
        << false << 60000 << notOut + u" (Coperchio aperto)"_s + saved << true;
    QTest::newRow("never begins") << QList<Answer>{jobState(Phase::Waiting)} << false << 300
                                  << notOut + saved << true;
    QTest::newRow("hangs while printing")
        << QList<Answer>{jobState(Phase::Printing, u"La stampante non risponde."_s)} << false << 300
        << notOut + u" (La stampante non risponde)"_s + saved << true;
    QTest::newRow("service never answers")
        << QList<Answer>{std::nullopt} << false << 300 << notOut + saved << true;
    // The user was told the printer is paused: only the time limit ends the
    // waiting.
    QTest::newRow("paused at the hand-over, printed when started")
        << QList<Answer>{jobState(Phase::Waiting, u"Paused"_s, true), jobState(Phase::Printed)}
        << true << 60000 << QString() << false;
    QTest::newRow("paused at the hand-over, never started")
        << QList<Answer>{jobState(Phase::Waiting, {}, true)} << true << 300 << notOut + saved
        << true;
}

void TestPrintJobFollower::jobFollowed()
{
    QFETCH(QList<Answer>, script);
    QFETCH(bool, queuePaused);
    QFETCH(int, printedWithinMs);
    QFETCH(QString, told);
    QFETCH(bool, withdrawn);

    const auto spooler = std::make_shared<ScriptedSpooler>(script, queuePaused);
    const PrintOutcome outcome
        = printDocumentTo(spooler, QString(), u"Storia 1"_s, storyPage, [] { return printedAt; },
                          {10ms, std::chrono::milliseconds(printedWithinMs)});
    QVERIFY(outcome.produced);

    QObject window;
    QStringList messages;
    followPrintout(&window, outcome, [&messages](const QString &text) { messages << text; });

    // The follower goes when it is done, whatever the end.
    QTRY_VERIFY_WITH_TIMEOUT(window.children().isEmpty(), 30000);
    QVERIFY(spooler->timesAsked() >= (told.isEmpty() ? script.size() : 1));
    QCOMPARE(spooler->jobAskedAbout(), u"Aula-%1"_s.arg(jobNumber));
    QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList{told});
    QTRY_COMPARE(spooler->jobsWithdrawn(),
                 withdrawn ? QStringList{u"Aula-%1"_s.arg(jobNumber)} : QStringList());
    if (told.isEmpty()) {
        QCOMPARE(documentFiles(), QStringList());
    } else {
        QCOMPARE(documentFiles(), QStringList{pdfName});
        QVERIFY(pdfLayoutText(home->documents() + u'/' + pdfName).contains(u"dorme là"_s));
    }
}

// Closing the window ends the following: nothing is told later, nothing kept.
void TestPrintJobFollower::followingEndsWithTheWindow()
{
    const auto spooler = std::make_shared<ScriptedSpooler>(
        QList<Answer>{jobState(Phase::Aborted, u"Carta inceppata"_s)}, false);
    const PrintOutcome outcome = printDocumentTo(spooler, QString(), u"Storia 1"_s, storyPage,
                                                 [] { return printedAt; }, {200ms, 400ms});
    QStringList messages;
    QPointer<QObject> follower;
    {
        QObject window;
        followPrintout(&window, outcome, [&messages](const QString &text) { messages << text; });
        QCOMPARE(window.children().size(), 1);
        follower = window.children().constFirst();
    }
    QVERIFY(follower.isNull());
    // Past the time it would have asked, and past its deadline.
    QTest::qWait(1000);
    QCOMPARE(messages, QStringList());
    QCOMPARE(spooler->timesAsked(), 0);
    QCOMPARE(documentFiles(), QStringList());
}

// Documents cannot be made (a file stands in its place): the user is told
// both that the sheet did not come out and why it was not kept.
void TestPrintJobFollower::pdfThatCannotBeKeptIsTold()
{
    QFile blocker(home->documents());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const auto spooler
        = std::make_shared<ScriptedSpooler>(QList<Answer>{jobState(Phase::Aborted)}, false);
    const PrintOutcome outcome
        = printDocumentTo(spooler, QString(), u"Storia 1"_s, storyPage, {}, {10ms, 60000ms});
    QObject window;
    QStringList messages;
    followPrintout(&window, outcome, [&messages](const QString &text) { messages << text; });
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 30000);
    QCOMPARE(messages.first(),
             u"Il foglio non è uscito dalla stampante, e in Documenti non si è potuto "
             "salvare: la cartella %1 non si può creare."_s.arg(
                 u"«%1»"_s.arg(QDir::toNativeSeparators(home->documents()))));
}

QTEST_MAIN(TestPrintJobFollower)
#include "tst_print_job_follower.moc"
