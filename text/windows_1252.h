// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the encoding of the story files and of teachers' older text
// files. It is written out here rather than asked of Qt: Qt for Windows,
// built without ICU, has no converter for it, and the bytes must be the
// same on every system.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

// Whether the encoding holds the character.
bool inWindows1252(char32_t character);

// One byte per character; "?" for a character the encoding cannot hold.
QByteArray toWindows1252(QStringView text);

// One character per byte; the five bytes the encoding leaves undefined
// become the control characters of their number (0x81 -> U+0081), which no
// text file holds.
QString fromWindows1252(QByteArrayView bytes);

} // namespace text
