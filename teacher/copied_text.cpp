// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/copied_text.h"

#include "catalogue/collections.h"

namespace teacher {

std::optional<QString> copiedText(const classroom::ExerciseResult &row)
{
    // Only copy exercises have a copied text; any other exercise gives nothing.
    if (!classroom::isCopyExercise(row.exercise))
        return std::nullopt;
    // The first window whose menu caption matches the row's collection decides the result. A
    // missing story or a different title there returns nothing without trying later windows.
    for (const QString &window : catalogue::windowNames()) {
        if (catalogue::menuButton(window).caption != row.collection)
            continue;
        const catalogue::StoryCollection &collection = catalogue::collection(window);
        if (!collection.hasStory(row.storyNumber))
            return std::nullopt;
        const catalogue::Story &story = collection.story(row.storyNumber);
        // The number alone could name another story of a later version.
        if (classroom::resultsTitle(story) != row.storyTitle)
            return std::nullopt;
        // When typedCharacters exceeds the text's length, left() gives the whole copy text.
        return story.copyText.left(row.typedCharacters);
    }
    return std::nullopt;
}

} // namespace teacher
