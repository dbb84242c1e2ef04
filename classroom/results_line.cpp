// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_line.h"

#include "text/windows_1252.h"

#include <QStringDecoder>

#include <utility>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// Most fields are one run: copied at their exact size.
void appendRun(QString &field, QStringView run)
{
    if (field.isEmpty())
        field = run.toString();
    else
        field += run;
}

// How many fields the line has without the empty ones a spreadsheet adds
// after the header's last column.
qsizetype filledWidth(const QStringList &fields, qsizetype headerWidth)
{
    qsizetype width = fields.size();
    while (width > headerWidth && fields[width - 1].trimmed().isEmpty())
        --width;
    return width;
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

bool isBlank(const QStringList &fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

std::optional<HeaderLine> headerLine(QStringView line)
{
    for (const QChar separator : {u';', u',', u'\t'}) {
        const auto fields = parseResultsLine(line, separator);
        if (!fields)
            continue;
        if (auto columns = ResultsHeader::of(*fields))
            return HeaderLine{separator, *std::move(columns)};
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

std::variant<ExerciseResult, QString> RowReader::read(const QStringList &fields,
                                                      const ResultsHeader &fileHeader)
{
    const QList<ResultsColumn> &columns = resultsColumns();
    // A line this version added to an earlier version's file has the
    // later columns after the file's own.
    static const ResultsHeader written = ResultsHeader::written();
    const ResultsHeader &header
        = fields.size() > fileHeader.size() && fileHeader.leadsWritten() ? written : fileHeader;
    const qsizetype width = filledWidth(fields, header.size());
    bool complete = width <= header.size();
    for (qsizetype column = 0; complete && column < columns.size(); ++column)
        complete = !columns[column].required || header.at(column) < width;
    if (!complete)
        return u"ha %1 colonne invece di %2"_s.arg(width).arg(header.size());
    RowBeingRead read;
    for (qsizetype column = 0; column < columns.size(); ++column) {
        const qsizetype at = header.at(column);
        if (at < 0 || at >= width)
            continue; // a later column than the file's: the row keeps its default
        if (auto problem = columns[column].read(fields[at], read))
            return *std::move(problem);
    }
    read.row.ended = localTime(read.day, read.time);
    if (!read.row.ended.isValid())
        return u"le %1 del %2 non ci sono state: gli orologi sono passati all'ora legale"_s.arg(
            read.time.toString(u"HH:mm"_s), read.day.toString(u"dd/MM/yyyy"_s));
    return std::move(read.row);
}

std::optional<ExerciseResult> resultFromFields(const QStringList &fields)
{
    RowReader reader;
    auto row = reader.read(fields, ResultsHeader::written());
    if (auto *result = std::get_if<ExerciseResult>(&row))
        return std::move(*result);
    return std::nullopt;
}

} // namespace classroom
