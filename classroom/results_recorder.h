// SPDX-License-Identifier: GPL-3.0-or-later
// ResultsRecorder: takes each ended exercise's row and brings it to the
// class folder without ever holding up the window.
//
// record() appends the row at once to the queue "risultati-in-attesa.csv"
// in the program's own data folder (a local write of one line, see
// results_queue.h), so that no row lives only in memory: a program that is
// killed right after loses nothing. A thread of the recorder, the only one
// to touch the class folder, moves the queue in order into this computer's
// results file and takes off the queue only the rows whose write was
// confirmed. When the class folder cannot be written (a share offline, a
// full disk, no permission) or hangs, the rows wait in the queue and go
// with the next row, or when the program starts again.
//
// When the queue itself cannot be written (a full disk, a folder made
// read-only, something that is not a file in its place), the row waits in
// memory and every later row behind it, so that none overtakes another;
// they go into the queue as soon as it can be written, or straight to the
// class folder when nothing waits in the queue.
//
// The program waits for the thread at most `exitWait` when it ends; rows
// not delivered by then stay in the queue for the next run.
//
// Two copies of the program on one computer share the queue: a short lock
// guards each change of it, and one copy at a time delivers (file_lock.h).
#pragma once

#include "classroom/exercise_result.h"

#include <QString>

#include <chrono>
#include <memory>

namespace classroom {

inline constexpr std::chrono::milliseconds exitWait{2000};

// "<the program's data folder>/risultati-in-attesa.csv".
QString defaultQueuePath();

class ResultsRecorder {
public:
    ResultsRecorder(const QString &classFolderPath, const QString &resultsFileName,
                    const QString &queuePath = defaultQueuePath());
    // Waits at most exitWait for a delivery under way; rows not delivered
    // stay in the queue for the next run.
    ~ResultsRecorder();
    ResultsRecorder(const ResultsRecorder &) = delete;
    ResultsRecorder &operator=(const ResultsRecorder &) = delete;

    // Puts the row into the queue and asks the thread to deliver it.
    void record(const ExerciseResult &result);

    // Until the thread has tried to deliver everything recorded so far;
    // false when it did not get there in time.
    bool waitForDelivery(std::chrono::milliseconds limit);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace classroom
