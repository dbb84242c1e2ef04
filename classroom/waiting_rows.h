// SPDX-License-Identifier: GPL-3.0-or-later
// The rows that wait on this computer: the lines of the local queue that
// the recorder has not yet brought to the class folder (one row a line, in
// the results file's format), and when the oldest of them was written, for
// the teacher to see that results are held here.
#pragma once

#include <QDateTime>
#include <QString>

namespace classroom {

struct WaitingRows {
    qsizetype count = 0;
    QDateTime oldest; // none when no waiting row can be read
};

// Nothing waits where the queue is missing or is no regular file (never
// opened then, as a pipe would hold the reader).
WaitingRows waitingRows(const QString &queuePath);

} // namespace classroom
