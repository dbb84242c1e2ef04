// SPDX-License-Identifier: GPL-3.0-or-later
// What went wrong in a child's last exercises, and in the class's, from the
// rows' errors by kind and by letter (exercise_result.h), in the words and
// counts the teacher's window shows: "3 volte su 20", never a share alone.
//
// childErrors      one child's last exercises: the errors by kind, and for
//                  every character met in them how often it went wrong and
//                  what was typed instead
// mostWrongLetters the letters with the highest share of errors among
//                  those met often enough for a share to say something
// classErrors      the kinds of the whole class, each with the children it
//                  concerns most
// timesText        "1 volta su 20", "3 volte su 20"
//
// A letter's share needs how many times the child met it: each time it
// stands in the part of the story typed, and each wrong try at it (so a
// share is never above one). Only the rows whose story the program knows
// (copied_text.h) say that; the letters of the others count in no share.
#pragma once

#include "classroom/exercise_result.h"
#include "classroom/stored_rows.h"

#include <QList>
#include <QString>

namespace teacher {

// How many of a child's latest exercises the errors are taken from.
inline constexpr int errorExercises = 20;
// A letter met fewer times has no share worth showing.
inline constexpr int lettersMetAtLeast = 10;
inline constexpr int wrongLettersShown = 5;
// The children named for each kind of the class.
inline constexpr int childrenPerKind = 3;

using NamedCounts = QList<std::pair<QString, int>>;

struct LetterErrors {
    QString letter; // the story's character
    int met = 0;
    int wrong = 0;
    NamedCounts typedInstead; // named as text::letterName names them, the most first
};

struct ChildErrors {
    int exercises = 0; // how many were looked at
    int lettersKnown = 0; // of those, how many on a story the program knows
    int total = 0; // the errors counted by kind
    NamedCounts kinds; // the most first
    QList<LetterErrors> letters; // every character met, in the order of the text
};

ChildErrors childErrors(const QList<classroom::ExerciseResult> &rows);

QList<LetterErrors> mostWrongLetters(const ChildErrors &errors);

struct ClassKind {
    QString kind;
    int count = 0;
    NamedCounts children; // the most first, childrenPerKind at most
};

struct ClassErrors {
    int total = 0;
    QList<ClassKind> kinds; // the most first
};

ClassErrors classErrors(const classroom::StoredRows &rows);

QString timesText(int count, int of);

} // namespace teacher
