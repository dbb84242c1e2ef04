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
// Where Windows looks up the user's Documents folder, each time it is asked.
// The entry is kept as it is written ("%USERPROFILE%\Documents", expanded
// when read), so it is put back with its own type.
const wchar_t *const shellFolders
    = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const wchar_t *const documentsEntry = L"Personal";

std::wstring readDocumentsEntry()
{
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, shellFolders, documentsEntry,
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value, &size)
        != ERROR_SUCCESS)
        return {};
    return value;
}

void writeDocumentsEntry(const std::wstring &value)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, shellFolders, documentsEntry, REG_EXPAND_SZ, value.c_str(),
                    DWORD((value.size() + 1) * sizeof(wchar_t)));
}
#endif

} // namespace

TemporaryHome::TemporaryHome()
    : savedHome(qgetenv("HOME")),
      savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", QFile::encodeName(folder.path()));
    qunsetenv("XDG_CONFIG_HOME");
#ifdef Q_OS_WIN
    savedDocuments = readDocumentsEntry();
    writeDocumentsEntry(QDir::toNativeSeparators(documents()).toStdWString());
#endif
}

TemporaryHome::~TemporaryHome()
{
    restore("HOME", savedHome);
    restore("XDG_CONFIG_HOME", savedConfigHome);
#ifdef Q_OS_WIN
    if (!savedDocuments.empty())
        writeDocumentsEntry(savedDocuments);
#endif
}

QString TemporaryHome::documents() const
{
    return filePath(u"Documents"_s);
}

} // namespace testsupport
