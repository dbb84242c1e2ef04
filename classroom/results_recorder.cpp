// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_recorder.h"

#include "classroom/append_whole.h"
#include "classroom/results_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// How long a change of the queue may wait for another copy's change.
constexpr int queueLockWait = 1000; // ms
// How long a delivery waits for another copy's delivery to end.
constexpr int deliveryLockWait = 2000; // ms

// The queue file's bytes, read under its lock.
QByteArray readQueue(const QString &queuePath)
{
    QFile queue(queuePath);
    if (!queue.open(QIODevice::ReadOnly))
        return {};
    return queue.readAll();
}

bool appendToQueue(const QString &queuePath, const QByteArray &line)
{
    if (!QDir().mkpath(QFileInfo(queuePath).path()))
        return false;
    QLockFile lock(queuePath + u".lock"_s);
    if (!lock.tryLock(queueLockWait))
        return false;
    return appendWhole(queuePath, line);
}

// Takes the first `delivered` bytes off the queue; rows added meanwhile stay.
void dropDelivered(const QString &queuePath, qsizetype delivered)
{
    QLockFile lock(queuePath + u".lock"_s);
    if (!lock.tryLock(queueLockWait))
        return;
    const QByteArray rest = readQueue(queuePath).mid(delivered);
    if (rest.isEmpty()) {
        QFile::remove(queuePath);
        return;
    }
    QSaveFile queue(queuePath);
    if (queue.open(QIODevice::WriteOnly) && queue.write(rest) == rest.size())
        queue.commit();
}

void deliverQueue(const QString &queuePath, const QString &classFolderPath,
                  const QString &resultsFileName)
{
    QLockFile delivering(queuePath + u".delivering.lock"_s);
    if (!delivering.tryLock(deliveryLockWait))
        return;
    QByteArray waiting;
    {
        QLockFile lock(queuePath + u".lock"_s);
        if (!lock.tryLock(queueLockWait))
            return;
        waiting = readQueue(queuePath);
    }
    if (!waiting.isEmpty() && appendResultLines(classFolderPath, resultsFileName, waiting))
        dropDelivered(queuePath, waiting.size());
}

} // namespace

QString defaultQueuePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + u"/risultati-in-attesa.csv"_s;
}

// What the window's thread and the delivering thread share. The thread keeps
// it alive by itself, so it may outlive a recorder that stopped waiting.
struct ResultsRecorder::Shared {
    Shared(const QString &classFolderPath, const QString &resultsFileName, const QString &queuePath)
        : classFolderPath(classFolderPath),
          resultsFileName(resultsFileName),
          queuePath(queuePath)
    {
    }

    const QString classFolderPath;
    const QString resultsFileName;
    const QString queuePath;

    std::mutex mutex;
    std::condition_variable changed;
    QByteArray handedOver; // rows not yet in the queue, in order
    quint64 recorded = 0; // rows handed over, plus one for the delivery at start
    quint64 delivered = 0; // of those, how many a delivery has covered
    bool stopping = false;

    void deliverWhileAsked()
    {
        std::unique_lock guard(mutex);
        for (;;) {
            changed.wait(guard, [this] { return stopping || delivered < recorded; });
            if (delivered == recorded)
                return; // stopping, nothing left to do
            const quint64 covered = recorded;
            QByteArray rows = std::exchange(handedOver, {});
            guard.unlock();
            const bool kept = rows.isEmpty() || appendToQueue(queuePath, rows)
                || appendResultLines(classFolderPath, resultsFileName, rows);
            deliverQueue(queuePath, classFolderPath, resultsFileName);
            guard.lock();
            if (!kept) // neither the queue nor the class folder: try again with the next row
                handedOver.prepend(rows);
            delivered = covered;
            changed.notify_all();
        }
    }
};

ResultsRecorder::ResultsRecorder(const QString &classFolderPath, const QString &resultsFileName,
                                 const QString &queuePath)
    : shared(std::make_shared<Shared>(classFolderPath, resultsFileName, queuePath))
{
    // Rows left waiting by an earlier run go first.
    shared->recorded = 1;
    std::thread([shared = shared] { shared->deliverWhileAsked(); }).detach();
}

ResultsRecorder::~ResultsRecorder()
{
    waitForDelivery(exitWait);
    std::lock_guard guard(shared->mutex);
    shared->stopping = true;
    shared->changed.notify_all();
}

void ResultsRecorder::record(const ExerciseResult &result)
{
    const QByteArray line = resultsLine(result);
    std::lock_guard guard(shared->mutex);
    shared->handedOver += line;
    ++shared->recorded;
    shared->changed.notify_all();
}

bool ResultsRecorder::waitForDelivery(std::chrono::milliseconds limit)
{
    std::unique_lock guard(shared->mutex);
    const quint64 target = shared->recorded;
    return shared->changed.wait_for(guard, limit,
                                    [this, target] { return shared->delivered >= target; });
}

} // namespace classroom
