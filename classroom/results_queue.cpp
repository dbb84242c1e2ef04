// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_queue.h"

#include "classroom/append_whole.h"
#include "classroom/file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace classroom {

namespace {

// How long a change of the queue may wait for another copy's change.
constexpr auto queueLockWait = 1000ms;

QString lockPath(const QString &queuePath)
{
    return queuePath + u".lock"_s;
}

} // namespace

bool appendToQueue(const QString &queuePath, const QByteArray &lines)
{
    if (!QDir().mkpath(QFileInfo(queuePath).path()))
        return false;
    FileLock lock(lockPath(queuePath));
    return lock.tryLock(queueLockWait) == FileLock::Outcome::Locked
        && appendWhole(queuePath, lines, AppendTo::Local);
}

std::optional<QByteArray> readQueue(const QString &queuePath)
{
    FileLock lock(lockPath(queuePath));
    switch (lock.tryLock(queueLockWait)) {
    case FileLock::Outcome::Busy:
        return std::nullopt;
    case FileLock::Outcome::Impossible:
        return QByteArray(); // a folder where no lock can be made holds no queue
    case FileLock::Outcome::Locked:
        break;
    }
    return readRegularFile(queuePath);
}

bool dropFromQueue(const QString &queuePath, qsizetype delivered)
{
    FileLock lock(lockPath(queuePath));
    if (lock.tryLock(queueLockWait) != FileLock::Outcome::Locked)
        return false;
    const QByteArray waiting = readRegularFile(queuePath);
    if (waiting.size() < delivered)
        return false; // not read whole: nothing is taken off
    const QByteArray rest = waiting.mid(delivered);
    if (rest.isEmpty())
        return QFile::remove(queuePath);
    return replaceWhole(queuePath, rest);
}

bool queueHoldsNoRows(const QString &queuePath)
{
    const QFileInfo queue(queuePath);
    return !queue.exists() || !queue.isFile() || queue.size() == 0;
}

} // namespace classroom
