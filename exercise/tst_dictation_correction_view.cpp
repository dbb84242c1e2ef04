// SPDX-License-Identifier: GPL-3.0-or-later
// The corrected dictation as the child and the teacher see it: where the
// marked words go at wide and narrow widths, the pens the view paints where
// the words are, the box scrolling a long text, and the printout read back
// from its PDF.
#include "exercise/dictation_correction_view.h"
#include "exercise/dictation_printout.h"
#include "exercise/marked_text.h"
#include "output/pdf_document.h"
#include "output/print_job.h"
#include "tests/support/pdf_reader.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace exercise;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// A wrong word (gato), a missing one (sul), an extra one (bene) and two
// words joined (latorta.).
const QString story = u"Il gatto dorme sul divano e la nonna prepara la torta."_s;
const QString written = u"Il gato dorme divano e la nonna prepara bene latorta."_s;
const QString counts
    = u"4 errori: 1 doppia, 1 parola staccata o unita, 1 parola mancante, 1 parola in più"_s;

QString repeated(const QString &text, int times)
{
    return QStringList(qsizetype(times), text).join(u' ');
}

QFont childFont()
{
    // One that every system the tests run on has (a generic family is
    // another font on each, some twice as wide).
    QFont font(u"Liberation Sans"_s);
    font.setPointSize(16);
    return font;
}

QRectF slotOf(const PlacedWord &word)
{
    return word.textBox.united(word.aboveBox);
}

// Every box of every placed word, with what it is for messages.
QList<std::pair<QRectF, QString>> boxesOf(const MarkedText &text)
{
    QList<std::pair<QRectF, QString>> boxes;
    for (const PlacedWord &word : text.placedWords()) {
        if (!word.textBox.isEmpty())
            boxes.append({word.textBox, u"text of word %1"_s.arg(word.word)});
        if (!word.aboveBox.isEmpty())
            boxes.append({word.aboveBox, u"green word of word %1"_s.arg(word.word)});
    }
    return boxes;
}

QString describe(const QRectF &box)
{
    return u"(%1, %2, %3 x %4)"_s.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// The pens, told apart in an antialiased picture.
enum class Ink { Paper, Black, Red, Green, Other };

Ink inkOf(QRgb pixel)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    if (r > 235 && g > 235 && b > 235)
        return Ink::Paper;
    if (std::max({r, g, b}) < 120 && std::max({r, g, b}) - std::min({r, g, b}) < 30)
        return Ink::Black;
    if (r - g > 60 && r - b > 60)
        return Ink::Red;
    if (g - r > 40 && g - b > 40)
        return Ink::Green;
    return Ink::Other;
}

QMap<Ink, int> inksIn(const QImage &image, const QRectF &box)
{
    QMap<Ink, int> found;
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++found[inkOf(image.pixel(x, y))];
    }
    return found;
}

// The words of `texts` appear in `words` in this order, maybe with others
// between them.
bool inOrder(const QStringList &texts, const QStringList &words, QString &missing)
{
    qsizetype at = 0;
    for (const QString &text : texts) {
        while (at < words.size() && words[at] != text)
            ++at;
        if (at == words.size()) {
            missing = text;
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace

class TestDictationCorrectionView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordsFlowInLines_data();
    void wordsFlowInLines();
    void paintsWithTheTeachersPens();
    void scrollsAndNeverWidens_data();
    void scrollsAndNeverWidens();
    void printsTheSheet_data();
    void printsTheSheet();

private:
    QTemporaryDir dir;
};

void TestDictationCorrectionView::initTestCase()
{
    QVERIFY(dir.isValid());
    // The pair the tests lay out makes one word of each mark, and these counts.
    const DictationCorrection correction = correctDictation(story, written);
    QCOMPARE(correctionCountsText(correction), counts);
}

void TestDictationCorrectionView::wordsFlowInLines_data()
{
    QTest::addColumn<QString>("storyText");
    QTest::addColumn<QString>("writtenText");
    QTest::addColumn<int>("letters"); // the width, in the font's average letters

    QTest::newRow("on one line") << story << written << 200;
    QTest::newRow("wrapped") << story << written << 14;
    QTest::newRow("a word to a line") << story << written << 5;
    QTest::newRow("nothing written") << story << QString() << 20;
    QTest::newRow("a word wider than the line")
        << story << u"Ilgattodormesuldivanoelanonnapreparalatorta."_s << 10;
    QTest::newRow("a story word wider than the line")
        << u"Oh precipitevolissimevolmente!"_s << u"Oh precipitevolisimevolmente!"_s << 8;
}

// Lines as wide as the room at most and no wider than they must be, the
// green word over its own word, nothing drawn over anything else, and
// every letter of both texts somewhere.
void TestDictationCorrectionView::wordsFlowInLines()
{
    QFETCH(QString, storyText);
    QFETCH(QString, writtenText);
    QFETCH(int, letters);

    const QImage device(1, 1, QImage::Format_ARGB32);
    const QFont font = childFont();
    const QFontMetricsF metrics(font, &device);
    const double width = letters * metrics.averageCharWidth();
    const DictationCorrection correction = correctDictation(storyText, writtenText);
    MarkedText text(correction.words, font, &device);
    text.layOut(width);
    const QList<PlacedWord> &placed = text.placedWords();
    QVERIFY(!placed.isEmpty());
    QCOMPARE(text.lineCount(), placed.last().line + 1);
    QVERIFY2(text.usedWidth() <= width, qPrintable(u"%1 in %2"_s.arg(text.usedWidth()).arg(width)));

    for (const auto &[box, what] : boxesOf(text)) {
        QVERIFY2(box.left() >= 0 && box.right() <= width,
                 qPrintable(what + u" past the width: "_s + describe(box)));
    }
    const auto boxes = boxesOf(text);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            const QRectF common = boxes[i].first.intersected(boxes[j].first);
            QVERIFY2(common.width() < 0.01 || common.height() < 0.01,
                     qPrintable(boxes[i].second + u" over "_s + boxes[j].second));
        }
    }

    QList<QString> shown(correction.words.size());
    QList<QString> above(correction.words.size());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const PlacedWord &word = placed[i];
        shown[word.word] += word.text;
        above[word.word] += word.above;
        const double top = word.line * text.lineHeight();
        QVERIFY2(slotOf(word).top() >= top && slotOf(word).bottom() <= top + text.lineHeight(),
                 qPrintable(u"word %1 outside its line %2"_s.arg(word.word).arg(word.line)));
        if (!word.aboveBox.isEmpty() && !word.textBox.isEmpty()) {
            QVERIFY(word.aboveBox.bottom() <= word.textBox.top());
            QCOMPARE(word.aboveBox.center().x(), word.textBox.center().x());
        }
        if (i == 0)
            continue;
        const PlacedWord &before = placed[i - 1];
        if (before.line == word.line) {
            QVERIFY2(slotOf(word).left() > slotOf(before).right(),
                     qPrintable(u"word %1 not after word %2"_s.arg(word.word).arg(before.word)));
        } else {
            QCOMPARE(word.line, before.line + 1);
            // Broken only where the next word did not fit.
            const double room = width - slotOf(before).right() - metrics.horizontalAdvance(u' ');
            QVERIFY2(slotOf(word).width() > room,
                     qPrintable(u"word %1 fitted on line %2"_s.arg(word.word).arg(before.line)));
        }
    }
    for (qsizetype i = 0; i < correction.words.size(); ++i) {
        const MarkedWord &word = correction.words[i];
        QCOMPARE(shown[i], word.mark == WordMark::Missing ? QString() : word.written);
        const bool corrected = word.mark == WordMark::Wrong || word.mark == WordMark::Missing;
        QCOMPARE(above[i], corrected ? word.right : QString());
    }
}

// Each word in its pen where the layout puts it: black for a right word,
// red for a wrong or an extra one, green for the story's words above and
// for the insertion mark; the counts under the text.
void TestDictationCorrectionView::paintsWithTheTeachersPens()
{
    DictationCorrectionView view;
    view.setFont(childFont());
    view.resize(700, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const DictationCorrection correction = correctDictation(story, written);
    view.showCorrection(correction);

    auto *errori = view.findChild<QLabel *>(u"errori"_s);
    QVERIFY(errori);
    QCOMPARE(errori->text(), counts);
    auto *testo = view.findChild<QWidget *>(u"testo"_s);
    QVERIFY(testo);
    QCOMPARE(testo->font().pointSize(), 16);

    const QImage image = testo->grab().toImage();
    const double ratio = image.devicePixelRatio();
    MarkedText expected(correction.words, testo->font(), testo);
    expected.layOut(testo->contentsRect().width());
    const QPointF origin = testo->contentsRect().topLeft();
    auto onScreen = [&](const QRectF &box) {
        const QRectF moved = box.translated(origin);
        return QRectF(moved.topLeft() * ratio, moved.size() * ratio);
    };

    QSet<WordMark> seen;
    for (const PlacedWord &word : expected.placedWords()) {
        seen.insert(word.mark);
        const QMap<Ink, int> inks = inksIn(image, onScreen(word.textBox));
        const QString what = u"word %1 \"%2\": black %3, red %4, green %5"_s.arg(word.word)
                                 .arg(word.text + word.above)
                                 .arg(inks[Ink::Black])
                                 .arg(inks[Ink::Red])
                                 .arg(inks[Ink::Green]);
        switch (word.mark) {
        case WordMark::Right:
            QVERIFY2(inks[Ink::Black] > 0 && inks[Ink::Red] == 0 && inks[Ink::Green] == 0,
                     qPrintable(what));
            break;
        case WordMark::Wrong:
        case WordMark::Extra:
            QVERIFY2(inks[Ink::Red] > 0 && inks[Ink::Black] == 0 && inks[Ink::Green] == 0,
                     qPrintable(what));
            break;
        case WordMark::Missing:
            QVERIFY2(inks[Ink::Green] > 0 && inks[Ink::Black] == 0 && inks[Ink::Red] == 0,
                     qPrintable(what));
            break;
        }
        if (!word.aboveBox.isEmpty()) {
            const QMap<Ink, int> green = inksIn(image, onScreen(word.aboveBox));
            QVERIFY2(green[Ink::Green] > 0 && green[Ink::Red] == 0 && green[Ink::Black] == 0,
                     qPrintable(u"above "_s + what));
        }
    }
    QCOMPARE(seen.size(), 4);

    // The stroke through the extra word and the line under the wrong one,
    // which tell them apart in black and white: a row of red across the
    // whole word.
    for (const PlacedWord &word : expected.placedWords()) {
        if (word.mark != WordMark::Wrong && word.mark != WordMark::Extra)
            continue;
        const QRect box = onScreen(word.textBox).toAlignedRect();
        const int middle = box.top() + box.height() / 2;
        const int lower = box.top() + box.height() * 3 / 4;
        bool crossed = false;
        for (int y = word.mark == WordMark::Extra ? box.top() : lower;
             y <= (word.mark == WordMark::Extra ? middle : box.bottom()) && !crossed; ++y) {
            int red = 0;
            for (int x = box.left() + 1; x < box.right(); ++x)
                red += inkOf(image.pixel(x, y)) == Ink::Red;
            crossed = red >= box.width() - 2;
        }
        QVERIFY2(crossed,
                 qPrintable(u"word %1 not %2"_s.arg(word.word).arg(
                     word.mark == WordMark::Extra ? u"struck through"_s : u"underlined"_s)));
    }
}

void TestDictationCorrectionView::scrollsAndNeverWidens_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("times"); // the story and the child's text, so many times over
    // The window sets the font at its zoom, maybe after the text is shown.
    QTest::addColumn<bool>("fontAfter");

    QTest::newRow("wide") << QSize(900, 300) << 1 << false;
    QTest::newRow("narrow") << QSize(180, 500) << 1 << false;
    QTest::newRow("longer than the box") << QSize(600, 200) << 12 << false;
    QTest::newRow("longer and narrow") << QSize(150, 400) << 12 << false;
    QTest::newRow("zoomed after") << QSize(600, 200) << 12 << true;
}

// The text breaks at the box's width, and all of it can be scrolled to.
void TestDictationCorrectionView::scrollsAndNeverWidens()
{
    QFETCH(QSize, size);
    QFETCH(int, times);
    QFETCH(bool, fontAfter);

    DictationCorrectionView view;
    if (!fontAfter)
        view.setFont(childFont());
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const DictationCorrection correction
        = correctDictation(repeated(story, times), repeated(written, times));
    view.showCorrection(correction);
    auto *scroll = view.findChild<QScrollArea *>();
    QVERIFY(scroll);
    if (fontAfter) {
        // Once the box has settled on the text in the first font.
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        view.setFont(childFont());
    }

    auto *testo = view.findChild<QWidget *>(u"testo"_s);
    auto *errori = view.findChild<QLabel *>(u"errori"_s);
    QVERIFY(testo && errori);
    // The counts whole under the box, however many lines they take.
    const auto countsSize = [errori] {
        return errori->fontMetrics()
            .boundingRect(QRect(0, 0, errori->contentsRect().width(), 10000), Qt::TextWordWrap,
                          errori->text())
            .size();
    };
    QTRY_VERIFY2(
        errori->contentsRect().height() >= countsSize().height(),
        qPrintable(
            u"%1 high for %2"_s.arg(errori->contentsRect().height()).arg(countsSize().height())));
    // Nothing in it asks for more room than the box was given.
    QCOMPARE(view.size(), size);
    QVERIFY(errori->geometry().top() > scroll->geometry().bottom());
    QVERIFY(errori->geometry().bottom() < view.height());
    QVERIFY2(testo->width() <= scroll->viewport()->width(),
             qPrintable(u"%1 in %2"_s.arg(testo->width()).arg(scroll->viewport()->width())));

    QCOMPARE(testo->font().pointSize(), 16);
    MarkedText expected(correction.words, testo->font(), testo);
    expected.layOut(testo->contentsRect().width());
    QVERIFY2(testo->contentsRect().height() >= expected.height(),
             qPrintable(u"%1 for %2"_s.arg(testo->contentsRect().height()).arg(expected.height())));
    const bool longer = testo->height() > scroll->viewport()->height();
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, longer);
    QCOMPARE(longer, times > 1);
    // What the box paints is the text laid out at its width in its font,
    // not as it was before a resize or a zoom.
    const QImage shown = testo->grab().toImage();
    QImage drawn(shown.size(), shown.format());
    drawn.setDevicePixelRatio(shown.devicePixelRatio());
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        expected.paint(painter, testo->contentsRect().topLeft());
    }
    QVERIFY(shown == drawn);

    // The box asks for room of its own, not for the whole text.
    const QSize hint = view.sizeHint();
    QVERIFY2(hint.width() > 0 && hint.height() > 0 && hint.width() < 1000 && hint.height() < 1000,
             qPrintable(u"%1 x %2"_s.arg(hint.width()).arg(hint.height())));
}

void TestDictationCorrectionView::printsTheSheet_data()
{
    QTest::addColumn<QString>("childName");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("severalPages");

    QTest::newRow("in a class") << u"Niccolò"_s << 1 << false;
    QTest::newRow("without a class") << QString() << 1 << false;
    QTest::newRow("longer than a page") << u"Bea"_s << 30 << true;
}

// Title, name, date, every word of both texts in order, the counts, all
// inside the printable area, the text at the title's letter size.
void TestDictationCorrectionView::printsTheSheet()
{
    QFETCH(QString, childName);
    QFETCH(int, times);
    QFETCH(bool, severalPages);

    const DictationSheet sheet{childName, u"La torta della nonna"_s, QDate(2026, 12, 14),
                               correctDictation(repeated(story, times), repeated(written, times))};
    const QString path = dir.filePath(u"dettato %1 %2.pdf"_s.arg(childName).arg(times));
    const QPageLayout page = output::defaultPageLayout();
    const output::PdfOutcome pdf
        = output::writePdf(path, page, sheet.storyTitle,
                           [&sheet](output::Printer &printer) { printDictation(printer, sheet); });
    QVERIFY2(pdf.written, qPrintable(pdf.error));
    QCOMPARE(pdf.pages > 1, severalPages);

    const PdfWords words = pdfWords(path);
    const QStringList lines = pdfLines(words);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), sheet.storyTitle);
    QCOMPARE(lines.contains(childName), !childName.isEmpty());
    QVERIFY(lines.contains(u"14/12/2026"_s));
    QVERIFY2(lines.join(u' ').endsWith(correctionCountsText(sheet.correction)),
             qPrintable(lines.last()));

    QStringList texts; // in reading order
    for (const QList<PdfWord> &row : pdfRows(words)) {
        for (const PdfWord &word : row)
            texts << word.text;
    }
    QStringList childWords;
    QStringList greenWords;
    for (const MarkedWord &word : sheet.correction.words) {
        if (word.mark != WordMark::Missing)
            childWords << word.written.split(u' ');
        if (word.mark == WordMark::Wrong || word.mark == WordMark::Missing)
            greenWords << word.right.split(u' ');
    }
    QString missing;
    QVERIFY2(inOrder(childWords, texts, missing), qPrintable(u"not printed: "_s + missing));
    QVERIFY2(inOrder(greenWords, texts, missing), qPrintable(u"not printed: "_s + missing));

    const QRectF printable = page.paintRect(QPageLayout::Point);
    const PdfWord title = pdfRows(words).first().first();
    const double titleHeight = title.yMax - title.yMin;
    for (const PdfWord &word : words.words) {
        const QRectF box(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
        QVERIFY2(
            printable.adjusted(-0.05, -0.05, 0.05, 0.05).contains(box),
            qPrintable(
                u"\"%1\" on page %2 at %3"_s.arg(word.text).arg(word.page + 1).arg(describe(box))));
        if (word.text == u"dorme"_s)
            QCOMPARE(qRound(box.height() * 10), qRound(titleHeight * 10));
    }
}

QTEST_MAIN(TestDictationCorrectionView)
#include "tst_dictation_correction_view.moc"
