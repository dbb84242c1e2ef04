// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/stored_rows.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace classroom {

namespace {

// The fields that make two rows the same fact. Offset, story title, finished, error kinds and
// wrong letters are left out, so rows differing only in those count as one.
auto fact(const auto &row)
{
    return std::tie(row.instant, row.computer, row.pupil, row.collection, row.story, row.exercise,
                    row.storyCharacters, row.typedCharacters, row.errors, row.seconds);
}

} // namespace

// Stores each distinct text once: its number is its index in `texts`, and `numbers` maps it back.
quint32 StoredRows::textNumber(const QString &text)
{
    const auto known = numbers.constFind(text);
    if (known != numbers.cend())
        return *known;
    texts << text;
    return numbers.insert(text, quint32(texts.size() - 1)).value();
}

void StoredRows::add(const ExerciseResult &result, int file)
{
    // The count grows to cover `file`. Each file's first row is remembered, for computerOf.
    if (rowsPerFile.size() <= file)
        rowsPerFile.resize(file + 1);
    if (rowsPerFile[file]++ == 0)
        firstRowOfFile.insert(file, quint32(rows.size()));
    // The instant and its offset are stored apart, so expand rebuilds the same local time.
    rows.push_back(Row{result.ended.toMSecsSinceEpoch(), result.ended.offsetFromUtc(),
                       textNumber(result.computer), textNumber(result.pupil),
                       textNumber(result.collection), textNumber(result.storyTitle),
                       textNumber(result.exercise), result.storyNumber, result.storyCharacters,
                       result.typedCharacters, result.errors, result.seconds, file, result.finished,
                       textNumber(result.errorKinds), textNumber(result.wrongLetters)});
}

// Given every copy of one fact, counts per file. Copies in files 0, 0 and 2 add 1 to within[0], 2
// to shared{0,2} and 1 to shared{2,0}.
void StoredRows::countRepeats(const std::vector<quint32> &copies, Repeats &repeats) const
{
    QHash<int, qsizetype> perFile;
    for (const quint32 row : copies)
        ++perFile[rows[row].file];
    for (auto file = perFile.cbegin(); file != perFile.cend(); ++file) {
        if (*file > 1)
            repeats.within[file.key()] += *file - 1;
        for (auto other = perFile.cbegin(); other != perFile.cend(); ++other)
            if (other.key() != file.key())
                repeats.shared[{file.key(), other.key()}] += *file;
    }
}

StoredRows::Repeats StoredRows::finish()
{
    // In time order, and in the order read within a minute; the copies of a
    // fact are then among the rows of its minute, where they are sorted
    // together.
    std::vector<quint32> order(rows.size());
    // Row indices sort by instant, then by index, so equal instants keep the order they were read
    // in.
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [this](quint32 a, quint32 b) {
        return std::tie(rows[a].instant, a) < std::tie(rows[b].instant, b);
    });
    Repeats repeats;
    std::vector<bool> again(rows.size());
    std::vector<quint32> minute;
    std::vector<quint32> copies;
    // Walks runs of equal instant. A run of one row can hold no copy.
    for (size_t start = 0; start < order.size();) {
        size_t end = start + 1;
        while (end < order.size() && rows[order[end]].instant == rows[order[start]].instant)
            ++end;
        minute.assign(order.begin() + qsizetype(start), order.begin() + qsizetype(end));
        start = end;
        if (minute.size() == 1)
            continue;
        // Sorting a run by fact, then by index, puts copies next to each other with the first one
        // read in front.
        std::sort(minute.begin(), minute.end(), [this](quint32 a, quint32 b) {
            return std::tuple_cat(fact(rows[a]), std::tie(a))
                < std::tuple_cat(fact(rows[b]), std::tie(b));
        });
        for (size_t first = 0; first < minute.size();) {
            size_t next = first + 1;
            // Every copy after the first is marked, so the first one read is the one kept.
            while (next < minute.size() && fact(rows[minute[next]]) == fact(rows[minute[first]]))
                again[minute[next++]] = true;
            if (next - first > 1) {
                copies.assign(minute.begin() + qsizetype(first), minute.begin() + qsizetype(next));
                countRepeats(copies, repeats);
            }
            first = next;
        }
    }
    // timeOrder is filled only here: all, of, latestOf and pupils find nothing before finish runs.
    std::erase_if(order, [&again](quint32 row) { return again[row]; });
    timeOrder = std::move(order);
    return repeats;
}

QString StoredRows::computerOf(int file) const
{
    const auto first = firstRowOfFile.constFind(file);
    // A file that added no row has no computer and gives an empty text.
    return first == firstRowOfFile.cend() ? QString() : texts[rows[*first].computer];
}

ExerciseResult StoredRows::expand(const Row &row) const
{
    return ExerciseResult{
        QDateTime::fromMSecsSinceEpoch(row.instant, Qt::OffsetFromUTC, row.offset),
        texts[row.computer],
        texts[row.pupil],
        texts[row.collection],
        row.story,
        texts[row.title],
        texts[row.exercise],
        row.storyCharacters,
        row.typedCharacters,
        row.errors,
        row.seconds,
        row.finished,
        texts[row.errorKinds],
        texts[row.wrongLetters]};
}

QList<ExerciseResult> StoredRows::all() const
{
    QList<ExerciseResult> result;
    result.reserve(size());
    for (const quint32 row : timeOrder)
        result << expand(rows[row]);
    return result;
}

QList<ExerciseResult> StoredRows::of(const QString &pupil) const
{
    QList<ExerciseResult> result;
    const auto number = numbers.constFind(pupil);
    if (number == numbers.cend())
        return result;
    for (const quint32 row : timeOrder)
        if (rows[row].pupil == *number)
            result << expand(rows[row]);
    return result;
}

QList<ExerciseResult> StoredRows::latestOf(const QString &pupil, qsizetype count) const
{
    QList<ExerciseResult> result;
    const auto number = numbers.constFind(pupil);
    if (number == numbers.cend())
        return result;
    // Walks from the newest row back and prepends, so the result runs oldest first and holds at
    // most `count` rows.
    for (auto row = timeOrder.crbegin(); row != timeOrder.crend() && result.size() < count; ++row)
        if (rows[*row].pupil == *number)
            result.prepend(expand(rows[*row]));
    return result;
}

QStringList StoredRows::pupils() const
{
    QStringList names;
    // Indexed by text number, since a pupil's number is an index in `texts`. Names come in the
    // order of their first row in time.
    QList<bool> named(texts.size());
    for (const quint32 row : timeOrder)
        if (!std::exchange(named[rows[row].pupil], true))
            names << texts[rows[row].pupil];
    return names;
}

} // namespace classroom
