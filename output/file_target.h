// SPDX-License-Identifier: GPL-3.0-or-later
// What a path names on the file system before the story file is written to
// it: the last part's symbolic links are followed to the file they lead to,
// so that the file is written, not the link replaced.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace output {

struct FileTarget {
    enum class Kind {
        NewFile, // nothing there yet, the folder exists
        RegularFile, // `status` describes it
        Folder,
        SpecialFile, // a FIFO, a device node, a socket
        ForeignLink, // another user's link in a folder open to everyone
        Unreachable, // the folder cannot be reached: see `reason`
    };
    Kind kind = Kind::Unreachable;
    QByteArray path; // where the links lead, in the file system's encoding
    struct stat status { };
    QString reason; // Italian, for Unreachable
};

// `path` is absolute. In a sticky folder that others may write to (such as
// /tmp) a link is followed only when it belongs to the user or to the
// folder's owner, the rule the kernel's protected_symlinks applies.
FileTarget findFileTarget(const QByteArray &path);

// "/a/b/c" -> "/a/b"; "/c" -> "/".
QByteArray containingFolder(const QByteArray &path);

} // namespace output
