// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/file_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <algorithm>
#include <map>

namespace classroom {

namespace {

// One mutex per lock file for the whole process; a program uses a few.
// Never destroyed: a thread held by a hung share may still hold one when
// the program ends.
std::timed_mutex &processMutex(const QString &path)
{
    static auto *guard = new std::mutex;
    static auto *mutexes = new std::map<QString, std::timed_mutex>;
    std::lock_guard lock(*guard);
    return (*mutexes)[path];
}

bool ownedByThisProcess(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    // QLockFile names the computer by its host name, on Windows by COMPUTERNAME.
    return pid == QCoreApplication::applicationPid()
        && (host.isEmpty() || host == QSysInfo::machineHostName()
            || host == qEnvironmentVariable("COMPUTERNAME"));
}

} // namespace

FileLock::FileLock(const QString &path) : path(path), inProcess(processMutex(path), std::defer_lock)
{
}

FileLock::~FileLock() = default;

FileLock::Outcome FileLock::tryLock(std::chrono::milliseconds wait)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + wait;
    if (!inProcess.try_lock_until(deadline))
        return Outcome::Busy;
    // QLockFile reads a lock file it finds; a named pipe there would hold
    // it for ever.
    const QFileInfo found(path);
    if (found.exists() && !found.isFile()) {
        inProcess.unlock();
        return Outcome::Impossible;
    }
    auto lock = std::make_unique<QLockFile>(path);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        // No thread of ours holds it: this process holds the mutex.
        if (ownedByThisProcess(*lock))
            lock->removeStaleLockFile();
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        lock->tryLock(int(std::max(left.count(), milliseconds::rep(0))));
    }
    if (lock->isLocked()) {
        lockFile = std::move(lock);
        return Outcome::Locked;
    }
    inProcess.unlock();
    return lock->error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Impossible;
}

} // namespace classroom
