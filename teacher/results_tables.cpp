// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/results_tables.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

// Decimals use the Italian comma, as in the chart.
const QLocale italian(QLocale::Italian, QLocale::Italy);

QString day(QDate date)
{
    // An invalid date gives an empty cell, for example for a child with no exercise yet.
    return date.isValid() ? date.toString(u"dd/MM/yyyy"_s) : QString();
}

QString figure(std::optional<double> value, int decimals)
{
    // A missing value gives an empty cell, not a zero.
    return value ? italian.toString(*value, 'f', decimals) : QString();
}

} // namespace

Table classTable(const QList<classroom::PupilSummary> &summaries)
{
    // Two lines at most, so the columns stay narrow.
    Table table{{u"Alunno"_s, u"Storie\nfinite"_s, u"Ultimo\nesercizio"_s,
                 u"Errori ogni\n100 caratteri"_s, u"Caratteri\nal minuto"_s},
                {}};
    // The rows keep the summaries' order. Errors are shown with one decimal and speed with none.
    for (const classroom::PupilSummary &summary : summaries)
        table.rows << QStringList{summary.pupil, QString::number(summary.storiesFinished),
                                  day(summary.lastExercise), figure(summary.errorsPer100, 1),
                                  figure(summary.charactersPerMinute, 0)};
    return table;
}

Table pupilTable(const QList<classroom::ExerciseResult> &rows)
{
    Table table{{u"Data"_s, u"Ora"_s, u"Raccolta"_s, u"Storia"_s, u"Esercizio"_s,
                 u"Caratteri\nscritti"_s, u"Errori"_s, u"Secondi"_s, u"Finita"_s},
                {}};
    // The cells are in the same order as the column titles, and the last cell is written "sì" or
    // "no".
    for (const classroom::ExerciseResult &row : rows)
        table.rows << QStringList{day(row.ended.date()),
                                  row.ended.toString(u"HH:mm"_s),
                                  row.collection,
                                  row.storyTitle,
                                  row.exercise,
                                  QString::number(row.typedCharacters),
                                  QString::number(row.errors),
                                  QString::number(row.seconds),
                                  row.finished ? u"sì"_s : u"no"_s};
    return table;
}

} // namespace teacher
