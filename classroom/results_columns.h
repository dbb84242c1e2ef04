// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a results file: the one place that names them, in the order
// the program writes them, each with how a row's field is written and how it
// is read back, in the forms a spreadsheet saves it in ("09/03/26",
// "08:05:00", "306,00").
//
// A file is read by the names of its header (ResultsHeader), not by the
// columns' places: older files with fewer columns, newer ones with more, and
// files whose columns a teacher moved read to the same rows, and a column the
// table does not know is skipped. A column added later says what a row of an
// older file holds for it.
//
// resultsColumns  the table
// ResultsHeader   where each of the table's columns stands in a file's lines
#pragma once

#include "classroom/exercise_result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace classroom {

// A row while its fields are read: day and time become one instant once both
// are known.
struct RowBeingRead {
    ExerciseResult row;
    QDate day;
    QTime time;
};

struct ResultsColumn {
    QStringView name; // in the header
    QString (*write)(const ExerciseResult &row);
    // Reads the field into the row, or says in Italian why it cannot.
    std::optional<QString> (*read)(const QString &field, RowBeingRead &into);
    // Whether a file must have it; one that may lack it leaves the row's default.
    bool required = true;
};

const QList<ResultsColumn> &resultsColumns();

class ResultsHeader {
public:
    // The program's own order, for lines that come without a header.
    static ResultsHeader written();
    // The header these fields are, or nothing when they are none: a header
    // names every required column, in any order, among any others.
    static std::optional<ResultsHeader> of(const QStringList &fields);

    // How many columns the header has, known or not.
    qsizetype size() const { return columnCount; }
    // Where the table's column stands in a line, or -1 when the file lacks it.
    qsizetype at(qsizetype column) const { return positions[column]; }
    // The program's own first columns, in its order: the header of a file
    // an earlier version made, to which this one appends its longer lines.
    bool leadsWritten() const;

    bool operator==(const ResultsHeader &) const = default;

private:
    qsizetype columnCount = 0;
    QList<qsizetype> positions; // by the table's column
};

} // namespace classroom
