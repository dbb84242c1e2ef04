// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's results on paper: the class table and the class's errors
// and, for the child chosen in the window, their exercises, their chart and
// their errors, drawn as the window draws them (results_chart.h,
// errors_printout.h).
#pragma once

#include "classroom/results_reader.h"
#include "output/printer.h"
#include "teacher/error_summary.h"

namespace teacher {

struct ResultsPrintout {
    QList<classroom::PupilSummary> summaries;
    QString pupil; // empty: the class table only
    QList<classroom::ExerciseResult> pupilRows; // in time order
    ClassErrors classErrors;
    ChildErrors pupilErrors;
};

// "Risultati della classe": the document's name, and its PDF file's.
QString resultsPrintoutName();

void printResults(output::Printer &printer, const ResultsPrintout &printout);

} // namespace teacher
