// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on a system without a printer: the document becomes a PDF in
// Documents under a new name each time, and the user is told where.
#include "output/print_job.h"
#include "output/spooler.h"
#include "output/story_printouts.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/temporary_home.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// Returns a drawing callback that captures the header by value, so the callback stays valid after
// the caller's string is gone; each call draws one story page with that header above the same
// fixed story lines.
std::function<void(Printer &)> storyPage(const QString &header)
{
    return [header](Printer &printer) {
        printStoryPage(printer, header, u"Una tigre\r   dorme là"_s, u"_na tigre\r   dorme là"_s,
                       u"_n_ t_gr_\r   d_rm_ l_"_s);
    };
}

// A print service without a single queue, as on a machine with no printer.
class NoPrinter : public Spooler {
public:
    // No queue is found for any name, and that is what sends printDocumentTo down the path that
    // writes a PDF into Documents instead of handing the document to a service.
    std::optional<PrintQueue> findQueue(const QString &) override { return std::nullopt; }
    HandOver prepare(const PrintQueue &queue, const QPageLayout &, const QString &,
                     const std::function<void(Printer &)> &, QString *) override
    {
        // On the no-queue path the document must not be prepared for a queue, so reaching this
        // line fails the running test and names the queue.
        QTest::qFail(qPrintable(u"a document prepared for the queue "_s + queue.name), __FILE__,
                     __LINE__);
        return {};
    }
    // No job is ever handed over here, so there is never a state to report or a job to withdraw.
    std::optional<JobState> jobState(const QString &, int) override { return std::nullopt; }
    void cancelJob(const QString &, int) override { }
};

// The minute every printout here is made in.
const QDateTime printedAt(QDate(2024, 5, 3), QTime(9, 7, 42));

// Runs a whole printout against a fresh NoPrinter with an empty queue name and a clock that always
// returns printedAt, so the file names the tests expect do not depend on when the test runs.
PrintOutcome printWithoutPrinter(const QString &documentName,
                                 const std::function<void(Printer &)> &draw)
{
    return printDocumentTo(std::make_shared<NoPrinter>(), QString(), documentName, draw,
                           [] { return printedAt; });
}

} // namespace

// Documents does not exist when a test starts: some tests make it with mkpath, one puts a file in
// its place, and the printout itself must create it.
class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noPrinterWritesPdfToDocuments();
    void secondPrintoutKeepsTheFirst();
    void reservedNames_data();
    void reservedNames();
    void takenNamesGetNumbers();
    void documentsFolderCannotBeMade();
    void emptyDocumentLeavesNoFile();
    void documentLeftOpenIsEnded();
    void fullDiskIsAFailure();

private:
    QString documents() const { return home->documents(); }
    // Lists only files, not folders; on a missing folder the list is empty, which is what the
    // failure tests compare against.
    QStringList documentFiles() const { return QDir(documents()).entryList(QDir::Files); }

    // A fresh home for each test, owned here and destroyed in cleanup, so files from one test
    // never reach the next.
    std::unique_ptr<TemporaryHome> home;
};

void TestPrintJob::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
    // Checks that QStandardPaths now points at the temporary home; without this a test could write
    // into the real user's Documents and still pass.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
}

void TestPrintJob::cleanup()
{
    home.reset();
}

void TestPrintJob::noPrinterWritesPdfToDocuments()
{
    const PrintOutcome outcome
        = printWithoutPrinter(u"Le due tigri"_s, storyPage(u"LE DUE TIGRI  di BRUMANDI"_s));

    QVERIFY2(outcome.produced, qPrintable(outcome.message));
    // The name is the document name, then " del ", the day, " ore " and the hour and minute; the
    // seconds are dropped, so 9:07:42 appears as 09.07.
    const QString name = u"Le due tigri del 03-05-2024 ore 09.07.pdf"_s;
    QCOMPARE(documentFiles(), QStringList{name});
    const QString path = documents() + u'/' + name;
    // The message quotes the full path with native separators, so on Windows it shows backslashes
    // even though the test joined the path with a slash.
    QCOMPARE(outcome.message,
             u"Non c'è una stampante: la stampa è stata salvata nel file «%1»."_s.arg(
                 QDir::toNativeSeparators(path)));
    // One page carrying the header shows that the drawing callback really drew into this PDF.
    QCOMPARE(pdfPageCount(path), 1);
    QVERIFY(pdfLayoutText(path).contains(u"LE DUE TIGRI"_s));
}

// Two printouts in the same minute: the second gets a name of its own.
void TestPrintJob::secondPrintoutKeepsTheFirst()
{
    // Both printouts see the same printedAt and so want the same name; the second finds the first
    // file taken and gets " (2)" before the extension.
    const PrintOutcome first = printWithoutPrinter(u"Storie"_s, storyPage(u"PRIMA"_s));
    const PrintOutcome second = printWithoutPrinter(u"Storie"_s, storyPage(u"SECONDA"_s));
    QVERIFY(first.produced && second.produced);

    const QString firstPath = documents() + u"/Storie del 03-05-2024 ore 09.07.pdf"_s;
    const QString secondPath = documents() + u"/Storie del 03-05-2024 ore 09.07 (2).pdf"_s;
    QCOMPARE(documentFiles().size(), 2);
    QVERIFY2(first.message.contains(QDir::toNativeSeparators(firstPath)),
             qPrintable(first.message));
    QVERIFY2(second.message.contains(QDir::toNativeSeparators(secondPath)),
             qPrintable(second.message));
    // Reading each header back shows the second printout did not overwrite the first.
    QVERIFY(pdfLayoutText(firstPath).contains(u"PRIMA"_s));
    QVERIFY(pdfLayoutText(secondPath).contains(u"SECONDA"_s));
}

void TestPrintJob::reservedNames_data()
{
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"Le storie dei bambini"_s
                           << u"Le storie dei bambini del 03-05-2024 ore 09.07.pdf"_s;
    // Each slash, colon, double quote and question mark becomes one hyphen, so the space after the
    // colon stays and the closing quote plus the question mark give "--".
    QTest::newRow("slashes and colons")
        << u"Storia 1/2: \"Pinocchio\"?"_s
        << u"Storia 1-2- -Pinocchio-- del 03-05-2024 ore 09.07.pdf"_s;
    QTest::newRow("backslash, star, angle brackets, bar")
        << u"a\\b*c<d>e|f"_s << u"a-b-c-d-e-f del 03-05-2024 ore 09.07.pdf"_s;
    // Leading dots and the spaces at either end are dropped, and each run of spaces shrinks to
    // one.
    QTest::newRow("leading dot and extra spaces")
        << u"..  LE DUE TIGRI  di BRUMANDI "_s
        << u"LE DUE TIGRI di BRUMANDI del 03-05-2024 ore 09.07.pdf"_s;
    // An empty document name is replaced by "Stampa", so the file name never starts with " del ".
    QTest::newRow("empty") << QString() << u"Stampa del 03-05-2024 ore 09.07.pdf"_s;
}

void TestPrintJob::reservedNames()
{
    QFETCH(QString, documentName);
    QFETCH(QString, expected);

    // The same instant as printedAt, passed directly because reservePdfFile takes the time as an
    // argument rather than a clock.
    const QDateTime when(QDate(2024, 5, 3), QTime(9, 7, 42));
    // Documents is made first, because reservePdfFile is called here without the print path that
    // creates it.
    QVERIFY(QDir().mkpath(documents()));
    QCOMPARE(reservePdfFile(documents(), documentName, when), documents() + u'/' + expected);
    // reservePdfFile also creates the file it names, so the folder holds exactly that file
    // afterwards, and a later call cannot pick the same name.
    QCOMPARE(documentFiles(), QStringList{expected});
}

void TestPrintJob::takenNamesGetNumbers()
{
    const QDateTime when(QDate(2024, 12, 24), QTime(18, 30));
    QVERIFY(QDir().mkpath(documents()));
    const QString stem = documents() + u"/Storie di Pinocchio del 24-12-2024 ore 18.30"_s;

    // A file under the plain name, with known bytes, plays an older printout.
    QFile earlier(stem + u".pdf"_s);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("stampa di prima");
    earlier.close();

    // The first call finds the plain name taken and uses " (2)"; the second finds " (2)" now taken
    // as well and uses " (3)".
    QCOMPARE(reservePdfFile(documents(), u"Storie di Pinocchio"_s, when), stem + u" (2).pdf"_s);
    QCOMPARE(reservePdfFile(documents(), u"Storie di Pinocchio"_s, when), stem + u" (3).pdf"_s);
    // Reading the older file back shows that reserving did not truncate or replace it.
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("stampa di prima"));
    QCOMPARE(documentFiles().size(), 3);
}

// A file where the Documents folder should be: no printer and nowhere to put
// the PDF. The user is told the printout did not succeed, and why.
void TestPrintJob::documentsFolderCannotBeMade()
{
    // An empty file at the Documents path, so that folder cannot be created.
    QFile blocker(documents());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const PrintOutcome outcome = printWithoutPrinter(u"Storie"_s, storyPage(u"STORIE"_s));
    QVERIFY(!outcome.produced);
    // The message names the blocked folder in «» with native separators.
    QVERIFY2(outcome.message.startsWith(u"La stampa non è riuscita: "_s)
                 && outcome.message.contains(u"«%1»"_s.arg(QDir::toNativeSeparators(documents()))),
             qPrintable(outcome.message));
}

void TestPrintJob::emptyDocumentLeavesNoFile()
{
    // A callback that draws nothing is reported as a failed printout and leaves no empty PDF
    // behind.
    const PrintOutcome outcome = printWithoutPrinter(u"Storie"_s, [](Printer &) {});
    QVERIFY(!outcome.produced);
    QVERIFY2(outcome.message.startsWith(u"La stampa non è riuscita: "_s),
             qPrintable(outcome.message));
    QCOMPARE(documentFiles(), QStringList());
}

void TestPrintJob::documentLeftOpenIsEnded()
{
    // The callback sets the scale and prints text but never ends the page or the document; the
    // printout still completes it as one page holding the text.
    const PrintOutcome outcome = printWithoutPrinter(u"Storie"_s, [](Printer &printer) {
        printer.ScaleMode(centimetres);
        printer.Print(u"senza fine"_s);
    });
    QVERIFY2(outcome.produced, qPrintable(outcome.message));
    QCOMPARE(documentFiles().size(), 1);
    const QString path = documents() + u'/' + documentFiles().first();
    QCOMPARE(pdfPageCount(path), 1);
    // On failure, lastPdfError shows why the PDF could not be read.
    QVERIFY2(pdfLayoutText(path).contains(u"senza fine"_s), qPrintable(lastPdfError()));
}

// The file system takes only the first few kilobytes of the PDF: the user is
// told the printout failed, and no short file is left behind.
void TestPrintJob::fullDiskIsAFailure()
{
#ifndef Q_OS_UNIX
    QSKIP("the full disk is played by a file size limit, which Windows does not have");
#else
    QVERIFY(QDir().mkpath(documents()));
    // The signal's default action ends the process at the limit, as it
    // would end the program: the printout must fail cleanly all the same.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_DFL);
    // The old limits are saved so they are restored right after the printout, before any check can
    // return early and leave the process capped.
    rlimit normal{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &normal), 0);
    rlimit small = normal;
    // Only the soft limit drops, to 4096 bytes, so writes past it fail while the unchanged hard
    // limit lets the later setrlimit raise it back.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const PrintOutcome outcome = printWithoutPrinter(u"Storie"_s, storyPage(u"STORIE"_s));
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &normal), 0);
    std::signal(SIGXFSZ, savedHandler);

    QVERIFY(!outcome.produced);
    QVERIFY2(outcome.message.startsWith(u"La stampa non è riuscita: "_s)
                 && outcome.message.contains(u"non è stato scritto per intero"_s),
             qPrintable(outcome.message));
    // A write cut short at the limit must leave no partial PDF in Documents.
    QCOMPARE(documentFiles(), QStringList());
#endif
}

// Generates main, which runs each private slot with init before it and cleanup after it.
QTEST_MAIN(TestPrintJob)
#include "tst_print_job.moc"
