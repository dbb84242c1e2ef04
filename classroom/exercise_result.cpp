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
    // A field with none of ";", '"', CR or LF is written bare.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes doubled, then the whole field quoted: Il "gatto" becomes "Il ""gatto""".
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList cells;
    for (const QString &field : fields)
        cells << csvField(field);
    // The whole line is UTF-8, with its CRLF included.
    return (cells.join(u';') + u"\r\n"_s).toUtf8();
}

} // namespace

QList<ExerciseResult> finishedRows(const QList<ExerciseResult> &rows)
{
    QList<ExerciseResult> finished;
    // The rows keep their order, so the chart draws them as they were written.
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

QString dictationExercise()
{
    return u"dettato"_s;
}

bool isCopyExercise(const QString &exercise)
{
    // The three fixed names must match exactly.
    if (exercise == copyExercise() || exercise == noVowelsExercise()
        || exercise == oneVowelInThreeExercise())
        return true;
    // The two letters stand where two marks stand in the name made with them.
    const QString marked = twoLettersExercise(u"\x01"_s, u"\x02"_s);
    // Where the two marks fall in the template is where the letters stand; a name of the
    // template's length is rebuilt from its characters there and must come out the same, so "senza
    // le lettere b e d" matches while "senza le lettere bb e d" is longer and does not.
    const qsizetype first = marked.indexOf(u'\x01');
    const qsizetype second = marked.indexOf(u'\x02');
    return exercise.size() == marked.size()
        && exercise == twoLettersExercise(exercise.mid(first, 1), exercise.mid(second, 1));
}

QString resultsTitle(const catalogue::Story &story)
{
    // A story with no source file uses its button caption, with whitespace collapsed.
    if (story.sourceFile.isEmpty())
        return story.buttonCaption.simplified();
    // Four characters dropped for the extension: "poesia.txt" with the title "poesia" gives the
    // file name alone.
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

QList<std::pair<QString, int>> countsOf(QStringView text)
{
    // Where the digits after the space end, when the list's next entry or
    // its end follows them; -1 otherwise.
    auto countEnd = [text](qsizetype space) -> qsizetype {
        // At most nine digits are taken, so the count always fits an int.
        qsizetype end = space + 1;
        while (end < text.size() && end - space <= 9 && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        // No digits, or digits followed by something other than ", " or the end: this space does
        // not come before a count.
        if (end == space + 1 || (end < text.size() && !text.sliced(end).startsWith(u", ")))
            return -1;
        return end;
    };
    QList<std::pair<QString, int>> counts;
    qsizetype start = 0;
    while (start < text.size()) {
        // Searching from start + 1 gives each name at least one character; "accento 2, maiuscola
        // 1" gives ("accento", 2) and ("maiuscola", 1).
        qsizetype space = text.indexOf(u' ', start + 1);
        while (space >= 0 && countEnd(space) < 0)
            space = text.indexOf(u' ', space + 1);
        // A tail with no space before a count is dropped.
        if (space < 0)
            break;
        const qsizetype end = countEnd(space);
        counts.append({text.sliced(start, space - start).toString(),
                       text.sliced(space + 1, end - space - 1).toInt()});
        // After the last count this passes the end and the loop stops.
        start = end + 2; // past ", "
    }
    return counts;
}

QByteArray resultsHeader()
{
    QStringList names;
    for (const ResultsColumn &column : resultsColumns())
        names << column.name.toString();
    // The UTF-8 byte-order mark goes only before the header, so a file holds it once at its start.
    return QByteArrayLiteral("\xEF\xBB\xBF") + csvLine(names);
}

QByteArray resultsLine(const ExerciseResult &result)
{
    QStringList fields;
    // The header and each line walk the same resultsColumns, so fields stay under their names.
    for (const ResultsColumn &column : resultsColumns())
        fields << column.write(result);
    return csvLine(fields);
}

} // namespace classroom
