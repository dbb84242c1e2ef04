// SPDX-License-Identifier: GPL-3.0-or-later
// From the text of a teacher's file (text/text_file.h) to a story text a
// child can copy.
//
// keyboardText       typographic marks as the keyboard types them (’ -> ',
//                    “ -> ", … -> ...), letter ligatures as their letters,
//                    odd spaces as spaces, line separators as line breaks,
//                    invisible marks dropped.
// splitTitle         a first line followed by an empty line: the title.
// singleLine         line breaks and tabs as spaces, one space between
//                    words, no space at either end.
// charactersOutsideWindows1252  what keyboardText leaves that a story file
//                    (Windows-1252) cannot hold, with its line and column.
// printLines         one line of text broken at spaces into printed lines.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace catalogue {

QString keyboardText(QStringView text);

// A first line without a full stop or other mark at its end, an empty line
// and more text after them, as a poem or a titled story is written: the
// first line is the title ("San Martino"), the rest the text. Otherwise no
// title and the whole text: a first paragraph of one sentence stays in it.
struct TitledText {
    QString title; // one line, spaces simplified
    QString body;
};
TitledText splitTitle(QStringView text);

QString singleLine(QStringView text);

struct CharacterPlace {
    char32_t character = 0;
    int line = 0; // from 1
    int column = 0; // from 1, in characters
};

QList<CharacterPlace> charactersOutsideWindows1252(QStringView text);

// Lines of at most `width` characters joined by one carriage return each, no
// indent. Breaks fall between words; only a word longer than a whole line is
// cut, so that every line keeps inside the page.
QString printLines(QStringView text, qsizetype width);

} // namespace catalogue
