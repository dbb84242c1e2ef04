// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file of the class folder for reading, only when it is a regular
// file: a named pipe, a device or a folder under the expected name is refused
// without being opened in a way that could wait (opening a named pipe for
// reading waits for a writer, for ever).
#pragma once

#include <QString>

class QFile;

namespace classroom {

enum class RegularFileOpening {
    Opened,
    Missing,
    NotRegular, // a named pipe, a device, a folder...
    Failed, // there, but it cannot be opened
};

// Opens `file` read-only on `path` when the result is Opened.
RegularFileOpening openRegularFile(QFile &file, const QString &path);

} // namespace classroom
