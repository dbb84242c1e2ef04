// SPDX-License-Identifier: GPL-3.0-or-later
// The class list: "alunni.txt" in the class folder, one child's name a line,
// written by the teacher in any text editor (UTF-8 or UTF-16 with a mark,
// UTF-8 without one, or Windows-1252, as the stories).
//
// readClassList  the names in file order, each once, at most longestClass;
//                what was left out, as short Italian lines for the teacher.
//                No file, or no names: an empty list, and the program
//                behaves as if no class were set up. Only a regular file
//                is read: a named pipe or a device is refused unopened.
#pragma once

#include <QString>
#include <QStringList>

namespace classroom {

inline constexpr int longestClass = 60;
// A name longer than this does not fit its button.
inline constexpr int longestName = 40;

struct ClassList {
    QStringList names;
    QStringList notices; // Italian, one line each
    // The file is there but is no list that can be read; its names, if it
    // had any before, are not known now.
    bool unreadable = false;
};

ClassList readClassList(const QString &classListPath);

} // namespace classroom
