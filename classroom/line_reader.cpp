// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/line_reader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <utility>

namespace classroom {

namespace {

// Each fill reads up to 256 KiB, so the buffer never holds more than this, and current never holds
// more than longestLine bytes.
constexpr qsizetype chunk = 256 * 1024;

// The first CR or LF from `begin`, or `end`; memchr is quick even over a
// gigabyte-long line.
const char *lineEndIn(const char *begin, const char *end)
{
    // The CR search stops at the first LF, so in "a\nb\r" the LF ends the line; each byte is
    // scanned at most twice.
    const auto *newLine = static_cast<const char *>(std::memchr(begin, '\n', size_t(end - begin)));
    const char *searchEnd = newLine ? newLine : end;
    const auto *carriageReturn
        = static_cast<const char *>(std::memchr(begin, '\r', size_t(searchEnd - begin)));
    return carriageReturn ? carriageReturn : searchEnd;
}

} // namespace

LineReader::LineReader(QIODevice &device, qsizetype longestLine)
    : device(device),
      longestLine(longestLine)
{
}

bool LineReader::fill()
{
    buffer.resize(chunk);
    const qint64 read = device.read(buffer.data(), chunk);
    // A read error empties the buffer and returns false, just as the end of the device does, so
    // next() ends the lines either way and only failed() tells them apart.
    readFailed = read < 0;
    buffer.resize(std::max<qint64>(read, 0));
    position = 0;
    return read > 0;
}

bool LineReader::next()
{
    current.clear();
    lineTooLong = false;
    bool started = false;
    for (;;) {
        // A last line with no line end still counts once anything of it was read: a file ending
        // "ab" gives the line "ab".
        if (position == buffer.size() && !fill()) {
            skipping = false;
            if (!started)
                return false;
            ++number;
            return true;
        }
        // A CR LF split across two chunks: the CR ended the last line, and the LF opening this
        // buffer is eaten instead of making an empty line.
        if (std::exchange(afterCarriageReturn, false) && buffer[position] == '\n') {
            ++position;
            continue;
        }
        const char *begin = buffer.constData() + position;
        const char *end = buffer.constData() + buffer.size();
        const char *lineEnd = lineEndIn(begin, end);
        const bool ended = lineEnd != end;
        if (skipping) { // the rest of a line too long
            // When no line end is in the buffer, the whole buffer is dropped and the loop fills it
            // again.
            position = lineEnd - buffer.constData() + (ended ? 1 : 0);
            skipping = !ended;
            afterCarriageReturn = ended && *lineEnd == '\r';
            continue;
        }
        started = true;
        // Checked before appending, so a line of exactly longestLine bytes passes: with
        // longestLine 10, 6 bytes from the last chunk plus 5 more make 11 and are refused.
        if (current.size() + (lineEnd - begin) > longestLine) {
            // Said at once; the rest is passed over at the next call.
            current.clear();
            lineTooLong = true;
            skipping = true;
            ++number;
            return true;
        }
        current.append(begin, lineEnd - begin);
        position = lineEnd - buffer.constData() + (ended ? 1 : 0);
        if (!ended)
            continue;
        // A line ended by CR makes the next byte, if it is LF, part of this line's end.
        afterCarriageReturn = *lineEnd == '\r';
        ++number;
        return true;
    }
}

} // namespace classroom
