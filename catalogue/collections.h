// SPDX-License-Identifier: GPL-3.0-or-later
// The four collections and the lookups the windows make into them.
#pragma once

#include "catalogue/story.h"

#include <array>

namespace catalogue {

// The story texts of each collection, one data file each.
const StoryTexts &pinocchioStories();
const StoryTexts &tigerStories();
const StoryTexts &childrenStories();
const StoryTexts &wishStories();

// Window names: "Form2", "brumandi", "TESTIBAMBINI", "voglio".
const std::array<QString, 4> &windowNames();

// The collection shown in the window of that name; built on first use.
const StoryCollection &collection(const QString &windowName);

// The main menu's button for that collection; cheaper than collection(),
// which builds every version of the ten stories.
MenuButton menuButton(const QString &windowName);

// The story buttons' names, the same in every window: index 0 is story 1.
const std::array<QString, 10> &storyButtonNames();

} // namespace catalogue
