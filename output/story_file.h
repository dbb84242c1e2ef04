// SPDX-License-Identifier: GPL-3.0-or-later
// The story text file: four versions of a finished story, one under the
// other, in Windows-1252 with CR LF line ends, saved at the path the user
// typed.
//
// storyFileContents  the bytes of the file (16 lines, 4 x L + 32 bytes).
// fileSystemPath     where a typed path really goes: "c:\storia1.txt" has no
//                    drive to go to on Debian, so it lands in the Documents
//                    folder, as a bare name such as "storia1.txt" does. On
//                    Windows it stays on drive C:, unless its folder takes no
//                    new files from the user.
// saveStoryFile      checks the path, then writes the bytes through
//                    replaceFileContents (file_replacement.h): the old file is
//                    replaced whole or, on failure, left as it was.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace output {

// Lines 1, 6, 11 and 16: text, its capitals, oneInThree and noVowels; four
// empty lines between them; CR LF after every line, the last one too.
// Characters outside Windows-1252 (none in the stories) become '?'.
QByteArray storyFileContents(const QString &text, const QString &oneInThree,
                             const QString &noVowels);

// "c:\classe\storia1.txt" -> "<Documents>/classe/storia1.txt" (on Windows:
// as typed, or "<Documents>/storia1.txt" when the user may not make files in
// "c:\classe"); "classe/storia1.txt" -> "<Documents>/classe/storia1.txt"; an
// absolute path is returned as typed.
QString fileSystemPath(const QString &typedPath);

// Replaces the file at typedPath (as mapped by fileSystemPath) with contents.
// Refused, with nothing written: control characters in the path, a folder, a
// FIFO or a device node (also behind a link), another user's link in a
// folder open to everyone. On success realPath, when given, receives the
// mapped path. On failure returns false and, in errorMessage, an Italian
// sentence for the user that names the path as typed and the reason.
bool saveStoryFile(const QString &typedPath, const QByteArray &contents, QString *errorMessage,
                   QString *realPath = nullptr);

// Writes all of bytes to device; false with an Italian reason when the device
// refuses some of them.
bool writeAllBytes(QIODevice &device, const QByteArray &bytes, QString *reason);

} // namespace output
