// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/native_file.h"

#include <QDir>

#include <utility>

#include <windows.h>

namespace classroom {

namespace {

std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE native(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

NativeFile::NativeFile(const QString &path, Access access)
{
    // Qt opens a file to append with the right to write anywhere and moves
    // to its end first, so two programs can write over each other's rows.
    // Windows puts every write through a handle that may only append at the
    // end of the file.
    DWORD rights = FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    DWORD disposition = OPEN_EXISTING;
    switch (access) {
    case Access::Append:
        break;
    case Access::AppendOrCreate:
        disposition = OPEN_ALWAYS;
        break;
    case Access::CreateNew:
        rights = GENERIC_WRITE | FILE_READ_ATTRIBUTES;
        disposition = CREATE_NEW;
        break;
    }
    const HANDLE file = CreateFileW(nativeName(path).c_str(), rights,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    // A named pipe, a console or a device such as NUL is not a file of rows.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return;
    }
    handle = reinterpret_cast<qintptr>(file);
}

NativeFile::~NativeFile()
{
    close();
}

qint64 NativeFile::size() const
{
    LARGE_INTEGER size = {};
    return isOpen() && GetFileSizeEx(native(handle), &size) ? qint64(size.QuadPart) : -1;
}

qint64 NativeFile::write(const QByteArray &bytes)
{
    DWORD written = 0;
    if (!WriteFile(native(handle), bytes.constData(), DWORD(bytes.size()), &written, nullptr))
        return 0;
    return qint64(written);
}

bool NativeFile::truncate(qint64 length)
{
    // A handle that may only append cannot cut the file: a second handle
    // to the same file, with the right to write, does.
    const HANDLE writable = ReOpenFile(native(handle), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    if (writable == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER end = {};
    end.QuadPart = length;
    const bool cut = SetFilePointerEx(writable, end, nullptr, FILE_BEGIN) && SetEndOfFile(writable);
    return CloseHandle(writable) && cut;
}

bool NativeFile::flush()
{
    return FlushFileBuffers(native(handle));
}

bool NativeFile::close()
{
    if (!isOpen())
        return false;
    return CloseHandle(native(std::exchange(handle, closed)));
}

Move moveIfAbsent(const QString &from, const QString &to)
{
    // Without MOVEFILE_REPLACE_EXISTING, Windows refuses a name that is taken.
    if (MoveFileExW(nativeName(from).c_str(), nativeName(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return Move::Moved;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Move::NameTaken
                                                                       : Move::Failed;
}

} // namespace classroom
