// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_folder.h"

#include "catalogue/teacher_stories.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

QSettings lettriveSettings()
{
    // Native format in user scope: QSettings looks up a key in the user's settings first and falls
    // back to the system-wide ones, where an administrator's value sits.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"lettrive"_s, u"lettrive"_s);
}

// Names Windows keeps for devices, whatever the extension.
bool isWindowsDeviceName(const QString &name)
{
    // The check runs on the bare name without ".csv" and ignores case, since the name is
    // upper-cased first.
    static const QStringList devices{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    const QString upper = name.toUpper();
    if (devices.contains(upper))
        return true;
    // Four characters only: "COM3" and "LPT1" are taken, while "COM10" has five and passes.
    return upper.size() == 4 && (upper.startsWith(u"COM"_s) || upper.startsWith(u"LPT"_s))
        && upper.back().isDigit();
}

} // namespace

QString defaultClassFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/Lettrive"_s;
}

QString classFolder(const QSettings &settings)
{
    // A blank or whitespace-only value falls back to the default; any other is turned to "/"
    // separators and cleaned, so "C:\Classe\.\3A\" becomes "C:/Classe/3A".
    const QString chosen = settings.value(QLatin1StringView(classFolderKey)).toString().trimmed();
    if (chosen.isEmpty())
        return defaultClassFolder();
    return QDir::cleanPath(QDir::fromNativeSeparators(chosen));
}

QString classFolder()
{
    return classFolder(lettriveSettings());
}

void setClassFolder(const QString &folderPath)
{
    QSettings settings = lettriveSettings();
    // Stored with native separators for whoever edits the setting by hand; classFolder turns them
    // back.
    settings.setValue(QLatin1StringView(classFolderKey), QDir::toNativeSeparators(folderPath));
}

QString teacherStoriesFolder(const QString &classFolderPath)
{
    const QString folder = classFolderPath + u"/Le mie storie"_s;
    // The new folder wins once it exists, even when empty; when neither exists the new path is
    // returned.
    if (QFileInfo::exists(folder))
        return folder;
    // Where the stories were kept before the class folder: still read there.
    const QString oldFolder = catalogue::teacherStoriesFolder();
    return QFileInfo::exists(oldFolder) ? oldFolder : folder;
}

QString classListPath(const QString &classFolderPath)
{
    return classFolderPath + u"/alunni.txt"_s;
}

QString resultsFolder(const QString &classFolderPath)
{
    return classFolderPath + u"/risultati"_s;
}

QString resultsFileName(const QString &computerName)
{
    QString name;
    // Any character other than a letter, a digit, "-" or "_" becomes "_": "Aula 3.B" gives
    // "Aula_3_B".
    for (const QChar character : computerName)
        name += character.isLetterOrNumber() || character == u'-' || character == u'_' ? character
                                                                                       : u'_';
    // Cut after replacing, so at most 64 characters come before the prefix and ".csv".
    name.truncate(64);
    // An empty host name gives "computer_.csv", "nul" gives "computer_nul.csv".
    if (name.isEmpty() || isWindowsDeviceName(name))
        name.prepend(u"computer_"_s);
    return name + u".csv"_s;
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace classroom
