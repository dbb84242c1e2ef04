// SPDX-License-Identifier: GPL-3.0-or-later
// A computer's results file, "risultati/<computer>.csv" in the class folder.
//
// appendResultLines  adds whole lines with one write each time, so that two
//                    copies of the program never interleave their rows. A
//                    new file appears with its header and first rows
//                    together, or not at all. A last line cut short by a
//                    crash is ended first, so the new rows stay whole and
//                    only that one line is spoilt; a write of ours cut
//                    short is taken back, so the lines may go again whole.
//                    A file a teacher saved back in another form is left
//                    as it is, and the lines go to "<computer> (2).csv".
#pragma once

#include <QByteArray>
#include <QString>

namespace classroom {

// True only when the lines are in the file, flushed and closed without
// error. False when the class folder cannot be written now: it is not
// there (a share offline: the class list has gone with it), "risultati"
// cannot be made, the file is no regular file (a named pipe, a device), or
// the lines could not be written whole; the file is then as it was, or
// ends with a cut line when another program appended behind ours.
bool appendResultLines(const QString &classFolderPath, const QString &fileName,
                       const QByteArray &lines);

} // namespace classroom
