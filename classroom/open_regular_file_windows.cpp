// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/open_regular_file.h"

#include <QFile>
#include <QFileInfo>

namespace classroom {

// Windows keeps no named pipes or devices among a folder's files; a folder
// under the file's name is what may stand there instead.
RegularFileOpening openRegularFile(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return RegularFileOpening::Missing;
    if (!info.isFile())
        return RegularFileOpening::NotRegular;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? RegularFileOpening::Opened : RegularFileOpening::Failed;
}

} // namespace classroom
