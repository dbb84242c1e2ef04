// SPDX-License-Identifier: GPL-3.0-or-later
// findFileTarget on Windows, through Qt's view of the file system. Windows
// follows a symbolic link (which only an administrator can make) by itself,
// and has no FIFOs, device nodes or folders open to everyone with a sticky
// bit, so only the kind of file and its folder matter here.
#include "output/file_target.h"

#include "text/quoted_text.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace output {

QByteArray containingFolder(const QByteArray &path)
{
    return QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
}

FileTarget findFileTarget(const QByteArray &path)
{
    FileTarget target;
    target.path = path;
    const QFileInfo file(QFile::decodeName(path));
    if (file.isDir()) {
        target.kind = FileTarget::Kind::Folder;
    } else if (file.isFile()) {
        target.kind = FileTarget::Kind::RegularFile;
    } else if (file.exists()) {
        target.kind = FileTarget::Kind::SpecialFile;
    } else {
        const QFileInfo folder(file.absolutePath());
        if (!folder.exists())
            target.reason = u"la cartella %1 non esiste"_s.arg(text::quotedPath(folder.filePath()));
        else if (!folder.isDir())
            target.reason = u"%1 non è una cartella"_s.arg(text::quotedPath(folder.filePath()));
        else
            target.kind = FileTarget::Kind::NewFile;
    }
    return target;
}

} // namespace output
