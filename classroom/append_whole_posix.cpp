// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/native_file.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace classroom {

namespace {

int openFlags(NativeFile::Access access)
{
    switch (access) {
    case NativeFile::Access::Append:
        return O_WRONLY | O_APPEND;
    case NativeFile::Access::AppendOrCreate:
        return O_WRONLY | O_APPEND | O_CREAT;
    case NativeFile::Access::CreateNew:
        break;
    }
    return O_WRONLY | O_CREAT | O_EXCL;
}

// By default a write past the file-size limit ends the program with
// SIGXFSZ; ignored, the write fails with EFBIG as any other failed write.
// A handler the program set stays.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current = {};
        if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
    });
}

} // namespace

NativeFile::NativeFile(const QString &path, Access access)
{
    ignoreFileSizeSignal();
    // O_NONBLOCK: a named pipe opens at once instead of waiting for its
    // other end, and is refused below; a regular file ignores the flag.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          openFlags(access) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat status = {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return;
    }
    handle = fd;
}

NativeFile::~NativeFile()
{
    close();
}

qint64 NativeFile::size() const
{
    struct stat status = {};
    return isOpen() && fstat(int(handle), &status) == 0 ? qint64(status.st_size) : -1;
}

qint64 NativeFile::write(const QByteArray &bytes)
{
    // One write only: a second one could land behind another program's row.
    ssize_t written = -1;
    do
        written = ::write(int(handle), bytes.constData(), size_t(bytes.size()));
    while (written < 0 && errno == EINTR);
    return written < 0 ? 0 : qint64(written);
}

bool NativeFile::truncate(qint64 length)
{
    return ftruncate(int(handle), off_t(length)) == 0;
}

bool NativeFile::flush()
{
    // EINVAL: a file system that has nothing to flush.
    return fsync(int(handle)) == 0 || errno == EINVAL;
}

bool NativeFile::close()
{
    if (!isOpen())
        return false;
    const int fd = int(std::exchange(handle, closed));
    // Linux closes the file even when close() reports EINTR.
    return ::close(fd) == 0;
}

Move moveIfAbsent(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return Move::Moved;
    if (errno == EEXIST)
        return Move::NameTaken;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return Move::Failed;
    // A file system that cannot refuse to replace, as some shares: a look
    // first. Two copies of the program on one computer deliver in turn, so
    // only two computers of the same name could both get past it.
    struct stat status = {};
    if (lstat(target.constData(), &status) == 0)
        return Move::NameTaken;
    return ::rename(source.constData(), target.constData()) == 0 ? Move::Moved : Move::Failed;
}

} // namespace classroom
