// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in collections and the lookups the windows make into them. A
// collection is its story table and one entry in collections.cpp; everything
// that counts or lists collections takes them from windowNames().
#pragma once

#include "catalogue/story.h"

#include <QStringList>

#include <array>

namespace catalogue {

// The story texts of each collection, one data file each.
const StoryTexts &pinocchioStories();
const StoryTexts &tigerStories();
const StoryTexts &childrenStories();
const StoryTexts &wishStories();

// The names of the collection windows, by which each collection is found.
inline constexpr char16_t pinocchioWindow[] = u"Form2";
inline constexpr char16_t tigerWindow[] = u"brumandi";
inline constexpr char16_t childrenWindow[] = u"TESTIBAMBINI";
inline constexpr char16_t wishWindow[] = u"voglio";

// The built-in collections' window names, in the catalogue's order.
const QStringList &windowNames();

// The collection shown in the window of that name; built on first use.
const StoryCollection &collection(QStringView windowName);

// The main menu's button for that collection; cheaper than collection(),
// which builds every version of the ten stories.
MenuButton menuButton(QStringView windowName);

// The story buttons' names, the same in every window: index 0 is story 1.
const std::array<QString, storiesPerCollection> &storyButtonNames();

} // namespace catalogue
