// SPDX-License-Identifier: GPL-3.0-or-later
// Every printout of the catalogue, on A4 and on US Letter, drawn as the
// print job draws it and read back from the PDF: no word reaches past the
// printable area, no line is wrapped or lost, and positions shrink by the
// same scale as the letters.
#include "catalogue/collections.h"
#include "exercise/core/masking.h"
#include "output/pdf_document.h"
#include "output/story_printouts.h"
#include "tests/support/pdf_reader.h"

#include <QMarginsF>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

constexpr double pointsPerCm = 72 / 2.54;
// pdftotext rounds boxes to a few thousandths of a point.
constexpr double tolerance = 0.05;

QPageLayout paper(const QString &name)
{
    // The PDF fallback's A4, and Letter with a printer's quarter-inch border.
    if (name == u"A4"_s)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QStringList printedLines(const QString &header, const QStringList &blocks)
{
    QStringList lines = {header.simplified()};
    for (const QString &block : blocks) {
        for (const QString &line : block.split(u'\r'))
            lines << line.simplified();
    }
    return lines;
}

} // namespace

class TestFitToWidth : public QObject {
    Q_OBJECT

private slots:
    void everyPrintoutFits_data();
    void everyPrintoutFits();
};

void TestFitToWidth::everyPrintoutFits_data()
{
    QTest::addColumn<QString>("paperName");
    QTest::addColumn<QString>("windowName");
    // 1 to 10: that story's page; 0: the collection as stored; -1: in capitals.
    QTest::addColumn<int>("printout");

    for (const QString &paperName : {u"A4"_s, u"Letter"_s}) {
        for (const QString &windowName : catalogue::windowNames()) {
            for (int printout = -1; printout <= 10; ++printout) {
                QTest::addRow("%s %s %d", qPrintable(paperName), qPrintable(windowName), printout)
                    << paperName << windowName << printout;
            }
        }
    }
}

void TestFitToWidth::everyPrintoutFits()
{
    QFETCH(QString, paperName);
    QFETCH(QString, windowName);
    QFETCH(int, printout);

    const catalogue::StoryCollection &collection = catalogue::collection(windowName);
    std::function<void(Printer &)> draw;
    QStringList expected;
    if (printout > 0) {
        const QString text = collection.story(printout).printVersion;
        const QString oneInThree = exercise::maskVowels(text, 3);
        const QString noVowels = exercise::maskVowels(text, 1);
        draw = [&collection, text, oneInThree, noVowels](Printer &printer) {
            printStoryPage(printer, collection.singleStoryHeader, text, oneInThree, noVowels);
        };
        expected = printedLines(collection.singleStoryHeader,
                                {capitals(text), text, oneInThree, noVowels});
    } else {
        std::array<QString, 10> stories;
        for (int n = 0; n < 10; ++n) {
            const QString &version = collection.stories[n].collectionVersion;
            stories[n] = printout < 0 ? capitals(version) : version;
        }
        draw = [&collection, stories](Printer &printer) {
            printStoryCollection(printer, collection.collectionHeader, stories);
        };
        expected = printedLines(collection.collectionHeader,
                                QStringList(stories.begin(), stories.end()));
    }
    expected.removeAll(QString());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"stampa.pdf"_s);
    const QPageLayout layout = paper(paperName);
    const PdfOutcome pdf = writePdf(path, layout, u"prova"_s, draw);
    QVERIFY2(pdf.written, qPrintable(pdf.error));
    QVERIFY(pdf.scale > 0 && pdf.scale <= 1);

    const PdfWords words = pdfWords(path);
    QVERIFY2(!words.words.isEmpty(), qPrintable(lastPdfError()));
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    double rightmost = 0;
    for (const PdfWord &word : words.words) {
        QVERIFY2(word.xMin >= printable.left() - tolerance
                     && word.xMax <= printable.right() + tolerance,
                 qPrintable(u"«%1» from %2 to %3 pt, printable %4 to %5 pt"_s.arg(word.text)
                                .arg(word.xMin)
                                .arg(word.xMax)
                                .arg(printable.left())
                                .arg(printable.right())));
        rightmost = qMax(rightmost, word.xMax);
    }
    // Shrunk no more than needed: the widest line reaches the right edge.
    if (pdf.scale < 1)
        QVERIFY2(rightmost > printable.right() - 1, qPrintable(QString::number(rightmost)));

    // Nothing wrapped, lost or reordered.
    QCOMPARE(pdfLines(words), expected);

    // Positions shrink with the letters: the header still starts 3 cm (times
    // the scale) into the printable area.
    const PdfWord &first = words.words.first();
    QVERIFY2(qAbs(first.xMin - printable.left() - 3 * pointsPerCm * pdf.scale) < 1.5,
             qPrintable(u"header at %1 pt, scale %2"_s.arg(first.xMin).arg(pdf.scale)));
}

QTEST_MAIN(TestFitToWidth)
#include "tst_fit_to_width.moc"
