// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_list_cache.h"

#include "classroom/append_whole.h"
#include "classroom/class_list.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace classroom {

QString classListCachePath(const QString &classFolderPath, const QString &dataFolder)
{
    // Windows does not tell "C:/Classe" from "c:/classe".
    QString key = QDir::cleanPath(QDir::fromNativeSeparators(classFolderPath));
#ifdef Q_OS_WIN
    // Lowered so that two spellings of one Windows folder share a single copy.
    key = key.toLower();
#endif
    // The first 32 hex digits of the SHA-256 name the copy, so any path, however long or whatever
    // its characters, gives a short file name.
    const QByteArray hash
        = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return dataFolder + u"/elenchi-delle-classi/"_s + QString::fromLatin1(hash) + u".txt"_s;
}

QString classListCachePath(const QString &classFolderPath)
{
    return classListCachePath(classFolderPath,
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool keepClassList(const QString &cachePath, const QStringList &names)
{
    // An empty list removes the copy; true when there was none or it is gone.
    if (names.isEmpty())
        return !QFileInfo::exists(cachePath) || QFile::remove(cachePath);
    // Makes the copies' folder on the first keep; the write replaces the whole file.
    if (!QDir().mkpath(QFileInfo(cachePath).path()))
        return false;
    // Written as a class list is, so that it is read back the same way.
    return replaceWhole(cachePath, names.join(u"\r\n"_s).toUtf8() + "\r\n");
}

QStringList cachedClassList(const QString &cachePath)
{
    // Read back as a class list, with the same limits: a missing copy gives no names, and so does
    // one that cannot be read.
    return readClassList(cachePath).names;
}

} // namespace classroom
