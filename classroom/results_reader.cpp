// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_reader.h"

#include "classroom/class_folder.h"
#include "classroom/line_reader.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// Lines of one file named in the details; the rest are counted.
constexpr int linesNamed = 50;

// Sorts its own copy of the values and takes the middle one, or the mean of the two middle ones:
// {3,1,2} gives 2, and {4,1,3,2} gives (2+3)/2 = 2.5. Callers pass at least one value; summaryOf
// calls it only when a finished row exists.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Notices are the teacher's short lines. Details are the full list; readResultsFile puts the
// notices at its front before returning.
struct FileReading {
    QStringList notices;
    QStringList details;
};

// Why a folder entry is not read, or nothing when it is a regular file.
std::optional<QString> refusal(const QFileInfo &entry)
{
    const QString name = entry.fileName();
    // The dangling link is tested first: such an entry is not a file either, and would otherwise
    // be reported as a pipe or a device.
    if (entry.isSymLink() && !entry.exists())
        return u"«%1» è un collegamento a qualcosa che non c'è: non l'ho letto."_s.arg(name);
    // Never opened: reading a pipe would wait for a writer, a device for ever.
    if (!entry.isFile())
        return u"«%1» non è un file normale (una pipe o un dispositivo): non l'ho aperto."_s.arg(
            name);
    // The test ignores case, so "PC1.CSV" is read like "pc1.csv".
    if (!name.endsWith(u".csv"_s, Qt::CaseInsensitive))
        return u"«%1» non è un file di risultati: non l'ho letto."_s.arg(name);
    return std::nullopt;
}

// Reads one computer's file into `rows`, as file number `fileNumber`.
FileReading readResultsFile(const QFileInfo &entry, int fileNumber, StoredRows &rows,
                            RowReader &rowReader)
{
    const QString name = entry.fileName();
    FileReading reading;
    // Every refusal ends the file's reading with one line, the same in notices and details, and no
    // line of the file is counted.
    auto refuse = [&reading](const QString &notice) {
        reading.notices << notice;
        reading.details << notice;
        return reading;
    };
    if (const auto refused = refusal(entry))
        return refuse(*refused);
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return refuse(u"«%1» non si può aprire: non l'ho letto."_s.arg(name));
    // A first line that is missing, too long or not a header leaves `header` empty, and the whole
    // file is refused.
    LineReader lines(file, longestResultsLine);
    auto header
        = lines.next() && !lines.tooLong() ? headerLine(decodeLine(lines.line())) : std::nullopt;
    if (!header)
        return refuse(u"«%1» non è un file di risultati: non l'ho letto."_s.arg(name));

    qsizetype unread = 0;
    // Lines are checked in order: too long, unclosed quotes, blank (skipped without a word), a
    // row, another header, and only then a problem. A header line in mid-file is tried only after
    // it failed as a row, and the columns it gives govern the lines after it.
    while (lines.next()) {
        const auto fields = lines.tooLong()
            ? std::nullopt
            : parseResultsLine(decodeLine(lines.line()), header->separator);
        QString problem;
        if (lines.tooLong())
            problem = u"la riga è troppo lunga"_s;
        else if (!fields)
            problem = u"le virgolette non si chiudono"_s;
        else if (isBlank(*fields)) // a spreadsheet's
            continue;
        else if (auto row = rowReader.read(*fields, header->columns);
                 auto *result = std::get_if<ExerciseResult>(&row))
            rows.add(*result, fileNumber);
        else if (auto columns = ResultsHeader::of(*fields))
            header->columns = *std::move(columns); // another copy's file goes on
        else
            problem = std::get<QString>(row);
        if (problem.isEmpty())
            continue;
        // Every unreadable line is counted, but only the first linesNamed are listed. With 53 such
        // lines, 50 are listed and one more line says "e altre 3".
        if (++unread <= linesNamed)
            reading.details
                << u"«%1», riga %2: %3."_s.arg(name).arg(lines.lineNumber()).arg(problem);
    }
    if (unread > linesNamed)
        reading.details << u"«%1»: e altre %2 righe non leggibili."_s.arg(name).arg(unread
                                                                                    - linesNamed);
    // The reading stopped early: lineNumber() is the last line reached, and the rows before it
    // still count.
    if (lines.failed())
        reading.notices << u"«%1»: la lettura si è interrotta dopo la riga %2."_s.arg(name).arg(
            lines.lineNumber());
    if (unread == 1)
        reading.notices << u"«%1»: una riga non è leggibile e non conta."_s.arg(name);
    else if (unread > 1)
        reading.notices << u"«%1»: %2 righe non sono leggibili e non contano."_s.arg(name).arg(
            unread);
    // Putting the notices first makes the details open with the same summary the teacher sees.
    reading.details = reading.notices + reading.details;
    return reading;
}

// Says, for each file whose rows were all read before from another, which
// file it is a copy of; for files sharing some rows, how many.
void tellRepeats(const StoredRows::Repeats &repeats, const StoredRows &rows,
                 const QList<QFileInfo> &files, QList<FileReading> &readings)
{
    // Decides between two identical files: the one whose name is its own first row's computer's
    // results file is taken for the original.
    auto namedAfterItsComputer = [&](int file) {
        return files[file].fileName() == resultsFileName(rows.computerOf(file));
    };
    // Marks a file as a copy at most once, even when it is whole in several other files.
    QSet<int> copies;
    auto copyOf = [&](int copy, int original) {
        if (copies.contains(copy))
            return;
        copies.insert(copy);
        const QString notice
            = u"«%1» è una copia di «%2»: le sue righe contano una volta sola."_s.arg(
                files[copy].fileName(), files[original].fileName());
        readings[copy].notices << notice;
        readings[copy].details.prepend(notice);
    };
    // Both orders of each pair are keys. Sorting fixes the order of the messages, and the `first >
    // second` skip handles each pair of files once.
    QList<QPair<int, int>> pairs = repeats.shared.keys();
    std::sort(pairs.begin(), pairs.end());
    for (const auto &[first, second] : std::as_const(pairs)) {
        if (first > second)
            continue;
        // A file is whole when every one of its rows is also in the other. With file 1 holding 4
        // rows, all in file 0's 10, only secondWhole holds, so file 1 is named a copy of file 0.
        const bool firstWhole = repeats.shared.value({first, second}) == rows.rowsIn(first);
        const bool secondWhole = repeats.shared.value({second, first}) == rows.rowsIn(second);
        if (firstWhole && secondWhole) {
            if (namedAfterItsComputer(first) && !namedAfterItsComputer(second))
                copyOf(second, first);
            else if (namedAfterItsComputer(second) && !namedAfterItsComputer(first))
                copyOf(first, second);
            else
                copyOf(second, first);
        } else if (secondWhole) {
            copyOf(second, first);
        } else if (firstWhole) {
            copyOf(first, second);
        } else {
            // Partial overlap goes to the details only, not to the short notices.
            readings[second].details
                << u"«%1»: %2 righe sono anche in «%3» e contano una volta sola."_s
                       .arg(files[second].fileName())
                       .arg(repeats.shared.value({second, first}))
                       .arg(files[first].fileName());
        }
    }
    for (auto within = repeats.within.cbegin(); within != repeats.within.cend(); ++within) {
        const QString name = files[within.key()].fileName();
        readings[within.key()].details
            << (*within == 1
                    ? u"«%1»: una riga vi è scritta più di una volta e conta una volta sola."_s.arg(
                        name)
                    : u"«%1»: %2 righe vi sono scritte più di una volta e contano una volta sola."_s
                          .arg(name)
                          .arg(*within));
    }
}

// lastExercise takes every row, finished or not. Stories, and the figures for speed and errors,
// take only finished rows.
PupilSummary summaryOf(const QString &pupil, const QList<const ExerciseResult *> &rows)
{
    PupilSummary summary{pupil, 0, {}, {}, {}};
    QSet<QString> stories;
    QList<const ExerciseResult *> finished;
    for (const ExerciseResult *row : rows) {
        summary.lastExercise = std::max(summary.lastExercise, row->ended.date());
        if (!row->finished)
            continue;
        // The '\n' keeps collection "A1" with story 2 apart from collection "A" with story 12. The
        // same story finished twice counts once.
        stories.insert(row->collection + u'\n' + QString::number(row->storyNumber));
        finished << row;
    }
    summary.storiesFinished = int(stories.size());
    QList<double> errorRates;
    QList<double> speeds;
    // Takes the last recentExercises finished rows in the order given. With 8 finished, rows 3 to
    // 7 are used; with 2, both are.
    const qsizetype firstRecent = std::max<qsizetype>(0, finished.size() - recentExercises);
    for (const ExerciseResult *row : finished.sliced(firstRecent)) {
        errorRates << errorsPer100(*row);
        speeds << charactersPerMinute(*row);
    }
    // With no finished row, both medians stay empty, as PupilSummary expects.
    if (!finished.isEmpty()) {
        summary.errorsPer100 = median(errorRates);
        summary.charactersPerMinute = median(speeds);
    }
    return summary;
}

// The class in its order, then the others alphabetically.
QStringList everyPupil(const QStringList &pupils, const QStringList &found)
{
    QStringList others;
    for (const QString &pupil : found)
        if (!pupils.contains(pupil))
            others << pupil;
    // The Italian collator sorts accented names as an Italian reader expects. Class pupils without
    // rows still get a summary.
    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    std::sort(others.begin(), others.end(), collator);
    return pupils + others;
}

} // namespace

ClassResults readResults(const QString &classFolderPath)
{
    ClassResults results;
    const QDir folder(resultsFolder(classFolderPath));
    // A missing results folder gives one notice, which also makes up the whole details list.
    if (!folder.exists()) {
        results.notices << u"Non ci sono ancora risultati."_s;
        results.details = results.notices;
        return results;
    }
    // Pipes and devices are listed too, to be named.
    QList<QFileInfo> files;
    // System lists pipes and devices so that refusal can name them. Sorting by name keeps file
    // numbers, and so the message order, the same from one reading to the next.
    for (const QFileInfo &entry : folder.entryInfoList(
             QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!entry.fileName().endsWith(u".lock"_s)) // a computer writing just now
            files << entry;
    }
    // One reader for all files, so its cache of hourly offsets is shared.
    RowReader rowReader;
    QList<FileReading> readings;
    // A file's index in `files` is its number in the rows and its position in `readings`;
    // tellRepeats relies on all three matching.
    for (int file = 0; file < files.size(); ++file)
        readings << readResultsFile(files[file], file, results.rows, rowReader);
    // finish() must run after every file is added. It drops the copies and returns what was
    // repeated.
    tellRepeats(results.rows.finish(), results.rows, files, readings);
    for (const FileReading &reading : std::as_const(readings)) {
        results.notices << reading.notices;
        results.details << reading.details;
    }
    return results;
}

double errorsPer100(const ExerciseResult &row)
{
    // At least 1 in the divisor avoids dividing by zero: 3 errors in 150 typed characters give
    // 2.0.
    return 100.0 * row.errors / std::max(row.typedCharacters, 1);
}

double charactersPerMinute(const ExerciseResult &row)
{
    // 300 characters in 120 seconds give 150 per minute; zero seconds counts as one.
    return 60.0 * row.typedCharacters / std::max(row.seconds, 1);
}

QList<PupilSummary> summarize(const QList<ExerciseResult> &rows, const QStringList &pupils)
{
    // Holds pointers into `rows`, valid only for this call. `found` records each pupil once, at
    // their first row.
    QHash<QString, QList<const ExerciseResult *>> rowsOf;
    QStringList found;
    for (const ExerciseResult &row : rows) {
        auto &pupilRows = rowsOf[row.pupil];
        if (pupilRows.isEmpty())
            found << row.pupil;
        pupilRows << &row;
    }
    QList<PupilSummary> summaries;
    for (const QString &pupil : everyPupil(pupils, found))
        summaries << summaryOf(pupil, rowsOf.value(pupil));
    return summaries;
}

QList<PupilSummary> summarize(const StoredRows &rows, const QStringList &pupils)
{
    QList<PupilSummary> summaries;
    for (const QString &pupil : everyPupil(pupils, rows.pupils())) {
        // `own` holds expanded copies; the pointers into it live only until summaryOf returns in
        // this iteration.
        const QList<ExerciseResult> own = rows.of(pupil);
        QList<const ExerciseResult *> pointers;
        for (const ExerciseResult &row : own)
            pointers << &row;
        summaries << summaryOf(pupil, pointers);
    }
    return summaries;
}

} // namespace classroom
