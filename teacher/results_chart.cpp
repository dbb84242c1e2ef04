// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/results_chart.h"

#include "classroom/results_reader.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

// Numbers on the scales are formatted with the Italian decimal comma, so two and a half shows as
// 2,5.
const QLocale italian(QLocale::Italian, QLocale::Italy);

// The smallest of 1, 2, 5, 10, 20, 50... that is at least value.
double roundTop(double value)
{
    // Tries 1, 2 and 5 times each power of ten in turn. For 37, the steps 1, 2, 5, 10 and 20 all
    // fall short and 50 is returned. Any value of 0 or less returns 1 at once, so a chart with no
    // rows still gets a top above zero to divide by.
    double step = 1;
    while (true) {
        for (const double factor : {1.0, 2.0, 5.0})
            if (step * factor >= value)
                return step * factor;
        step *= 10;
    }
}

QString figure(double value)
{
    // Whole numbers are written without decimals and others with one, so a half of 50 gives 25 and
    // a half of 5 gives 2,5.
    return italian.toString(value, 'f', value == std::round(value) ? 0 : 1);
}

void drawLine(QPainter &painter, const QList<QPointF> &points, const QColor &colour, double width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Draws the line before the dots, so the dots sit on top of it.
    painter.drawPolyline(points.data(), int(points.size()));
    painter.setBrush(colour);
    // Each exercise gets a filled dot whose radius is twice the pen width, in the line's own
    // colour.
    for (const QPointF &point : points)
        painter.drawEllipse(point, 2 * width, 2 * width);
    // The brush is cleared again so that later drawing with this painter is not filled.
    painter.setBrush(Qt::NoBrush);
}

} // namespace

ChartLayout layOutChart(const QRectF &area, const QList<classroom::ExerciseResult> &finished,
                        const QFontMetricsF &metrics)
{
    ChartLayout chart;
    // Both maxima start at 0, so with no rows both tops come out as 1 from roundTop.
    double fastest = 0;
    double mostErrors = 0;
    for (const classroom::ExerciseResult &row : finished) {
        fastest = std::max(fastest, classroom::charactersPerMinute(row));
        mostErrors = std::max(mostErrors, classroom::errorsPer100(row));
    }
    chart.speedTop = roundTop(fastest);
    chart.errorTop = roundTop(mostErrors);
    // Room for the legend above, the days below and each scale beside.
    const double line = metrics.lineSpacing();
    // The same width is kept free on both sides, four digits plus half a line of gap, so the plot
    // stays centred in the area.
    const double scaleWidth = metrics.horizontalAdvance(u"0000"_s) + line / 2;
    // One and a half lines are left above for the legend and the same below for the dates.
    chart.plot = area.adjusted(scaleWidth, 1.5 * line, -scaleWidth, -1.5 * line);
    const qsizetype count = finished.size();
    for (qsizetype index = 0; index < count; ++index) {
        // The points are spread evenly from the left edge to the right edge. With three points on
        // a plot from 10 to 210 they fall at 10, 110 and 210. A single point goes in the middle,
        // which also avoids dividing by count - 1 = 0.
        const double x = count == 1 ? chart.plot.center().x()
                                    : chart.plot.left() + chart.plot.width() * index / (count - 1);
        auto y = [&](double value, double top) {
            // The value's share of the top is measured up from the bottom. On a plot 100 high, 25
            // against a top of 50 lands 50 above the bottom.
            return chart.plot.bottom() - chart.plot.height() * value / top;
        };
        chart.speeds << QPointF(x,
                                y(classroom::charactersPerMinute(finished[index]), chart.speedTop));
        chart.errors << QPointF(x, y(classroom::errorsPer100(finished[index]), chart.errorTop));
    }
    return chart;
}

void drawResultsChart(QPainter &painter, const QRectF &area,
                      const QList<classroom::ExerciseResult> &finished, const QFont &font)
{
    // The painter's state is saved here and restored at the end, so the caller's painter comes
    // back unchanged.
    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    // The metrics are taken on the painter's device, so line heights follow the printer's
    // resolution when printing and the screen's otherwise.
    const QFontMetricsF metrics(font, painter.device());
    const ChartLayout chart = layOutChart(area, finished, metrics);
    const double line = metrics.lineSpacing();
    // The pen grows with the font, and is never thinner than 1.
    const double pen = std::max(1.0, line / 12);
    const QRectF &plot = chart.plot;

    // The legend, each name in its line's colour.
    painter.setPen(speedColour);
    // Both legend names share the top strip: speed is aligned left, over its scale, and errors
    // right, over theirs.
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, u"caratteri al minuto"_s);
    painter.setPen(errorColour);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line),
                     Qt::AlignRight | Qt::AlignVCenter, u"errori ogni 100 caratteri"_s);

    // Three levels, 0, half and the top, with each scale's value.
    for (const double share : {0.0, 0.5, 1.0}) {
        const double y = plot.bottom() - plot.height() * share;
        painter.setPen(QPen(Qt::gray, pen / 2));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // The speed figures end a quarter line before the plot, and the error figures start a
        // quarter line after it.
        const QRectF left(area.left(), y - line / 2, plot.left() - area.left() - line / 4, line);
        const QRectF right(plot.right() + line / 4, y - line / 2,
                           area.right() - plot.right() - line / 4, line);
        painter.setPen(speedColour);
        // The figures are the top times the share. A top of 50 gives 0, 25 and 50.
        painter.drawText(left, Qt::AlignRight | Qt::AlignVCenter, figure(chart.speedTop * share));
        painter.setPen(errorColour);
        painter.drawText(right, Qt::AlignLeft | Qt::AlignVCenter, figure(chart.errorTop * share));
    }

    painter.setPen(Qt::black);
    const QRectF below(plot.left(), plot.bottom() + line / 4, plot.width(), line);
    // With no exercises the grid and the scales, with tops of 1, are still drawn, and the message
    // fills the plot.
    if (finished.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                         u"Ancora nessun esercizio finito."_s);
    } else {
        const QString format = u"dd/MM/yyyy"_s;
        painter.drawText(below, Qt::AlignLeft | Qt::AlignTop,
                         finished.front().ended.toString(format));
        // With a single exercise the first and last day are the same, so only one date is written.
        if (finished.size() > 1)
            painter.drawText(below, Qt::AlignRight | Qt::AlignTop,
                             finished.back().ended.toString(format));
        drawLine(painter, chart.speeds, speedColour, pen);
        drawLine(painter, chart.errors, errorColour, pen);
    }
    painter.restore();
}

ResultsChart::ResultsChart(QWidget *parent) : QWidget(parent)
{
    // The widget fills its background with the palette's Base colour before each paint.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ResultsChart::setExercises(const QList<classroom::ExerciseResult> &exercises)
{
    // The list is kept for each later paint, and update only asks for a repaint.
    finished = exercises;
    update();
}

void ResultsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The chart is inset by half a line of the widget's own font on every side.
    const double margin = fontMetrics().lineSpacing() / 2.0;
    drawResultsChart(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), finished,
                     font());
}

} // namespace teacher
