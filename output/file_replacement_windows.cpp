// SPDX-License-Identifier: GPL-3.0-or-later
// replaceFileContents on Windows: QSaveFile writes a new file beside the old
// one and puts it in its place in one step (ReplaceFile), so a failed write
// leaves the old file whole; where no new file can be made in the folder,
// it writes the file in place.
#include "output/file_replacement.h"

#include "output/story_file.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace output {

QString replaceFileContents(const FileTarget &target, const QByteArray &contents)
{
    const QString path = QFile::decodeName(target.path);
    const bool exists = target.kind == FileTarget::Kind::RegularFile;
    if (exists && !QFileInfo(path).isWritable())
        return u"il file è protetto contro la scrittura"_s;

    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return exists ? u"il file è protetto contro la scrittura"_s
                      : folderNotWritable(containingFolder(target.path));
    }
    QString reason;
    if (!writeAllBytes(file, contents, &reason)) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.error() == QFileDevice::ResourceError
            ? u"il disco è pieno"_s
            : u"errore del sistema: %1"_s.arg(file.errorString());
    }
    return {};
}

} // namespace output
