// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/column_widths.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace output {

// The size of `needs` sets how many columns are measured. A row with fewer cells leaves the
// remaining columns as they were, and the values only ever grow, so calling this again with more
// rows keeps the earlier maxima.
void growColumnNeeds(QList<ColumnNeeds> &needs, const QList<QStringList> &rows,
                     const std::function<double(const QString &)> &width, double padding)
{
    // A cell that starts with white space splits into a leading empty word, whose width is just
    // `padding` and so never lowers a maximum.
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    for (const QStringList &cells : rows) {
        for (qsizetype column = 0; column < cells.size() && column < needs.size(); ++column) {
            ColumnNeeds &need = needs[column];
            for (const QString &line : cells[column].split(u'\n'))
                need.natural = std::max(need.natural, width(line) + padding);
            for (const QString &word : cells[column].split(whiteSpace))
                need.narrowest = std::max(need.narrowest, width(word) + padding);
        }
    }
}

// The common limit is found by halving.
QList<double> columnWidths(const QList<ColumnNeeds> &needs, double room)
{
    auto widthsAt = [&needs](double limit) {
        QList<double> widths;
        for (const ColumnNeeds &column : needs)
            widths << std::max(column.narrowest, std::min(column.natural, limit));
        return widths;
    };
    auto total = [](const QList<double> &widths) {
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    };
    double fits = 0;
    double tooWide = room;
    if (total(widthsAt(tooWide)) <= room)
        return widthsAt(tooWide);
    // Forty halvings narrow the gap to room/2^40. `fits` keeps the largest limit found whose total
    // fits; if none does, it stays 0 and the narrowest widths come back. Example: room 100,
    // columns {natural 80, narrowest 10} and {natural 60, narrowest 20}: limit 50 gives 50+50 =
    // 100, so the result converges on 50 each.
    for (int step = 0; step < 40; ++step) {
        const double limit = (fits + tooWide) / 2;
        (total(widthsAt(limit)) <= room ? fits : tooWide) = limit;
    }
    return widthsAt(fits);
}

} // namespace output
