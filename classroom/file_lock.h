// SPDX-License-Identifier: GPL-3.0-or-later
// FileLock: a lock file that the other copies of the program and the other
// threads of this one both respect.
//
// QLockFile takes a lock file left by a process that still runs for a lock
// held, until it is 30 s old; this process's own lock stays behind so when
// the folder stopped being writable while the lock was removed. Here every
// lock is also held inside the process, so a lock file with this process's
// id that no thread of it holds is known to be stale and goes at once, and
// so does a lock file left empty by a program killed while making it.
#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <mutex>

class QLockFile;

namespace classroom {

class FileLock {
public:
    explicit FileLock(const QString &path);
    ~FileLock(); // unlocks
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    enum class Outcome {
        Locked,
        Busy, // another copy of the program held it for all the wait
        Impossible, // the lock file cannot be made: the folder cannot be written
    };
    Outcome tryLock(std::chrono::milliseconds wait);

private:
    const QString path;
    std::unique_lock<std::timed_mutex> inProcess;
    std::unique_ptr<QLockFile> lockFile;
};

} // namespace classroom
