// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in content: story collections of ten stories each.
//
// StoryText  one story as it is written in the data files: its button caption
//            and its texts, each a compile-time literal.
// Story      one story as the program uses it: its number, its button and
//            default file, and every version of its text.
// StoryCollection  one collection window's content: names, captions,
//            printout headers and its ten stories.
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace catalogue {

// Text versions of one story, as entered in the collection data files.
// Print versions are lines joined by a single carriage return, written one
// printed line per source line, indentation included.
struct StoryText {
    std::u16string_view buttonCaption;
    std::u16string_view copyText;
    std::u16string_view printVersion;
    // First line of the collection printout; empty: the print version's
    // first line without its indent.
    std::u16string_view collectionFirstLine = {};
    // Line of the text file; empty: the copy text itself.
    std::u16string_view fileVersion = {};
};

// A collection has at most ten stories, numbered 1 to 10.
inline constexpr int storiesPerCollection = 10;

using StoryTexts = std::array<StoryText, storiesPerCollection>;

struct Story {
    qint16 storyNumber = 0;
    QString buttonName;
    QString buttonCaption;
    QString defaultFileName;
    QString copyText;
    QString printVersion;
    QString collectionVersion;
    QString fileVersion;
    // A teacher's story: its whole title (the caption may be cut short) and
    // the file it was read from. Empty for the built-in stories.
    QString title = {};
    QString sourceFile = {};
    // The story as it is dictated: its lines and paragraphs, one to a line
    // ("\n"). Empty: the copy text, one paragraph.
    QString dictationText = {};
};

struct MenuButton {
    QString name;
    QString caption;
};

struct StoryCollection {
    QString windowName;
    QString windowCaption;
    MenuButton menuButton;
    QString fileNamePrefix;
    QString singleStoryHeader;
    QString collectionHeader;
    // Stories 1 to storyCount() are filled; a collection read from a folder
    // may leave the last ones empty, with story number 0.
    std::array<Story, storiesPerCollection> stories;

    // storyNumber runs from 1 to 10.
    const Story &story(int storyNumber) const { return stories.at(storyNumber - 1); }
    bool hasStory(int storyNumber) const
    {
        return storyNumber >= 1 && storyNumber <= storiesPerCollection
            && story(storyNumber).storyNumber != 0;
    }
    qsizetype storyCount() const
    {
        return std::ranges::count_if(stories,
                                     [](const Story &entry) { return entry.storyNumber != 0; });
    }
};

} // namespace catalogue
