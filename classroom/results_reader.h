// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results read back: every computer's file in "risultati",
// merged, and each child's figures.
//
// readResults     every row of every "*.csv" file, a line at a time, each
//                 fact once (stored_rows.h); what is no regular file (a
//                 named pipe, a device, a link to one) is named and never
//                 opened, a file whose first line is no results header is
//                 named after that line alone, rows that cannot be read (a
//                 line cut short, a field that is no number) are skipped
//                 and counted, and copies of a file are named with the file
//                 they copy: one short Italian line each for the teacher,
//                 and the full list with every line's number besides.
// summarize       per child: stories finished, the last exercise's day, and
//                 errors per 100 characters and characters per minute, each
//                 the median of the last recentExercises finished exercises.
#pragma once

#include "classroom/exercise_result.h"
#include "classroom/results_line.h"
#include "classroom/stored_rows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace classroom {

inline constexpr int recentExercises = 5;

// Longer lines are none the program wrote, nor a spreadsheet from them.
inline constexpr qsizetype longestResultsLine = 4096;

struct ClassResults {
    StoredRows rows; // every computer's merged
    QStringList notices; // Italian, one short line each
    QStringList details; // the notices, and every line not read with its file and number
};

ClassResults readResults(const QString &classFolderPath);

struct PupilSummary {
    QString pupil;
    int storiesFinished = 0; // different stories, each of a collection
    QDate lastExercise;
    std::optional<double> errorsPer100; // none before a first finished exercise
    std::optional<double> charactersPerMinute;
};

// One exercise's figures, as the medians take them.
double errorsPer100(const ExerciseResult &row);
double charactersPerMinute(const ExerciseResult &row);

// One summary per child, in the order of `pupils` first, then any other
// name found in the rows, alphabetically.
QList<PupilSummary> summarize(const QList<ExerciseResult> &rows, const QStringList &pupils);
QList<PupilSummary> summarize(const StoredRows &rows, const QStringList &pupils);

} // namespace classroom
