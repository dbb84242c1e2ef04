// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's results on paper: the class table and, for the child chosen
// in the window, their exercises and their chart, drawn as the window
// draws it (results_chart.h).
#pragma once

#include "classroom/results_reader.h"
#include "output/printer.h"

namespace exercise {

struct ResultsPrintout {
    QList<classroom::PupilSummary> summaries;
    QString pupil; // empty: the class table only
    QList<classroom::ExerciseResult> pupilRows; // in time order
};

// "Risultati della classe": the document's name, and its PDF file's.
QString resultsPrintoutName();

void printResults(output::Printer &printer, const ResultsPrintout &printout);

} // namespace exercise
