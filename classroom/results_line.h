// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a results file, in every form it comes back in: as the program
// writes it (UTF-8, ";", "2026-03-09", "08:05") and as LibreOffice Calc or
// Excel save it back for an Italian teacher (no byte-order mark, Windows-1252,
// "," or a tab between fields, every text quoted, "09/03/2026" or "09/03/26",
// "08:05:00", "306,00").
//
// decodeLine         UTF-8, else Windows-1252; byte-order marks dropped
// headerLine         the separator and the columns of a header line, or
//                    nothing: no header
// parseResultsLine   the fields of one line (RFC 4180 quotes)
// RowReader          a row from its fields under a header, or why they are
//                    none, in Italian
#pragma once

#include "classroom/exercise_result.h"
#include "classroom/results_columns.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace classroom {

QString decodeLine(QByteArrayView bytes);

struct HeaderLine {
    QChar separator;
    ResultsHeader columns;
};
std::optional<HeaderLine> headerLine(QStringView line);

// The fields of one line, or nothing when its quotes are not closed.
std::optional<QStringList> parseResultsLine(QStringView line, QChar separator = u';');

// Whether the fields hold nothing at all: a spreadsheet's empty line, no fault.
bool isBlank(const QStringList &fields);

class RowReader {
public:
    // The row, or why the fields are none. A line may lack the header's
    // last columns when the table says a file may lack them.
    std::variant<ExerciseResult, QString> read(const QStringList &fields,
                                               const ResultsHeader &header);

private:
    QDateTime localTime(QDate date, QTime time);

    // Each hour's offset from UTC: a local QDateTime asks the C library,
    // which reads the time zone file again for each one. Clocks change on
    // the hour, so every minute of an hour has that hour's offset.
    QHash<qint64, std::optional<int>> offsets;
};

// The row of a line's fields in the program's own order, or nothing when
// they are not a row.
std::optional<ExerciseResult> resultFromFields(const QStringList &fields);

} // namespace classroom
