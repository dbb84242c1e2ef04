// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_file.h"

#include "classroom/append_whole.h"
#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"
#include "classroom/open_regular_file.h"
#include "classroom/results_columns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// How long another copy's row may take to appear whole.
constexpr int rowWriteWait = 50; // ms

const QByteArray byteOrderMark = "\xEF\xBB\xBF";
// Longer first lines are no header of ours.
constexpr qint64 longestHeader = 4096;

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

// Rows go under a header of the program's own form: this version's, or an
// earlier version's that this one's columns continue. A file whose header
// cannot be read here is left to the write to fail on.
bool takesOurRows(const QString &path)
{
    QFile file;
    if (openRegularFile(file, path) != RegularFileOpening::Opened || file.size() == 0)
        return true;
    QByteArray first = file.readLine(longestHeader);
    if (!first.startsWith(byteOrderMark))
        return false;
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    const auto header
        = ResultsHeader::of(QString::fromUtf8(first.sliced(byteOrderMark.size())).split(u';'));
    return header && header->leadsWritten();
}

// The file a teacher saved back in another form (columns moved or added,
// another separator or encoding) is left as it is: the rows go to a file of
// their own beside it, "<name> (2).csv", and so on.
std::optional<QString> fileForRows(const QString &folder, const QString &fileName)
{
    const QString name = fileName.chopped(QFileInfo(fileName).suffix().size() + 1);
    for (int number = 1; number <= 99; ++number) {
        const QString path
            = folder + u'/' + (number == 1 ? fileName : name + u" (%1).csv"_s.arg(number));
        if (takesOurRows(path))
            return path;
    }
    return std::nullopt;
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
    const std::optional<QString> found = fileForRows(folder, fileName);
    if (!found)
        return false;
    const QString &path = *found;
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
