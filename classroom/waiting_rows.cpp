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
    ResultsHeader header = ResultsHeader::written(); // until a header line says otherwise
    while (lines.next()) {
        // A blank line is skipped, but a line the reader flags as too long still counts, even when
        // blank.
        if (lines.line().trimmed().isEmpty() && !lines.tooLong())
            continue;
        if (const auto fields = parseResultsLine(decodeLine(lines.line()))) {
            const auto row = rowReader.read(*fields, header);
            const auto *result = std::get_if<ExerciseResult>(&row);
            // The first result sets oldest, which starts invalid; after that only an earlier ended
            // time replaces it.
            if (result && (!waiting.oldest.isValid() || result->ended < waiting.oldest)) {
                waiting.oldest = result->ended;
            } else if (!result) {
                // A row that is no result but reads as a header switches the columns for later
                // lines and is not counted.
                if (auto columns = ResultsHeader::of(*fields)) {
                    header = *std::move(columns);
                    continue;
                }
            }
        }
        // Every other line counts, including lines that fail to parse, so count can exceed the
        // rows that set oldest.
        ++waiting.count;
    }
    return waiting;
}

} // namespace classroom
