// SPDX-License-Identifier: GPL-3.0-or-later
// The class as the program finds it at start, read off the window's thread:
// a class folder on a share that hangs holds up only the reading thread,
// never the window, which goes on with the class list kept from the last
// read (class_list_cache.h) until the folder answers.
//
// ClassAtStart         the names to choose from, whether a class folder
//                      that should be there cannot be reached, and the
//                      teacher's code
// readClassAtStart     the whole read, on the calling thread: the fresh list
//                      and code (kept as the copies for next time), or the
//                      kept copies when the folder is missing
// ClassFolderReading   runs readClassAtStart on a thread of its own; waitFor
//                      gives its result within a deadline, or the kept copy
//                      past it, and `arrived` brings a later result
#pragma once

#include "classroom/teacher_code.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace classroom {

struct ClassAtStart {
    QStringList pupils;
    // A class is expected in the folder (a copy of its list is kept, or the
    // folder was chosen in the settings), and the folder is missing, empty,
    // or has not answered: results wait on this computer.
    bool folderUnreachable = false;
    // What opens the teacher's window, from the kept copy while the folder
    // cannot be reached.
    TeacherCode teacherCode;

    friend bool operator==(const ClassAtStart &, const ClassAtStart &) = default;
};

// `chosenFolder`: the folder comes from the setting, not the default.
ClassAtStart readClassAtStart(const QString &classFolderPath, const QString &cachePath,
                              bool chosenFolder);

// What is known while the folder has not answered: the kept copy.
ClassAtStart classAtStartUnanswered(const QString &cachePath, bool chosenFolder);

class ClassFolderReading : public QObject {
    Q_OBJECT

public:
    // Starts reading the class folder of the settings.
    explicit ClassFolderReading(QObject *parent = nullptr);
    ClassFolderReading(const QString &classFolderPath, const QString &cachePath, bool chosenFolder,
                       QObject *parent = nullptr);
    // Does not wait: a read hung on the share is left to end by itself,
    // unheard.
    ~ClassFolderReading() override;

    // The read's result if it ends within `limit`; otherwise the kept copy,
    // and `arrived` is emitted when the read ends.
    ClassAtStart waitFor(std::chrono::milliseconds limit);

signals:
    // A result that came after waitFor had given up on it.
    void arrived(const classroom::ClassAtStart &classAtStart);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
    QString cachePath;
    bool chosenFolder;
};

} // namespace classroom

Q_DECLARE_METATYPE(classroom::ClassAtStart)
