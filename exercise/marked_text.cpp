// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/marked_text.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

// The teacher's pens, dark enough to stay apart from the paper when printed
// in shades of grey.
const QColor redPen(190, 0, 0);
// The colour of the corrections written above the line and of the insertion mark.
const QColor greenPen(0, 120, 0);

// The green words above the line, as a teacher writes them smaller.
constexpr double aboveShare = 0.75;

// Scales the size in whichever unit the font is set. A pixel size is rounded and kept at 1 or
// more: 13 px at 0.75 is 9.75, which rounds to 10 px.
QFont resized(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    return font;
}

// The font that, with the painter scaled by scale, is as large as font on the
// device the text was measured on. A size in pixels is scaled with the rest.
QFont forScale(QFont font, double scale)
{
    // The painter's scale would enlarge a point size a second time, so it is divided out. For
    // example, from a 96 dpi screen to a 600 dpi printer the scale is 6.25, and 12 pt becomes 1.92
    // pt: 16 printer pixels, which the scale draws at 100, just as 12 pt would be drawn.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() / scale);
    return font;
}

// The text in pieces no wider than width, broken between letters; at least
// one letter to a piece.
QStringList pieces(const QString &text, const QFontMetricsF &metrics, double width)
{
    if (text.isEmpty())
        return {};
    // A text that fits whole is returned as it is, without walking its letters.
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    QStringList result;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype end = 0; // of the piece that fits so far
    // end is the last boundary at which the piece still fits. When the piece up to next is too
    // wide, the piece up to end is cut off. end > start gives each piece at least one letter, even
    // a letter wider than width. If three letters fit in width, "abcdefg" gives "abc", "def" and
    // "g".
    for (qsizetype next = letters.toNextBoundary(); next > 0; next = letters.toNextBoundary()) {
        if (end > start && metrics.horizontalAdvance(text.mid(start, next - start)) > width) {
            result << text.mid(start, end - start);
            start = end;
        }
        end = next;
    }
    // The rest, which fits or is a single letter.
    result << text.mid(start);
    return result;
}

} // namespace

// Both sets of metrics are in pixels of device. Its dpi is kept so that paint can scale to another
// device, and the stroke is at least one pixel.
MarkedText::MarkedText(const QList<MarkedWord> &words, const QFont &font,
                       const QPaintDevice *device)
    : words(words),
      font(font),
      aboveFont(resized(font, aboveShare)),
      metrics(font, device),
      aboveMetrics(aboveFont, device),
      geometry{aboveMetrics.lineSpacing(), aboveMetrics.ascent(),
               metrics.ascent(),           metrics.underlinePos(),
               metrics.strikeOutPos(),     std::max(1.0, 1.5 * metrics.lineWidth())},
      lineSpacing(metrics.lineSpacing()),
      dotsPerInch(device->logicalDpiY())
{
}

// The right edge of the furthest box; 0 before layOut or when there are no words.
double MarkedText::usedWidth() const
{
    double widest = 0;
    for (const PlacedWord &word : placed)
        widest = std::max({widest, word.textBox.right(), word.aboveBox.right()});
    return widest;
}

// Each call discards the previous layout, and it has to run before paint or usedWidth give
// anything. One pen runs through all the words, so they follow each other on the line.
void MarkedText::layOut(double width)
{
    placed.clear();
    Pen pen;
    for (qsizetype index = 0; index < words.size(); ++index) {
        const MarkedWord &word = words[index];
        const bool corrected = word.mark == WordMark::Wrong || word.mark == WordMark::Missing;
        // A missing word has nothing written, so one empty piece stands for its insertion mark.
        // Only wrong and missing words get their right form above.
        const QStringList texts = word.mark == WordMark::Missing
            ? QStringList{QString()}
            : pieces(word.written, metrics, width);
        const QStringList aboves
            = corrected ? pieces(word.right, aboveMetrics, width) : QStringList();
        // Pieces of the text and of the correction are paired by index, and value() gives an empty
        // string where one list is shorter. Only the first piece of a missing word draws the mark.
        for (qsizetype i = 0; i < std::max(texts.size(), aboves.size()); ++i)
            place(index, texts.value(i), aboves.value(i), i == 0, width, pen);
    }
    // Lines only grow as words are placed, so the last word's line gives the count.
    lines = placed.isEmpty() ? 0 : placed.last().line + 1;
}

void MarkedText::place(qsizetype index, const QString &text, const QString &above, bool first,
                       double width, Pen &pen)
{
    const WordMark mark = words[index].mark;
    // A missing word's insertion mark is as wide as a letter.
    const bool insertion = mark == WordMark::Missing && first;
    const double textWidth
        = insertion ? metrics.horizontalAdvance(u'n') : metrics.horizontalAdvance(text);
    const double aboveWidth = above.isEmpty() ? 0 : aboveMetrics.horizontalAdvance(above);
    const double slot = std::max(textWidth, aboveWidth);
    // A slot that does not fit starts a new line, unless the pen is already at the start of one,
    // so a slot wider than width still stands alone on its line. With width 100, the pen at 70 and
    // a slot of 40, it moves to the next line.
    if (pen.x > 0 && pen.x + slot > width) {
        ++pen.line;
        pen.x = 0;
    }

    PlacedWord word{index, mark, text, above, pen.line, {}, {}};
    const double top = pen.line * lineHeight();
    const double baseline = top + geometry.aboveBand + geometry.ascent;
    if (insertion) {
        // The insertion mark reaches from the x-height down to half the descent below the
        // baseline.
        word.textBox = QRectF(pen.x + (slot - textWidth) / 2, baseline - metrics.xHeight(),
                              textWidth, metrics.xHeight() + metrics.descent() / 2);
    } else if (!text.isEmpty()) {
        // The text and the correction are each centred in the slot, which is as wide as the wider
        // of the two.
        word.textBox = QRectF(pen.x + (slot - textWidth) / 2, baseline - metrics.ascent(),
                              textWidth, metrics.height());
    }
    if (!above.isEmpty())
        word.aboveBox
            = QRectF(pen.x + (slot - aboveWidth) / 2, top, aboveWidth, aboveMetrics.height());
    placed.append(word);
    // Words are kept apart by one space of the main font.
    pen.x += slot + metrics.horizontalAdvance(u' ');
}

void MarkedText::paint(QPainter &painter, QPointF topLeft, int firstLine, int count) const
{
    // A negative count paints every line to the end; any other count is cut at the last line.
    const int lastLine = count < 0 ? lines : std::min(lines, firstLine + count);
    // From the device the text was measured on to this one, for example 600 / 96 = 6.25 on a
    // printer.
    const double scale = painter.device()->logicalDpiY() / dotsPerInch;
    const QFont textFont = forScale(font, scale);
    const QFont greenFont = forScale(aboveFont, scale);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    painter.scale(scale, scale);
    // Moving up by firstLine lines puts the first painted line at topLeft, so the next page goes
    // on where the last one stopped.
    painter.translate(0, -firstLine * lineHeight());
    for (const PlacedWord &word : placed) {
        if (word.line < firstLine || word.line >= lastLine)
            continue;
        const double top = word.line * lineHeight();
        const double baseline = top + geometry.aboveBand + geometry.ascent;
        if (!word.above.isEmpty()) {
            painter.setFont(greenFont);
            painter.setPen(greenPen);
            painter.drawText(QPointF(word.aboveBox.left(), top + geometry.aboveAscent), word.above);
        }
        const QRectF &box = word.textBox;
        // An empty box is a piece that has only correction text above it.
        if (box.isEmpty())
            continue;
        // The insertion mark is an upturned V, drawn from the bottom corners of its box up to the
        // middle of the top.
        if (word.mark == WordMark::Missing) {
            painter.setPen(
                QPen(greenPen, geometry.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF{box.bottomLeft(), QPointF(box.center().x(), box.top()),
                                           box.bottomRight()});
            continue;
        }
        painter.setFont(textFont);
        painter.setPen(word.mark == WordMark::Right ? QColor(Qt::black) : redPen);
        painter.drawText(QPointF(box.left(), baseline), word.text);
        if (word.mark == WordMark::Right)
            continue;
        // A wrong word is underlined; any other mark except Right is struck through, at the
        // strike-out height above the baseline.
        const double y = word.mark == WordMark::Wrong ? baseline + geometry.underline
                                                      : baseline - geometry.strikeOut;
        painter.setPen(QPen(redPen, geometry.stroke, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    painter.restore();
}

QString correctionCountsText(const DictationCorrection &correction)
{
    const QString total = errorCountText(correction.errorCount());
    const QString kinds = kindCountsText(correction.kindCounts());
    // With no kinds to list, only the total is shown; otherwise the kinds follow it after a colon.
    return kinds.isEmpty() ? total : total + u": "_s + kinds;
}

} // namespace exercise
