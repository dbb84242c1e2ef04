// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/teacher_stories.h"

#include "catalogue/collections.h"
#include "catalogue/story_text.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace catalogue {

namespace {

// A story is at most a few hundred characters; a bigger file is not read
// whole, whatever it holds.
constexpr qint64 largestFileRead = 64 * 1024;

bool isStoryFileName(const QString &fileName)
{
    return fileName.endsWith(u".txt"_s, Qt::CaseInsensitive);
}

// The folder's .txt entries (files, folders, links, pipes: each gets a
// word), hidden ones aside, in the order a file manager shows them:
// "2 gatto" before "10 cane", capitals mixed in.
QFileInfoList storyFileEntries(const QString &folderPath)
{
    QFileInfoList entries
        = QDir(folderPath)
              .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    entries.removeIf([](const QFileInfo &entry) { return !isStoryFileName(entry.fileName()); });

    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&collator](const QFileInfo &a, const QFileInfo &b) {
        const int order = collator.compare(a.fileName(), b.fileName());
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    });
    return entries;
}

QString captionFor(const QString &fileName)
{
    const QString name = fileName.chopped(4).normalized(QString::NormalizationForm_C).simplified();
    if (name.size() <= longestTeacherCaption)
        return name;
    QString cut = name.left(longestTeacherCaption - 1);
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    // End at a whole word unless that leaves too little of the name.
    const bool cutBetweenWords = name.at(cut.size()) == u' ';
    const qsizetype lastSpace = cut.lastIndexOf(u' ');
    if (!cutBetweenWords && lastSpace >= longestTeacherCaption / 2)
        cut.truncate(lastSpace);
    return cut.trimmed() + u'…';
}

LeftOutFile leftOut(const QFileInfo &entry, LeftOutReason reason, qsizetype characters = 0)
{
    return {.fileName = entry.fileName(), .reason = reason, .characters = characters};
}

// The file's copy text, or why it gives no story.
std::variant<QString, LeftOutFile> readCopyText(const QFileInfo &entry)
{
    if (entry.isSymLink() && !entry.exists())
        return leftOut(entry, LeftOutReason::BrokenLink);
    if (entry.isDir())
        return leftOut(entry, LeftOutReason::Folder);
    // Never opened: reading a pipe would wait for a writer that never comes.
    if (!entry.isFile())
        return leftOut(entry, LeftOutReason::NotAFile);

    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return leftOut(entry, LeftOutReason::Unreadable);
    const QByteArray bytes = file.read(largestFileRead + 1);
    if (file.error() != QFileDevice::NoError)
        return leftOut(entry, LeftOutReason::Unreadable);
    if (bytes.size() > largestFileRead)
        return leftOut(entry, LeftOutReason::TooLong);

    const QString decoded = decodeTextFile(bytes);
    if (!isPlainText(decoded))
        return leftOut(entry, LeftOutReason::NotText);
    const QString copyText = singleLine(keyboardText(decoded));
    if (copyText.isEmpty())
        return leftOut(entry, LeftOutReason::Empty);
    const qsizetype length = characterCount(copyText);
    if (length < shortestTeacherStory)
        return leftOut(entry, LeftOutReason::TooShort, length);
    if (length > longestTeacherStory)
        return leftOut(entry, LeftOutReason::TooLong, length);

    const QList<CharacterPlace> outside = charactersOutsideWindows1252(decoded);
    if (!outside.isEmpty()) {
        LeftOutFile file = leftOut(entry, LeftOutReason::OutsideCharset);
        file.character = outside.front().character;
        file.line = outside.front().line;
        file.column = outside.front().column;
        file.moreCharacters = outside.size() - 1;
        return file;
    }
    return copyText;
}

Story teacherStory(qint16 number, const QString &fileName, const QString &copyText)
{
    const QString lines = printLines(copyText, teacherPrintLineWidth);
    return Story{
        number,
        storyButtonNames()[number - 1],
        captionFor(fileName),
        teacherCollection().fileNamePrefix + QString::number(number) + u".txt"_s,
        copyText,
        lines,
        lines,
        copyText,
    };
}

} // namespace

QString teacherStoriesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + u"/Le mie storie"_s;
}

const StoryCollection &teacherCollection()
{
    static const StoryCollection heading{
        u"miestorie"_s,
        u"LE MIE STORIE"_s,
        {u"cmdMieStorie"_s, u"LE MIE STORIE"_s},
        u"c:\\MIE_storia"_s,
        u"LE MIE STORIE"_s,
        u"LE MIE STORIE"_s,
        {},
    };
    return heading;
}

TeacherStories loadTeacherStories(const QString &folderPath)
{
    TeacherStories result{folderPath, FolderState::Missing, teacherCollection(), 0, {}};
    const QFileInfo folder(folderPath);
    if (!folder.exists())
        return result;
    if (!folder.isDir()) {
        result.folderState = FolderState::NotAFolder;
        return result;
    }

    const QFileInfoList entries = storyFileEntries(folderPath);
    result.folderState = entries.isEmpty() ? FolderState::NoStoryFiles : FolderState::StoryFiles;
    for (const QFileInfo &entry : entries) {
        const auto reading = readCopyText(entry);
        if (const auto *problem = std::get_if<LeftOutFile>(&reading)) {
            result.leftOut.append(*problem);
        } else if (result.storyCount == int(result.collection.stories.size())) {
            result.leftOut.append(leftOut(entry, LeftOutReason::NoRoom));
        } else {
            const qint16 number = qint16(++result.storyCount);
            result.collection.stories[number - 1]
                = teacherStory(number, entry.fileName(), std::get<QString>(reading));
        }
    }
    return result;
}

} // namespace catalogue
