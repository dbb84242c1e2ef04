// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_reader.h"

#include "classroom/class_folder.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

std::optional<int> number(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

// "2026-03-09" and "08:05", read by hand: the general parsers of QDate and
// QTime cost more than all the rest of a row.
QDateTime dayAndTime(const QString &day, const QString &time)
{
    if (day.size() != 10 || day[4] != u'-' || day[7] != u'-' || time.size() != 5 || time[2] != u':')
        return {};
    const auto year = number(day.left(4));
    const auto month = number(day.mid(5, 2));
    const auto date = number(day.mid(8, 2));
    const auto hour = number(time.left(2));
    const auto minute = number(time.mid(3, 2));
    if (!year || !month || !date || !hour || !minute)
        return {};
    return QDateTime(QDate(*year, *month, *date), QTime(*hour, *minute));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Reads one computer's file into `results`; false when it is no results file.
bool readResultsFile(const QString &path, ClassResults &results, int &unreadRows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Each copy of the program that found the file new wrote a header with
    // its byte-order mark; only the marks go.
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QChar(0xFEFF));
    // The program's rows hold no line break inside a field: a line cut short
    // spoils no other.
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    const QStringList lines = text.split(lineBreak);
    if (lines.isEmpty() || parseResultsLine(lines.front()) != resultsColumns())
        return false;
    for (const QString &line : lines.sliced(1)) {
        if (line.isEmpty())
            continue;
        const auto fields = parseResultsLine(line);
        const auto row = fields ? resultFromFields(*fields) : std::nullopt;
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
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line.at(at);
        if (quoted) {
            if (character != u'"')
                field += character;
            else if (at + 1 < line.size() && line.at(at + 1) == u'"')
                field += line.at(++at);
            else
                quoted = false;
        } else if (character == u'"') {
            quoted = true;
        } else if (character == u';') {
            fields << std::exchange(field, {});
        } else {
            field += character;
        }
    }
    if (quoted)
        return std::nullopt;
    fields << field;
    return fields;
}

std::optional<ExerciseResult> resultFromFields(const QStringList &fields)
{
    if (fields.size() != resultsColumns().size())
        return std::nullopt;
    const QDateTime ended = dayAndTime(fields[0], fields[1]);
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

ClassResults readResults(const QString &classFolderPath)
{
    ClassResults results;
    const QDir folder(resultsFolder(classFolderPath));
    if (!folder.exists()) {
        results.notices << u"Non ci sono ancora risultati."_s;
        return results;
    }
    const QStringList names = folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (name.endsWith(u".lock"_s)) // a computer writing just now
            continue;
        int unreadRows = 0;
        if (!name.endsWith(u".csv"_s, Qt::CaseInsensitive)
            || !readResultsFile(folder.filePath(name), results, unreadRows)) {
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
            errorRates << 100.0 * row->errors / std::max(row->typedCharacters, 1);
            speeds << 60.0 * row->typedCharacters / std::max(row->seconds, 1);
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
