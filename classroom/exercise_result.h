// SPDX-License-Identifier: GPL-3.0-or-later
// One ended exercise, as one row of a computer's results file.
//
// The file is what Italian spreadsheets open as they are: UTF-8 with a
// byte-order mark, ";" between fields, fields quoted as RFC 4180 asks when
// they hold ";", a quote or a line break, CRLF at each line's end, and an
// Italian header row.
//
// resultsHeader  the byte-order mark and the header line
// resultsLine    one exercise as one whole line, line end included
// (the columns and their fields: results_columns.h)
#pragma once

#include "catalogue/story.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace classroom {

struct ExerciseResult {
    QDateTime ended; // local time
    QString computer;
    QString pupil;
    QString collection; // the collection's menu caption
    int storyNumber = 0;
    QString storyTitle; // resultsTitle(): says the story after its folder changes
    QString exercise; // see the exercise names below
    int storyCharacters = 0;
    int typedCharacters = 0;
    int errors = 0;
    int seconds = 0; // from the story's start to the exercise's end
    bool finished = false;
    // The errors by kind and by letter, as a teacher reads them:
    // "accento 2, maiuscola 1", "è→e 2, b→d 1" (countsText). Empty in rows
    // of files written before they were kept.
    QString errorKinds;
    QString wrongLetters;

    bool operator==(const ExerciseResult &) const = default;
};

// The finished exercises among a child's rows (StoredRows::of), in their
// order: what the chart draws.
QList<ExerciseResult> finishedRows(const QList<ExerciseResult> &rows);

// What the model box showed while the child typed.
QString copyExercise(); // "copia"
QString noVowelsExercise(); // "senza vocali"
QString oneVowelInThreeExercise(); // "una vocale su tre"
QString twoLettersExercise(const QString &first, const QString &second); // "senza le lettere X e Y"
// The story heard from the voice and written without a model.
QString dictationExercise(); // "dettato"
// Whether the row's exercise is one of these: the child copied the story's
// text from its start, whatever the model box hid of it.
bool isCopyExercise(const QString &exercise);

// The story's whole title; for a teacher's story, with the file it came
// from ("San Martino (poesia.txt)"), or the file's name alone when that is
// its title.
QString resultsTitle(const catalogue::Story &story);

// "accento 2, maiuscola 1": each name with its count, in the order given.
QString countsText(const QList<std::pair<QString, int>> &counts);
// The counts back from such a text, as far as it reads as one: a name may
// hold spaces and commas ("a→, 2"), a count ends at ", " or at the end.
QList<std::pair<QString, int>> countsOf(QStringView text);

QByteArray resultsHeader();
QByteArray resultsLine(const ExerciseResult &result);

} // namespace classroom
