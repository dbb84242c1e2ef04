// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/host_tools.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace testsupport {

#ifdef Q_OS_WIN

namespace {

// Wine's own call from a Windows path to the Unix one, in its kernel32.
using UnixFileName = char *(__cdecl *)(const wchar_t *);

UnixFileName wineUnixFileName()
{
    static const auto call = reinterpret_cast<UnixFileName>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return call;
}

} // namespace

QString hostToolPath(const QString &tool)
{
    return u"Z:/usr/bin/"_s + tool;
}

QString hostFilePath(const QString &path)
{
    const UnixFileName unixFileName = wineUnixFileName();
    if (path.isEmpty() || !unixFileName)
        return path;
    const std::wstring windowsPath = QDir::toNativeSeparators(path).toStdWString();
    char *unixPath = unixFileName(windowsPath.c_str());
    if (!unixPath)
        return path;
    const QString result = QString::fromUtf8(unixPath);
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

#else

QString hostToolPath(const QString &tool)
{
    return tool;
}

QString hostFilePath(const QString &path)
{
    return path;
}

#endif

} // namespace testsupport
