// SPDX-License-Identifier: GPL-3.0-or-later
// A computer's results file, "risultati/<computer>.csv" in the class folder.
//
// appendResultLines  adds whole lines with one write each time, so that two
//                    copies of the program never interleave their rows; the
//                    first write of a new file begins with the header. A
//                    last line cut short by a crash is ended first, so the
//                    new rows stay whole and only that one line is spoilt.
#pragma once

#include <QByteArray>
#include <QString>

namespace classroom {

// False when the class folder cannot be written now: it is not there (a
// share offline: the class list has gone with it), "risultati" cannot be
// made, or the file cannot be opened or written whole.
bool appendResultLines(const QString &classFolderPath, const QString &fileName,
                       const QByteArray &lines);

} // namespace classroom
