// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/edit_distance.h"

#include <QVarLengthArray>

#include <algorithm>

namespace exercise {

int editDistance(QStringView from, QStringView to)
{
    // One row of the table at a time: the distances from each beginning of
    // `from` to the beginning of `to` seen so far. A word's row fits on the
    // stack: this runs for every pair of words of a dictation.
    QVarLengthArray<int, 32> row(from.size() + 1);
    for (qsizetype i = 0; i < row.size(); ++i)
        row[i] = int(i);
    for (qsizetype j = 1; j <= to.size(); ++j) {
        int diagonal = row[0];
        row[0] = int(j);
        for (qsizetype i = 1; i <= from.size(); ++i) {
            const int replaced = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({replaced, row[i - 1] + 1, row[i] + 1});
        }
    }
    return row.back();
}

} // namespace exercise
