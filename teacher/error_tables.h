// SPDX-License-Identifier: GPL-3.0-or-later
// The errors' tables, as the window shows them and the printout prints
// them, in the teacher's words.
//
// wrongLettersTable  "Le lettere più sbagliate" of one child: each letter,
//                    how often it went wrong of the times met, and what was
//                    typed instead
// lettersNote        what the letters leave out, when it matters: the
//                    exercises on stories the program does not know
// classErrorsTable   the class's kinds, each with the children it concerns most
#pragma once

#include "output/printed_table.h"
#include "teacher/error_summary.h"

namespace teacher {

output::Table wrongLettersTable(const ChildErrors &errors);
QString lettersNote(const ChildErrors &errors);
output::Table classErrorsTable(const ClassErrors &errors);

} // namespace teacher
