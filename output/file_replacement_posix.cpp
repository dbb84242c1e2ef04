// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/file_replacement.h"

#include "output/file_size_signal.h"
#include "output/story_file.h"
#include "text/quoted_text.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace output {
namespace {

// Turns an errno into the Italian reason shown to the user; any other error falls back to the
// system's own text, decoded from the locale's encoding.
QString reasonFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return u"il disco è pieno"_s;
    case EROFS:
        return u"il disco si può solo leggere"_s;
    case EFBIG:
        return u"il file supera la grandezza consentita"_s;
    case EIO:
        return u"il disco non ha risposto (errore di lettura o scrittura)"_s;
    default:
        return u"errore del sistema: %1"_s.arg(QString::fromLocal8Bit(strerror(error)));
    }
}

// EROFS counts here too, so a read-only disk opened in place gets the write-protection message.
bool isPermissionError(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Writes all of contents to the open descriptor and makes sure it reached
// the disk; the reason on failure.
QString writeAndSync(int descriptor, const QByteArray &contents)
{
    // QFile only borrows the descriptor (DontCloseHandle), so the caller still closes it.
    // Unbuffered sends each write straight to the descriptor, so fsync covers all of it.
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        return reasonFor(EBADF);
    QString reason;
    if (!writeAllBytes(file, contents, &reason))
        return reason;
    if (fsync(descriptor) != 0)
        return reasonFor(errno);
    return {};
}

// A new file with a name of its own in `folder`; -1 and errno on failure.
int createSiblingFile(const QByteArray &folder, QByteArray *name)
{
    // O_EXCL makes sure the name is new and O_NOFOLLOW refuses a link already under it. Only a
    // clash (EEXIST) retries with another random base-36 name; after 100 clashes EEXIST is
    // reported.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder + "/.lettrive-"
            + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int descriptor
            = open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

QString writeInPlace(const FileTarget &target, const QByteArray &contents)
{
    // O_NONBLOCK: should the file have been swapped for a FIFO meanwhile, the
    // open does not wait for a reader; the check below then refuses it.
    const int descriptor
        = open(target.path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return isPermissionError(errno) ? u"il file è protetto contro la scrittura"_s
                                        : reasonFor(errno);
    }
    struct stat status { };
    QString reason;
    // The inode and device must match those findFileTarget saw, so a file swapped in since then is
    // not emptied.
    if (fstat(descriptor, &status) != 0 || status.st_ino != target.status.st_ino
        || status.st_dev != target.status.st_dev)
        reason = u"il file è cambiato mentre lo salvavo"_s;
    else if (ftruncate(descriptor, 0) != 0)
        reason = reasonFor(errno);
    else
        reason = writeAndSync(descriptor, contents);
    // A failing close is reported only when nothing failed before it, so the first cause wins.
    if (close(descriptor) != 0 && reason.isEmpty())
        reason = reasonFor(errno);
    return reason;
}

} // namespace

QString replaceFileContents(const FileTarget &target, const QByteArray &contents)
{
    // Ignored for the whole call, so a write past the size limit fails with EFBIG instead of
    // ending the program.
    const FileSizeSignalIgnored fileSizeSignalIgnored;
    const bool exists = target.kind == FileTarget::Kind::RegularFile;
    // AT_EACCESS checks with the effective IDs, refusing before any sibling file is made.
    if (exists && faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0) {
        return errno == EROFS ? reasonFor(EROFS) : u"il file è protetto contro la scrittura"_s;
    }

    QByteArray temporary;
    const int descriptor = createSiblingFile(containingFolder(target.path), &temporary);
    if (descriptor < 0) {
        const int error = errno;
        // The folder refuses new files but the file itself may be writable, so it is written in
        // place.
        if (exists && (error == EACCES || error == EPERM))
            return writeInPlace(target, contents);
        if (error == ENOSPC || error == EDQUOT || error == EROFS || error == EIO)
            return reasonFor(error);
        return folderNotWritable(containingFolder(target.path));
    }
    if (exists) {
        // The owner first: changing it clears the set-user-ID bits.
        [[maybe_unused]] const int owned
            = fchown(descriptor, target.status.st_uid, target.status.st_gid);
        // 07777 keeps the permission, set-ID and sticky bits and drops the file-type bits. If
        // fchown fails, the new file keeps the program's own owner.
        fchmod(descriptor, target.status.st_mode & 07777);
    }
    QString reason = writeAndSync(descriptor, contents);
    if (close(descriptor) != 0 && reason.isEmpty())
        reason = reasonFor(errno);
    // The rename comes only after the data is synced and closed, so the path names either the old
    // file or the whole new one.
    if (reason.isEmpty() && rename(temporary.constData(), target.path.constData()) != 0)
        reason = reasonFor(errno);
    // On any failure the temporary file is removed; after a successful rename its name no longer
    // exists.
    if (!reason.isEmpty())
        unlink(temporary.constData());
    return reason;
}

} // namespace output
