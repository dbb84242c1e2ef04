// SPDX-License-Identifier: GPL-3.0-or-later
// A text file someone wrote with an editor, as its text: a teacher's story,
// the class list. Qt Core only.
//
// decodeTextFile     bytes -> text: UTF-8 or UTF-16 with a byte-order mark,
//                    UTF-8 without one, else Windows-1252.
// mixesEncodings     UTF-8 letters inside a file that is not UTF-8.
// isPlainText        false for control characters a text file never holds
//                    (NUL and the like): the file is something else.
// isLineBreak        every character an editor breaks a line with.
// forEachCharacter   the text one character at a time, surrogate pairs
//                    joined.
// characterCount     characters counted as a reader counts them.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

QString decodeTextFile(QByteArrayView bytes);

// True for a file that is not valid UTF-8 yet holds UTF-8 accented letters
// (a text pasted into a Windows-1252 file): read either way, some of its
// letters come out wrong ("Ã¨" for "è").
bool mixesEncodings(QByteArrayView bytes);

bool isPlainText(QStringView text);

// Vertical tab and form feed are line breaks of old editors and of text
// copied from PDFs and Word, not signs of a binary file.
constexpr bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x2028 || c == 0x2029;
}

template <typename Visit> void forEachCharacter(QStringView text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        visit(character);
    }
}

// A surrogate pair is one character.
qsizetype characterCount(QStringView text);

} // namespace text
