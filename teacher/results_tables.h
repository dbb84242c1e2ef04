// SPDX-License-Identifier: GPL-3.0-or-later
// The two tables of the teacher's results, as the window shows them and the
// printout prints them: their column titles and each row's cells, in Italian.
//
// classTable   one row per child (results_reader.h's summaries)
// pupilTable   one row per exercise of one child, in time order
#pragma once

#include "classroom/results_reader.h"
#include "output/printed_table.h"

#include <QList>

namespace teacher {

using output::Table;

Table classTable(const QList<classroom::PupilSummary> &summaries);
Table pupilTable(const QList<classroom::ExerciseResult> &rows);

} // namespace teacher
