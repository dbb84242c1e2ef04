// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/error_bars.h"

#include "teacher/results_chart.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

// A line is this many of the font's lines tall, when there is room.
constexpr double lineRoom = 1.5;

// The same sentence is drawn when there are no kinds and read as the widget's only line.
QString noErrorsText()
{
    return u"Nessun errore negli ultimi esercizi."_s;
}

} // namespace

ErrorBarsDrawing layOutErrorBars(const QRectF &area, const NamedCounts &kinds, int total,
                                 const QFont &font, QPaintDevice *device)
{
    // With no kinds the drawing keeps fontScale 1 and no rectangles, so the no-errors text is
    // drawn at the full font.
    ErrorBarsDrawing drawing;
    for (const auto &[kind, count] : kinds)
        drawing.countTexts << timesText(count, total);
    if (kinds.isEmpty())
        return drawing;
    const QFontMetricsF metrics(font, device);
    const double wanted = metrics.lineSpacing() * lineRoom;
    // Each line wants 1.5 font lines, but shrinks so that all lines fit the area. With lineSpacing
    // 20 and 10 kinds in 100 high, lineHeight is 10 and fontScale is 0.5. Scale is capped at 1, so
    // the font never grows.
    const double lineHeight = std::min(wanted, area.height() / double(kinds.size()));
    drawing.fontScale = std::min(1.0, lineHeight / metrics.lineSpacing());

    double nameWidth = 0;
    double countWidth = 0;
    // Widths are measured with the unscaled font and then multiplied by fontScale. The widest name
    // sets the bar's start for every line.
    for (qsizetype line = 0; line < kinds.size(); ++line) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(kinds[line].first));
        countWidth = std::max(countWidth, metrics.horizontalAdvance(drawing.countTexts[line]));
    }
    const double gap = metrics.averageCharWidth();
    nameWidth = (nameWidth + gap) * drawing.fontScale;
    countWidth = (countWidth + gap) * drawing.fontScale;
    // When names and counts already fill the width, the bar room clamps at zero instead of going
    // negative.
    const double barRoom = std::max(0.0, area.width() - nameWidth - countWidth);
    for (qsizetype line = 0; line < kinds.size(); ++line) {
        const double top = area.top() + double(line) * lineHeight;
        // Bars are proportional: count 5 of total 20 with 200 room gives 50. A total of 0 gives
        // empty bars rather than a division by zero.
        const double barLength = total > 0 ? barRoom * kinds[line].second / total : 0;
        drawing.names << QRectF(area.left(), top, nameWidth, lineHeight);
        // The bar fills the middle 60% of its line, leaving 20% above and below.
        drawing.bars << QRectF(area.left() + nameWidth, top + lineHeight * 0.2, barLength,
                               lineHeight * 0.6);
        // Each count follows the end of its own bar, half a gap away, so counts do not form a
        // column.
        drawing.counts << QRectF(area.left() + nameWidth + barLength + gap * drawing.fontScale / 2,
                                 top, countWidth, lineHeight);
    }
    return drawing;
}

void drawErrorBars(QPainter &painter, const QRectF &area, const NamedCounts &kinds, int total,
                   const QFont &font)
{
    painter.save();
    // The layout is measured on the painter's own device, so the screen and a printer each use
    // their own font metrics.
    const ErrorBarsDrawing drawing = layOutErrorBars(area, kinds, total, font, painter.device());
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * drawing.fontScale);
    painter.setFont(scaled);
    painter.setPen(Qt::black);
    // With no kinds the wrapped sentence fills the area and the loop below draws nothing.
    if (kinds.isEmpty())
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, noErrorsText());
    for (qsizetype line = 0; line < kinds.size(); ++line) {
        painter.drawText(drawing.names[line], Qt::AlignLeft | Qt::AlignVCenter, kinds[line].first);
        painter.fillRect(drawing.bars[line], errorColour);
        painter.drawText(drawing.counts[line], Qt::AlignLeft | Qt::AlignVCenter,
                         drawing.countTexts[line]);
    }
    // Restoring leaves the caller's font and pen as they were.
    painter.restore();
}

ErrorBars::ErrorBars(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ErrorBars::setKinds(const NamedCounts &kinds, int total)
{
    shownKinds = kinds;
    shownTotal = total;
    // Each call refreshes the screen reader's text to match the new kinds, then asks for a
    // repaint.
    setAccessibleDescription(lines().join(u'\n'));
    update();
}

QStringList ErrorBars::lines() const
{
    if (shownKinds.isEmpty())
        return {noErrorsText()};
    QStringList lines;
    for (const auto &[kind, count] : shownKinds)
        lines << kind + u": "_s + timesText(count, shownTotal);
    return lines;
}

QRectF ErrorBars::drawingArea() const
{
    // The margin is a quarter of a line on every side, taken from the widget's own font.
    const double margin = fontMetrics().lineSpacing() / 4.0;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

void ErrorBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawErrorBars(painter, drawingArea(), shownKinds, shownTotal, font());
}

} // namespace teacher
