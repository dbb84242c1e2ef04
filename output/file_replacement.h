// SPDX-License-Identifier: GPL-3.0-or-later
// Writing new contents into the file a path names, so that a failure never
// leaves it damaged where that can be avoided.
//
// The bytes go to a new file in the same folder, which then takes the place
// of the old one in a single rename: a failed write leaves the old file whole.
// The new file gets the old one's mode and, where the program may set it,
// its owner. Where no new file can be made in the folder but the file itself
// is writable, the file is written in place, as emptying and writing it
// would. A file with other hard links is replaced under the typed name only:
// the other names keep the old contents (writing through them could reach a
// file that was never meant, and a failure would damage it for every name).
#pragma once

#include "output/file_target.h"
#include "text/quoted_text.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace output {

// `target` is a NewFile or a RegularFile found by findFileTarget. Returns an
// empty text on success, otherwise the reason in Italian.
QString replaceFileContents(const FileTarget &target, const QByteArray &contents);

// The reason given when no file can be made in `folder`.
inline QString folderNotWritable(const QByteArray &folder)
{
    using namespace Qt::StringLiterals;
    return u"nella cartella %1 non si possono scrivere file"_s.arg(
        text::quotedPath(QFile::decodeName(folder)));
}

} // namespace output
