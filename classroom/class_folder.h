// SPDX-License-Identifier: GPL-3.0-or-later
// The class folder: one folder holds a class, with the teacher's stories
// ("Le mie storie"), the class list ("alunni.txt") and the results the
// program writes ("risultati"). It is "Lettrive" in the Documents folder, or
// the folder named by the setting `cartellaClasse`: an administrator may set
// it for every user of a computer, a teacher for one account; on a lab it is
// a shared folder that every computer mounts.
//
// classFolder           the folder, from the settings or the default
// setClassFolder        writes the user's setting (the teacher's choice)
// teacherStoriesFolder  the class folder's "Le mie storie"; the old
//                       Documents/Le mie storie while the new one is missing
// resultsFileName       this computer's results file in "risultati"
#pragma once

#include <QString>

class QSettings;

namespace classroom {

// The setting's key, in the "lettrive" organisation and application.
inline constexpr auto classFolderKey = "cartellaClasse";

// Both read the settings of the "lettrive" organisation and application,
// user scope first, then the system scope.
QString classFolder();
void setClassFolder(const QString &folderPath);

// The same with the settings given, for tests and for the window that changes it.
QString classFolder(const QSettings &settings);

// "<Documents>/Lettrive".
QString defaultClassFolder();

QString teacherStoriesFolder(const QString &classFolderPath = classFolder());

QString classListPath(const QString &classFolderPath);
QString resultsFolder(const QString &classFolderPath);

// "<name>.csv" for a computer name, whatever the name holds: only letters,
// digits, "-" and "_" are kept, so the file stays inside "risultati".
QString resultsFileName(const QString &computerName);

// The host name this computer goes by on the network.
QString computerName();

} // namespace classroom
