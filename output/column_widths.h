// SPDX-License-Identifier: GPL-3.0-or-later
// How the columns of a table share a given width, on paper and on screen
// alike: while everything fits, each column keeps its natural width (every
// line of its texts whole); otherwise the widest are narrowed to one common
// limit, and none below its longest word, so its texts go on more lines
// rather than being cut.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace output {

// A column's width with every line of its texts whole, and with only its
// longest word whole, both in the caller's unit and with its padding.
struct ColumnNeeds {
    double natural = 0;
    double narrowest = 0;
};

// Grows each column's needs to hold the cells of `rows`, measured by `width`
// and each with `padding` added; cells beyond the columns are not measured.
void growColumnNeeds(QList<ColumnNeeds> &needs, const QList<QStringList> &rows,
                     const std::function<double(const QString &)> &width, double padding);

// The columns' widths within `room`. When even the longest words are too
// wide together, the widths of the longest words come back, together wider
// than `room`.
QList<double> columnWidths(const QList<ColumnNeeds> &needs, double room);

} // namespace output
