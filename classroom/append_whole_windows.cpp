// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/append_whole.h"

#include <QDir>

#include <windows.h>

namespace classroom {

bool appendWhole(const QString &path, const QByteArray &bytes)
{
    // Qt opens a file to append with the right to write anywhere and moves
    // to its end first, so two programs can write over each other's rows.
    // Windows puts every write through a handle that may only append at the
    // end of the file.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE file = CreateFileW(name.c_str(), FILE_APPEND_DATA | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        && written == DWORD(bytes.size());
    return CloseHandle(file) && whole;
}

} // namespace classroom
