// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_reader.h"

#include "classroom/class_folder.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// Plain digits, as the program writes them; nine at most always fit an int.
std::optional<int> number(QStringView field)
{
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar digit : field) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return value;
}

// Local times by the hour: a local QDateTime asks the C library, which reads
// the time zone file again for each one, and that cost more than all the rest
// of a class's rows. Clocks change on the hour, so every minute of an hour
// has that hour's offset from UTC, and the rows keep the same instants.
class LocalTimes {
public:
    QDateTime at(QDate date, QTime time)
    {
        const QTime hourStart(time.hour(), 0);
        const qint64 hour = date.toJulianDay() * 24 + time.hour();
        auto offset = offsets.constFind(hour);
        if (offset == offsets.cend()) {
            const QDateTime start(date, hourStart);
            offset = offsets.insert(hour,
                                    start.isValid() && start.time() == hourStart
                                        ? std::optional(start.offsetFromUtc())
                                        : std::nullopt);
        }
        // An hour the clocks skip: the library's own answer, no valid time.
        return *offset ? QDateTime(date, time, Qt::OffsetFromUTC, **offset) : QDateTime(date, time);
    }

private:
    QHash<qint64, std::optional<int>> offsets;
};

// "2026-03-09" and "08:05", read by hand: the general parsers of QDate and
// QTime cost more than all the rest of a row.
QDateTime dayAndTime(QStringView day, QStringView time, LocalTimes &localTimes)
{
    if (day.size() != 10 || day[4] != u'-' || day[7] != u'-' || time.size() != 5 || time[2] != u':')
        return {};
    const auto year = number(day.first(4));
    const auto month = number(day.sliced(5, 2));
    const auto date = number(day.sliced(8, 2));
    const auto hour = number(time.first(2));
    const auto minute = number(time.sliced(3, 2));
    if (!year || !month || !date || !hour || !minute)
        return {};
    const QDate calendarDay(*year, *month, *date);
    const QTime clock(*hour, *minute);
    if (!calendarDay.isValid() || !clock.isValid())
        return {};
    return localTimes.at(calendarDay, clock);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<ExerciseResult> rowFromFields(const QStringList &fields, LocalTimes &localTimes)
{
    if (fields.size() != resultsColumns().size())
        return std::nullopt;
    const QDateTime ended = dayAndTime(fields[0], fields[1], localTimes);
    const auto story = number(fields[5]);
    const auto storyCharacters = number(fields[8]);
    const auto typed = number(fields[9]);
    const auto errors = number(fields[10]);
    const auto seconds = number(fields[11]);
    const bool finished = fields[12] == u"sì"_s;
    if (!ended.isValid() || !story || !storyCharacters || !typed || !errors || !seconds
        || fields[3].isEmpty() || (!finished && fields[12] != u"no"_s))
        return std::nullopt;
    return ExerciseResult{ended,     fields[2],        fields[3], fields[4], *story,   fields[6],
                          fields[7], *storyCharacters, *typed,    *errors,   *seconds, finished};
}

// Most fields are one run: copied at their exact size.
void appendRun(QString &field, QStringView run)
{
    if (field.isEmpty())
        field = run.toString();
    else
        field += run;
}

// The lines of a text, each without its end (CRLF, LF or CR). The program's
// rows hold no line break inside a field: a line cut short spoils no other.
QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'\n' && text[at] != u'\r')
            continue;
        lines << text.sliced(lineStart, at - lineStart);
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        lineStart = at + 1;
    }
    lines << text.sliced(lineStart);
    return lines;
}

// Reads one computer's file into `results`; false when it is no results file.
bool readResultsFile(const QString &path, ClassResults &results, int &unreadRows,
                     LocalTimes &localTimes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Each copy of the program that found the file new wrote a header with
    // its byte-order mark; only the marks go.
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QChar(0xFEFF));
    const QList<QStringView> lines = linesOf(text);
    if (lines.isEmpty() || parseResultsLine(lines.front()) != resultsColumns())
        return false;
    for (const QStringView line : lines.sliced(1)) {
        if (line.isEmpty())
            continue;
        const auto fields = parseResultsLine(line);
        const auto row = fields ? rowFromFields(*fields, localTimes) : std::nullopt;
        if (row)
            results.rows << *row;
        else if (fields != resultsColumns()) // another copy's header: not a fault
            ++unreadRows;
    }
    return true;
}

} // namespace

std::optional<QStringList> parseResultsLine(QStringView line)
{
    // Characters are copied a run at a time: from the last quote or ";" up
    // to the next one.
    QStringList fields;
    fields.reserve(resultsColumns().size());
    QString field;
    bool quoted = false;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line[at];
        if (character != u'"' && (quoted || character != u';'))
            continue;
        appendRun(field, line.sliced(runStart, at - runStart));
        runStart = at + 1;
        if (character == u';') {
            fields << std::exchange(field, {});
        } else if (quoted && at + 1 < line.size() && line[at + 1] == u'"') {
            ++at; // a doubled quote: the second one starts the next run
        } else {
            quoted = !quoted;
        }
    }
    if (quoted)
        return std::nullopt;
    appendRun(field, line.sliced(runStart));
    fields << field;
    return fields;
}

std::optional<ExerciseResult> resultFromFields(const QStringList &fields)
{
    LocalTimes localTimes;
    return rowFromFields(fields, localTimes);
}

ClassResults readResults(const QString &classFolderPath)
{
    ClassResults results;
    const QDir folder(resultsFolder(classFolderPath));
    if (!folder.exists()) {
        results.notices << u"Non ci sono ancora risultati."_s;
        return results;
    }
    const QStringList names = folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    LocalTimes localTimes;
    for (const QString &name : names) {
        if (name.endsWith(u".lock"_s)) // a computer writing just now
            continue;
        int unreadRows = 0;
        if (!name.endsWith(u".csv"_s, Qt::CaseInsensitive)
            || !readResultsFile(folder.filePath(name), results, unreadRows, localTimes)) {
            results.notices << u"«%1» non è un file di risultati: non l'ho letto."_s.arg(name);
        } else if (unreadRows == 1) {
            results.notices << u"«%1»: una riga non è leggibile e non conta."_s.arg(name);
        } else if (unreadRows > 1) {
            results.notices << u"«%1»: %2 righe non sono leggibili e non contano."_s.arg(name).arg(
                unreadRows);
        }
    }
    std::stable_sort(results.rows.begin(), results.rows.end(),
                     [](const auto &a, const auto &b) { return a.ended < b.ended; });
    return results;
}

double errorsPer100(const ExerciseResult &row)
{
    return 100.0 * row.errors / std::max(row.typedCharacters, 1);
}

double charactersPerMinute(const ExerciseResult &row)
{
    return 60.0 * row.typedCharacters / std::max(row.seconds, 1);
}

QList<PupilSummary> summarize(const QList<ExerciseResult> &rows, const QStringList &pupils)
{
    QHash<QString, QList<const ExerciseResult *>> rowsOf;
    QStringList others;
    for (const ExerciseResult &row : rows) {
        auto &pupilRows = rowsOf[row.pupil];
        if (pupilRows.isEmpty() && !pupils.contains(row.pupil))
            others << row.pupil;
        pupilRows << &row;
    }
    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    std::sort(others.begin(), others.end(), collator);

    QList<PupilSummary> summaries;
    for (const QString &pupil : pupils + others) {
        PupilSummary summary{pupil, 0, {}, {}, {}};
        QSet<QString> stories;
        QList<const ExerciseResult *> finished;
        for (const ExerciseResult *row : std::as_const(rowsOf[pupil])) {
            summary.lastExercise = std::max(summary.lastExercise, row->ended.date());
            if (!row->finished)
                continue;
            stories.insert(row->collection + u'\n' + QString::number(row->storyNumber));
            finished << row;
        }
        summary.storiesFinished = int(stories.size());
        QList<double> errorRates;
        QList<double> speeds;
        const qsizetype firstRecent = std::max<qsizetype>(0, finished.size() - recentExercises);
        for (const ExerciseResult *row : finished.sliced(firstRecent)) {
            errorRates << errorsPer100(*row);
            speeds << charactersPerMinute(*row);
        }
        if (!finished.isEmpty()) {
            summary.errorsPer100 = median(errorRates);
            summary.charactersPerMinute = median(speeds);
        }
        summaries << summary;
    }
    return summaries;
}

} // namespace classroom
