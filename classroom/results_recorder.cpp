// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/results_recorder.h"

#include "classroom/file_lock.h"
#include "classroom/results_file.h"
#include "classroom/results_queue.h"

#include <QStandardPaths>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace classroom {

namespace {

// How long a delivery waits for another copy's delivery to end.
constexpr auto deliveryLockWait = 2000ms;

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
    QByteArray unqueued; // rows the queue could not take yet, in order
    bool unqueuedUnderWay = false; // the thread is writing them to the class folder
    quint64 recorded = 0; // rows recorded, plus one for the delivery at start
    quint64 delivered = 0; // of those, how many a delivery has covered
    bool stopping = false;

    // Under the mutex. Later rows go behind the unqueued ones, in one write.
    void queueUnqueued()
    {
        if (!unqueued.isEmpty() && !unqueuedUnderWay && appendToQueue(queuePath, unqueued))
            unqueued.clear();
    }

    void deliverWhileAsked()
    {
        std::unique_lock guard(mutex);
        for (;;) {
            changed.wait(guard, [this] { return stopping || delivered < recorded; });
            if (delivered == recorded)
                return; // stopping, nothing left to do
            const quint64 covered = recorded;
            queueUnqueued();
            guard.unlock();
            const bool tried = deliver();
            guard.lock();
            if (!tried && !stopping)
                continue; // the queue was busy: its rows are not delivered yet
            delivered = covered;
            changed.notify_all();
        }
    }

    // Outside the mutex: the class folder may take long or hang. False when
    // the queue could not be read because another copy held it all the
    // while; the delivery is then tried again.
    bool deliver()
    {
        FileLock delivering(queuePath + u".delivering.lock"_s);
        const FileLock::Outcome locked = delivering.tryLock(deliveryLockWait);
        if (locked == FileLock::Outcome::Busy)
            return true; // another copy delivers the queue
        if (locked == FileLock::Outcome::Locked) {
            const std::optional<QByteArray> waiting = readQueue(queuePath);
            if (!waiting)
                return false;
            // Rows taken off only once written: a row that went but could
            // not be taken off goes twice, and the reader counts it once.
            if (!waiting->isEmpty()
                && !(appendResultLines(classFolderPath, resultsFileName, *waiting)
                     && dropFromQueue(queuePath, waiting->size())))
                return true;
        }
        // A folder where no lock can be made holds no queue either.
        deliverUnqueued();
        return true;
    }

    // Rows that the queue could not take, straight to the class folder,
    // when no row waits in the queue before them.
    void deliverUnqueued()
    {
        QByteArray rows;
        {
            std::lock_guard guard(mutex);
            if (unqueued.isEmpty() || !queueHoldsNoRows(queuePath))
                return;
            rows = unqueued;
            unqueuedUnderWay = true;
        }
        const bool written = appendResultLines(classFolderPath, resultsFileName, rows);
        std::lock_guard guard(mutex);
        unqueuedUnderWay = false;
        if (written)
            unqueued.remove(0, rows.size());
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
    {
        std::lock_guard guard(shared->mutex);
        shared->queueUnqueued(); // a last chance for rows that only memory holds
    }
    waitForDelivery(exitWait);
    std::lock_guard guard(shared->mutex);
    shared->stopping = true;
    shared->changed.notify_all();
}

void ResultsRecorder::record(const ExerciseResult &result)
{
    std::lock_guard guard(shared->mutex);
    shared->unqueued += resultsLine(result);
    shared->queueUnqueued();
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
