// SPDX-License-Identifier: GPL-3.0-or-later
// The queue "risultati-in-attesa.csv" in the program's own data folder: the
// rows that have not reached the class folder yet, in order, each one line
// exactly as in the results file. Two copies of the program on one computer
// share it; a short lock guards each change, held only for the local file.
//
// appendToQueue    adds lines at the end
// readQueue        the rows waiting, or nothing when another copy held the
//                  queue for all the wait
// dropFromQueue    takes delivered rows off the front
// queueHoldsNoRows nothing waits: no queue, an empty one, or something that
//                  is no file and so can hold no rows
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace classroom {

// False when the queue cannot be written now; nothing is added then.
bool appendToQueue(const QString &queuePath, const QByteArray &lines);

std::optional<QByteArray> readQueue(const QString &queuePath);

// Takes the first `delivered` bytes off; rows added meanwhile stay. False
// when the queue could not be changed: the rows are still in it.
bool dropFromQueue(const QString &queuePath, qsizetype delivered);

bool queueHoldsNoRows(const QString &queuePath);

} // namespace classroom
