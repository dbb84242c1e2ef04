// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results read back: every computer's file in "risultati",
// merged, and each child's figures.
//
// readResults     every row of every "*.csv" file; rows that cannot be read
//                 (a line cut short, a field that is no number) are skipped
//                 and counted, a file that is not a results file is named,
//                 each in one short Italian line for the teacher.
// parseResultsLine  one CSV line (";" between fields, RFC 4180 quotes)
// summarize       per child: stories finished, the last exercise's day, and
//                 errors per 100 characters and characters per minute, each
//                 the median of the last recentExercises finished exercises.
#pragma once

#include "classroom/exercise_result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace classroom {

inline constexpr int recentExercises = 5;

struct ClassResults {
    QList<ExerciseResult> rows; // in time order, every computer's merged
    QStringList notices; // Italian, one line each
};

ClassResults readResults(const QString &classFolderPath);

// The fields of one line, or nothing when its quotes are not closed.
std::optional<QStringList> parseResultsLine(QStringView line);

// The row of a line's fields, or nothing when they are not a row.
std::optional<ExerciseResult> resultFromFields(const QStringList &fields);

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

} // namespace classroom
