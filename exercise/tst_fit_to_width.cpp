// SPDX-License-Identifier: GPL-3.0-or-later
// Lines wider than the page: where fitToWidth breaks them, and every printout
// of the catalogue and of a teacher's widest stories, on A4 and on US Letter,
// drawn as the print job draws it and read back from the PDF: every word
// inside the printable area, in order, none lost or doubled; letters at their
// designed size; breaks only at spaces, the rest going on at the line's own
// left edge; blocks and stories whole on a page.
#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "exercise/core/masking.h"
#include "output/fit_to_width.h"
#include "output/pdf_document.h"
#include "output/print_font.h"
#include "output/print_job.h"
#include "output/printer.h"
#include "output/story_printouts.h"
#include "tests/support/file_contents.h"
#include "tests/support/pdf_reader.h"

#include <QDir>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

constexpr double pointsPerCm = 72 / output::cmPerInch;
// pdftotext rounds boxes to a few thousandths of a point.
constexpr double tolerance = 0.05;
// A glyph box starts a little off the pen.
constexpr double penTolerance = 1.5;

QPageLayout paper(const QString &name)
{
    // The PDF fallback's A4, and Letter with a printer's quarter-inch border.
    if (name == u"A4"_s)
        return output::defaultPageLayout();
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

qsizetype leadingSpaces(const QString &line)
{
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

// One line of a printed text as the printout gives it to the printer.
struct SourceLine {
    QString text;
    double points = 0;
    double penCm = 0; // where the printer's pen stands when the line begins
    int block = 0; // the header is block 0
};

void addBlock(QList<SourceLine> &lines, const QString &text, double points, int block)
{
    double penCm = 2;
    for (const QString &line : text.split(u'\r')) {
        lines.append({line, points, penCm, block});
        penCm = 0;
    }
}

struct Printout {
    std::function<void(Printer &)> draw;
    QList<SourceLine> lines;
};

Printout storyPage(const QString &header, const QString &text)
{
    const QString oneInThree = exercise::maskVowels(text, 3);
    const QString noVowels = exercise::maskVowels(text, 1);
    Printout printout;
    printout.draw = [header, text, oneInThree, noVowels](Printer &printer) {
        printStoryPage(printer, header, text, oneInThree, noVowels);
    };
    printout.lines.append({header, 16, 3, 0});
    addBlock(printout.lines, capitals(text), 12, 1);
    addBlock(printout.lines, text, 16, 2);
    addBlock(printout.lines, oneInThree, 16, 3);
    addBlock(printout.lines, noVowels, 16, 4);
    return printout;
}

Printout collectionPrintout(const QString &header, const QList<QString> &stories)
{
    Printout printout;
    printout.draw = [header, stories](Printer &printer) {
        printStoryCollection(printer, header, std::span(stories.data(), stories.size()));
    };
    printout.lines.append({header, 10, 3, 0});
    for (qsizetype n = 0; n < stories.size(); ++n)
        addBlock(printout.lines, stories[n], 10, int(n) + 1);
    return printout;
}

// Teacher's stories the folder accepts, at the edge of what it accepts.
QMap<QString, QString> teacherFiles()
{
    QStringList wideWords;
    // The widest letters, in words that still fit the page at 16 points.
    const QString wide = u"M"_s + QString(29, u'm');
    while ((wideWords.join(u' ').size() + 1 + wide.size()) <= catalogue::longestTeacherStory)
        wideWords << wide;
    // A word longer than a printed line: the folder cuts it at the line's
    // width, and the piece is wider than any page at 16 points.
    const QString tooWide = u"Questa parola non sta sulla pagina: "_s
        + QString(catalogue::teacherPrintLineWidth + 10, u'm') + u" e poi la storia finisce."_s;
    return {{u"1 parole larghe.txt"_s, wideWords.join(u' ')},
            {u"2 parola lunghissima.txt"_s, tooWide}};
}

struct Measured {
    double smallest = std::numeric_limits<double>::max();
    double smallestShrunk = std::numeric_limits<double>::max();
};

} // namespace

class TestFitToWidth : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void breaksAtTheLastSpaceThatFits_data();
    void breaksAtTheLastSpaceThatFits();
    void wordTooWideForItsEdge_data();
    void wordTooWideForItsEdge();
    void everyPrintoutFits_data();
    void everyPrintoutFits();

private:
    QTemporaryDir dir;
    catalogue::TeacherStories teacher;
    // pdftotext's word box is as high as the font's ascent and descent: this
    // many points for each point of the font's size.
    double boxHeightPerPoint = 0;
    Measured measured;
};

void TestFitToWidth::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"Le mie storie"_s);
    QVERIFY(QDir().mkpath(folder));
    const QMap<QString, QString> files = teacherFiles();
    for (auto file = files.begin(); file != files.end(); ++file)
        QVERIFY(writeFile(folder + u'/' + file.key(), file.value().toUtf8()));
    teacher = catalogue::loadTeacherStories(folder);
    QCOMPARE(teacher.storyCount, files.size());

    const QString path = dir.filePath(u"misura.pdf"_s);
    const PdfOutcome pdf = writePdf(path, paper(u"A4"_s), u"misura"_s, [](Printer &printer) {
        printer.FontSize(10);
        printer.Print(u"Misura"_s);
        printer.EndDoc();
    });
    QVERIFY2(pdf.written, qPrintable(pdf.error));
    const PdfWords words = pdfWords(path);
    QCOMPARE(words.words.size(), 1);
    boxHeightPerPoint = (words.words[0].yMax - words.words[0].yMin) / 10;
    QVERIFY2(boxHeightPerPoint > 0.8 && boxHeightPerPoint < 1.5,
             qPrintable(QString::number(boxHeightPerPoint)));
}

void TestFitToWidth::cleanupTestCase()
{
    if (measured.smallest < std::numeric_limits<double>::max())
        qInfo("smallest letters: %.2f pt", measured.smallest);
    if (measured.smallestShrunk < std::numeric_limits<double>::max())
        qInfo("smallest word wider than the page: %.2f pt", measured.smallestShrunk);
}

void TestFitToWidth::breaksAtTheLastSpaceThatFits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("pen"); // the pen stands this text's width in
    QTest::addColumn<QString>("widest"); // the page holds this text, not one more letter
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("fits: drawn as it is")
        << u"   Il gatto dorme"_s << QString() << u"   Il gatto dorme"_s
        << QStringList{u"   Il gatto dorme"_s};
    QTest::newRow("trailing spaces do not count")
        << u"Il gatto   "_s << QString() << u"Il gatto"_s << QStringList{u"Il gatto   "_s};
    QTest::newRow("the last word goes on")
        << u"   uno due tre quattro"_s << QString() << u"   uno due tre qu"_s
        << QStringList{u"   uno due tre"_s, u"quattro"_s};
    QTest::newRow("several rows from the pen")
        << u"uno due tre quattro cinque sei"_s << u"xxxxxx"_s << u"xxxxxxuno due"_s
        << QStringList{u"uno due"_s, u"tre"_s, u"quattro"_s, u"cinque"_s, u"sei"_s};
    QTest::newRow("spaces inside a row kept")
        << u"LE DUE TIGRI  di BRUMANDI"_s << QString() << u"LE DUE TIGRI  di BRU"_s
        << QStringList{u"LE DUE TIGRI  di"_s, u"BRUMANDI"_s};
    QTest::newRow("blanks stay in their word")
        << u"N__nt_ c_s_ _n__ l____"_s << QString() << u"N__nt_ c_s_ _n"_s
        << QStringList{u"N__nt_ c_s_"_s, u"_n__ l____"_s};
    QTest::newRow("a no-break space joins")
        << u"Ecco il signor\u00a0Rossi"_s << QString() << u"Ecco il signor\u00a0Ro"_s
        << QStringList{u"Ecco il"_s, u"signor\u00a0Rossi"_s};
}

// Each row after the first starts at the text's left edge, after the indent
// and the pen; letters keep their size.
void TestFitToWidth::breaksAtTheLastSpaceThatFits()
{
    QFETCH(QString, line);
    QFETCH(QString, pen);
    QFETCH(QString, widest);
    QFETCH(QStringList, rows);

    const QFontMetricsF metrics(printFont(16));
    const double penX = metrics.horizontalAdvance(pen);
    // Room for the ink of the last letter, never for a space and a letter.
    const double width = metrics.horizontalAdvance(widest) + metrics.horizontalAdvance(u' ') / 2;
    const QList<PrintedRow> printed = fitToWidth(line, penX, width, metrics);

    QStringList texts;
    for (const PrintedRow &row : printed)
        texts << row.text;
    QCOMPARE(texts, rows);
    const double textEdge = penX + metrics.horizontalAdvance(line.left(leadingSpaces(line)));
    for (qsizetype i = 0; i < printed.size(); ++i) {
        QCOMPARE(printed[i].shrink, 1.0);
        QCOMPARE(printed[i].x, i == 0 ? penX : textEdge);
    }
}

void TestFitToWidth::wordTooWideForItsEdge_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("movedRow");
    QTest::addColumn<bool>("smaller");

    QTest::newRow("moves left as far as it must")
        << u"          Ohi ahi precipitevolissimevolmente!"_s << u"precipitevolissimevolmente!xx"_s
        << QStringList{u"          Ohi ahi"_s, u"precipitevolissimevolmente!"_s} << 1 << false;
    QTest::newRow("the first word, after a wide indent")
        << u"               precipitevolissimevolmente! Ohi"_s << u"precipitevolissimevolmente!xx"_s
        << QStringList{u"precipitevolissimevolmente!"_s, u"Ohi"_s} << 0 << false;
    QTest::newRow("wider than the page: smaller, alone")
        << u"Ohi precipitevolissimevolmente! ahi"_s << u"precipitevoli"_s
        << QStringList{u"Ohi"_s, u"precipitevolissimevolmente!"_s, u"ahi"_s} << 1 << true;
}

// A word that does not fit from the text's left edge: on a row of its own,
// inside the page, at its size when the page holds it, else just as much
// smaller as it must be.
void TestFitToWidth::wordTooWideForItsEdge()
{
    QFETCH(QString, line);
    QFETCH(QString, widest);
    QFETCH(QStringList, rows);
    QFETCH(int, movedRow);
    QFETCH(bool, smaller);

    const QFontMetricsF metrics(printFont(16));
    const double width = metrics.horizontalAdvance(widest);
    const QList<PrintedRow> printed = fitToWidth(line, 0, width, metrics);

    QStringList texts;
    for (const PrintedRow &row : printed)
        texts << row.text;
    QCOMPARE(texts, rows);
    const PrintedRow &moved = printed[movedRow];
    const double advance = metrics.horizontalAdvance(moved.text);
    QVERIFY2(moved.x >= 0 && moved.x + moved.shrink * advance <= width,
             qPrintable(
                 u"at %1, %2 wide, page %3"_s.arg(moved.x).arg(moved.shrink * advance).arg(width)));
    if (smaller) {
        QCOMPARE(moved.x, 0.0);
        QVERIFY2(moved.shrink < 1 && moved.shrink * advance > 0.95 * width,
                 qPrintable(QString::number(moved.shrink)));
    } else {
        QCOMPARE(moved.shrink, 1.0);
        // As far left as it must, no further.
        QVERIFY2(moved.x + advance > width - metrics.horizontalAdvance(u'x'),
                 qPrintable(QString::number(moved.x)));
    }
}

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
        const QString teacherWindow = catalogue::teacherCollection().windowName;
        for (int printout = -1; printout <= int(teacherFiles().size()); ++printout) {
            QTest::addRow("%s %s %d", qPrintable(paperName), qPrintable(teacherWindow), printout)
                << paperName << teacherWindow << printout;
        }
    }
}

void TestFitToWidth::everyPrintoutFits()
{
    QFETCH(QString, paperName);
    QFETCH(QString, windowName);
    QFETCH(int, printout);

    const bool fromTeacher = windowName == catalogue::teacherCollection().windowName;
    const catalogue::StoryCollection &collection
        = fromTeacher ? teacher.collection : catalogue::collection(windowName);
    const int storyCount = fromTeacher ? teacher.storyCount : 10;
    Printout expected;
    if (printout > 0) {
        expected = storyPage(collection.singleStoryHeader, collection.story(printout).printVersion);
    } else {
        QList<QString> stories;
        for (int n = 0; n < storyCount; ++n) {
            const QString &version = collection.stories[n].collectionVersion;
            stories << (printout < 0 ? capitals(version) : version);
        }
        expected = collectionPrintout(collection.collectionHeader, stories);
    }

    const QString path = dir.filePath(u"stampa.pdf"_s);
    const QPageLayout layout = paper(paperName);
    const PdfOutcome pdf = writePdf(path, layout, u"prova"_s, expected.draw);
    QVERIFY2(pdf.written, qPrintable(pdf.error));
    const PdfWords words = pdfWords(path);
    QVERIFY2(!words.words.isEmpty(), qPrintable(lastPdfError()));
    const QList<QList<PdfWord>> rows = pdfRows(words);

    // Every word, in order, none lost or doubled: breaks fall only at spaces.
    QStringList expectedWords;
    QList<int> lineOfWord;
    for (qsizetype n = 0; n < expected.lines.size(); ++n) {
        for (const QString &word : expected.lines[n].text.split(u' ', Qt::SkipEmptyParts)) {
            expectedWords << word;
            lineOfWord << int(n);
        }
    }
    QStringList printedWords;
    for (const QList<PdfWord> &row : rows) {
        for (const PdfWord &word : row)
            printedWords << word.text;
    }
    QCOMPARE(printedWords, expectedWords);

    QPdfWriter device(dir.filePath(u"metriche.pdf"_s));
    device.setPageLayout(layout);
    const auto pointsOf = [&](const QString &text, double size) {
        return QFontMetricsF(printFont(size), &device).horizontalAdvance(text) * 72
            / device.logicalDpiX();
    };
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    QMap<int, int> pageOfBlock;
    QList<int> rowsOfLine(expected.lines.size(), 0);
    QList<double> leftEdgeOfLine(expected.lines.size(), 0);
    qsizetype wordIndex = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<PdfWord> &row = rows[r];
        const int lineIndex = lineOfWord[wordIndex];
        const SourceLine &line = expected.lines[lineIndex];
        const QString where
            = u"row %1 «%2…» on page %3"_s.arg(r).arg(row.first().text).arg(row.first().page + 1);
        // A row holds words of one line only.
        QVERIFY2(lineOfWord[wordIndex + row.size() - 1] == lineIndex, qPrintable(where));
        wordIndex += row.size();

        for (const PdfWord &word : row) {
            QVERIFY2(word.xMin >= printable.left() - tolerance
                         && word.xMax <= printable.right() + tolerance
                         && word.yMin >= printable.top() - tolerance
                         && word.yMax <= printable.bottom() + tolerance,
                     qPrintable(u"«%1» at (%2, %3)-(%4, %5) pt, printable %6"_s.arg(word.text)
                                    .arg(word.xMin)
                                    .arg(word.yMin)
                                    .arg(word.xMax)
                                    .arg(word.yMax)
                                    .arg(u"(%1, %2)-(%3, %4)"_s.arg(printable.left())
                                             .arg(printable.top())
                                             .arg(printable.right())
                                             .arg(printable.bottom()))));
            const double points = (word.yMax - word.yMin) / boxHeightPerPoint;
            if (points >= line.points - tolerance) {
                measured.smallest = qMin(measured.smallest, points);
                continue;
            }
            // Smaller only for a word wider than the page: alone, and across it.
            measured.smallestShrunk = qMin(measured.smallestShrunk, points);
            QVERIFY2(row.size() == 1 && word.xMin < printable.left() + penTolerance
                         && word.xMax > printable.right() - penTolerance,
                     qPrintable(u"«%1» at %2 points, not %3, from %4 to %5 pt"_s.arg(word.text)
                                    .arg(points)
                                    .arg(line.points)
                                    .arg(word.xMin)
                                    .arg(word.xMax)));
        }

        // A lone word may move left of the line's edge when it does not fit there.
        const bool movedAlone = row.size() == 1 && row.first().xMax > printable.right() - 2;
        const bool firstRow = rowsOfLine[lineIndex]++ == 0;
        if (firstRow) {
            // Where the printout puts it: its pen and indent, as on a page
            // where nothing is wrapped.
            leftEdgeOfLine[lineIndex] = printable.left() + line.penCm * pointsPerCm
                + pointsOf(line.text.left(leadingSpaces(line.text)), line.points);
        } else {
            // It goes on from the row above: that row could not take this
            // row's first word too.
            const PdfWord &above = rows[r - 1].last();
            const PdfWord &next = row.first();
            QVERIFY2(above.xMax + pointsOf(u" "_s, line.points) + next.xMax - next.xMin
                         > printable.right() - penTolerance,
                     qPrintable(where + u": «%1» fitted the row above"_s.arg(next.text)));
        }
        if (!movedAlone) {
            QVERIFY2(
                qAbs(row.first().xMin - leftEdgeOfLine[lineIndex]) < penTolerance,
                qPrintable(
                    where
                    + u" at %1 pt, not %2"_s.arg(row.first().xMin).arg(leftEdgeOfLine[lineIndex])));
        }

        // Each block, and each story, whole on one page: they all fit one.
        const int page = row.first().page;
        QVERIFY2(pageOfBlock.value(line.block, page) == page,
                 qPrintable(where
                            + u": block %1 began on page %2"_s.arg(line.block)
                                  .arg(pageOfBlock.value(line.block) + 1)));
        pageOfBlock.insert(line.block, page);
    }
}

QTEST_MAIN(TestFitToWidth)
#include "tst_fit_to_width.moc"
