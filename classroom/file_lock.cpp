// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/file_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <map>
#include <thread>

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

// A program killed after making its lock file and before writing its name
// in it leaves the file empty, which QLockFile holds for its 30 s. The
// lock's owner writes at once and holds the file while it lives (Windows
// refuses to remove it, elsewhere QLockFile locks it natively), so an empty
// lock this old is stale and removing it cannot take a lock from anyone.
constexpr std::chrono::milliseconds emptyLockAge{500};

// Between two tries while the lock is busy.
constexpr std::chrono::milliseconds retryPause{50};

bool leftEmpty(const QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(path);
    return file.size() == 0
        && file.lastModified().msecsTo(QDateTime::currentDateTime()) > emptyLockAge.count();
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
    while (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        // No thread of ours holds it: this process holds the mutex.
        const bool stale = ownedByThisProcess(*lock) || leftEmpty(*lock, path);
        if (stale && lock->removeStaleLockFile())
            continue;
        if (steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(retryPause);
    }
    if (lock->isLocked()) {
        lockFile = std::move(lock);
        return Outcome::Locked;
    }
    inProcess.unlock();
    return lock->error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Impossible;
}

} // namespace classroom
