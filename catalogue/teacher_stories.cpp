// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/teacher_stories.h"

#include "catalogue/collections.h"
#include "catalogue/story_text.h"
#include "text/text_file.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    // Story files are picked by extension alone, in any case ("Storia.TXT" counts), whatever kind
    // of entry carries the name; readCopyText later sorts out folders, links and pipes.
    return fileName.endsWith(u".txt"_s, Qt::CaseInsensitive);
}

// The folder's .txt entries (files, folders, links, pipes: each gets a
// word), hidden ones aside, in the order a file manager shows them:
// "2 gatto" before "10 cane", capitals mixed in.
QFileInfoList storyFileEntries(const QString &folderPath)
{
    // System adds pipes, sockets and broken links to the listing, so each can be named with its
    // own reason; hidden entries are left out because QDir::Hidden is not asked for.
    QFileInfoList entries
        = QDir(folderPath)
              .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    entries.removeIf([](const QFileInfo &entry) { return !isStoryFileName(entry.fileName()); });

    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    // Numeric mode compares digit runs as numbers, so "2 gatto.txt" sorts before "10 cane.txt".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&collator](const QFileInfo &a, const QFileInfo &b) {
        const int order = collator.compare(a.fileName(), b.fileName());
        // The collator ignores case, so "Gatto.txt" and "gatto.txt" compare equal; the plain
        // QString comparison breaks the tie so the order stays the same on every load.
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    });
    return entries;
}

// The file's title, or else its name without ".txt", cut to fit a button.
QString captionFor(const QString &titleOrName)
{
    const QString name = titleOrName.normalized(QString::NormalizationForm_C).simplified();
    if (name.size() <= longestTeacherCaption)
        return name;
    // One place is kept for the "…" appended at the end, so the result never exceeds
    // longestTeacherCaption characters.
    QString cut = name.left(longestTeacherCaption - 1);
    // Dropping a lone high surrogate keeps the caption from ending in half a character outside the
    // basic plane.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    // End at a whole word unless that leaves too little of the name.
    const bool cutBetweenWords = name.at(cut.size()) == u' ';
    const qsizetype lastSpace = cut.lastIndexOf(u' ');
    // For example, a 25-character name with no space at index 19 and its last space at index 12 is
    // cut to 12 characters plus "…". If the last space were before index 10, the cut would stay
    // mid-word.
    if (!cutBetweenWords && lastSpace >= longestTeacherCaption / 2)
        cut.truncate(lastSpace);
    return cut.trimmed() + u'…';
}

LeftOutFile leftOut(const QFileInfo &entry, LeftOutReason reason, qsizetype characters = 0)
{
    LeftOutFile file;
    file.fileName = entry.fileName();
    file.reason = reason;
    file.characters = characters;
    return file;
}

// The file's copy text and title, or why it gives no story.
std::variant<TitledText, LeftOutFile> readCopyText(const QFileInfo &entry)
{
    // QFileInfo follows links, so a link to a missing file is caught here, before isDir or isFile
    // would simply report false for it.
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
    // Reading one byte past the limit tells a file of exactly 64 KiB from a bigger one without
    // reading the rest of it. The TooLong result then has characters 0.
    const QByteArray bytes = file.read(largestFileRead + 1);
    if (file.error() != QFileDevice::NoError)
        return leftOut(entry, LeftOutReason::Unreadable);
    if (bytes.size() > largestFileRead)
        return leftOut(entry, LeftOutReason::TooLong);

    // This check runs on the raw bytes, before decoding hides how they were written.
    if (text::mixesEncodings(bytes))
        return leftOut(entry, LeftOutReason::MixedEncoding);
    const QString decoded = text::decodeTextFile(bytes);
    if (!text::isPlainText(decoded))
        return leftOut(entry, LeftOutReason::NotText);
    // Marks are replaced before the title is split off and the length is measured, so the limits
    // count what the child actually types.
    TitledText titled = splitTitle(keyboardText(decoded));
    const QString copyText = singleLine(titled.body);
    if (copyText.isEmpty())
        return leftOut(entry, LeftOutReason::Empty);
    const qsizetype length = text::characterCount(copyText);
    if (length < shortestTeacherStory)
        return leftOut(entry, LeftOutReason::TooShort, length);
    if (length > longestTeacherStory) {
        LeftOutFile file = leftOut(entry, LeftOutReason::TooLong, length);
        // This is the same body without the keyboard replacements, so "…" counts once. The message
        // can then explain why the teacher's editor shows a smaller number.
        file.editorCharacters = text::characterCount(
            singleLine(splitTitle(decoded.normalized(QString::NormalizationForm_C)).body));
        return file;
    }

    // This scans the decoded file with its title lines, so line and column point to where the
    // teacher sees the character. Marks that have a keyboard replacement are not reported.
    const QList<CharacterPlace> outside = charactersOutsideWindows1252(decoded);
    if (!outside.isEmpty()) {
        LeftOutFile file = leftOut(entry, LeftOutReason::OutsideCharset);
        file.unusable = outside;
        return file;
    }
    // Its lines kept for the dictation, which ends a paragraph with "punto e
    // a capo"; the copy is one line.
    static const QRegularExpression lineBreak(u"\\r\\n|[\\r\\n\\v\\f]"_s);
    QStringList lines;
    // Empty lines are dropped and each line is simplified. The joined result becomes the story's
    // dictationText.
    for (const QString &line : titled.body.split(lineBreak)) {
        if (const QString words = line.simplified(); !words.isEmpty())
            lines.append(words);
    }
    return TitledText{std::move(titled.title), lines.join(u'\n')};
}

Story teacherStory(qint16 number, const QString &fileName, const TitledText &text)
{
    const QString copyText = singleLine(text.body);
    const QString lines = printLines(copyText, teacherPrintLineWidth);
    // isStoryFileName guarantees a ".txt" ending, so chopping four characters leaves the bare file
    // name.
    const QString title = text.title.isEmpty() ? fileName.chopped(4) : text.title;
    // The print and collection versions are the same wrapped lines. The default file name is the
    // prefix plus the number, e.g. "c:\MIE_storia3.txt" for story 3.
    return Story{
        number,
        storyButtonNames()[number - 1],
        captionFor(title),
        teacherCollection().fileNamePrefix + QString::number(number) + u".txt"_s,
        copyText,
        lines,
        lines,
        copyText,
        title.normalized(QString::NormalizationForm_C).simplified(),
        fileName,
        text.body,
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
    // This is built once, on first call, with every story empty (story number 0).
    // loadTeacherStories copies it and fills the copy, so this shared heading never changes.
    static const StoryCollection heading{
        QString::fromUtf16(teacherWindow),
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
    // A missing path keeps the Missing state set above and an empty collection.
    if (!folder.exists())
        return result;
    if (!folder.isDir()) {
        result.folderState = FolderState::NotAFolder;
        return result;
    }

    const QFileInfoList entries = storyFileEntries(folderPath);
    // NoStoryFiles means no .txt entry at all. A folder whose .txt files are all left out is still
    // StoryFiles.
    result.folderState = entries.isEmpty() ? FolderState::NoStoryFiles : FolderState::StoryFiles;
    for (const QFileInfo &entry : entries) {
        const auto reading = readCopyText(entry);
        if (const auto *problem = std::get_if<LeftOutFile>(&reading)) {
            result.leftOut.append(*problem);
        } else if (result.storyCount == int(result.collection.stories.size())) {
            result.leftOut.append(leftOut(entry, LeftOutReason::NoRoom));
        } else {
            // The count is incremented before use, so the stories are numbered 1 to 10 in
            // file-name order, without gaps left by skipped files.
            const qint16 number = qint16(++result.storyCount);
            result.collection.stories[number - 1]
                = teacherStory(number, entry.fileName(), std::get<TitledText>(reading));
        }
    }
    return result;
}

} // namespace catalogue
