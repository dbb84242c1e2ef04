// SPDX-License-Identifier: GPL-3.0-or-later
// "Le mie storie": the teacher's own stories, one plain text file each, in a
// folder of the Documents folder, shown as a fifth collection.
//
// teacherCollection   the collection's names, captions and headers, with no
//                     story: what the main menu needs without reading disk.
// loadTeacherStories  reads the folder afresh (call it each time the window
//                     loads): up to ten stories, ordered by file name, and
//                     every .txt file left out with its reason. It never
//                     writes into the folder.
// leftOutSummary      the Italian message about the files left out: how many
//                     and what to do.
// leftOutList         its details: each file left out and why, one a line.
// leftOutMessage      both as one text.
// noStoriesText       the Italian text for a window without stories: where
//                     the files go and how.
#pragma once

#include "catalogue/story.h"
#include "catalogue/story_text.h"

#include <QList>
#include <QString>

namespace catalogue {

// Every story of the folder must keep within what the built-in ones do.
constexpr int shortestTeacherStory = 20;
constexpr int longestTeacherStory = 443; // the longest the model box shows whole
// Longest button caption; longer file names are cut at a word.
constexpr int longestTeacherCaption = 20;
// Print and collection versions: lines of at most this many characters.
constexpr int teacherPrintLineWidth = 86;

enum class LeftOutReason {
    Folder, // a folder named like a story file
    NotAFile, // a pipe, a device or a socket
    BrokenLink, // a link to a file that is not there
    Unreadable, // opening or reading failed
    NotText, // control characters: an image, a document of a word processor
    MixedEncoding, // UTF-8 letters in a file that is not UTF-8
    Empty, // nothing but spaces and line breaks
    TooShort, // under shortestTeacherStory characters
    TooLong, // over longestTeacherStory characters
    OutsideCharset, // a character the story file cannot hold
    NoRoom, // a good story after the tenth
};

struct LeftOutFile {
    QString fileName;
    LeftOutReason reason = LeftOutReason::Unreadable;
    // TooShort, TooLong: the story's length; 0 when the file is too big to
    // read at all.
    qsizetype characters = 0;
    // TooLong: the length as the teacher's editor counts it, where "…" is one
    // character and not the three full stops the child types.
    qsizetype editorCharacters = 0;
    // OutsideCharset: where each such character stands, in reading order.
    QList<CharacterPlace> unusable;
};

enum class FolderState {
    Missing, // no folder at that path
    NotAFolder, // a file where the folder should be
    NoStoryFiles, // a folder without any .txt file
    StoryFiles, // at least one .txt file, good or not
};

struct TeacherStories {
    QString folderPath;
    FolderState folderState = FolderState::Missing;
    // Heading as teacherCollection(); stories 1 to storyCount filled, the
    // rest left empty (storyNumber 0).
    StoryCollection collection;
    int storyCount = 0;
    // In file-name order.
    QList<LeftOutFile> leftOut;
};

// "<Documents>/Le mie storie" ("Documenti" on an Italian desktop).
QString teacherStoriesFolder();

// The name of the teacher's collection window.
inline constexpr char16_t teacherWindow[] = u"miestorie";

const StoryCollection &teacherCollection();

TeacherStories loadTeacherStories(const QString &folderPath = teacherStoriesFolder());

// One line of the message: "«name.txt»: reason."
QString leftOutLine(const LeftOutFile &file);

// Empty when no file was left out.
QString leftOutSummary(const TeacherStories &stories);
QString leftOutList(const TeacherStories &stories);
// The summary, an empty line and the list, as the message shows them.
QString leftOutMessage(const TeacherStories &stories);

// For a folder that is missing, not a folder or holds no .txt file.
QString noStoriesText(const TeacherStories &stories);

} // namespace catalogue
