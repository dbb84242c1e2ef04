// SPDX-License-Identifier: GPL-3.0-or-later
// A table on paper, one picture per row so that a page never breaks inside
// a row. The columns share the printable width by what they hold; when the
// texts together are wider than the page, the widest columns are narrowed
// (never below their longest word) and their texts go on more lines, so no
// cell is ever cut short.
#pragma once

#include "output/printer.h"

#include <QList>
#include <QStringList>

namespace output {

// Column titles and each row's cells.
struct Table {
    QStringList header;
    QList<QStringList> rows;
};

constexpr double tableTextPoints = 10;

// Rows are laid out for the worksheets' page; on a narrower one the text of
// the table gets smaller rather than cut.
void printTable(Printer &printer, const Table &table);

} // namespace output
