// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/append_whole.h"

#include "classroom/native_file.h"
#include "classroom/open_regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>

using namespace Qt::StringLiterals;

namespace classroom {

bool appendWhole(const QString &path, const QByteArray &bytes, AppendTo to)
{
    // Only Local may create the file, so a results file missing from a share is reported as a
    // failure instead of being made empty.
    NativeFile file(path,
                    to == AppendTo::Local ? NativeFile::Access::AppendOrCreate
                                          : NativeFile::Access::Append);
    if (!file.isOpen())
        return false;
    // This is -1 when the size cannot be read, which rules out cutting back below.
    const qint64 before = file.size();
    const qint64 written = file.write(bytes);
    // Example: 500 bytes before, 100 to write, 60 written. A size of 560 means only ours followed,
    // and the file goes back to 500; at 590 another program appended, and nothing is cut.
    if (written < bytes.size()) {
        // Only our bytes came after `before`: cutting them off spoils no
        // line of another program, and the rows go again whole later.
        if (written > 0 && before >= 0 && file.size() == before + written)
            file.truncate(before);
        file.close();
        return false;
    }
    // The check is for at least the grown size, not exactly that size, because other programs may
    // append at the same time.
    const bool delivered
        = to == AppendTo::Local || (file.flush() && file.size() >= before + bytes.size());
    return file.close() && delivered;
}

Creation createWhole(const QString &path, const QByteArray &bytes)
{
    // A name of this process and this call alone, hidden from the results'
    // reader.
    static std::atomic<int> calls = 0;
    const QFileInfo target(path);
    // For /r/res.txt in process 42, the first call uses /r/.res.txt.42.1.new; the atomic counter
    // keeps threads apart.
    const QString aside = target.path() + u"/."_s + target.fileName() + u'.'
        + QString::number(QCoreApplication::applicationPid()) + u'.' + QString::number(++calls)
        + u".new"_s;
    NativeFile file(aside, NativeFile::Access::CreateNew);
    const bool whole = file.isOpen() && file.write(bytes) == bytes.size() && file.flush()
        && file.size() == bytes.size();
    const bool closed = file.close();
    const Move move = whole && closed ? moveIfAbsent(aside, path) : Move::Failed;
    // Anything but a move leaves the hidden file behind, so it is removed.
    if (move != Move::Moved)
        QFile::remove(aside);
    switch (move) {
    case Move::Moved:
        return Creation::Created;
    case Move::NameTaken:
        return Creation::AlreadyThere;
    case Move::Failed:
        break;
    }
    return Creation::Failed;
}

bool replaceWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Without commit, QSaveFile discards its temporary file, so the old bytes stay.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray readRegularFile(const QString &path, qint64 offset)
{
    QFile file;
    if (openRegularFile(file, path) != RegularFileOpening::Opened || !file.seek(offset))
        return {};
    const QByteArray bytes = file.readAll();
    // Part of a file is not what it holds.
    return file.error() == QFileDevice::NoError ? bytes : QByteArray();
}

} // namespace classroom
