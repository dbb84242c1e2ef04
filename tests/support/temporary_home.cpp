// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/temporary_home.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

void restore(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

#ifdef Q_OS_WIN
// Where Windows looks up the user's folders, each time it is asked. An entry
// is kept as it is written ("%USERPROFILE%\Documents", expanded when read),
// so it is put back with its own type.
const wchar_t *const shellFolders
    = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Documents, and the program's data (the results queue, the kept class
// list), which on Linux follow HOME.
struct ShellFolder {
    const wchar_t *entry;
    QString inHome;
};
const ShellFolder movedFolders[] = {
    {L"Personal", u"Documents"_s},
    {L"AppData", u"AppData/Roaming"_s},
    {L"Local AppData", u"AppData/Local"_s},
};

std::wstring readShellFolder(const wchar_t *entry)
{
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, shellFolders, entry,
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value, &size)
        != ERROR_SUCCESS)
        return {};
    return value;
}

void writeShellFolder(const wchar_t *entry, const std::wstring &value)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, shellFolders, entry, REG_EXPAND_SZ, value.c_str(),
                    DWORD((value.size() + 1) * sizeof(wchar_t)));
}
#endif

} // namespace

TemporaryHome::TemporaryHome()
    : savedHome(qgetenv("HOME")),
      savedConfigHome(qgetenv("XDG_CONFIG_HOME")),
      savedDataHome(qgetenv("XDG_DATA_HOME"))
{
    qputenv("HOME", QFile::encodeName(folder.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
#ifdef Q_OS_WIN
    for (const ShellFolder &moved : movedFolders) {
        savedShellFolders.push_back(readShellFolder(moved.entry));
        writeShellFolder(moved.entry,
                         QDir::toNativeSeparators(filePath(moved.inHome)).toStdWString());
    }
#endif
}

TemporaryHome::~TemporaryHome()
{
    restore("HOME", savedHome);
    restore("XDG_CONFIG_HOME", savedConfigHome);
    restore("XDG_DATA_HOME", savedDataHome);
#ifdef Q_OS_WIN
    for (std::size_t i = 0; i < savedShellFolders.size(); ++i) {
        if (!savedShellFolders[i].empty())
            writeShellFolder(movedFolders[i].entry, savedShellFolders[i]);
    }
#endif
}

QString TemporaryHome::documents() const
{
    return filePath(u"Documents"_s);
}

} // namespace testsupport
