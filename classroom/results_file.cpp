// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_file.h"

#include "classroom/append_whole.h"
#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// How long a new file's header may keep another copy of the program waiting.
constexpr int headerLockWait = 1500; // ms
// How long another copy's row may take to appear whole.
constexpr int rowWriteWait = 50; // ms

bool lastByteIsLineEnd(const QString &path)
{
    QFile file(path);
    char last = 0;
    return file.open(QIODevice::ReadOnly) && file.seek(file.size() - 1) && file.getChar(&last)
        && last == '\n';
}

// The file ends with a whole line. Another copy may be writing its row just
// now (a reader can see part of a write): only a line still cut after a
// moment was cut by a crash or a full disk.
bool endsWholeLine(const QString &path)
{
    if (lastByteIsLineEnd(path))
        return true;
    QThread::msleep(rowWriteWait);
    return lastByteIsLineEnd(path);
}

} // namespace

bool appendResultLines(const QString &classFolderPath, const QString &fileName,
                       const QByteArray &lines)
{
    // A share that is not mounted leaves an empty folder behind: the class
    // list tells that the class is really there.
    if (!QFileInfo(classListPath(classFolderPath)).isFile())
        return false;
    const QString folder = resultsFolder(classFolderPath);
    if (!QDir().mkpath(folder))
        return false;
    const QString path = folder + u'/' + fileName;

    if (QFileInfo(path).size() > 0) {
        return appendWhole(
            path, (endsWholeLine(path) ? QByteArray() : QByteArrayLiteral("\r\n")) + lines);
    }

    // A new file: whoever holds the lock writes the header with its rows;
    // a copy that waited finds the header there.
    QLockFile headerLock(path + u".lock"_s);
    if (!headerLock.tryLock(headerLockWait))
        return false;
    return appendWhole(path,
                       (QFileInfo(path).size() == 0 ? resultsHeader() : QByteArray()) + lines);
}

} // namespace classroom
