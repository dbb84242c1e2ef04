// SPDX-License-Identifier: GPL-3.0-or-later
// PainterPrinter drawing real PDF pages, read back with poppler's tools:
// where text lands, what survives (indents, accents), when pages turn.
#include "output/painter_printer.h"
#include "output/print_font.h"
#include "output/print_job.h"
#include "output/story_printouts.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/sample_stories.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

constexpr double pointsPerCm = 72 / output::cmPerInch;
// The program's paper: A4 with the same border all round.
const double marginPt = output::defaultPageLayout().margins(QPageLayout::Point).left();

void setUpPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(output::defaultPageLayout());
}

// The line height and space width PainterPrinter works with, in points.
double lineSpacingPt(QPrinter &printer, double pointSize)
{
    return QFontMetricsF(printFont(pointSize), &printer).lineSpacing() * 72 / printer.resolution();
}

double spaceWidthPt(QPrinter &printer, double pointSize)
{
    return QFontMetricsF(printFont(pointSize), &printer).horizontalAdvance(u' ') * 72
        / printer.resolution();
}

const PdfWord *findWord(const PdfWords &words, const QString &text)
{
    for (const PdfWord &word : words.words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

} // namespace

class TestPainterPrinter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void storyPageOnPaper();
    void positionsAndIndents();
    void longTextTurnsPages();
    void textThatFitsAPageIsNotSplit();
    void lastRowNeverAlone();
    void pictureKeptWholeOnAPage();
    void emptyLinesAddNoPage();
    void nextDocumentAfterEndDoc();
    void failureToBeginIsReported();
    void blanksStayApart_data();
    void blanksStayApart();

private:
    QString pdfPath(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TestPainterPrinter::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// The whole single-story page: every line of the four blocks is on paper,
// accents and the apostrophe intact, in a regular sans face.
void TestPainterPrinter::storyPageOnPaper()
{
    const QString text = sampleStory(0, 3);
    // "fi" stays two letters: no ligature glyph in a copying exercise.
    const QString oneInThree = u"N_l cortile della sc_ola c’è _n fiore"_s;
    const QString noVowels = u"N_l c_rt_l_ d_ll_ sc__l_ c’è _n _lb_r_"_s;

    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"page.pdf"_s));
    PainterPrinter painterPrinter(printer);
    printStoryPage(painterPrinter, u"LE DUE TIGRI  di BRUMANDI"_s, text, oneInThree, noVowels);
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    QCOMPARE(pdfPageCount(pdfPath(u"page.pdf"_s)), 1);
    QCOMPARE(painterPrinter.pageCount(), 1);

    const PdfWords words = pdfWords(pdfPath(u"page.pdf"_s));
    QVERIFY2(!words.words.isEmpty(), qPrintable(lastPdfError()));
    QStringList expected = {u"LE DUE TIGRI di BRUMANDI"_s};
    for (const QString &block : {capitals(text), text}) {
        for (const QString &line : block.split(u'\r'))
            expected << line.simplified();
    }
    expected << oneInThree << noVowels;
    const QStringList lines = pdfLines(words);
    QVERIFY2(lines == expected, qPrintable(lines.join(u'\n')));

    // The header keeps its two spaces before "di": the gap is two spaces wide.
    const PdfWord *tigri = findWord(words, u"TIGRI"_s);
    const PdfWord *di = findWord(words, u"di"_s);
    QVERIFY(tigri && di);
    const double space16 = spaceWidthPt(printer, 16);
    QVERIFY2(qAbs(di->xMin - tigri->xMax - 2 * space16) < space16 / 2,
             qPrintable(u"gap %1, space %2"_s.arg(di->xMin - tigri->xMax).arg(space16)));

    // Indented continuation lines start further right than the others.
    const QStringList layoutLines = pdfLayoutText(pdfPath(u"page.pdf"_s)).split(u'\n');
    for (const QString &line : text.split(u'\r').mid(1)) {
        const auto printed
            = std::find_if(layoutLines.begin(), layoutLines.end(),
                           [&](const QString &l) { return l.contains(line.trimmed()); });
        QVERIFY2(printed != layoutLines.end(), qPrintable(line));
        QCOMPARE(printed->startsWith(u' '), line.startsWith(u' '));
    }

    const QStringList fonts = pdfFontNames(pdfPath(u"page.pdf"_s));
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts) {
        QVERIFY2(font.contains(u"Sans"_s) && !font.contains(u"Bold"_s), qPrintable(font));
    }
}

// Text begins at CurrentX/CurrentY in centimetres from the printable area's
// corner; after a carriage return at its left edge, moved by its own spaces;
// lines follow one line spacing apart.
void TestPainterPrinter::positionsAndIndents()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"positions.pdf"_s));
    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.CurrentX(3);
    painterPrinter.CurrentY(2);
    painterPrinter.FontSize(16);
    painterPrinter.Print(u"Titolo"_s);
    painterPrinter.CurrentY(5);
    painterPrinter.CurrentX(2);
    painterPrinter.FontSize(12);
    painterPrinter.Print(u"Uno\r      Due\rTre"_s);
    painterPrinter.Print();
    painterPrinter.Print(u"Quattro"_s);
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    const PdfWords words = pdfWords(pdfPath(u"positions.pdf"_s));
    QVERIFY2(words.words.size() == 5, qPrintable(lastPdfError()));
    const PdfWord *title = findWord(words, u"Titolo"_s);
    const PdfWord *one = findWord(words, u"Uno"_s);
    const PdfWord *two = findWord(words, u"Due"_s);
    const PdfWord *three = findWord(words, u"Tre"_s);
    const PdfWord *four = findWord(words, u"Quattro"_s);
    QVERIFY(title && one && two && three && four);

    // Glyph boxes start a little right of the pen and near, not at, the
    // line's top, hence the tolerance.
    const double tolerance = 1.5;
    const double line12 = lineSpacingPt(printer, 12);
    QVERIFY2(qAbs(title->xMin - (marginPt + 3 * pointsPerCm)) < tolerance,
             qPrintable(QString::number(title->xMin)));
    QVERIFY2(qAbs(one->xMin - (marginPt + 2 * pointsPerCm)) < tolerance,
             qPrintable(QString::number(one->xMin)));
    QVERIFY2(qAbs(three->xMin - marginPt) < tolerance, qPrintable(QString::number(three->xMin)));
    QVERIFY2(qAbs(two->xMin - (marginPt + 6 * spaceWidthPt(printer, 12))) < tolerance,
             qPrintable(QString::number(two->xMin)));

    QVERIFY2(qAbs(title->yMin - (marginPt + 2 * pointsPerCm)) < tolerance,
             qPrintable(QString::number(title->yMin)));
    QVERIFY2(qAbs(one->yMin - (marginPt + 5 * pointsPerCm)) < tolerance,
             qPrintable(QString::number(one->yMin)));
    QVERIFY(qAbs(two->yMin - one->yMin - line12) < 0.5);
    QVERIFY(qAbs(three->yMin - two->yMin - line12) < 0.5);
    // One empty line between "Tre" and "Quattro".
    QVERIFY(qAbs(four->yMin - three->yMin - 2 * line12) < 0.5);
}

// A line that does not fit goes to the top of the next page: every page is
// filled with as many whole lines as fit, none is lost or cut.
void TestPainterPrinter::longTextTurnsPages()
{
    QStringList labels;
    for (int n = 1; n <= 90; ++n)
        labels << u"riga%1"_s.arg(n, 2, 10, QChar(u'0'));

    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"long.pdf"_s));
    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.CurrentX(2);
    painterPrinter.CurrentY(2);
    painterPrinter.FontSize(16);
    painterPrinter.Print(labels.join(u'\r'));
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    const int pages = pdfPageCount(pdfPath(u"long.pdf"_s));
    QVERIFY2(pages > 1, qPrintable(lastPdfError()));
    QCOMPARE(painterPrinter.pageCount(), pages);

    const PdfWords words = pdfWords(pdfPath(u"long.pdf"_s));
    QCOMPARE(pdfLines(words), labels);

    const double pageHeight = words.pages.first().height;
    const double printable = pageHeight - 2 * marginPt;
    const double line = lineSpacingPt(printer, 16);
    QList<int> expectedPerPage = {int((printable - 2 * pointsPerCm) / line)};
    int left = int(labels.size()) - expectedPerPage.first();
    while (left > 0) {
        expectedPerPage << qMin(left, int(printable / line));
        left -= expectedPerPage.last();
    }
    QList<int> perPage(pages, 0);
    for (const PdfWord &word : words.words) {
        ++perPage[word.page];
        QVERIFY2(word.yMax < pageHeight - marginPt + 1, qPrintable(word.text));
    }
    QCOMPARE(perPage, expectedPerPage);

    // Each new page begins at the top of the printable area.
    for (int page = 1; page < pages; ++page) {
        const auto first = std::find_if(words.words.begin(), words.words.end(),
                                        [&](const PdfWord &w) { return w.page == page; });
        QVERIFY(first != words.words.end());
        QVERIFY2(qAbs(first->yMin - marginPt) < 1.5, qPrintable(QString::number(first->yMin)));
    }
}

// A text (a block of the story page, a story of the collection) that does
// not fit the rest of the page but fits a page starts at the top of the next
// one, whole; what came before stays where it was.
void TestPainterPrinter::textThatFitsAPageIsNotSplit()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"whole.pdf"_s));
    const double line = lineSpacingPt(printer, 16);
    // Room for two more lines at the bottom of the first page.
    const int filling = int(printer.pageRect(QPrinter::Point).height() / line) - 2;
    QStringList filler;
    for (int n = 1; n <= filling; ++n)
        filler << u"riga%1"_s.arg(n);
    const QStringList block = {u"uno"_s, u"   due"_s, u"   tre"_s, u"   quattro"_s, u"   cinque"_s};

    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.FontSize(16);
    painterPrinter.Print(filler.join(u'\r'));
    painterPrinter.CurrentX(2);
    painterPrinter.Print(block.join(u'\r'));
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    QCOMPARE(pdfPageCount(pdfPath(u"whole.pdf"_s)), 2);
    const PdfWords words = pdfWords(pdfPath(u"whole.pdf"_s));
    QStringList expected = filler;
    for (const QString &text : block)
        expected << text.trimmed();
    QCOMPARE(pdfLines(words), expected);
    for (const PdfWord &word : words.words)
        QCOMPARE(word.page, word.text.startsWith(u"riga"_s) ? 0 : 1);
    const PdfWord *first = findWord(words, u"uno"_s);
    QVERIFY(first);
    QVERIFY2(qAbs(first->yMin - marginPt) < 1.5, qPrintable(QString::number(first->yMin)));
    QVERIFY2(qAbs(first->xMin - marginPt - 2 * pointsPerCm) < 1.5,
             qPrintable(QString::number(first->xMin)));
}

// A picture that does not fit the rest of the page starts the next one, in
// the area from the current x to the right edge; what follows goes below it.
void TestPainterPrinter::pictureKeptWholeOnAPage()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"picture.pdf"_s));
    const double line = lineSpacingPt(printer, 16);
    const int filling = int(printer.pageRect(QPrinter::Point).height() / line) - 2;
    QStringList filler;
    for (int n = 1; n <= filling; ++n)
        filler << u"riga%1"_s.arg(n);

    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.FontSize(16);
    painterPrinter.Print(filler.join(u'\r'));
    painterPrinter.CurrentX(2);
    QRectF given;
    painterPrinter.PaintPicture(3, [&given](QPainter &painter, const QRectF &area) {
        given = area;
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, u"grafico"_s);
    });
    painterPrinter.Print(u"dopo"_s);
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    const double dotsPerPoint = printer.resolution() / 72.0;
    QCOMPARE(qRound(given.height() / dotsPerPoint), qRound(3 * pointsPerCm));
    QCOMPARE(qRound((given.left() + given.width()) / dotsPerPoint),
             qRound(printer.pageRect(QPrinter::Point).width()));
    QCOMPARE(pdfPageCount(pdfPath(u"picture.pdf"_s)), 2);
    const PdfWords words = pdfWords(pdfPath(u"picture.pdf"_s));
    const PdfWord *picture = findWord(words, u"grafico"_s);
    const PdfWord *after = findWord(words, u"dopo"_s);
    QVERIFY(picture && after);
    QCOMPARE(picture->page, 1);
    QVERIFY2(qAbs(picture->xMin - marginPt - 2 * pointsPerCm) < 1.5,
             qPrintable(QString::number(picture->xMin)));
    QCOMPARE(after->page, 1);
    QVERIFY2(qAbs(after->xMin - marginPt) < 1.5, qPrintable(QString::number(after->xMin)));
    QVERIFY2(after->yMin >= marginPt + 3 * pointsPerCm - 1.5,
             qPrintable(QString::number(after->yMin)));
}

// A text taller than a page fills the page it starts on, but never leaves
// its last line alone on the next: one more line goes with it.
void TestPainterPrinter::lastRowNeverAlone()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"widow.pdf"_s));
    const double line = lineSpacingPt(printer, 12);
    const int fitting = int(printer.pageRect(QPrinter::Point).height() / line);
    QStringList lines;
    for (int n = 1; n <= fitting + 1; ++n)
        lines << u"riga%1"_s.arg(n);

    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.FontSize(12);
    painterPrinter.Print(lines.join(u'\r'));
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    const PdfWords words = pdfWords(pdfPath(u"widow.pdf"_s));
    QCOMPARE(pdfLines(words), lines);
    QList<int> perPage(pdfPageCount(pdfPath(u"widow.pdf"_s)), 0);
    for (const PdfWord &word : words.words)
        ++perPage[word.page];
    QCOMPARE(perPage, (QList<int>{fitting - 1, 2}));
}

// Empty lines that run past the bottom leave no blank page behind; the next
// text line after them starts the new page at its top.
void TestPainterPrinter::emptyLinesAddNoPage()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"empty.pdf"_s));
    const double line = lineSpacingPt(printer, 12);
    const int fitting = int((printer.pageRect(QPrinter::Point).height()) / line);

    QStringList lines;
    for (int n = 1; n <= fitting; ++n)
        lines << u"riga%1"_s.arg(n);

    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.FontSize(12);
    painterPrinter.Print(lines.join(u'\r'));
    for (int n = 0; n < 5; ++n)
        painterPrinter.Print();
    painterPrinter.EndDoc();
    QCOMPARE(pdfPageCount(pdfPath(u"empty.pdf"_s)), 1);
    QCOMPARE(pdfLines(pdfWords(pdfPath(u"empty.pdf"_s))), lines);

    printer.setOutputFileName(pdfPath(u"after-empty.pdf"_s));
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.FontSize(12);
    painterPrinter.Print(lines.join(u'\r'));
    for (int n = 0; n < 5; ++n)
        painterPrinter.Print();
    painterPrinter.Print(u"ultima"_s);
    painterPrinter.EndDoc();
    QCOMPARE(pdfPageCount(pdfPath(u"after-empty.pdf"_s)), 2);
    const PdfWords words = pdfWords(pdfPath(u"after-empty.pdf"_s));
    const PdfWord *last = findWord(words, u"ultima"_s);
    QVERIFY(last);
    QCOMPARE(last->page, 1);
    QVERIFY2(qAbs(last->yMin - marginPt) < 1.5, qPrintable(QString::number(last->yMin)));
}

// After EndDoc the next operation opens a fresh document, starting again at
// the top-left corner; the first document is finished and stays as it was.
void TestPainterPrinter::nextDocumentAfterEndDoc()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"first.pdf"_s));
    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.CurrentX(5);
    painterPrinter.CurrentY(5);
    painterPrinter.Print(u"Primo"_s);
    painterPrinter.EndDoc();

    printer.setOutputFileName(pdfPath(u"second.pdf"_s));
    painterPrinter.Print(u"Secondo"_s);
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    QCOMPARE(pdfLines(pdfWords(pdfPath(u"first.pdf"_s))), QStringList{u"Primo"_s});
    const PdfWords second = pdfWords(pdfPath(u"second.pdf"_s));
    QCOMPARE(pdfLines(second), QStringList{u"Secondo"_s});
    QVERIFY(qAbs(second.words.first().xMin - marginPt) < 1.5);
    QVERIFY(qAbs(second.words.first().yMin - marginPt) < 1.5);
}

// A document that cannot begin is reported, draws nothing and does not stop
// the next one.
void TestPainterPrinter::failureToBeginIsReported()
{
    const QString unreachable = pdfPath(u"manca/storia.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, unreachable);
    PainterPrinter painterPrinter(printer);
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    printStoryPage(painterPrinter, u"STORIE DI PINOCCHIO"_s, u"C'era una volta"_s, u"C'_ra"_s,
                   u"C'_r_"_s);
    QVERIFY(painterPrinter.failed());
    QVERIFY2(painterPrinter.errorString().contains(QDir::toNativeSeparators(unreachable)),
             qPrintable(painterPrinter.errorString()));
    QVERIFY(!QFile::exists(unreachable));

    printer.setOutputFileName(pdfPath(u"retry.pdf"_s));
    printStoryPage(painterPrinter, u"STORIE DI PINOCCHIO"_s, u"C'era una volta"_s, u"C'_ra"_s,
                   u"C'_r_"_s);
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));
    QCOMPARE(pdfPageCount(pdfPath(u"retry.pdf"_s)), 1);
}

void TestPainterPrinter::blanksStayApart_data()
{
    QTest::addColumn<double>("points");
    QTest::newRow("masked block, 16 points") << 16.0;
    QTest::newRow("collection, 10 points") << 10.0;
}

// On the rendered page each "_" of a masked word is a stroke of its own, so a
// child can count the missing letters; the text still reads "__".
void TestPainterPrinter::blanksStayApart()
{
    QFETCH(double, points);
    // No letter here reaches below the baseline, where the strokes are.
    const QStringList masked = {u"N__nt_"_s, u"___"_s, u"c_s_"_s, u"_n__"_s, u"l____"_s};

    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdfPath(u"blanks.pdf"_s));
    PainterPrinter painterPrinter(printer);
    painterPrinter.ScaleMode(centimetres);
    painterPrinter.CurrentX(2);
    painterPrinter.CurrentY(2);
    painterPrinter.FontSize(points);
    painterPrinter.Print(masked.join(u' '));
    painterPrinter.EndDoc();
    QVERIFY2(!painterPrinter.failed(), qPrintable(painterPrinter.errorString()));

    const PdfWords words = pdfWords(pdfPath(u"blanks.pdf"_s));
    QCOMPARE(pdfLines(words), QStringList{masked.join(u' ')});
    constexpr int dpi = 300;
    const QImage page = pdfPageImage(pdfPath(u"blanks.pdf"_s), dpi);
    QVERIFY2(!page.isNull(), qPrintable(lastPdfError()));
    const auto pixels = [&](double pt) { return int(pt * dpi / 72); };
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 160; };

    for (const PdfWord &word : words.words) {
        // The row below the baseline with the most ink is the strokes' row.
        const int left = pixels(word.xMin) - 2;
        const int right = pixels(word.xMax) + 2;
        int strokeRow = -1;
        int mostInk = 0;
        for (int y = pixels((word.yMin + word.yMax) / 2); y <= pixels(word.yMax) + 4; ++y) {
            int ink = 0;
            for (int x = left; x <= right; ++x)
                ink += dark(x, y);
            if (ink > mostInk) {
                mostInk = ink;
                strokeRow = y;
            }
        }
        QVERIFY2(strokeRow >= 0, qPrintable(word.text));
        int strokes = 0;
        for (int x = left; x <= right; ++x)
            strokes += dark(x, strokeRow) && !dark(x - 1, strokeRow);
        QVERIFY2(strokes == word.text.count(u'_'),
                 qPrintable(u"«%1»: %2 strokes"_s.arg(word.text).arg(strokes)));
    }
}

QTEST_MAIN(TestPainterPrinter)
#include "tst_painter_printer.moc"
