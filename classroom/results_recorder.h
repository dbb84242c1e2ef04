// SPDX-License-Identifier: GPL-3.0-or-later
// ResultsRecorder: takes each ended exercise's row and brings it to the
// class folder without ever holding up the window.
//
// A thread of the recorder puts each row into the queue
// "risultati-in-attesa.csv" in the program's own data folder, then moves the
// queue, in order, into this computer's results file; when
// the class folder cannot be written (a share offline, a full disk, no
// permission) the rows wait there and go with the next row, or when the
// program starts again. Nothing waits on a slow or hung share but that
// thread, and the program waits for it at most `exitWait` when it ends.
//
// Two copies of the program on one computer share the queue: a short lock
// guards each change of it, and one copy at a time delivers.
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

    // Hands the row to the thread and returns at once.
    void record(const ExerciseResult &result);

    // Until the thread has tried to deliver everything recorded so far;
    // false when it did not get there in time.
    bool waitForDelivery(std::chrono::milliseconds limit);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace classroom
