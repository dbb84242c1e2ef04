// SPDX-License-Identifier: GPL-3.0-or-later
// Whole writes to the results file and the queue: each either lands whole
// or leaves the file as it was, and a named pipe or a device in a file's
// place is refused at once instead of being waited on or written into.
//
// appendWhole      bytes added at the end of a file with one write that the
//                  system puts at the end whole, however many programs
//                  append at the same time; a write cut short (a full disk,
//                  a file-size limit) is cut back off the file
// createWhole      a new file that appears with all its bytes or not at all
// replaceWhole     a file's bytes replaced all at once, or left as they were
// readRegularFile  a file's bytes from an offset, when it is a regular file
#pragma once

#include <QByteArray>
#include <QString>

namespace classroom {

enum class AppendTo {
    // A file of this computer, made when missing. Written when the system
    // has the bytes: a program that ends or is killed loses nothing.
    Local,
    // A file that must be there already, on a share perhaps. Written only
    // once flushed and closed without error and grown by the bytes, as a
    // network file system may take bytes it never delivers.
    Shared,
};

// False when the file cannot be opened or the bytes were not all written;
// a write cut short is then taken back, unless another program has
// appended behind it.
bool appendWhole(const QString &path, const QByteArray &bytes, AppendTo to);

enum class Creation { Created, AlreadyThere, Failed };
// The bytes are written under a hidden name beside the file, which takes
// the file's name once they are all flushed: a folder that cannot be
// written is left with nothing. AlreadyThere when another program made
// the file first.
Creation createWhole(const QString &path, const QByteArray &bytes);

// False when the file was left as it was.
bool replaceWhole(const QString &path, const QByteArray &bytes);

// Empty when the file is missing, cannot be read or is not a regular file.
QByteArray readRegularFile(const QString &path, qint64 offset = 0);

} // namespace classroom
