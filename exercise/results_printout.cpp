// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/results_printout.h"

#include "exercise/printed_table.h"
#include "exercise/results_chart.h"
#include "exercise/results_tables.h"
#include "output/print_font.h"

#include <QDate>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

// Body lines use the same point size as the printed tables, so the headings' lines and the tables
// match.
constexpr double textPoints = tableTextPoints;
// The chart's height on paper, in the centimetres that the scale mode below sets.
constexpr double chartHeight = 8; // cm

} // namespace

QString resultsPrintoutName()
{
    return u"Risultati della classe"_s;
}

void printResults(output::Printer &printer, const ResultsPrintout &printout)
{
    // Centimetres first, since the chart height passed to PaintPicture is given in that unit.
    printer.ScaleMode(output::centimetres);
    printer.FontSize(16);
    printer.Print(resultsPrintoutName());
    printer.FontSize(textPoints);
    printer.Print(u"Stampati il %1"_s.arg(QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    printer.Print();
    printTable(printer, classTable(printout.summaries));

    // With no child selected, the printout is the class table alone.
    if (!printout.pupil.isEmpty()) {
        printer.Print();
        printer.FontSize(14);
        printer.Print(u"Gli esercizi di %1"_s.arg(printout.pupil));
        printer.FontSize(textPoints);
        printTable(printer, pupilTable(printout.pupilRows));
        printer.Print();
        // The chart takes only finished exercises; the unfinished ones still appear in the child's
        // table above.
        QList<classroom::ExerciseResult> finished;
        std::copy_if(printout.pupilRows.begin(), printout.pupilRows.end(),
                     std::back_inserter(finished), [](const auto &row) { return row.finished; });
        // The list is captured by value, so the drawing holds its own copy of the finished rows.
        printer.PaintPicture(chartHeight, [finished](QPainter &painter, const QRectF &area) {
            drawResultsChart(painter, area, finished, output::printFont(textPoints));
        });
    }
    printer.EndDoc();
}

} // namespace exercise
