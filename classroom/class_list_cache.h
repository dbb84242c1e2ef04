// SPDX-License-Identifier: GPL-3.0-or-later
// The class list kept from the last time the class folder was read: a copy
// of its names in the program's own data folder, one copy for each class
// folder, so that the children still choose their names on a morning when
// the class folder cannot be reached (the share not mounted, the server off).
//
// classListCachePath  where the copy for a class folder is kept: named from
//                     a hash of the folder's path
// keepClassList       replaces the copy; no names: removes it
// cachedClassList     the copy's names; none when there is no copy
#pragma once

#include <QString>
#include <QStringList>

namespace classroom {

QString classListCachePath(const QString &classFolderPath);
// The same within another data folder, for tests.
QString classListCachePath(const QString &classFolderPath, const QString &dataFolder);

bool keepClassList(const QString &cachePath, const QStringList &names);
QStringList cachedClassList(const QString &cachePath);

} // namespace classroom
