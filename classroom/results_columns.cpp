// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_columns.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// Plain digits; nine at most always fit an int.
std::optional<int> digits(QStringView field)
{
    // An empty field or one with a sign ("-3", "+3") is refused; nine digits go up to 999999999,
    // below the int limit of 2147483647.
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

// Empty is not all zeros, so "306," with nothing after the comma is refused.
bool allZeros(QStringView field)
{
    return !field.isEmpty()
        && std::all_of(field.begin(), field.end(), [](QChar c) { return c == u'0'; });
}

// Digits in groups of three after the first, as "1.306".
std::optional<int> groupedDigits(QStringView field)
{
    if (!field.contains(u'.'))
        return digits(field);
    const QList<QStringView> groups = field.split(u'.');
    if (groups.size() == 1)
        return digits(field);
    QString joined;
    // The first group has 1 to 3 digits and every later one exactly 3, and the groups are joined:
    // "1.306" gives 1306, "1.306.000" gives 1306000, and "13.06" is refused.
    for (qsizetype group = 0; group < groups.size(); ++group) {
        if (groups[group].size() > 3 || groups[group].isEmpty()
            || (group > 0 && groups[group].size() != 3))
            return std::nullopt;
        joined += groups[group];
    }
    return digits(joined);
}

// A count as the program writes it ("306") or a spreadsheet saves it back:
// a decimal comma or point with zeros after it ("306,00", "306.0"), the
// Italian thousands point ("1.306").
std::optional<int> count(QStringView field)
{
    // "1.306,00" goes through the comma branch: ",00" is all zeros and "1.306" is read grouped,
    // giving 1306; "306,5" is refused.
    field = field.trimmed();
    const qsizetype comma = field.indexOf(u',');
    if (comma >= 0)
        return allZeros(field.sliced(comma + 1)) ? groupedDigits(field.first(comma)) : std::nullopt;
    // Grouping is tried before the decimal point, so "1.000" is one thousand; "306.0" fails
    // grouping (its last group is one digit) and is then read as 306.
    if (const auto grouped = groupedDigits(field))
        return grouped;
    const qsizetype point = field.indexOf(u'.');
    if (point >= 0 && allZeros(field.sliced(point + 1)))
        return digits(field.first(point));
    return std::nullopt;
}

// "2026-03-09", or as a spreadsheet shows an Italian day: "9/3/2026", "09/03/26".
QDate day(QStringView field)
{
    field = field.trimmed();
    // The program's own form is matched by fixed positions and returned at once: an impossible day
    // such as "2026-13-01" gives an invalid QDate and no other form is tried.
    if (field.size() == 10 && field[4] == u'-' && field[7] == u'-') {
        const auto year = digits(field.first(4));
        const auto month = digits(field.sliced(5, 2));
        const auto date = digits(field.sliced(8, 2));
        return year && month && date ? QDate(*year, *month, *date) : QDate();
    }
    // Day comes first, then month; a two-digit year counts from 2000, so "09/03/26" is 9 March
    // 2026. A date out of range is returned invalid, not passed to the next separator.
    for (const QChar separator : {u'/', u'.', u'-'}) {
        const QList<QStringView> parts = field.split(separator);
        if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2
            || (parts[2].size() != 2 && parts[2].size() != 4))
            continue;
        const auto date = digits(parts[0]);
        const auto month = digits(parts[1]);
        const auto year = digits(parts[2]);
        if (date && month && year)
            return QDate(parts[2].size() == 2 ? 2000 + *year : *year, *month, *date);
    }
    return {};
}

// "08:05", "8:05" or "08:05:00" (the seconds are never written: dropped).
QTime clock(QStringView field)
{
    field = field.trimmed();
    if (field.size() == 5 && field[2] == u':') { // as the program writes it
        const auto hour = digits(field.first(2));
        const auto minute = digits(field.sliced(3));
        return hour && minute ? QTime(*hour, *minute) : QTime();
    }
    // Seconds must be two digits and are checked, then dropped: "8.05.30" gives 08:05. An hour
    // like 25 gives an invalid QTime.
    for (const QChar separator : {u':', u'.'}) {
        const QList<QStringView> parts = field.split(separator);
        if ((parts.size() != 2 && parts.size() != 3) || parts[0].size() > 2 || parts[1].size() != 2
            || (parts.size() == 3 && parts[2].size() != 2))
            continue;
        const auto hour = digits(parts[0]);
        const auto minute = digits(parts[1]);
        if (hour && minute && (parts.size() == 2 || digits(parts[2])))
            return QTime(*hour, *minute);
    }
    return {};
}

std::optional<bool> finished(QStringView field)
{
    field = field.trimmed();
    // Matched after trimming and without regard to case, so "SI", "Sì" and "No" all read; anything
    // else is no answer.
    if (field.compare(u"sì", Qt::CaseInsensitive) == 0
        || field.compare(u"si", Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(u"no", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// The field is a template argument so that each column gets a plain function with no captures,
// which fits ResultsColumn's function pointers.
template <QString ExerciseResult::*text> QString writeText(const ExerciseResult &row)
{
    return row.*text;
}

template <QString ExerciseResult::*text>
std::optional<QString> readText(const QString &field, RowBeingRead &into)
{
    // Text columns never refuse a field and keep it untrimmed.
    into.row.*text = field;
    return std::nullopt;
}

template <int ExerciseResult::*number> QString writeCount(const ExerciseResult &row)
{
    // Written as plain digits with no grouping or decimals, the first form count() reads.
    return QString::number(row.*number);
}

// The column's name goes in the problem: the table passes it.
template <int ExerciseResult::*number, const char16_t *name>
std::optional<QString> readCount(const QString &field, RowBeingRead &into)
{
    const auto value = count(field);
    if (!value)
        return u"nella colonna «%1», «%2» non è un numero intero"_s.arg(QStringView(name), field);
    into.row.*number = *value;
    return std::nullopt;
}

// A day or a time, which is invalid when the field does not read as one.
template <auto slot, auto parse, const char16_t *problem>
std::optional<QString> readValid(const QString &field, RowBeingRead &into)
{
    // The parsed value is kept even when invalid, and the field as it came goes into the problem.
    into.*slot = parse(field);
    if (!(into.*slot).isValid())
        return QString::fromUtf16(problem).arg(field);
    return std::nullopt;
}

constexpr char16_t unreadableDay[] = u"la data «%1» non si legge";
constexpr char16_t unreadableTime[] = u"l'ora «%1» non si legge";

constexpr char16_t storyColumn[] = u"storia";
constexpr char16_t storyCharactersColumn[] = u"caratteri della storia";
constexpr char16_t typedColumn[] = u"caratteri scritti";
constexpr char16_t errorsColumn[] = u"errori";
constexpr char16_t secondsColumn[] = u"secondi";

} // namespace

const QList<ResultsColumn> &resultsColumns()
{
    using R = ExerciseResult;
    // Built once, on the first call; its order is the written order, and a column's index here is
    // what ResultsHeader's positions are indexed by. Only the last two columns may be absent from
    // a file.
    static const QList<ResultsColumn> columns{
        {u"data", [](const R &row) { return row.ended.toString(u"yyyy-MM-dd"_s); },
         readValid<&RowBeingRead::day, day, unreadableDay>},
        {u"ora", [](const R &row) { return row.ended.toString(u"HH:mm"_s); },
         readValid<&RowBeingRead::time, clock, unreadableTime>},
        {u"computer", writeText<&R::computer>, readText<&R::computer>},
        {u"alunno", writeText<&R::pupil>,
         [](const QString &field, RowBeingRead &into) -> std::optional<QString> {
             // A blank name is refused, but a name with spaces around it is kept untrimmed.
             if (field.trimmed().isEmpty())
                 return u"manca il nome dell'alunno"_s;
             into.row.pupil = field;
             return std::nullopt;
         }},
        {u"raccolta", writeText<&R::collection>, readText<&R::collection>},
        {storyColumn, writeCount<&R::storyNumber>, readCount<&R::storyNumber, storyColumn>},
        {u"titolo", writeText<&R::storyTitle>, readText<&R::storyTitle>},
        {u"esercizio", writeText<&R::exercise>, readText<&R::exercise>},
        {storyCharactersColumn, writeCount<&R::storyCharacters>,
         readCount<&R::storyCharacters, storyCharactersColumn>},
        {typedColumn, writeCount<&R::typedCharacters>, readCount<&R::typedCharacters, typedColumn>},
        {errorsColumn, writeCount<&R::errors>, readCount<&R::errors, errorsColumn>},
        {secondsColumn, writeCount<&R::seconds>, readCount<&R::seconds, secondsColumn>},
        {u"finita", [](const R &row) { return row.finished ? u"sì"_s : u"no"_s; },
         [](const QString &field, RowBeingRead &into) -> std::optional<QString> {
             const auto done = finished(field);
             if (!done)
                 return u"nella colonna «finita», «%1» non è né «sì» né «no»"_s.arg(field);
             into.row.finished = *done;
             return std::nullopt;
         }},
        {u"tipi di errore", writeText<&R::errorKinds>, readText<&R::errorKinds>, false},
        {u"lettere sbagliate", writeText<&R::wrongLetters>, readText<&R::wrongLetters>, false},
    };
    return columns;
}

ResultsHeader ResultsHeader::written()
{
    ResultsHeader header;
    header.columnCount = resultsColumns().size();
    for (qsizetype column = 0; column < header.columnCount; ++column)
        header.positions << column;
    return header;
}

bool ResultsHeader::leadsWritten() const
{
    // Every column within the header's count must stand at its own index, and every one past it
    // must be absent: a header of the first 13 columns passes, and one with any two columns
    // swapped does not.
    for (qsizetype column = 0; column < positions.size(); ++column)
        if (positions[column] != (column < columnCount ? column : -1))
            return false;
    return true;
}

std::optional<ResultsHeader> ResultsHeader::of(const QStringList &fields)
{
    const QList<ResultsColumn> &columns = resultsColumns();
    ResultsHeader header;
    header.columnCount = fields.size();
    // "data;ora;…;;" counts only its named fields, so the trailing blanks take no place.
    while (header.columnCount > 0 && fields[header.columnCount - 1].trimmed().isEmpty())
        --header.columnCount; // the empty ones a spreadsheet adds
    header.positions.fill(-1, columns.size());
    for (qsizetype at = 0; at < header.columnCount; ++at) {
        const QStringView name = QStringView(fields[at]).trimmed();
        for (qsizetype column = 0; column < columns.size(); ++column) {
            // Names are matched trimmed and without regard to case; a name already placed is not
            // matched again, so a repeated name counts at its first place and a later copy, like
            // any unknown name, is skipped.
            if (header.positions[column] < 0
                && name.compare(columns[column].name, Qt::CaseInsensitive) == 0) {
                header.positions[column] = at;
                break;
            }
        }
    }
    // Any required column missing means these fields are no header; optional ones stay at -1.
    for (qsizetype column = 0; column < columns.size(); ++column)
        if (columns[column].required && header.positions[column] < 0)
            return std::nullopt;
    return header;
}

} // namespace classroom
