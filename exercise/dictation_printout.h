// SPDX-License-Identifier: GPL-3.0-or-later
// The corrected dictation on paper, marked as on the screen (marked_text.h):
// the story's title, the child's name when the class has one, the date,
// the marked text at the letter size of the story worksheets and the count
// of the mistakes under it. A text longer than a page goes on to the next,
// a whole line at a time.
#pragma once

#include "exercise/core/dictation_correction.h"
#include "output/printer.h"

#include <QDate>
#include <QString>

namespace exercise {

struct DictationSheet {
    QString childName; // empty without a class
    QString storyTitle;
    QDate date;
    DictationCorrection correction;
};

void printDictation(output::Printer &printer, const DictationSheet &sheet);

} // namespace exercise
