// SPDX-License-Identifier: GPL-3.0-or-later
// NativeFile: a regular file opened straight through the system to write,
// for what QFile does not do: open a named pipe or a device without waiting
// on it and refuse it, append only at the end of the file, cut the file
// back, flush it to the disk or the server, and tell when closing it failed.
// Reading goes through openRegularFile (open_regular_file.h).
// Its two halves are append_whole_posix.cpp and append_whole_windows.cpp.
//
// moveIfAbsent  gives a file a name no other file has yet
#pragma once

#include <QByteArray>
#include <QString>

namespace classroom {

class NativeFile {
public:
    enum class Access {
        Append, // writes go to the end of an existing file
        AppendOrCreate, // the same, and the file is made when missing
        CreateNew, // a new file, refused when the name is taken
    };

    NativeFile(const QString &path, Access access);
    ~NativeFile(); // closes what close() did not
    NativeFile(const NativeFile &) = delete;
    NativeFile &operator=(const NativeFile &) = delete;

    // Open, and a regular file.
    bool isOpen() const { return handle != closed; }
    // -1 when unknown.
    qint64 size() const;
    // One write. The bytes written, fewer than given when the write was cut
    // short (a full disk, a file-size limit), 0 when none.
    qint64 write(const QByteArray &bytes);
    bool truncate(qint64 length);
    // To the disk, or to the server of a share.
    bool flush();
    // False when the file was not open or the system reported an error,
    // as a network file system does for writes it could not deliver.
    bool close();

private:
    static constexpr qintptr closed = -1;
    qintptr handle = closed;
};

enum class Move { Moved, NameTaken, Failed };
Move moveIfAbsent(const QString &from, const QString &to);

} // namespace classroom
