// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_folder_reading.h"

#include "classroom/class_folder.h"
#include "classroom/class_list.h"
#include "classroom/class_list_cache.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// Beside the class list's copy.
QString teacherCodeCopyPath(const QString &cachePath)
{
    return cachePath.chopped(QFileInfo(cachePath).suffix().size() + 1) + u"-codice.txt"_s;
}

} // namespace

ClassAtStart classAtStartUnanswered(const QString &cachePath, bool chosenFolder)
{
    const QStringList kept = cachedClassList(cachePath);
    return {kept, chosenFolder || !kept.isEmpty(),
            readTeacherCodeFile(teacherCodeCopyPath(cachePath))};
}

ClassAtStart readClassAtStart(const QString &classFolderPath, const QString &cachePath,
                              bool chosenFolder)
{
    const QFileInfo folder(classFolderPath);
    // A share that is not mounted leaves its empty mount point behind.
    const bool missing = !folder.isDir()
        || (QFileInfo::exists(cachePath)
            && QDir(classFolderPath)
                   .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    if (missing)
        return classAtStartUnanswered(cachePath, chosenFolder);
    const ClassList list = readClassList(classListPath(classFolderPath));
    // A list that cannot be read now tells nothing new: the copy stays.
    if (!list.unreadable)
        keepClassList(cachePath, list.names);
    return {list.names, false,
            readAndKeepTeacherCode(classFolderPath, teacherCodeCopyPath(cachePath))};
}

// Between the reading thread and the object: the object may go before the
// thread ends, so the thread tells it only while it is there.
struct ClassFolderReading::Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<ClassAtStart> result;
    bool waitedFor = false; // waitFor has returned: a later result is emitted
    ClassFolderReading *owner = nullptr;
};

ClassFolderReading::ClassFolderReading(QObject *parent)
    : ClassFolderReading(classFolder(), classListCachePath(classFolder()),
                         classFolder() != defaultClassFolder(), parent)
{
}

ClassFolderReading::ClassFolderReading(const QString &classFolderPath, const QString &cachePath,
                                       bool chosenFolder, QObject *parent)
    : QObject(parent),
      shared(std::make_shared<Shared>()),
      cachePath(cachePath),
      chosenFolder(chosenFolder)
{
    qRegisterMetaType<ClassAtStart>();
    shared->owner = this;
    std::thread([shared = shared, classFolderPath, cachePath, chosenFolder] {
        ClassAtStart read = readClassAtStart(classFolderPath, cachePath, chosenFolder);
        std::lock_guard lock(shared->mutex);
        if (shared->waitedFor && shared->owner) {
            // Posted under the lock: the owner cannot be destroyed in
            // between, and its destruction drops the posted call.
            ClassFolderReading *owner = shared->owner;
            QMetaObject::invokeMethod(
                owner, [owner, read] { emit owner->arrived(read); }, Qt::QueuedConnection);
        }
        shared->result = std::move(read);
        shared->done.notify_all();
    }).detach();
}

ClassFolderReading::~ClassFolderReading()
{
    std::lock_guard lock(shared->mutex);
    shared->owner = nullptr;
}

ClassAtStart ClassFolderReading::waitFor(std::chrono::milliseconds limit)
{
    {
        std::unique_lock lock(shared->mutex);
        if (shared->done.wait_for(lock, limit, [this] { return shared->result.has_value(); }))
            return *shared->result;
        shared->waitedFor = true;
    }
    // Read outside the lock, so that the thread's end is never held up.
    return classAtStartUnanswered(cachePath, chosenFolder);
}

} // namespace classroom
