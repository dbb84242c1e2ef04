// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/file_target.h"

#include "text/quoted_text.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace output {
namespace {

// Linux's own limit on links followed in one path.
constexpr int maximumLinks = 40;

QString quoted(const QByteArray &path)
{
    return text::quotedPath(QFile::decodeName(path));
}

// The kind defaults to Unreachable, so only the reason needs setting.
FileTarget unreachable(const QString &reason)
{
    FileTarget target;
    target.reason = reason;
    return target;
}

// Why the path cannot be looked at; `error` is the errno of lstat.
FileTarget lookupFailure(const QByteArray &path, int error)
{
    // For EACCES the folder holding `path` is named, since searching it was refused.
    switch (error) {
    case ENOTDIR:
        return unreachable(u"una parte del percorso non è una cartella"_s);
    case EACCES:
        return unreachable(
            u"non hai il permesso di aprire la cartella %1"_s.arg(quoted(containingFolder(path))));
    case ELOOP:
        return unreachable(u"il percorso gira in tondo tra collegamenti"_s);
    case ENAMETOOLONG:
        return unreachable(u"il percorso è troppo lungo"_s);
    default:
        return unreachable(
            u"errore del sistema: %1"_s.arg(QString::fromLocal8Bit(strerror(error))));
    }
}

// A folder that is sticky and writable by others, such as /tmp.
bool isSharedStickyFolder(const struct stat &folder)
{
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

} // namespace

// "/c" gives slash 0 and a path with no slash gives -1; both yield "/". "/a/b/" gives "/a/b".
QByteArray containingFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

FileTarget findFileTarget(const QByteArray &start)
{
    QByteArray path = start;
    // Up to 41 lstat calls, so at most 40 links are followed; beyond that the loop ends with ELOOP
    // against the starting path.
    for (int links = 0; links <= maximumLinks; ++links) {
        FileTarget target;
        target.path = path;
        if (lstat(path.constData(), &target.status) != 0) {
            const int error = errno;
            // Only ENOENT means just the last part is missing. The folder is then checked with
            // stat, which follows links.
            if (error != ENOENT)
                return lookupFailure(path, error);
            struct stat folder { };
            if (stat(containingFolder(path).constData(), &folder) != 0) {
                return errno == ENOENT ? unreachable(
                           u"la cartella %1 non esiste"_s.arg(quoted(containingFolder(path))))
                                       : lookupFailure(containingFolder(path), errno);
            }
            if (!S_ISDIR(folder.st_mode)) {
                return unreachable(u"%1 non è una cartella"_s.arg(quoted(containingFolder(path))));
            }
            target.kind = FileTarget::Kind::NewFile;
            return target;
        }
        // If stat of the folder fails, the foreign-link check is skipped and the link is followed.
        if (S_ISLNK(target.status.st_mode)) {
            struct stat folder { };
            if (stat(containingFolder(path).constData(), &folder) == 0
                && isSharedStickyFolder(folder) && target.status.st_uid != geteuid()
                && target.status.st_uid != folder.st_uid) {
                target.kind = FileTarget::Kind::ForeignLink;
                return target;
            }
            // readlink adds no terminating null, so the buffer is cut to the returned size. A
            // relative destination is taken from the link's folder: the link "/a/l" pointing to
            // "x/y" becomes "/a/x/y".
            QByteArray destination(PATH_MAX, '\0');
            const ssize_t size = readlink(path.constData(), destination.data(), destination.size());
            if (size < 0)
                return lookupFailure(path, errno);
            destination.truncate(size);
            path = destination.startsWith('/') ? destination
                                               : containingFolder(path) + '/' + destination;
            continue;
        }
        // Only a file that is not a link reaches here, so `status` describes the final file
        // itself.
        if (S_ISREG(target.status.st_mode))
            target.kind = FileTarget::Kind::RegularFile;
        else if (S_ISDIR(target.status.st_mode))
            target.kind = FileTarget::Kind::Folder;
        else
            target.kind = FileTarget::Kind::SpecialFile;
        return target;
    }
    return lookupFailure(start, ELOOP);
}

} // namespace output
