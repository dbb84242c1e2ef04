// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/exercise_result.h"

#include "classroom/results_columns.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList cells;
    for (const QString &field : fields)
        cells << csvField(field);
    return (cells.join(u';') + u"\r\n"_s).toUtf8();
}

} // namespace

QList<ExerciseResult> finishedRows(const QList<ExerciseResult> &rows)
{
    QList<ExerciseResult> finished;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(finished),
                 [](const ExerciseResult &row) { return row.finished; });
    return finished;
}

QString copyExercise()
{
    return u"copia"_s;
}

QString noVowelsExercise()
{
    return u"senza vocali"_s;
}

QString oneVowelInThreeExercise()
{
    return u"una vocale su tre"_s;
}

QString twoLettersExercise(const QString &first, const QString &second)
{
    return u"senza le lettere %1 e %2"_s.arg(first, second);
}

QString resultsTitle(const catalogue::Story &story)
{
    if (story.sourceFile.isEmpty())
        return story.buttonCaption.simplified();
    if (story.sourceFile.chopped(4) == story.title)
        return story.sourceFile;
    return u"%1 (%2)"_s.arg(story.title, story.sourceFile);
}

QString countsText(const QList<std::pair<QString, int>> &counts)
{
    QStringList parts;
    for (const auto &[name, count] : counts)
        parts << name + u' ' + QString::number(count);
    return parts.join(u", "_s);
}

QByteArray resultsHeader()
{
    QStringList names;
    for (const ResultsColumn &column : resultsColumns())
        names << column.name.toString();
    return QByteArrayLiteral("\xEF\xBB\xBF") + csvLine(names);
}

QByteArray resultsLine(const ExerciseResult &result)
{
    QStringList fields;
    for (const ResultsColumn &column : resultsColumns())
        fields << column.write(result);
    return csvLine(fields);
}

} // namespace classroom
