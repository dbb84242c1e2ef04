// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/append_whole.h"

#include <QFile>

namespace classroom {

bool appendWhole(const QString &path, const QByteArray &bytes)
{
    // Unbuffered: the bytes go to the system in one write.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size();
}

} // namespace classroom
