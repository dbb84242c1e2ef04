// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's folder read for real: files written into a temporary folder
// in both encodings and every kind of fault, then the stories and the
// message that come out of it.
#include "catalogue/collections.h"
#include "catalogue/story_text.h"
#include "catalogue/teacher_stories.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"
#include "text/windows_1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace catalogue;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// Tests loadTeacherStories against a real folder on disk. Each test function, and each of its data
// rows, gets a fresh QTemporaryDir from init; fixture bytes go into it through write or makeEntry,
// the folder is loaded, and the resulting stories, left-out lines and messages are compared with
// exact expected text. The encoding helpers at the top turn one readable QString into the bytes of
// a UTF-8, marked UTF-16 or Windows-1252 file, so each row states its input as text. makeEntry
// adds entries that are not plain files, and FilePermissionsApply drops the capabilities that let
// root read anything, so permission faults show up under any user. folderSnapshot records the
// folder before and after a load, to show that reading leaves the disk unchanged.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// Aborts the whole run through qFatal when any code point of the text has no Windows-1252 byte, so
// a row can never hold bytes other than the ones its readable text promises. The check runs on
// UCS-4, so a character outside the Basic Multilingual Plane is tested as one code point.
QByteArray windows1252(const QString &text)
{
    if (!std::ranges::all_of(text.toUcs4(), text::inWindows1252))
        qFatal("test text outside Windows-1252");
    return text::toWindows1252(text);
}

// Little-endian UTF-16 with WriteBom, so the bytes start with the two-byte mark FF FE. The row for
// UTF-16 without a mark drops exactly those two bytes with mid(2).
QByteArray utf16WithMark(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// The three UTF-8 byte-order-mark bytes, prepended by the rows that check a marked UTF-8 file
// still reads as plain text.
const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// A story of exactly `length` characters, words of a children's text.
QString storyOfLength(int length)
{
    // The phrase ends in a space, so repeated copies join as separate words. The text always
    // begins with a letter, so only its end can need the fix below.
    const QString words = u"Il piccolo drago Fiammetta vola sopra le colline e saluta le "
                          u"pecore che brucano l'erba verde del prato. "_s;
    QString text;
    // Appends whole copies until the length is reached or passed, then truncate cuts back to
    // exactly length characters. Example: length 20 gives "Il piccolo drago Fia", which already
    // ends in a letter and stays as it is.
    while (text.size() < length)
        text += words;
    text.truncate(length);
    // No space at either end, or the story would be shorter once trimmed.
    if (text.back() == u' ')
        text.back() = u'x';
    return text;
}

// What a story of the folder must be, whatever the file held.
void checkStoryShape(const Story &story, int number)
{
    // number is 1-based, so the button name comes from index number - 1 of storyButtonNames. For
    // story 3 the default file name is c:\MIE_storia3.txt.
    QCOMPARE(int(story.storyNumber), number);
    QCOMPARE(story.buttonName, storyButtonNames()[number - 1]);
    QCOMPARE(story.defaultFileName, u"c:\\MIE_storia%1.txt"_s.arg(number));
    // For these stories the file version and the copy text are the same text. The collection
    // version is the print version, which is the copy text broken at width 86 by printLines.
    QCOMPARE(story.fileVersion, story.copyText);
    QCOMPARE(story.collectionVersion, story.printVersion);
    QCOMPARE(story.printVersion, printLines(story.copyText, 86));
}

// Everything in the folder that a write could change.
QStringList folderSnapshot(const QString &path)
{
    // The folder's own modification time comes first, because it changes when an entry is created,
    // removed or renamed inside the folder.
    QStringList snapshot{QFileInfo(path).lastModified().toString(Qt::ISODateWithMs)};
    // System and Hidden bring links, special files and dot files into the listing. Subdirectories
    // reaches inside folder entries, so a change anywhere below also shows up.
    QDirIterator it(path, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Path, size and modification time catch a file that was rewritten, grown or touched. The
        // SHA-1 of the content catches a rewrite that keeps both size and time. The hash is added
        // only for non-empty files that open for reading, because the size is tested before open.
        // An entry that cannot be read simply has no hash.
        QString line = entry.filePath() + u' ' + QString::number(entry.size()) + u' '
            + entry.lastModified().toString(Qt::ISODateWithMs);
        QFile file(entry.filePath());
        if (entry.isFile() && entry.size() > 0 && file.open(QIODevice::ReadOnly))
            line += u' '
                + QString::fromLatin1(
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        snapshot.append(line);
    }
    // Sorting makes the comparison independent of the order in which the iterator walks the disk.
    snapshot.sort();
    return snapshot;
}

// The kinds of entry that makeEntry can place beside the good story, one for each reason to leave
// an entry out that is not about the file's content.
enum class EntryKind { File, Folder, BrokenLink, LinkLoop, Pipe, FailingRead, NoPermission };

// Root reads every file whatever its permissions; while this lives, the
// thread meets them as any user does. Without those capabilities (not root)
// it changes nothing.
class FilePermissionsApply {
public:
    // Reads the calling thread's capability sets and sets them again with CAP_DAC_OVERRIDE and
    // CAP_DAC_READ_SEARCH cleared from the effective set only. Both bits lie in the low 32 bits,
    // which is why only reduced[0] changes. The permitted set keeps them, so the destructor can
    // raise them again. Any failure of either call ends the run through qFatal.
    FilePermissionsApply()
    {
        if (syscall(SYS_capget, &header, saved) != 0)
            qFatal("capget failed");
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &header, reduced) != 0)
            qFatal("capset failed");
    }
    // Restores the saved sets when the scope ends, so everything after the load runs with the
    // thread's full rights again.
    ~FilePermissionsApply() { syscall(SYS_capset, &header, saved); }
    // Not copyable, because a copy would restore the saved sets a second time when it is
    // destroyed.
    FilePermissionsApply(const FilePermissionsApply &) = delete;
    FilePermissionsApply &operator=(const FilePermissionsApply &) = delete;

private:
    // Version 3 of the interface uses two data structs to hold the 64 capability bits, and pid 0
    // names the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // The sets as they were before the drop, low word first. capget fills them and the destructor
    // writes them back.
    __user_cap_data_struct saved[2] = {};
};

} // namespace

// Qt Test runs each private slot as a test function and calls init before each function and before
// each of its data rows. Each *_data slot fills the table that its namesake reads with QFETCH or
// QTEST.
class TestTeacherStories : public QObject {
    Q_OBJECT

private slots:
    void init();

    void copyText_data();
    void copyText();
    void leftOutFile_data();
    void leftOutFile();
    void wholeFolder();
    void longListIsCounted();
    void orderByFileName();
    void printLines_data();
    void printLines();
    void printVersionsKeepWordsAndWidth();
    void caption_data();
    void caption();
    void titleLine_data();
    void titleLine();
    void dictationTextKeepsTheLines_data();
    void dictationTextKeepsTheLines();
    void folderWithoutStories_data();
    void folderWithoutStories();
    void defaultFolderIsInDocuments();
    void heading();

private:
    // Writes bytes to name inside the fixture folder and returns the full path. A failed write is
    // recorded as a test failure.
    QString write(const QString &name, const QByteArray &bytes);
    // Creates an entry of the given kind under name. bytes is used only by File and NoPermission.
    void makeEntry(const QString &name, EntryKind kind, const QByteArray &bytes);

    // Replaced in init, which destroys the previous folder together with its contents. Every
    // fixture path is built inside this folder.
    std::unique_ptr<QTemporaryDir> fixtureFolder;
};

void TestTeacherStories::init()
{
    // A new folder for each row keeps leftovers of one row, such as an unreadable file or a FIFO,
    // out of the next one.
    fixtureFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(fixtureFolder->isValid());
}

QString TestTeacherStories::write(const QString &name, const QByteArray &bytes)
{
    const QString path = fixtureFolder->filePath(name);
    // writeFile returns false on failure. qFail records the failure at this source line, and the
    // path is returned either way.
    if (!writeFile(path, bytes))
        QTest::qFail(qPrintable(u"cannot write the fixture "_s + path), __FILE__, __LINE__);
    return path;
}

void TestTeacherStories::makeEntry(const QString &name, EntryKind kind, const QByteArray &bytes)
{
    const QString path = fixtureFolder->filePath(name);
    // The local 8-bit encoding of the path, which mkfifo, a plain POSIX call, needs.
    const QByteArray nativePath = QFile::encodeName(path);
    // File and NoPermission report a failed write through write itself. made tracks the remaining
    // steps.
    bool made = true;
    switch (kind) {
    case EntryKind::File:
        write(name, bytes);
        break;
    case EntryKind::Folder:
        made = QDir().mkdir(path);
        break;
    case EntryKind::BrokenLink:
        // Nothing ever creates the target name, so the link dangles.
        made = QFile::link(fixtureFolder->filePath(u"non-esiste.txt"_s), path);
        break;
    case EntryKind::LinkLoop:
        // A link whose target is itself, so resolving it loops. The expected line reports it the
        // same way as a broken link.
        made = QFile::link(path, path);
        break;
    case EntryKind::Pipe:
        // A FIFO. Opening it for reading would wait for a writer, and the expected line says it is
        // not a normal file.
        made = mkfifo(nativePath.constData(), 0644) == 0;
        break;
    case EntryKind::NoPermission:
        write(name, bytes);
        // Empty permissions give mode 000. Root still reads such a file unless
        // FilePermissionsApply is active, which is why leftOutFile loads under it.
        made = QFile::setPermissions(path, QFileDevice::Permissions());
        break;
    case EntryKind::FailingRead:
        // Opens, then every read fails with an I/O error, even for root.
        made = QFile::link(u"/proc/self/mem"_s, path);
        break;
    }
    QVERIFY2(made, qPrintable(path));
}

// Each row pairs file bytes with the single line of copy text they must give. The encoding is
// detected, line breaks, tabs and runs of spaces become one space, the ends are trimmed, and
// typographic or invisible characters turn into keyboard ones or disappear.
void TestTeacherStories::copyText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("copyText");

    const QString plain = u"La gatta Mimì dorme sul tetto e sogna i pesci del fiume."_s;
    QTest::newRow("UTF-8") << utf8(plain) << plain;
    QTest::newRow("UTF-8 with a byte-order mark") << utf8Mark + utf8(plain) << plain;
    QTest::newRow("UTF-16 with a byte-order mark") << utf16WithMark(plain) << plain;
    QTest::newRow("Windows-1252") << windows1252(u"Perché il cane è più bravo di me?"_s)
                                  << u"Perché il cane è più bravo di me?"_s;
    // A lone 0xE0 at the end would be the start of a UTF-8 sequence.
    QTest::newRow("Windows-1252 ending in an accent")
        << windows1252(u"Il treno corre veloce verso la città"_s)
        << u"Il treno corre veloce verso la città"_s;
    // A lone \r, an empty line and a tab each count as a break. The first line is not followed by
    // an empty line, so nothing here is taken as a title.
    QTest::newRow("line breaks, tabs and double spaces")
        << utf8(u"  Il sole  tramonta.\r\nLa luna\tsorge\n\npiano,\rpianissimo.  \r\n"_s)
        << u"Il sole tramonta. La luna sorge piano, pianissimo."_s;
    QTest::newRow("typographic quotes in UTF-8")
        << utf8(u"L’orso disse: “Ciao, è l‘ora di cena”. «Sì» rispose il lupo."_s)
        << u"L'orso disse: \"Ciao, è l'ora di cena\". \"Sì\" rispose il lupo."_s;
    QTest::newRow("typographic quotes in Windows-1252")
        << windows1252(u"L’orso disse: “Ciao, è l‘ora di cena”."_s)
        << u"L'orso disse: \"Ciao, è l'ora di cena\"."_s;
    // En and em dashes become a hyphen, the ellipsis becomes three dots, and the no-break and
    // narrow no-break spaces become plain spaces. The zero-width space vanishes without leaving a
    // second space beside the real one.
    QTest::newRow("dashes, ellipsis, odd and invisible spaces")
        << utf8(u"Il gatto – disse Pino — dorme…\u00A0ancora\u200B e\u202Fancora."_s)
        << u"Il gatto - disse Pino - dorme... ancora e ancora."_s;
    QTest::newRow("ligatures of a PDF")
        << utf8(u"La \uFB01nestra \uFB02uttua, la sto\uFB00a a\uFB03ora e la \uFB05ella."_s)
        << u"La finestra fluttua, la stoffa affiora e la stella."_s;
    // Direction marks, embeddings, isolates, the word joiner and a U+FEFF in mid-text are all
    // dropped, and the spaces next to them stay single.
    QTest::newRow("invisible marks of writing direction and joining")
        << utf8(
               u"\u200EIl pane\u200F\u2060 è \u202Acaldo\u202C,\u2066 buono\u2069\uFEFF e fresco."_s)
        << u"Il pane è caldo, buono e fresco."_s;
    QTest::newRow("line and paragraph separators")
        << utf8(u"Prima riga\u2028seconda riga\u2029terza riga."_s)
        << u"Prima riga seconda riga terza riga."_s;
    // Vertical tab and form feed count as line breaks, so each one turns into a single space.
    QTest::newRow("vertical tab and form feed")
        << windows1252(u"Il gallo canta\vall'alba,\fpoi il sole sale."_s)
        << u"Il gallo canta all'alba, poi il sole sale."_s;
    // A letter followed by U+0300 is composed into the single accented letter, so the copy holds
    // città as five characters.
    QTest::newRow("decomposed accents") << utf8(u"La citta\u0300 e\u0300 grande e bella di sera."_s)
                                        << u"La città è grande e bella di sera."_s;
    // These two rows are the bounds of the length rule. The 443-character row wraps its text in
    // CRLF to show that surrounding breaks do not count toward the length.
    QTest::newRow("20 characters, the shortest")
        << utf8(u"Nevica sulla collina"_s) << u"Nevica sulla collina"_s;
    QTest::newRow("443 characters, the longest")
        << utf8(u"\r\n"_s + storyOfLength(443) + u"\r\n"_s) << storyOfLength(443);
}

void TestTeacherStories::copyText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, copyText);
    write(u"storia.txt"_s, bytes);

    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());

    // leftOutMessage is passed as the failure text, so a row that is wrongly rejected shows the
    // reason.
    QVERIFY2(stories.leftOut.isEmpty(), qPrintable(leftOutMessage(stories)));
    QCOMPARE(stories.storyCount, 1);
    const Story &story = stories.collection.story(1);
    QCOMPARE(story.copyText, copyText);
    // Without a title line, the button caption is the file name without .txt.
    QCOMPARE(story.buttonCaption, u"storia"_s);
    checkStoryShape(story, 1);
    // Slots without a story keep storyNumber 0, which shows that only one slot was filled.
    QCOMPARE(int(stories.collection.story(2).storyNumber), 0);
}

// Each row adds one entry of the given kind beside a good story and gives the exact line that must
// explain why it was left out. Lengths in these lines are counted after the copy-text
// normalization.
void TestTeacherStories::leftOutFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");

    const auto file = EntryKind::File;
    QTest::newRow("empty") << u"vuota.txt"_s << file << QByteArray() << u"«vuota.txt»: è vuoto."_s;
    QTest::newRow("spaces and line breaks only")
        << u"bianca.txt"_s << file << QByteArray(" \r\n\t \n\u00a0") << u"«bianca.txt»: è vuoto."_s;
    // Counted after the spaces collapse and the break is trimmed: "Ciao a tutti." is 13
    // characters.
    QTest::newRow("too short") << u"corta.txt"_s << file << utf8(u"Ciao a   tutti.\r\n"_s)
                               << u"«corta.txt»: è troppo corto: ha 13 caratteri, ne servono "
                                  u"almeno 20."_s;
    // One below the minimum, with the accented letter counting once. Nevica (6), a space, sulle
    // (5), a space and città. (6) make 19.
    QTest::newRow("19 characters") << u"corta.txt"_s << file << utf8(u"Nevica sulle città."_s)
                                   << u"«corta.txt»: è troppo corto: ha 19 caratteri, ne servono "
                                      u"almeno 20."_s;
    // The singular carattere is used for a count of one.
    QTest::newRow("one character") << u"a.txt"_s << file << utf8(u" a "_s)
                                   << u"«a.txt»: è troppo corto: ha 1 carattere, ne servono "
                                      u"almeno 20."_s;
    QTest::newRow("444 characters") << u"lunga.txt"_s << file << utf8(storyOfLength(444))
                                    << u"«lunga.txt»: è troppo lungo: ha 444 caratteri, al massimo "
                                       u"se ne possono usare 443."_s;
    // 441 letters plus one ellipsis are 442 characters in an editor but 444 once the ellipsis
    // becomes three dots. The expected line explains both counts.
    QTest::newRow("442 in the editor, 444 to copy")
        << u"lunga.txt"_s << file << utf8(storyOfLength(441) + u"…"_s)
        << u"«lunga.txt»: è troppo lungo: da copiare ha 444 caratteri, anche se l'editor ne "
           u"conta 442 (i puntini «…» si copiano come tre punti), al massimo se ne possono "
           u"usare 443."_s;
    // For a file this large the line gives no count, only that it is far over the limit.
    QTest::newRow("far too big to read") << u"enorme.txt"_s << file << QByteArray(100000, 'a')
                                         << u"«enorme.txt»: è troppo lungo: ha molto più di 443 "
                                            u"caratteri."_s;
    const QString notText = u"non è un file di solo testo (forse è un documento di un programma di "
                            u"videoscrittura o un'immagine): salvalo come testo semplice."_s;
    // The explicit length 38 keeps the NUL and the bytes after it, which a plain C string would
    // cut off. The NUL makes the file count as not text.
    QTest::newRow("NUL byte") << u"nul.txt"_s << file
                              << QByteArray("Una storia con un\0 NUL dentro, strana.", 38)
                              << u"«nul.txt»: "_s + notText;
    // The start of a PNG file, 20 bytes with zero bytes among them.
    QTest::newRow("image") << u"foto.txt"_s << file
                           << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)
                           << u"«foto.txt»: "_s + notText;
    // Without the mark, the bytes are ASCII letters each followed by a zero byte, and the file is
    // rejected like any other file that is not text.
    QTest::newRow("UTF-16 without a byte-order mark")
        << u"utf16.txt"_s << file << utf16WithMark(u"Una storia in UTF-16 senza BOM."_s).mid(2)
        << u"«utf16.txt»: "_s + notText;
    // A lone 0x81 has no character in Windows-1252 and is not valid UTF-8 either, so neither
    // encoding fits.
    QTest::newRow("Windows-1252 undefined byte")
        << u"strana.txt"_s << file << QByteArray("Una storia con un byte \x81 strano in mezzo.")
        << u"«strana.txt»: "_s + notText;
    // Neither encoding fits the whole file. The first half's accent bytes are not UTF-8, while the
    // second half would read as Windows-1252 into pairs such as Ã¨, so the line asks for the file
    // to be saved again as UTF-8.
    QTest::newRow("UTF-8 letters in a Windows-1252 file")
        << u"misto.txt"_s << file
        << windows1252(u"Perché il cane "_s) + utf8(u"è più bravo di me?"_s)
        << u"«misto.txt»: mescola due codifiche di testo, e alcune lettere accentate si "
           u"leggerebbero male (come «Ã¨» al posto di «è»): aprilo, controlla le lettere "
           u"accentate e salvalo di nuovo scegliendo la codifica UTF-8."_s;
    const QString replaceThem
        = u". Sostituiscili con caratteri della tastiera oppure cancellali."_s;
    // Lines count from 1 after each CRLF and columns from 1 within each line: in "Canta una
    // canzone per Łucja", Ł is the 23rd character.
    QTest::newRow("two characters outside Windows-1252")
        << u"merlo.txt"_s << file
        << utf8(u"Il merlo fischia sul ramo.\r\nCanta una canzone per Łucja e per Ődön."_s)
        << u"«merlo.txt»: contiene 2 caratteri che non si possono usare: «Ł» (U+0141) alla "
           u"riga 2, colonna 23; «Ő» (U+0150) alla riga 2, colonna 35"_s
            + replaceThem;
    QTest::newRow("after a form feed, on the next line")
        << u"merlo.txt"_s << file << utf8(u"Il merlo fischia.\fCanta per Łucja."_s)
        << u"«merlo.txt»: contiene un carattere che non si può usare, «Ł» (U+0141) alla riga 2, "
           u"colonna 11: sostituiscilo con un carattere della tastiera oppure cancellalo."_s;
    // Ő has a plain letter under its accent, so the one-character line names O as the replacement.
    // Ł in the row above gets the keyboard advice instead.
    QTest::newRow("a letter with a plain one inside")
        << u"nonna.txt"_s << file << utf8(u"La nonna di Ődön fa la torta."_s)
        << u"«nonna.txt»: contiene un carattere che non si può usare, «Ő» (U+0150) alla riga 1, "
           u"colonna 13: sostituiscilo con «O» oppure cancellalo."_s;
    // Columns count code points, not UTF-16 units. The second emoji is at column 38, which would
    // be 39 if the first emoji took two columns.
    QTest::newRow("emoji") << u"sole.txt"_s << file
                           << utf8(u"Che bella giornata di sole 😀 oggi, e 😀 domani!"_s)
                           << u"«sole.txt»: contiene 2 caratteri che non si possono usare: «😀» "
                              u"(U+1F600) alla riga 1, colonna 28; «😀» (U+1F600) alla riga 1, "
                              u"colonna 38"_s
            + replaceThem;
    // An invisible character is described instead of shown, and it still takes a column: 15, right
    // after the 14 characters of "Il mulino gira". Ĳ is not expanded like the PDF ligatures, so it
    // is reported.
    QTest::newRow("invisible, and a ligature that stays")
        << u"mulino.txt"_s << file << utf8(u"Il mulino gira\uFFF9 piano e la Ĳssel scorre."_s)
        << u"«mulino.txt»: contiene 2 caratteri che non si possono usare: un segno invisibile "
           u"(U+FFF9) alla riga 1, colonna 15; la legatura «Ĳ» (U+0132) alla riga 1, colonna 28"_s
            + replaceThem;
    // Only the first five characters are listed with their positions. The other two are counted as
    // "e altri 2".
    QTest::newRow("five named, the rest counted")
        << u"greco.txt"_s << file << utf8(u"Le lettere greche α β γ δ ε ζ η sono tante."_s)
        << u"«greco.txt»: contiene 7 caratteri che non si possono usare: «α» (U+03B1) alla riga 1, "
           u"colonna 19; «β» (U+03B2) alla riga 1, colonna 21; «γ» (U+03B3) alla riga 1, "
           u"colonna 23; «δ» (U+03B4) alla riga 1, colonna 25; «ε» (U+03B5) alla riga 1, "
           u"colonna 27; e altri 2"_s
            + replaceThem;
    // The rows from here use makeEntry for entries that are not regular files or that cannot be
    // read.
    QTest::newRow("folder") << u"cartella.txt"_s << EntryKind::Folder << QByteArray()
                            << u"«cartella.txt»: è una cartella, non un file di testo."_s;
    QTest::newRow("broken link") << u"collegamento.txt"_s << EntryKind::BrokenLink << QByteArray()
                                 << u"«collegamento.txt»: è un collegamento a un file che non "
                                    u"c'è."_s;
    QTest::newRow("link to itself") << u"giro.txt"_s << EntryKind::LinkLoop << QByteArray()
                                    << u"«giro.txt»: è un collegamento a un file che non c'è."_s;
    QTest::newRow("pipe") << u"tubo.txt"_s << EntryKind::Pipe << QByteArray()
                          << u"«tubo.txt»: non è un file normale e non si può leggere."_s;
    // Both unreadable cases give the same line. The case without permission fails to read under
    // root only while FilePermissionsApply is active.
    QTest::newRow("no permission to read") << u"segreta.txt"_s << EntryKind::NoPermission
                                           << utf8(u"Una storia segreta che nessuno può leggere."_s)
                                           << u"«segreta.txt»: non si riesce a leggere."_s;
    QTest::newRow("read fails") << u"guasta.txt"_s << EntryKind::FailingRead << QByteArray()
                                << u"«guasta.txt»: non si riesce a leggere."_s;
}

void TestTeacherStories::leftOutFile()
{
    QFETCH(QString, name);
    QFETCH(EntryKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    // The good story must load whatever the bad entry is, which shows that one fault does not stop
    // the other files.
    write(u"buona.txt"_s, utf8(u"Una storia buona da copiare con calma."_s));
    makeEntry(name, kind, bytes);

    // The lambda ends the capability drop as soon as the load returns, so the checks and the later
    // removal of the folder run with full rights.
    const TeacherStories stories = [this] {
        FilePermissionsApply permissions;
        return loadTeacherStories(fixtureFolder->path());
    }();

    // A folder with any .txt entry is in the StoryFiles state, even when some entries are left
    // out.
    QCOMPARE(stories.folderState, FolderState::StoryFiles);
    QCOMPARE(stories.storyCount, 1);
    QCOMPARE(stories.collection.story(1).buttonCaption, u"buona"_s);
    QCOMPARE(stories.leftOut.size(), 1);
    QCOMPARE(leftOutLine(stories.leftOut.front()), line);
    // With a single entry left out, the message header is singular, and the reason follows after a
    // blank line.
    QCOMPARE(
        leftOutMessage(stories),
        u"Un file della cartella «%1» è stato lasciato fuori. Qui sotto c'è il perché. Dopo "
        u"una correzione, chiudi e riapri la finestra.\n\n- %2"_s.arg(fixtureFolder->path(), line));
}

// A folder as a teacher might leave it: eleven good stories among bad files
// and files that are no story at all.
void TestTeacherStories::wholeFolder()
{
    // caption stays empty when the button text is the file name minus its four-character
    // extension.
    struct Entry {
        QString name;
        QByteArray bytes;
        QString copyText; // empty: left out
        QString caption = {};
    };
    const QString seaTrip
        = u"Domenica siamo andati al mare con la nonna. Lei ha portato i panini e una torta alle "
          u"mele. Abbiamo costruito un castello di sabbia enorme, ma un'onda l'ha portato via. La "
          u"nonna ha riso tanto, e anche noi: era una giornata bellissima e non volevamo più "
          u"tornare in città."_s;
    const QString cat = u"Il gatto Fufi dorme tutto il giorno sul divano rosso. Quando arriva la "
                        u"sera si sveglia, si stira le zampe e va in cucina a cercare la sua "
                        u"ciotola di latte."_s;
    // Eleven good stories, of which ten fit in name order with numbers compared by value, so 14 is
    // left out for lack of room. Files not ending in .txt in any letter case, and hidden dot
    // files, are ignored without a line. Entries 3, 5, 7, 14 and 15 get one line each.
    const QList<Entry> entries = {
        {u"1 Il gatto.txt"_s, utf8Mark + utf8(cat), cat},
        {u"2 La gita al mare con la nonna.txt"_s,
         windows1252(u"Domenica siamo andati al mare con la nonna.\r\nLei ha portato i panini e "
                     u"una torta alle mele.\r\nAbbiamo costruito un castello di sabbia  enorme, "
                     u"ma un'onda l'ha portato via. La nonna ha riso tanto, e anche noi: era una "
                     u"giornata bellissima e non volevamo più tornare in città.\r\n"_s),
         seaTrip, u"2 La gita al mare…"_s},
        {u"3 Vuota.txt"_s, "\r\n\r\n", {}},
        {u"4 Il cane.TXT"_s,
         utf8(u"Il cane Otto ha trovato un osso in giardino. “È mio!” ha abbaiato contento. "
              u"Poi l’ha nascosto sotto l’albero di fico."_s),
         u"Il cane Otto ha trovato un osso in giardino. \"È mio!\" ha abbaiato contento. Poi "
         u"l'ha nascosto sotto l'albero di fico."_s},
        {u"5 Immagine.txt"_s, QByteArray("GIF89a\x01\0\x01\0\0\0\0;", 14), {}},
        {u"6 Il lupo.txt"_s,
         utf8(u"Nel bosco vive un lupo che ha paura del buio. Ogni notte accende una lucciola."_s),
         u"Nel bosco vive un lupo che ha paura del buio. Ogni notte accende una lucciola."_s},
        {u"8 Il topo.txt"_s, utf8(u"Un topolino di campagna va a trovare il cugino di città."_s),
         u"Un topolino di campagna va a trovare il cugino di città."_s},
        {u"9 Il riccio.txt"_s, utf8(u"Il riccio Spino cerca una casa per l'inverno."_s),
         u"Il riccio Spino cerca una casa per l'inverno."_s},
        {u"10 La volpe.txt"_s, utf8(u"La volpe Rossella salta il ruscello con un balzo."_s),
         u"La volpe Rossella salta il ruscello con un balzo."_s},
        {u"11 La rana.txt"_s, utf8(u"Una rana canta sulla foglia dello stagno."_s),
         u"Una rana canta sulla foglia dello stagno."_s},
        {u"12 Il gufo.txt"_s, utf8(u"Il gufo Bartolo porta gli occhiali e legge."_s),
         u"Il gufo Bartolo porta gli occhiali e legge."_s},
        {u"13 Il pesce.txt"_s, windows1252(u"Un pesciolino rosso sogna il mare però."_s),
         u"Un pesciolino rosso sogna il mare però."_s},
        {u"14 La talpa.txt"_s, utf8(u"La talpa scava una galleria lunghissima."_s), {}},
        {u"15 Il merlo.txt"_s, utf8(u"Il merlo fischia per Łucja sul ramo."_s), {}},
        {u"note.md"_s, utf8(u"Appunti della maestra, non una storia."_s), {}},
        {u".nascosta.txt"_s, utf8(u"Una storia nascosta che non si vede."_s), {}},
        {u"16 La rana.txt.bak"_s, utf8(u"Una copia di sicurezza della rana."_s), {}},
    };
    for (const Entry &entry : entries)
        write(entry.name, entry.bytes);
    // The folder entry is made after the files and before the snapshot, so it is part of the
    // before state.
    makeEntry(u"7 Cartella.txt"_s, EntryKind::Folder, {});
    const QStringList before = folderSnapshot(fixtureFolder->path());

    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());

    // The load must leave every entry, its contents and the folder's time exactly as they were.
    QCOMPARE(folderSnapshot(fixtureFolder->path()), before);
    QCOMPARE(stories.folderPath, fixtureFolder->path());
    QCOMPARE(stories.folderState, FolderState::StoryFiles);
    // Entries 1, 2, 4, 6, 8, 9, 10, 11, 12 and 13 fill the ten slots.
    QCOMPARE(stories.storyCount, 10);
    int number = 0;
    // Stories take consecutive numbers in list order, skipping entries that are left out, so
    // number tracks the slot each good entry must fill.
    for (const Entry &entry : entries) {
        if (entry.copyText.isEmpty())
            continue;
        const Story &story = stories.collection.story(++number);
        QCOMPARE(story.copyText, entry.copyText);
        // chopped(4) drops .txt or .TXT. Entry 2's name is too long for a button, so its cut
        // caption is listed in the entry.
        const QString caption = entry.caption.isEmpty() ? entry.name.chopped(4) : entry.caption;
        QCOMPARE(story.buttonCaption, caption);
        checkStoryShape(story, number);
    }
    QCOMPARE(number, 10);
    // Entry 2's print version breaks at 86 columns with lone \r characters, after its CRLFs and
    // double space have been normalized.
    QCOMPARE(
        stories.collection.story(2).printVersion,
        u"Domenica siamo andati al mare con la nonna. Lei ha portato i panini e una torta "
        u"alle\rmele. Abbiamo costruito un castello di sabbia enorme, ma un'onda l'ha portato "
        u"via. La\rnonna ha riso tanto, e anche noi: era una giornata bellissima e non volevamo "
        u"più\rtornare in città."_s);

    // Left-out lines follow file-name order too, and the plural header gives the count of five.
    QCOMPARE(leftOutMessage(stories),
             u"5 file della cartella «%1» sono stati lasciati fuori. Qui sotto c'è il perché di "
             u"ognuno. Dopo una correzione, chiudi e riapri la finestra.\n"
             u"\n- «3 Vuota.txt»: è vuoto."
             u"\n- «5 Immagine.txt»: non è un file di solo testo (forse è un documento di un "
             u"programma di videoscrittura o un'immagine): salvalo come testo semplice."
             u"\n- «7 Cartella.txt»: è una cartella, non un file di testo."
             u"\n- «14 La talpa.txt»: non c'è posto: le storie sono al massimo dieci."
             u"\n- «15 Il merlo.txt»: contiene un carattere che non si può usare, «Ł» (U+0141) "
             u"alla riga 1, colonna 22: sostituiscilo con un carattere della tastiera oppure "
             u"cancellalo."_s.arg(fixtureFolder->path()));
}

// Twenty files are named, the rest counted, so that the list stays readable.
void TestTeacherStories::longListIsCounted()
{
    // Names are zero-padded to two digits, so the expected lines below must use the same padding.
    for (int number = 1; number <= 23; ++number)
        write(u"vuota %1.txt"_s.arg(number, 2, 10, QChar(u'0')), "");

    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());

    QCOMPARE(stories.leftOut.size(), 23);
    QString expected
        = u"23 file della cartella «%1» sono stati lasciati fuori. Qui sotto c'è il perché di "
          u"ognuno. Dopo una correzione, chiudi e riapri la finestra.\n"_s.arg(
              fixtureFolder->path());
    // Only the first twenty entries, in name order, are listed. The remaining 23 - 20 = 3 are
    // summed up in a final line.
    for (int number = 1; number <= 20; ++number)
        expected += u"\n- «vuota %1.txt»: è vuoto."_s.arg(number, 2, 10, QChar(u'0'));
    expected += u"\n- e altri 3 file."_s;
    QCOMPARE(leftOutMessage(stories), expected);
}

// As a file manager lists them: numbers by value, capitals mixed in.
void TestTeacherStories::orderByFileName()
{
    // The names are listed out of order, so the order in which they are created cannot pass for
    // sorting.
    const QStringList names = {u"Zebra.txt"_s,  u"albero.txt"_s, u"10 volpe.txt"_s,
                               u"9 cane.txt"_s, u"Ape.txt"_s,    u"èco.txt"_s};
    for (const QString &name : names)
        write(name, utf8(u"Una storia qualunque, per vedere l'ordine."_s));

    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());

    QStringList captions;
    for (int number = 1; number <= stories.storyCount; ++number)
        captions.append(stories.collection.story(number).buttonCaption);
    // Numbers compare by value (9 before 10) and come before letters. Case is ignored (albero
    // before Ape), and è sorts with e, between Ape and Zebra.
    QCOMPARE(
        captions,
        (QStringList{u"9 cane"_s, u"10 volpe"_s, u"albero"_s, u"Ape"_s, u"èco"_s, u"Zebra"_s}));
}

void TestTeacherStories::printLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lines");

    QTest::newRow("one short line") << u"Il gatto dorme."_s << u"Il gatto dorme."_s;
    // 40 a, a space and 45 b make exactly 86 characters, the widest line allowed.
    const QString full = QString(40, u'a') + u' ' + QString(45, u'b');
    // A line of 86 stays whole, and the space before the next word becomes \r.
    QTest::newRow("a line of exactly 86") << full + u" c"_s << full + u"\rc"_s;
    // At 87 characters the only space becomes the break: 40 a, then 46 b.
    QTest::newRow("87 characters") << full + u'b' << QString(40, u'a') + u'\r' + QString(46, u'b');
    // A word longer than 86 starts on its own line and is cut after 86 characters. The remaining
    // 14 continue on the next line, together with the words after them.
    QTest::newRow("a word longer than a line")
        << u"Ecco "_s + QString(100, u'x') + u" fine."_s
        << u"Ecco\r"_s + QString(86, u'x') + u'\r' + QString(14, u'x') + u" fine."_s;
    // The breaks are greedy: alle ends the first line because adding mele would pass 86.
    QTest::newRow("story")
        << u"Domenica siamo andati al mare con la nonna. Lei ha portato i panini e una torta alle "
           u"mele. Abbiamo costruito un castello di sabbia enorme, ma un'onda l'ha portato via. "
           u"La nonna ha riso tanto."_s
        << u"Domenica siamo andati al mare con la nonna. Lei ha portato i panini e una torta "
           u"alle\rmele. Abbiamo costruito un castello di sabbia enorme, ma un'onda l'ha portato "
           u"via. La\rnonna ha riso tanto."_s;
}

void TestTeacherStories::printLines()
{
    QFETCH(QString, text);
    QFETCH(QString, lines);
    // Breaks are single carriage returns that replace spaces. The width is 86 here, as in
    // checkStoryShape.
    QCOMPARE(catalogue::printLines(text, 86), lines);
}

// Lines as full as they can be, never over 86, and nothing but the spaces
// between words turned into line breaks.
void TestTeacherStories::printVersionsKeepWordsAndWidth()
{
    // Lengths on both sides of 86 plus the two story limits. Each shift starts the text at a
    // different point of the phrase, so the breaks fall between different words.
    for (int length : {20, 86, 87, 200, 443}) {
        for (int shift = 0; shift < 7; ++shift) {
            // right keeps the last length characters of a longer story, and trimmed drops a space
            // left at the start, so the text can be one character shorter than length.
            const QString text = storyOfLength(length + shift).right(length).trimmed();
            const QString printed = catalogue::printLines(text, 86);
            const QStringList lines = printed.split(u'\r');
            // Joining the lines with spaces gives back the text, so the breaks only replace spaces
            // and no character is lost or added.
            QCOMPARE(lines.join(u' '), text);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QVERIFY2(lines[i].size() <= 86 && !lines[i].isEmpty(), qPrintable(lines[i]));
                QVERIFY(!lines[i].startsWith(u' ') && !lines[i].endsWith(u' '));
                if (i + 1 < lines.size()) {
                    const qsizetype nextWord = lines[i + 1].indexOf(u' ');
                    const qsizetype nextWordSize = nextWord < 0 ? lines[i + 1].size() : nextWord;
                    // Greedy fill: the line, plus a space, plus the next word must pass 86. A line
                    // of 80 followed by a word of 6 gives 80 + 1 + 6 = 87, which passes; with a
                    // word of 5 the break would have come too early.
                    QVERIFY2(lines[i].size() + 1 + nextWordSize > 86, qPrintable(lines[i]));
                }
            }
        }
    }
}

// Each row is a file name and the button caption derived from it, never longer than
// longestTeacherCaption.
void TestTeacherStories::caption_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");

    QTest::newRow("short") << u"Il gatto.txt"_s << u"Il gatto"_s;
    QTest::newRow("capital extension") << u"STORIA.TXT"_s << u"STORIA"_s;
    QTest::newRow("dots inside") << u"la gita n. 2.txt"_s << u"la gita n. 2"_s;
    // Runs of spaces collapse and both ends are trimmed, including the space before the extension.
    QTest::newRow("spaces") << u"  Il   gatto .txt"_s << u"Il gatto"_s;
    QTest::newRow("exactly 20") << u"Il cane e il gattino.txt"_s << u"Il cane e il gattino"_s;
    // A cut keeps at most 19 characters plus the ellipsis. Here "La gita al mare con" is 19
    // characters and ends at a word end, so all 19 are kept.
    QTest::newRow("cut after a word")
        << u"La gita al mare con la nonna.txt"_s << u"La gita al mare con…"_s;
    // The first 19 characters end inside volpe, so the cut moves back to the last word end: 15
    // characters plus the ellipsis.
    QTest::newRow("cut at a word") << u"Il gattino e la volpe rossa.txt"_s << u"Il gattino e la…"_s;
    // With no space to cut at, the word is cut after 19 characters.
    QTest::newRow("cut inside a long word")
        << u"Precipitevolissimevolmente.txt"_s << u"Precipitevolissimev…"_s;
    // Cutting back to the last word end would leave only "A", so the word is cut at 19 characters
    // instead.
    QTest::newRow("too little before the word")
        << u"A precipitevolissimevolmente.txt"_s << u"A precipitevolissim…"_s;
    // The accent is composed, so the caption has five characters.
    QTest::newRow("decomposed accent") << u"Citta\u0300.txt"_s << u"Città"_s;
}

void TestTeacherStories::caption()
{
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    write(fileName, utf8(u"Una storia qualunque, per vedere il titolo."_s));

    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());

    QCOMPARE(stories.storyCount, 1);
    QCOMPARE(stories.collection.story(1).buttonCaption, caption);
    // Whatever the file name, the caption never passes the shared limit.
    QVERIFY(caption.size() <= longestTeacherCaption);
}

// Each row gives file bytes, the expected caption and the expected copy text, showing when a first
// line is taken as a title.
void TestTeacherStories::titleLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copyText");

    const QString verses = u"La nebbia agli irti colli piovigginando sale"_s;
    // The first line is a title when an empty line follows it and text comes after. The title goes
    // on the button and is left out of the copy.
    QTest::newRow("title, empty line, verses")
        << utf8(u"San Martino\r\n\r\nLa nebbia agli irti colli\r\npiovigginando sale\r\n"_s)
        << u"San Martino"_s << verses;
    // Leading empty lines are skipped, the title's spaces are trimmed, and a line holding only a
    // space and a tab counts as the empty line.
    QTest::newRow("after empty lines, with spaces")
        << windows1252(u"\n  Città  \n \t \nLa nebbia agli irti colli\npiovigginando sale"_s)
        << u"Città"_s << verses;
    // A long title is cut like a file name. "La nebbia che sale " is 19 characters ending in a
    // space, so the caption keeps four words and the ellipsis.
    QTest::newRow("long title cut for the button")
        << utf8(u"La nebbia che sale sui colli d'autunno\n\n"_s + verses)
        << u"La nebbia che sale…"_s << verses;
    // Without an empty line after it, the first line stays in the copy, and the caption falls back
    // to the file name storia.
    QTest::newRow("no empty line: all is text")
        << utf8(u"San Martino\nLa nebbia agli irti colli\npiovigginando sale"_s) << u"storia"_s
        << u"San Martino "_s + verses;
    // A first line ending in a period counts as a sentence, not a title.
    QTest::newRow("a first sentence is no title")
        << utf8(u"Nevica sul paese.\n\nLa nebbia agli irti colli piovigginando sale"_s)
        << u"storia"_s << u"Nevica sul paese. "_s + verses;
    // Only empty lines follow the first line, so the whole file is text.
    QTest::newRow("nothing after the empty line: all is text")
        << utf8(u"La nebbia agli irti colli piovigginando sale\n\n\n"_s) << u"storia"_s << verses;
}

// A first line followed by an empty line names the story's button and is
// not copied.
void TestTeacherStories::titleLine()
{
    QFETCH(QByteArray, bytes);
    write(u"storia.txt"_s, bytes);
    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());
    QVERIFY2(stories.leftOut.isEmpty(), qPrintable(leftOutMessage(stories)));
    QTEST(stories.collection.story(1).buttonCaption, "caption");
    QTEST(stories.collection.story(1).copyText, "copyText");
}

void TestTeacherStories::dictationTextKeepsTheLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("dictationText");
    // Each line of the file becomes one line of dictation text joined by \n, and the trailing
    // breaks are dropped.
    QTest::newRow("a paragraph a line") << utf8(u"Il sole tramonta.\r\nLa luna sorge piano.\r\n"_s)
                                        << u"Il sole tramonta.\nLa luna sorge piano."_s;
    // Empty lines vanish, and spaces collapse and are trimmed within each line.
    QTest::newRow("empty lines and spaces")
        << utf8(u"  Il sole  tramonta.\r\n\r\n\tLa luna sorge.  \n"_s)
        << u"Il sole tramonta.\nLa luna sorge."_s;
    // The title is left out of the dictation text as well as the copy.
    QTest::newRow("a poem under its title")
        << utf8(u"San Martino\r\n\r\nLa nebbia agli irti colli\r\npiovigginando sale\r\n"_s)
        << u"La nebbia agli irti colli\npiovigginando sale"_s;
    // A lone CR also ends a line.
    QTest::newRow("lone carriage returns")
        << windows1252(u"Prima riga.\rSeconda riga."_s) << u"Prima riga.\nSeconda riga."_s;
}

// The story's lines stay for its dictation, which says where a paragraph
// ends; the copy is one line.
void TestTeacherStories::dictationTextKeepsTheLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dictationText);
    write(u"storia.txt"_s, bytes);
    const TeacherStories stories = loadTeacherStories(fixtureFolder->path());
    QVERIFY2(stories.leftOut.isEmpty(), qPrintable(leftOutMessage(stories)));
    const Story &story = stories.collection.story(1);
    QCOMPARE(story.dictationText, dictationText);
    // The copy text is the dictation text with each \n turned into a space, so the two always hold
    // the same words.
    QCOMPARE(story.copyText, QString(dictationText).replace(u'\n', u' '));
}

void TestTeacherStories::folderWithoutStories_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("storyFile"); // written into the folder when not empty
    QTest::addColumn<FolderState>("state");
    QTest::addColumn<QString>("situation");

    QTest::newRow("missing") << u"Le mie storie"_s << QByteArray() << FolderState::Missing
                             << u"La cartella «%1» non c'è ancora."_s;
    QTest::newRow("a file in its place")
        << u"file"_s << QByteArray() << FolderState::NotAFolder
        << u"Al posto della cartella «%1» c'è un file con lo stesso nome: spostalo o cambiagli "
           u"nome."_s;
    // Only note.md and a hidden .txt are present, and neither counts, so the state is
    // NoStoryFiles.
    QTest::newRow("no .txt file") << u""_s << QByteArray() << FolderState::NoStoryFiles
                                  << u"Nella cartella «%1» non c'è ancora nessuna storia."_s;
    // A .txt file is there but too short, so the state is StoryFiles, yet no story loads and one
    // entry is left out.
    QTest::newRow("no good .txt file")
        << u""_s << QByteArray("corta") << FolderState::StoryFiles
        << u"Nessun file della cartella «%1» si può usare come storia."_s;
}

void TestTeacherStories::folderWithoutStories()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, storyFile);
    QFETCH(FolderState, state);
    QFETCH(QString, situation);
    // Things that are no story file, in every folder of the table.
    write(u"note.md"_s, "Appunti della maestra, non una storia.");
    write(u".nascosta.txt"_s, "Una storia nascosta che non si vede.");
    if (!storyFile.isEmpty())
        write(u"storia.txt"_s, storyFile);
    // The missing and file rows point at a child of the temporary folder, so the files written
    // above sit outside the folder being loaded.
    const QString path = folder.isEmpty() ? fixtureFolder->path() : fixtureFolder->filePath(folder);
    // For NotAFolder the child name is created as a regular file.
    if (state == FolderState::NotAFolder)
        write(folder, "Una storia qualunque, in un file.");

    const TeacherStories stories = loadTeacherStories(path);

    QCOMPARE(stories.folderState, state);
    QCOMPARE(stories.storyCount, 0);
    // Even with no stories, every slot is numbered 0 and the collection keeps its window caption.
    QCOMPARE(int(stories.collection.story(1).storyNumber), 0);
    QCOMPARE(stories.leftOut.size(), storyFile.isEmpty() ? 0 : 1);
    QCOMPARE(stories.collection.windowCaption, u"LE MIE STORIE"_s);
    // Paths shown in the text use native separators.
    const QString native = QDir::toNativeSeparators(path);
    QCOMPARE(
        noStoriesText(stories),
        situation.arg(native)
            + u"\n\nScrivi ogni storia in un file di testo semplice e mettilo nella cartella "
              u"«%1»: una storia per ogni file, con l'estensione .txt e da 20 a 443 "
              u"caratteri. Il nome del file diventa il titolo del pulsante (per esempio «La "
              u"gita al mare.txt»). Ogni a capo del file diventa uno spazio; se la prima "
              u"riga, senza punto alla fine, è seguita da una riga vuota, è il titolo: va sul "
              u"pulsante al posto del nome del file e non si copia (per esempio «San Martino», una riga vuota, poi "
              u"i versi). Le storie compaiono in ordine di nome, al massimo dieci. Poi chiudi "
              u"e riapri questa finestra."_s.arg(native));
    // Reading creates nothing, not even a missing folder.
    QCOMPARE(QFileInfo::exists(path), state != FolderState::Missing);
}

// "Documenti" on an Italian desktop: wherever the desktop puts Documents.
void TestTeacherStories::defaultFolderIsInDocuments()
{
    // The test runs in a home folder of its own. The user-dirs file under .config points
    // XDG_DOCUMENTS_DIR at Documenti, and the expected folder follows that line.
    const TemporaryHome home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.filePath(u".config"_s)));
    QVERIFY(QDir().mkpath(home.filePath(u"Documenti/Le mie storie"_s)));
    QVERIFY(writeFile(home.filePath(u".config/user-dirs.dirs"_s),
                      "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n"));
    QVERIFY(writeFile(home.filePath(u"Documenti/Le mie storie/Il gatto.txt"_s),
                      "Il gatto dorme sul divano rosso."));

    // Called without a path, loadTeacherStories reads the same folder that teacherStoriesFolder
    // returns, as the folderPath check shows.
    const QString folder = teacherStoriesFolder();
    const TeacherStories stories = loadTeacherStories();

    QCOMPARE(folder, home.path() + u"/Documenti/Le mie storie"_s);
    QCOMPARE(stories.folderPath, folder);
    QCOMPARE(stories.storyCount, 1);
    QCOMPARE(stories.collection.story(1).copyText, u"Il gatto dorme sul divano rosso."_s);
}

void TestTeacherStories::heading()
{
    // The template collection for the teacher's stories, with fixed window, button and header
    // names.
    const StoryCollection &heading = teacherCollection();
    QCOMPARE(heading.windowName, u"miestorie"_s);
    QCOMPARE(heading.windowCaption, u"LE MIE STORIE"_s);
    QCOMPARE(heading.menuButton.name, u"cmdMieStorie"_s);
    QCOMPARE(heading.menuButton.caption, u"LE MIE STORIE"_s);
    QCOMPARE(heading.fileNamePrefix, u"c:\\MIE_storia"_s);
    QCOMPARE(heading.singleStoryHeader, u"LE MIE STORIE"_s);
    QCOMPARE(heading.collectionHeader, u"LE MIE STORIE"_s);
    // Every slot of the template is empty and numbered 0.
    for (const Story &story : heading.stories)
        QCOMPARE(int(story.storyNumber), 0);
    // None of the built-in collections is this one.
    QVERIFY(!windowNames().contains(heading.windowName));
}

// Builds main with only a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestTeacherStories)
#include "tst_teacher_stories.moc"
