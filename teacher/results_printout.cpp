// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/results_printout.h"

#include "output/print_font.h"
#include "output/printed_table.h"
#include "teacher/errors_printout.h"
#include "teacher/results_chart.h"
#include "teacher/results_tables.h"

#include <QDate>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

// The chart's text is the same size as the printed tables' text.
constexpr double textPoints = output::tableTextPoints;
// This is in centimetres only because the scale mode is set to centimetres first, below.
constexpr double chartHeight = 8; // cm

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
    // The printing day is written under the title.
    printer.Print(u"Stampati il %1"_s.arg(QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    printer.Print();
    output::printTable(printer, classTable(printout.summaries));
    printClassErrors(printer, printout.classErrors);

    // With no child chosen, the printout ends after the class's table and errors.
    if (!printout.pupil.isEmpty()) {
        printer.Print();
        printer.FontSize(14);
        printer.Print(u"Gli esercizi di %1"_s.arg(printout.pupil));
        printer.FontSize(textPoints);
        output::printTable(printer, pupilTable(printout.pupilRows));
        printer.Print();
        // As in the window, the chart shows only the finished exercises, while the table above
        // lists them all.
        const QList<classroom::ExerciseResult> finished
            = classroom::finishedRows(printout.pupilRows);
        // The drawing callback captures the list by value and takes the area from the printer,
        // with the chart drawn at the tables' font size.
        printer.PaintPicture(chartHeight, [finished](QPainter &painter, const QRectF &area) {
            drawResultsChart(painter, area, finished, output::printFont(textPoints));
        });
        printChildErrors(printer, printout.pupil, printout.pupilErrors);
    }
    // Nothing may be printed after EndDoc.
    printer.EndDoc();
}

} // namespace teacher
