// SPDX-License-Identifier: GPL-3.0-or-later
// What a child copied in an exercise, found again from its row: the row
// names the collection, the story's number and its title, and says how many
// characters were typed. Only the program's own stories can be found: a
// teacher's story lives in a folder of its own, which may have changed since.
#pragma once

#include "classroom/exercise_result.h"

#include <QString>

#include <optional>

namespace teacher {

// The story's first typedCharacters characters; nothing when the row's
// story is none of the built-in collections' (a teacher's, or one renamed),
// or when its exercise was no copy of the story.
std::optional<QString> copiedText(const classroom::ExerciseResult &row);

} // namespace teacher
