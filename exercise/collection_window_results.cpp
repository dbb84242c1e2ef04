// SPDX-License-Identifier: GPL-3.0-or-later
// Results for the class: one row for each exercise that ends. An exercise
// begins when the typing box is emptied for it (a story's start, a masking)
// and is told once: finished, or left with something typed in it.
#include "exercise/collection_window.h"

#include "text/text_file.h"
#include "toolkit/text_box.h"

#include <utility>

namespace exercise {

CollectionWindow::~CollectionWindow()
{
    exerciseLeft();
}

void CollectionWindow::reportExercisesTo(ExerciseReport report)
{
    this->report = std::move(report);
}

void CollectionWindow::exerciseBegins(const QString &exercise)
{
    exerciseName = exercise;
    exerciseUnderWay = true;
}

void CollectionWindow::exerciseLeft()
{
    exerciseEnds(false);
}

void CollectionWindow::exerciseEnds(bool finished)
{
    if (!std::exchange(exerciseUnderWay, false) || !report)
        return;
    const QString typed = storia2->text();
    if (!finished && typed.isEmpty())
        return;
    const catalogue::Story &story = collection.story(record.storyNumber);
    classroom::ExerciseResult result;
    result.ended = QDateTime::currentDateTime();
    result.collection = collection.menuButton.caption;
    result.storyNumber = story.storyNumber;
    result.storyTitle = classroom::resultsTitle(story);
    result.exercise = exerciseName;
    result.storyCharacters = int(text::characterCount(record.modelText));
    result.typedCharacters = int(text::characterCount(typed));
    result.seconds = record.minutes * 60 + record.seconds;
    result.finished = finished;
    if (dictation != Dictation::None) {
        // The wrong words of the correction; none before it.
        result.errors = correction.errorCount();
        QList<std::pair<QString, int>> kinds;
        for (const auto &[kind, count] : correction.kindCounts())
            kinds.append({dictationKindName(kind), count});
        result.errorKinds = classroom::countsText(kinds);
        report(result);
        return;
    }
    // Counted from the story's start, as the child's own count and clock.
    result.errors = record.errorCount;
    result.errorKinds = classroom::countsText(record.errorTally.kindCounts());
    result.wrongLetters = classroom::countsText(record.errorTally.letterCounts());
    report(result);
}

} // namespace exercise
