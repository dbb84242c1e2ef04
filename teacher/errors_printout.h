// SPDX-License-Identifier: GPL-3.0-or-later
// The errors on the teacher's printout, drawn as the window draws them:
// the class's kinds after the class table, and the chosen child's bars,
// letters and keyboard after their chart.
#pragma once

#include "output/printer.h"
#include "teacher/error_summary.h"

namespace teacher {

// Nothing when the class has no error counted by kind.
void printClassErrors(output::Printer &printer, const ClassErrors &errors);

// Nothing when the child has no exercise.
void printChildErrors(output::Printer &printer, const QString &pupil, const ChildErrors &errors);

// "Gli errori di Anna negli ultimi 20 esercizi": the window's title of them too.
QString childErrorsTitle(const QString &pupil, const ChildErrors &errors);

} // namespace teacher
