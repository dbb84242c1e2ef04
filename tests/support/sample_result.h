// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a finished exercise's row of made-up figures, for the tests
// that write results files; the errors tell the rows apart.
#pragma once

#include "classroom/exercise_result.h"

#include <QDateTime>

namespace testsupport {

inline classroom::ExerciseResult sampleResult(const QString &pupil, int errors)
{
    using namespace Qt::StringLiterals;
    classroom::ExerciseResult result;
    result.ended = QDateTime(QDate(2026, 3, 9), QTime(8, 5));
    result.computer = u"lab-01"_s;
    result.pupil = pupil;
    result.collection = u"PINOCCHIO"_s;
    result.storyNumber = 2;
    result.storyTitle = u"Pinocchio parla"_s;
    result.exercise = classroom::noVowelsExercise();
    result.storyCharacters = 255;
    result.typedCharacters = 255;
    result.errors = errors;
    result.seconds = 412;
    result.finished = true;
    return result;
}

} // namespace testsupport
