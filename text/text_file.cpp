// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/text_file.h"

#include "text/windows_1252.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>

namespace text {

namespace {

bool isControl(char16_t c)
{
    const bool textBreak = c == u'\t' || isLineBreak(c);
    return (c < 0x20 && !textBreak) || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString decodeTextFile(QByteArrayView bytes)
{
    // A byte-order mark names the encoding; the decoder drops the mark.
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked).decode(bytes);
    // Stateless: a sequence cut off at the end is an error, not a pending
    // character, so a Windows-1252 text ending in "à" is not taken for UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

bool mixesEncodings(QByteArrayView bytes)
{
    if (QStringConverter::encodingForData(bytes))
        return false;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Decoding happens when the result becomes a string.
    if (const QString decoded = utf8.decode(bytes); !utf8.hasError())
        return false;
    // The Latin letters with accents are 0xC3 and one byte of 0x80 to 0xBF in
    // UTF-8; in Windows-1252 that pair reads "Ã" and a sign no Italian word
    // puts after it.
    for (qsizetype at = 0; at + 1 < bytes.size(); ++at) {
        const auto lead = uchar(bytes[at]);
        const auto next = uchar(bytes[at + 1]);
        if (lead == 0xC3 && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

bool isPlainText(QStringView text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); });
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    forEachCharacter(text, [&count](char32_t) { ++count; });
    return count;
}

} // namespace text
