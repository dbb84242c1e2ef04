// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the real spooler: both printouts go to the default
// printer, which scripts/test.sh names in PRINTER: the cups-pdf queue set up
// by scripts/start-print-spooler.sh. The PDFs it produces are read back.
//
// Without a default printer the test is skipped, unless CI is set or
// LETTRIVE_REQUIRE_SPOOLER=1, where it fails.
#include "output/pdf_document.h"
#include "output/print_job.h"
#include "output/spooler.h"
#include "output/story_printouts.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/process_run.h"
#include "tests/support/sample_stories.h"
#include "tests/support/spooler_required.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// cups-pdf's output folder for a queue: its "Out" setting, by default
// ${HOME}/PDF, where HOME is the job owner's home directory.
QString cupsPdfFolder(const QString &queue)
{
    QString out = u"${HOME}/PDF"_s;
    for (const QString &name :
         {u"/etc/cups/cups-pdf-%1.conf"_s.arg(queue), u"/etc/cups/cups-pdf.conf"_s}) {
        QFile config(name);
        if (!config.open(QIODevice::ReadOnly))
            continue;
        const QRegularExpressionMatch match
            = QRegularExpression(u"^Out\\s+(\\S.*)$"_s, QRegularExpression::MultilineOption)
                  .match(QString::fromLocal8Bit(config.readAll()));
        if (match.hasMatch())
            out = match.captured(1).trimmed();
        break;
    }
    const passwd *user = getpwuid(geteuid());
    return out.replace(u"${HOME}"_s, user ? QFile::decodeName(user->pw_dir) : QDir::homePath());
}

// The spooler's PDF conversion turns the text into Type 3 glyphs that do not
// say which character they stand for; what can be read back reliably is
// where the lines are and how many words each one has.
bool sameLineShapes(const QStringList &actual, const QStringList &expected, QString *why)
{
    const auto wordsPerLine = [](const QStringList &lines) {
        QStringList counts;
        for (const QString &line : lines)
            counts << QString::number(line.count(u' ') + 1);
        return counts.join(u' ');
    };
    if (wordsPerLine(actual) == wordsPerLine(expected))
        return true;
    *why = u"words per line: %1, expected %2"_s.arg(wordsPerLine(actual), wordsPerLine(expected));
    return false;
}

QString vowelsMasked(QString text)
{
    static const QRegularExpression vowels(u"[aeiou]"_s);
    return text.replace(vowels, u"_"_s);
}

} // namespace

class TestSpooler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bothPrintoutsReachThePrinter();
    void cleanupTestCase();

private:
    // The finished PDF whose name begins with title, once the queue is idle.
    QString waitForOutput(const QString &title, QDeadlineTimer deadline) const;

    QString queueName;
    QString pdfFolder;
    QStringList producedFiles;
};

void TestSpooler::initTestCase()
{
    const std::optional<PrintQueue> printer = systemSpooler()->findQueue(QString());
    const QByteArray missing
        = "no default printer: run scripts/start-print-spooler.sh, and name its queue in PRINTER";
    if (!printer) {
        if (spoolerRequired())
            QFAIL(missing.constData());
        QSKIP(missing.constData());
    }
    queueName = printer->name;

    // Only a PDF queue: this test must never send pages to a real printer.
    const QString device = runProcess(u"lpstat"_s, {u"-v"_s, queueName}).output;
    if (!device.contains(u": cups-pdf:"_s)) {
        const QByteArray notPdf = "the default printer " + queueName.toUtf8()
            + " is not a cups-pdf queue; not printing on paper (" + device.trimmed().toUtf8() + ")";
        if (spoolerRequired())
            QFAIL(notPdf.constData());
        QSKIP(notPdf.constData());
    }
    pdfFolder = cupsPdfFolder(queueName);
}

QString TestSpooler::waitForOutput(const QString &title, QDeadlineTimer deadline) const
{
    while (!deadline.hasExpired()) {
        const bool queueIdle
            = runProcess(u"lpstat"_s, {u"-W"_s, u"not-completed"_s, u"-o"_s, queueName})
                  .output.trimmed()
                  .isEmpty();
        // cups-pdf names the file after the job title, with more behind it.
        const QStringList found = QDir(pdfFolder).entryList({title + u'*'}, QDir::Files);
        if (queueIdle && found.size() == 1) {
            const QString path = QDir(pdfFolder).filePath(found.first());
            if (pdfPageCount(path) > 0)
                return path;
        }
        QTest::qWait(250);
    }
    return {};
}

void TestSpooler::bothPrintoutsReachThePrinter()
{
    // A title of its own for each run, so earlier output is never mistaken
    // for this one's.
    const QString token
        = u"lettrive-%1-%2"_s.arg(QDateTime::currentMSecsSinceEpoch()).arg(getpid());
    const QString pageTitle = token + u"-storia"_s;
    const QString collectionTitle = token + u"-raccolta"_s;

    const QString story = sampleStory(4, 5);
    const PrintOutcome page = printDocument(pageTitle, [&](Printer &printer) {
        printStoryPage(printer, u"LE DUE TIGRI  di BRUMANDI"_s, story, vowelsMasked(story),
                       vowelsMasked(story));
    });
    QVERIFY2(page.produced, qPrintable(page.message));
    QCOMPARE(page.message, QString());

    const std::array<QString, 10> stories = sampleCollection(13);
    const PrintOutcome collection = printDocument(collectionTitle, [&](Printer &printer) {
        printStoryCollection(printer, u"LE STORIE DEI BAMBINI"_s, stories);
    });
    QVERIFY2(collection.produced, qPrintable(collection.message));

    const QDeadlineTimer deadline(60000);
    const QString pagePdf = waitForOutput(pageTitle, deadline);
    QVERIFY2(!pagePdf.isEmpty(),
             qPrintable(u"no finished PDF for %1 in %2"_s.arg(pageTitle, pdfFolder)));
    producedFiles << pagePdf;
    const QString collectionPdf = waitForOutput(collectionTitle, deadline);
    QVERIFY2(!collectionPdf.isEmpty(),
             qPrintable(u"no finished PDF for %1 in %2"_s.arg(collectionTitle, pdfFolder)));
    producedFiles << collectionPdf;

    QCOMPARE(pdfPageCount(pagePdf), 1);
    // As many pages as the same document drawn on a PDF of the queue's page.
    QTemporaryDir dir;
    const std::optional<PrintQueue> queue = systemSpooler()->findQueue(queueName);
    QVERIFY(queue && queue->pageLayout.isValid());
    const PdfOutcome local = writePdf(
        dir.filePath(u"local.pdf"_s), queue->pageLayout, collectionTitle, [&](Printer &printer) {
            printStoryCollection(printer, u"LE STORIE DEI BAMBINI"_s, stories);
        });
    QVERIFY2(local.written, qPrintable(local.error));
    QVERIFY(local.pages >= 2);
    QCOMPARE(pdfPageCount(collectionPdf), local.pages);

    // What came out is what was sent: the header first, the lines in order.
    QStringList expectedPage = {u"LE DUE TIGRI di BRUMANDI"_s};
    for (const QString &block :
         {capitals(story), story, vowelsMasked(story), vowelsMasked(story)}) {
        for (const QString &line : block.split(u'\r'))
            expectedPage << line.simplified();
    }
    QString why;
    QVERIFY2(sameLineShapes(pdfLines(pdfWords(pagePdf)), expectedPage, &why), qPrintable(why));

    QStringList expectedCollection = {u"LE STORIE DEI BAMBINI"_s};
    for (const QString &text : stories) {
        for (const QString &line : text.split(u'\r'))
            expectedCollection << line.simplified();
    }
    QVERIFY2(sameLineShapes(pdfLines(pdfWords(collectionPdf)), expectedCollection, &why),
             qPrintable(why));
}

void TestSpooler::cleanupTestCase()
{
    for (const QString &path : std::as_const(producedFiles))
        QFile::remove(path);
}

QTEST_MAIN(TestSpooler)
#include "tst_spooler.moc"
