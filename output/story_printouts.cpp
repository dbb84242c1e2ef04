// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/story_printouts.h"

using namespace Qt::StringLiterals;

namespace output {

namespace {

// Lays out the two printouts through the Printer calls alone. Each one sets centimetre units,
// prints a header 3 cm across and 2 cm down, then moves to 3 cm down and prints its blocks. Calls
// to Print with no text make the empty lines between blocks, and EndDoc closes the document. The
// document names and the capitals form are built here too.
void emptyLines(Printer &printer, int count)
{
    for (int i = 0; i < count; ++i)
        printer.Print();
}

void block(Printer &printer, double points, const QString &text)
{
    printer.CurrentX(2);
    printer.FontSize(points);
    printer.Print(text);
}

} // namespace

void printStoryPage(Printer &printer, const QString &header, const QString &text,
                    const QString &oneInThree, const QString &noVowels)
{
    printer.ScaleMode(centimetres);
    printer.CurrentX(3);
    printer.CurrentY(2);
    printer.FontSize(16);
    printer.Print(header);

    printer.CurrentY(3);
    printer.FontSize(12);
    // The header's 16 points would otherwise still apply: these four empty lines, and the capitals
    // block after them, are 12 points.
    emptyLines(printer, 4);
    // The capitals block keeps the 12 points of the lines above it.
    printer.CurrentX(2);
    printer.Print(capitals(text));
    emptyLines(printer, 4);

    block(printer, 16, text);
    emptyLines(printer, 4);
    block(printer, 16, oneInThree);
    emptyLines(printer, 4);
    block(printer, 16, noVowels);
    printer.EndDoc();
}

void printStoryCollection(Printer &printer, const QString &header, std::span<const QString> stories)
{
    printer.ScaleMode(centimetres);
    printer.CurrentX(3);
    printer.CurrentY(2);
    printer.FontSize(10);
    printer.Print(header);

    printer.CurrentY(3);
    printer.FontSize(12);
    emptyLines(printer, 2);

    // The gap under the header is 12 points high; the stories go back to 10.
    printer.FontSize(10);
    for (const QString &story : stories) {
        printer.CurrentX(2);
        printer.Print(story);
        printer.Print();
    }
    printer.EndDoc();
}

QString storyPageName(const QString &header, int storyNumber)
{
    // storyPageName("LE DUE TIGRI", 3) gives "LE DUE TIGRI - storia 3".
    return u"%1 - storia %2"_s.arg(header).arg(storyNumber);
}

QString collectionPrintoutName(const QString &header, bool inCapitals)
{
    // Passing both strings to one arg call fills %1 and %2 together.
    return u"%1 - tutte le storie in %2"_s.arg(header,
                                               inCapitals ? u"maiuscolo"_s : u"minuscolo"_s);
}

QString capitals(const QString &text)
{
    QString result = text;
    // QChar::toUpper works one unit at a time, so the length stays: ß, whose capital needs two
    // letters, is kept as it is.
    for (QChar &c : result)
        c = c.toUpper();
    return result;
}

} // namespace output
