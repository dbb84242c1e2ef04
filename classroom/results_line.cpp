// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_line.h"

#include "text/windows_1252.h"

#include <QStringDecoder>

#include <utility>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

enum Column {
    Day,
    Time,
    Computer,
    Pupil,
    Collection,
    Story,
    Title,
    Exercise,
    StoryCharacters,
    Typed,
    Errors,
    Seconds,
    Finished
};

// Plain digits; nine at most always fit an int.
std::optional<int> digits(QStringView field)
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
    field = field.trimmed();
    const qsizetype comma = field.indexOf(u',');
    if (comma >= 0)
        return allZeros(field.sliced(comma + 1)) ? groupedDigits(field.first(comma)) : std::nullopt;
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
    if (field.size() == 10 && field[4] == u'-' && field[7] == u'-') {
        const auto year = digits(field.first(4));
        const auto month = digits(field.sliced(5, 2));
        const auto date = digits(field.sliced(8, 2));
        return year && month && date ? QDate(*year, *month, *date) : QDate();
    }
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
    if (field.compare(u"sì", Qt::CaseInsensitive) == 0
        || field.compare(u"si", Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(u"no", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Most fields are one run: copied at their exact size.
void appendRun(QString &field, QStringView run)
{
    if (field.isEmpty())
        field = run.toString();
    else
        field += run;
}

// The fields without the empty ones a spreadsheet adds after the last column.
QStringList withoutTrailingBlanks(QStringList fields)
{
    while (fields.size() > resultsColumns().size() && fields.back().trimmed().isEmpty())
        fields.removeLast();
    return fields;
}

} // namespace

QString decodeLine(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = text::fromWindows1252(bytes);
    text.remove(QChar(0xFEFF));
    return text;
}

std::optional<QStringList> parseResultsLine(QStringView line, QChar separator)
{
    // Characters are copied a run at a time: from the last quote or
    // separator up to the next one.
    QStringList fields;
    fields.reserve(resultsColumns().size());
    QString field;
    bool quoted = false;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line[at];
        if (character != u'"' && (quoted || character != separator))
            continue;
        appendRun(field, line.sliced(runStart, at - runStart));
        runStart = at + 1;
        if (character == separator) {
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

bool isHeader(const QStringList &fields)
{
    const QStringList named = withoutTrailingBlanks(fields);
    if (named.size() != resultsColumns().size())
        return false;
    for (qsizetype column = 0; column < named.size(); ++column)
        if (named[column].trimmed().compare(resultsColumns()[column], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool isBlank(const QStringList &fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

std::optional<QChar> headerSeparator(QStringView line)
{
    for (const QChar separator : {u';', u',', u'\t'}) {
        const auto fields = parseResultsLine(line, separator);
        if (fields && isHeader(*fields))
            return separator;
    }
    return std::nullopt;
}

QDateTime RowReader::localTime(QDate date, QTime time)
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

std::variant<ExerciseResult, QString> RowReader::read(const QStringList &allFields)
{
    const QStringList fields = withoutTrailingBlanks(allFields);
    if (fields.size() != resultsColumns().size())
        return u"ha %1 colonne invece di %2"_s.arg(fields.size()).arg(resultsColumns().size());
    const QDate date = day(fields[Day]);
    if (!date.isValid())
        return u"la data «%1» non si legge"_s.arg(fields[Day]);
    const QTime time = clock(fields[Time]);
    if (!time.isValid())
        return u"l'ora «%1» non si legge"_s.arg(fields[Time]);
    const QDateTime ended = localTime(date, time);
    if (!ended.isValid())
        return u"le %1 del %2 non ci sono state: gli orologi sono passati all'ora legale"_s.arg(
            fields[Time], fields[Day]);
    if (fields[Pupil].trimmed().isEmpty())
        return u"manca il nome dell'alunno"_s;
    int numbers[5] = {};
    const Column numbered[5] = {Story, StoryCharacters, Typed, Errors, Seconds};
    for (int at = 0; at < 5; ++at) {
        const auto value = count(fields[numbered[at]]);
        if (!value)
            return u"nella colonna «%1», «%2» non è un numero intero"_s.arg(
                resultsColumns()[numbered[at]], fields[numbered[at]]);
        numbers[at] = *value;
    }
    const auto done = finished(fields[Finished]);
    if (!done)
        return u"nella colonna «finita», «%1» non è né «sì» né «no»"_s.arg(fields[Finished]);
    return ExerciseResult{ended,      fields[Computer], fields[Pupil],    fields[Collection],
                          numbers[0], fields[Title],    fields[Exercise], numbers[1],
                          numbers[2], numbers[3],       numbers[4],       *done};
}

std::optional<ExerciseResult> resultFromFields(const QStringList &fields)
{
    RowReader reader;
    auto row = reader.read(fields);
    if (auto *result = std::get_if<ExerciseResult>(&row))
        return std::move(*result);
    return std::nullopt;
}

} // namespace classroom
