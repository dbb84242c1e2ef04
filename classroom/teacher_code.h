// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's code: what opens the class's results on every computer of
// the class. It lives in the class folder, in "codice-insegnante.txt", only
// as a salted key derived from it (PBKDF2 with HMAC-SHA-256), never as the
// code itself: a child who opens the file learns nothing from it.
//
// The file holds one line: "pbkdf2-sha256 <rounds> <salt> <key>", the salt
// and the key in Base64. A teacher who forgets the code deletes the file.
#pragma once

#include <QByteArray>
#include <QString>

namespace classroom {

QString teacherCodePath(const QString &classFolderPath);

struct TeacherCode {
    enum class State {
        None, // no code: the results open for anyone, as before
        Set,
        // The file is there but is not a code this program wrote: the
        // results stay closed, and the teacher is told to delete the file.
        Unreadable,
    };
    State state = State::None;
    int rounds = 0;
    QByteArray salt;
    QByteArray key;

    friend bool operator==(const TeacherCode &, const TeacherCode &) = default;
};

// Reads the class folder's file; a missing file is State::None.
TeacherCode readTeacherCode(const QString &classFolderPath);

// The same from a copy of the file, kept for the days the class folder
// cannot be reached (beside the class list's copy, class_list_cache.h).
TeacherCode readTeacherCodeFile(const QString &path);
// Reads the class folder's file once, and replaces the copy at copyPath
// with it, or removes the copy when the folder has none.
TeacherCode readAndKeepTeacherCode(const QString &classFolderPath, const QString &copyPath);

// True only for a code that is set and that `code` is.
bool teacherCodeMatches(const TeacherCode &stored, const QString &code);

// Takes the code away: the results open for anyone again. True when no
// code is left.
bool removeTeacherCode(const QString &classFolderPath);

// Writes a new salt and the key of `code`, replacing any code before;
// false when the class folder cannot be written.
bool writeTeacherCode(const QString &classFolderPath, const QString &code);

// PBKDF2 (RFC 8018) with HMAC-SHA-256.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int rounds, int length);

} // namespace classroom
