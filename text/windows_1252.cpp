// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/windows_1252.h"

#include <QList>

#include <algorithm>
#include <array>
#include <optional>

namespace text {

namespace {

// Windows-1252 is Latin-1 except for bytes 0x80 to 0x9F, which hold these
// marks and letters. The five bytes it leaves undefined stand for the
// control characters of their own number, as Windows and iconv read them.
// clang-format off
constexpr std::array<char16_t, 32> upperControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};
// clang-format on

bool isLatin1(char32_t character)
{
    return character < 0x80 || (character >= 0xA0 && character <= 0xFF);
}

// The byte for the character, or none.
std::optional<char> byteFor(char32_t character)
{
    if (isLatin1(character))
        return char(character);
    const auto found = std::find(upperControls.begin(), upperControls.end(), character);
    if (found == upperControls.end())
        return std::nullopt;
    return char(0x80 + (found - upperControls.begin()));
}

} // namespace

bool inWindows1252(char32_t character)
{
    return byteFor(character).has_value();
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text.toUcs4())
        bytes += byteFor(character).value_or('?');
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? upperControls[byte - 0x80] : byte);
    }
    return text;
}

} // namespace text
