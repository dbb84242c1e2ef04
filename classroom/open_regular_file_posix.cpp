// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/open_regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace classroom {

RegularFileOpening openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? RegularFileOpening::Missing
                                                   : RegularFileOpening::Failed;
    if (!S_ISREG(status.st_mode))
        return RegularFileOpening::NotRegular;
    // Replaced by a pipe since the look: O_NONBLOCK keeps the open from
    // waiting, and the open file is looked at again.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? RegularFileOpening::Missing : RegularFileOpening::Failed;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return RegularFileOpening::NotRegular;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return RegularFileOpening::Failed;
    }
    return RegularFileOpening::Opened;
}

} // namespace classroom
