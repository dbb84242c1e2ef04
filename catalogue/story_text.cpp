// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/story_text.h"

#include "text/text_file.h"
#include "text/windows_1252.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace catalogue {

namespace {

using text::forEachCharacter;
using text::isLineBreak;

// Marks a word processor puts in that a child cannot type on an Italian
// keyboard, each range with what the keyboard has in its place.
struct KeyboardReplacement {
    char32_t first;
    char32_t last;
    QStringView to;
};

constexpr KeyboardReplacement keyboardReplacements[] = {
    {0x00A0, 0x00A0, u" "}, // no-break space
    {0x00AB, 0x00AB, u"\""}, // «
    {0x00AD, 0x00AD, u""}, // soft hyphen, invisible
    {0x00BB, 0x00BB, u"\""}, // »
    {0x2000, 0x200A, u" "}, // typographic spaces
    {0x200B, 0x200F, u""}, // zero-width space and joiners, left-to-right and right-to-left marks
    {0x2010, 0x2015, u"-"}, // hyphens and dashes
    {0x2018, 0x201B, u"'"}, // ‘ ’ ‚ ‛
    {0x201C, 0x201F, u"\""}, // “ ” „ ‟
    {0x2026, 0x2026, u"..."}, // …
    {0x2028, 0x2029, u"\n"}, // line and paragraph separators
    {0x202A, 0x202E, u""}, // invisible marks of writing direction
    {0x202F, 0x202F, u" "}, // narrow no-break space
    {0x2032, 0x2032, u"'"}, // ′
    {0x2033, 0x2033, u"\""}, // ″
    {0x2039, 0x203A, u"'"}, // ‹ ›
    {0x205F, 0x205F, u" "}, // medium mathematical space
    {0x2060, 0x2064, u""}, // word joiner, invisible operators
    {0x2066, 0x206F, u""}, // invisible marks of writing direction and shaping
    {0x2212, 0x2212, u"-"}, // minus sign
    {0x3000, 0x3000, u" "}, // ideographic space
    {0xFB00, 0xFB00, u"ff"}, // letter ligatures that PDFs leave in copied text
    {0xFB01, 0xFB01, u"fi"},  {0xFB02, 0xFB02, u"fl"},
    {0xFB03, 0xFB03, u"ffi"}, {0xFB04, 0xFB04, u"ffl"},
    {0xFB05, 0xFB06, u"st"},  {0xFEFF, 0xFEFF, u""}, // byte-order mark inside the text
};

std::optional<QStringView> keyboardReplacement(char32_t character)
{
    if (character < keyboardReplacements[0].first)
        return std::nullopt; // plain ASCII, most of any text
    for (const KeyboardReplacement &replacement : keyboardReplacements) {
        if (character >= replacement.first && character <= replacement.last)
            return replacement.to;
    }
    return std::nullopt;
}

} // namespace

QString keyboardText(QStringView text)
{
    // Decomposed accents, as some editors save them, become the one
    // character the keyboard types.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    // Every mark replaced lies in the basic plane: surrogates pass unchanged.
    for (const QChar c : composed) {
        if (const auto replacement = keyboardReplacement(c.unicode()))
            result += *replacement;
        else
            result += c;
    }
    return result;
}

TitledText splitTitle(QStringView text)
{
    QString unified = text.toString();
    unified.replace(u"\r\n"_s, u"\n"_s);
    for (QChar &c : unified)
        if (isLineBreak(c.unicode()))
            c = u'\n';
    const QStringList lines = unified.split(u'\n');
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    // A line that ends a sentence is the story's first paragraph, not a title.
    const QString title = lines.value(first).simplified();
    static const QString sentenceEnds = u".,;:!?…"_s;
    if (first + 2 >= lines.size() || !lines[first + 1].trimmed().isEmpty()
        || sentenceEnds.contains(title.back()))
        return {QString(), text.toString()};
    QString body = lines.mid(first + 2).join(u'\n');
    if (body.trimmed().isEmpty())
        return {QString(), text.toString()};
    return {title, std::move(body)};
}

QString singleLine(QStringView text)
{
    return text.toString().simplified();
}

QList<CharacterPlace> charactersOutsideWindows1252(QStringView text)
{
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QList<CharacterPlace> places;
    int line = 1;
    int column = 0;
    bool afterCarriageReturn = false;
    forEachCharacter(composed, [&](char32_t character) {
        if (isLineBreak(character)) {
            // CR LF is one line break, as are a lone CR or LF.
            if (!(character == u'\n' && afterCarriageReturn)) {
                ++line;
                column = 0;
            }
            afterCarriageReturn = character == u'\r';
            return;
        }
        afterCarriageReturn = false;
        ++column;
        if (!text::inWindows1252(character) && !keyboardReplacement(character))
            places.append({character, line, column});
    });
    return places;
}

QString printLines(QStringView text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        while (word.size() > width) {
            if (!line.isEmpty())
                lines.append(std::exchange(line, QString()));
            lines.append(word.left(width).toString());
            word = word.mid(width);
        }
        if (word.isEmpty())
            continue;
        if (line.isEmpty()) {
            line = word.toString();
        } else if (line.size() + 1 + word.size() <= width) {
            line += u' ';
            line += word;
        } else {
            lines.append(std::exchange(line, word.toString()));
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(u'\r');
}

} // namespace catalogue
