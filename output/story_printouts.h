// SPDX-License-Identifier: GPL-3.0-or-later
// The two printouts, written against the Printer operations only.
//
// printStoryPage        one finished story on one document: the header, then
//                       the story in capitals (12 points), as stored, with one
//                       vowel in three masked and with every vowel masked (16
//                       points), four empty lines between the blocks.
// printStoryCollection  a collection's header and its stories (ten, or fewer
//                       for one read from a folder) in 10 points, each
//                       followed by one empty line.
//
// Texts come in ready-made (print versions with their carriage returns and
// indents, masked forms, capitals when asked); nothing here wraps or measures.
#pragma once

#include "output/printer.h"

#include <QString>

#include <span>

namespace output {

void printStoryPage(Printer &printer, const QString &header, const QString &text,
                    const QString &oneInThree, const QString &noVowels);

void printStoryCollection(Printer &printer, const QString &header,
                          std::span<const QString> stories);

// The names the documents go by: the print job's title and the PDF file's
// name. The collection's name says which of its two printouts it is.
QString storyPageName(const QString &header, int storyNumber);
QString collectionPrintoutName(const QString &header, bool inCapitals);

// Every letter as its capital, accented ones too (à -> À), one character for
// one: the length stays, everything that is not a small letter is kept.
QString capitals(const QString &text);

} // namespace output
