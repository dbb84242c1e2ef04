// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/waiting_rows.h"

#include "classroom/line_reader.h"
#include "classroom/results_line.h"
#include "classroom/results_reader.h"

#include <QFile>
#include <QFileInfo>

#include <variant>

namespace classroom {

WaitingRows waitingRows(const QString &queuePath)
{
    WaitingRows waiting;
    QFile queue(queuePath);
    if (!QFileInfo(queuePath).isFile() || !queue.open(QIODevice::ReadOnly))
        return waiting;
    LineReader lines(queue, longestResultsLine);
    RowReader rowReader;
    while (lines.next()) {
        if (lines.line().trimmed().isEmpty() && !lines.tooLong())
            continue;
        const auto fields = parseResultsLine(decodeLine(lines.line()));
        if (fields && isHeader(*fields))
            continue;
        ++waiting.count;
        if (!fields)
            continue;
        const auto row = rowReader.read(*fields);
        if (const auto *result = std::get_if<ExerciseResult>(&row);
            result && (!waiting.oldest.isValid() || result->ended < waiting.oldest))
            waiting.oldest = result->ended;
    }
    return waiting;
}

} // namespace classroom
