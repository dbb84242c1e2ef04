// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/results_printout.h"

#include "exercise/results_chart.h"
#include "exercise/results_tables.h"
#include "output/print_font.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

constexpr double textPoints = 10;
constexpr double rowHeight = 0.55; // cm: one line of textPoints and a little air
constexpr double headerHeight = 1; // cm: two lines
constexpr double chartHeight = 8; // cm

// Each column's share of the width, by the widest text it holds: the
// proportions hold on any paper and at any resolution.
QList<double> columnShares(const Table &table)
{
    QFont bold = output::printFont(textPoints);
    bold.setBold(true);
    const QFontMetricsF headerMetrics(bold);
    const QFontMetricsF metrics(output::printFont(textPoints));
    const double padding = 2 * metrics.averageCharWidth();
    QList<double> widths(table.header.size(), padding);
    auto measure = [&](const QStringList &cells, const QFontMetricsF &font) {
        for (qsizetype column = 0; column < cells.size() && column < widths.size(); ++column)
            for (const QString &line : cells[column].split(u'\n'))
                widths[column] = std::max(widths[column], font.horizontalAdvance(line) + padding);
    };
    measure(table.header, headerMetrics);
    for (const QStringList &row : table.rows)
        measure(row, metrics);
    double total = 0;
    for (const double width : std::as_const(widths))
        total += width;
    for (double &width : widths)
        width /= total;
    return widths;
}

// One row of a table as one picture, so a page never breaks inside it.
void printRow(output::Printer &printer, const QStringList &cells, const QList<double> &shares,
              bool header)
{
    printer.PaintPicture(
        header ? headerHeight : rowHeight,
        [cells, shares, header](QPainter &painter, const QRectF &area) {
            QFont font = output::printFont(textPoints);
            font.setBold(header);
            painter.setFont(font);
            const QFontMetricsF metrics(font, painter.device());
            double left = area.left();
            for (qsizetype column = 0; column < cells.size(); ++column) {
                const double width = area.width() * shares.value(column);
                const QRectF cell(left, area.top(), width - metrics.averageCharWidth(),
                                  area.height());
                const QString text = header
                    ? cells[column]
                    : metrics.elidedText(cells[column], Qt::ElideRight, cell.width());
                painter.drawText(cell, Qt::AlignLeft | (header ? Qt::AlignTop : Qt::AlignVCenter),
                                 text);
                left += width;
            }
            painter.setPen(QPen(Qt::gray, 0));
            painter.drawLine(area.bottomLeft(), area.bottomRight());
        });
}

void printTable(output::Printer &printer, const Table &table)
{
    const QList<double> shares = columnShares(table);
    printRow(printer, table.header, shares, true);
    for (const QStringList &row : table.rows)
        printRow(printer, row, shares, false);
}

} // namespace

QString resultsPrintoutName()
{
    return u"Risultati della classe"_s;
}

void printResults(output::Printer &printer, const ResultsPrintout &printout)
{
    printer.ScaleMode(output::centimetres);
    printer.FontSize(16);
    printer.Print(resultsPrintoutName());
    printer.FontSize(textPoints);
    printer.Print(u"Stampati il %1"_s.arg(QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    printer.Print();
    printTable(printer, classTable(printout.summaries));

    if (!printout.pupil.isEmpty()) {
        printer.Print();
        printer.FontSize(14);
        printer.Print(u"Gli esercizi di %1"_s.arg(printout.pupil));
        printer.FontSize(textPoints);
        printTable(printer, pupilTable(printout.pupilRows));
        printer.Print();
        QList<classroom::ExerciseResult> finished;
        std::copy_if(printout.pupilRows.begin(), printout.pupilRows.end(),
                     std::back_inserter(finished), [](const auto &row) { return row.finished; });
        printer.PaintPicture(chartHeight, [finished](QPainter &painter, const QRectF &area) {
            drawResultsChart(painter, area, finished, output::printFont(textPoints));
        });
    }
    printer.EndDoc();
}

} // namespace exercise
