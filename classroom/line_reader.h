// SPDX-License-Identifier: GPL-3.0-or-later
// LineReader: a text file's lines one at a time, whatever ends them (CR LF,
// LF or CR alone, as spreadsheets on different systems write them), with
// memory that does not grow with the file: a line longer than `longestLine`
// is said to be too long as soon as it is, and its rest is passed over.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace classroom {

class LineReader {
public:
    LineReader(QIODevice &device, qsizetype longestLine);

    // The next line, without its end; false when the device has no more.
    // A line too long comes empty, with tooLong().
    bool next();

    QByteArrayView line() const { return current; }
    bool tooLong() const { return lineTooLong; }
    qint64 lineNumber() const { return number; } // from 1
    bool failed() const { return readFailed; } // a read error ended the lines

private:
    bool fill();

    QIODevice &device;
    const qsizetype longestLine;
    QByteArray buffer;
    qsizetype position = 0;
    QByteArray current;
    bool lineTooLong = false;
    bool skipping = false; // through the rest of a line too long
    bool afterCarriageReturn = false; // a LF next belongs to the last line's end
    qint64 number = 0;
    bool readFailed = false;
};

} // namespace classroom
