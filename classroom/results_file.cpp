// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_file.h"

#include "classroom/append_whole.h"
#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace classroom {

namespace {

// How long another copy's row may take to appear whole.
constexpr int rowWriteWait = 50; // ms

bool lastByteIsLineEnd(const QString &path)
{
    // Rows another copy appends meanwhile come after that byte.
    const qint64 size = QFileInfo(path).size();
    return size > 0 && readRegularFile(path, size - 1).startsWith('\n');
}

// The file ends with a whole line. Another copy may be writing its row just
// now (a reader can see part of a write): only a line still cut after a
// moment was cut by a crash.
bool endsWholeLine(const QString &path)
{
    if (lastByteIsLineEnd(path))
        return true;
    QThread::msleep(rowWriteWait);
    return lastByteIsLineEnd(path);
}

// What goes before the lines: the header in a file left empty, a line end
// after a line cut short.
QByteArray lead(const QString &path)
{
    if (QFileInfo(path).size() == 0)
        return resultsHeader();
    return endsWholeLine(path) ? QByteArray() : QByteArrayLiteral("\r\n");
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
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return false;
    if (!file.isSymLink() && !file.exists()) {
        switch (createWhole(path, resultsHeader() + lines)) {
        case Creation::Created:
            return true;
        case Creation::Failed:
            return false;
        case Creation::AlreadyThere: // another copy made it just now
            break;
        }
    }
    return appendWhole(path, lead(path) + lines, AppendTo::Shared);
}

} // namespace classroom
