// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/file_contents.h"

#include <QFile>

namespace testsupport {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly empties an existing file; a write that stores fewer bytes than given counts as a
    // failure, just as a failed open does.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
