// SPDX-License-Identifier: GPL-3.0-or-later
// The story text file: its exact bytes, where a typed path really goes, and
// saving over real files, including the ways a save can fail.
#include "output/story_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/process_run.h"
#include "tests/support/temporary_home.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace output;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// Takes the first `capacity` bytes written to it, then refuses, like a disk
// that fills up or fails mid-write. Accepts at most `chunk` bytes per call
// so that short writes happen too.
class FailingDevice : public QIODevice {
public:
    // Opened here, write-only and unbuffered, so that each write the code under test makes reaches
    // writeData at once and the chunk limit shows up as a short write.
    FailingDevice(qint64 capacity, qint64 chunk) : byteCapacity(capacity), chunkSize(chunk)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Every byte accepted so far, in order; the tests compare it with the leading bytes of what
    // they tried to write.
    QByteArray received;

protected:
    // The device is write-only; any read reports failure.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // Takes the least of the bytes asked for, the chunk size and the room left. With capacity
        // 700 and chunk 64, ten calls take 64 bytes each (640), the eleventh takes 60, and the
        // twelfth finds no room.
        const qint64 count = std::min({size, chunkSize, byteCapacity - qint64(received.size())});
        // No room left, including a capacity of 0: the call fails with an error string instead of
        // taking nothing, as a full disk would.
        if (count <= 0) {
            setErrorString(u"device full"_s);
            return -1;
        }
        received.append(data, count);
        return count;
    }

private:
    // Total bytes the device will ever accept.
    qint64 byteCapacity;
    // Most bytes taken in a single writeData call.
    qint64 chunkSize;
};

// The path in the local file-name encoding, for the POSIX calls below.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Uses lstat, so a symbolic link is described itself, not what it points to. The struct is
// zero-filled first, so a failed call gives mode 0, which is neither a regular file nor a link.
struct stat linkStatus(const QString &path)
{
    struct stat status { };
    lstat(native(path).constData(), &status);
    return status;
}

// Every entry of a folder, hidden ones too.
QStringList entries(const QString &folder)
{
    // NoDotAndDotDot makes an empty folder give an empty list. Names come back in QDir's default
    // name order, which the checks against sorted lists rely on.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// Runs chattr; false when the file system or the process cannot do it.
bool chattr(const QString &flag, const QString &path)
{
    // Runs the external chattr tool; it fails when the tool is missing or exits with an error.
    return runProcess(u"chattr"_s, {flag, path}).succeeded();
}

} // namespace

// Each test runs in a fresh temporary home, made in init and removed in cleanup, so files from one
// test never reach the next.
class TestStoryFile : public QObject {
    Q_OBJECT

private slots:
    // Gives the test its own home and checks that Documents resolves inside it, so no test writes
    // into the real user's folders.
    void init();
    // Clears the immutable attribute on each recorded path before the temporary home is removed.
    void cleanup();

    void exactBytes();
    void sizeAndLineEnds_data();
    void sizeAndLineEnds();
    void characterOutsideWindows1252();

    void fileSystemPath_data();
    void fileSystemPath();

    void saveCreatesDocumentsFolder();
    void documentsFolderCannotBeMade();
    void saveReplacesLongerFileWhole();
    void saveUnicodeFileName();
    void saveTypedPathOutsideDocuments();
    void refusedPaths_data();
    void refusedPaths();
    void readOnlyFileStaysIntact();
    void unwritableFolder();
    void writeAllBytesOnFailingDevice_data();
    void writeAllBytesOnFailingDevice();
    void diskFailingMidWriteKeepsEarlierFile();

    void replacedFileKeepsModeAndOwner_data();
    void replacedFileKeepsModeAndOwner();
    void hardLinkedNameIsReplacedAlone();
    void foreignLinkInSharedFolderIsNotFollowed();
    void realPathIsReported_data();
    void realPathIsReported();
    void writableFileInLockedFolderIsWrittenInPlace();
    void fullFolderSaysTheDiskIsFull();

private:
    // The Documents folder of the temporary home; a new home does not have it yet.
    QString documents() const { return home->documents(); }

    // Held by pointer so that init can make a new home for each test and cleanup can delete it.
    std::unique_ptr<TemporaryHome> home;
    // Paths given chattr +i during a test; cleanup must clear them.
    QStringList immutablePaths;
};

void TestStoryFile::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
}

void TestStoryFile::cleanup()
{
    // Immutable files would outlive the temporary folder otherwise.
    for (const QString &path : std::as_const(immutablePaths))
        chattr(u"-i"_s, path);
    // Cleared only after every attribute is removed, so a failure in one test cannot leave stale
    // paths for the next.
    immutablePaths.clear();
    // Comes after the attributes are cleared; with them still set, the folder could not be
    // deleted.
    home.reset();
}

// The file is in Windows-1252: í is 0xED, ’ 0x92, è 0xE8, à 0xE0, and the capitals Í, È, À are
// 0xCD, 0xC8, 0xC0. The blocks come in this order: the text, its capitals, then the two masked
// versions, with CR LF after each line.
void TestStoryFile::exactBytes()
{
    const QByteArray contents
        = storyFileContents(u"Lí c’è la città"_s, u"Lí c’è l_ città"_s, u"L_ c’_ l_ c_tt_"_s);
    // Four empty lines between the blocks.
    const QByteArray blank = "\r\n\r\n\r\n\r\n";
    const QByteArray expected = "L\xED c\x92\xE8 la citt\xE0\r\n" + blank
        + "L\xCD C\x92\xC8 LA CITT\xC0\r\n" + blank + "L\xED c\x92\xE8 l_ citt\xE0\r\n" + blank
        + "L_ c\x92_ l_ c_tt_\r\n";
    QCOMPARE(contents, expected);
}

void TestStoryFile::sizeAndLineEnds_data()
{
    QTest::addColumn<QString>("text");

    // Length 0: only the 16 line ends, 32 bytes.
    QTest::newRow("empty") << QString();
    QTest::newRow("one letter") << u"a"_s;
    QTest::newRow("leading space") << u" C'era una volta un pezzo di legno."_s;
    QTest::newRow("accents and apostrophe") << u"Più là, c’è una tigre che ruggì: perché?"_s;
    // 25 characters repeated 20 times is 500; trimming drops the last space, so 499.
    QTest::newRow("long") << u"Il lupo corre nel bosco. "_s.repeated(20).trimmed();
}

// 16 lines, CR LF after each: text at line 1, capitals at 6, the masked
// versions at 11 and 16, empty lines between; 4 x L + 32 bytes.
void TestStoryFile::sizeAndLineEnds()
{
    QFETCH(QString, text);
    const qsizetype length = text.size();
    // All four text lines have the same length, so the size is 4 × length + 32 in every row.
    const QString masked = QString(length, u'_');

    const QByteArray contents = storyFileContents(text, masked, masked);
    // For "a" that is 4 + 32 = 36 bytes.
    QCOMPARE(contents.size(), 4 * length + 32);
    QCOMPARE(contents.count("\r\n"), 16);
    // Bare CR or LF bytes inside a line would make these counts differ from the count of CR LF
    // pairs.
    QCOMPARE(contents.count('\r'), 16);
    QCOMPARE(contents.count('\n'), 16);
    QVERIFY(contents.endsWith("\r\n"));

    // Dropping the final CR LF and splitting on LF leaves each of the first 15 lines with a
    // trailing CR. The last line has none, which is why its size is checked without that byte.
    const QList<QByteArray> lines = contents.chopped(2).split('\n');
    QCOMPARE(lines.size(), 16);
    for (int line = 1; line <= 16; ++line) {
        const QByteArray &bytes = lines[line - 1];
        const bool hasText = line == 1 || line == 6 || line == 11 || line == 16;
        QCOMPARE(bytes.size() - (line < 16 ? 1 : 0), hasText ? length : 0);
    }
    // The first line ends exactly at `length`, so each character of the text took one byte.
    QCOMPARE(contents.mid(length, 2), QByteArray("\r\n"));
}

// The stories stay inside Windows-1252; anything else still takes one byte.
void TestStoryFile::characterOutsideWindows1252()
{
    // € exists in Windows-1252 as 0x80; ĉ does not and becomes '?'. Each of the four characters
    // still takes one byte, so the size is 4 × 4 + 32 = 48.
    const QByteArray contents = storyFileContents(u"a€ĉb"_s, u"a€ĉb"_s, u"a€ĉb"_s);
    QVERIFY(contents.startsWith("a\x80?b\r\n"));
    QCOMPARE(contents.size(), 4 * 4 + 32);
}

void TestStoryFile::fileSystemPath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inDocuments"); // relative to Documents; null: as typed

    // A drive letter stands for Documents, and backslashes become slashes.
    QTest::newRow("default path") << u"c:\\storia1.txt"_s << u"storia1.txt"_s;
    QTest::newRow("capital drive, folder") << u"D:\\classe\\a.txt"_s << u"classe/a.txt"_s;
    QTest::newRow("forward slash") << u"c:/x.txt"_s << u"x.txt"_s;
    QTest::newRow("mixed slashes") << u"C:\\classe/terza\\b.txt"_s << u"classe/terza/b.txt"_s;
    // Repeated separators collapse into one.
    QTest::newRow("doubled backslash") << u"c:\\\\classe\\\\c.txt"_s << u"classe/c.txt"_s;
    // Even with no separator after the drive, the name lands in Documents.
    QTest::newRow("no separator after drive") << u"c:storia2.txt"_s << u"storia2.txt"_s;
    QTest::newRow("spaces kept") << u"c:\\le mie storie\\ storia 1.txt"_s
                                 << u"le mie storie/ storia 1.txt"_s;
    QTest::newRow("beyond Windows-1252") << u"c:\\storia ✓ 日本.txt"_s << u"storia ✓ 日本.txt"_s;
    // An absolute path is used as typed.
    QTest::newRow("absolute") << u"/tmp/storia1.txt"_s << QString();
    // A relative path without a drive still goes under Documents.
    QTest::newRow("relative") << u"storia1.txt"_s << u"storia1.txt"_s;
    QTest::newRow("relative, in a folder") << u"classe/storia1.txt"_s << u"classe/storia1.txt"_s;
    // Without a drive, backslashes are kept as part of the name, not read as separators.
    QTest::newRow("backslash without drive")
        << u"classe\\storia1.txt"_s << u"classe\\storia1.txt"_s;
    // Only a single letter before the colon counts as a drive.
    QTest::newRow("digit is no drive") << u"1:\\storia1.txt"_s << u"1:\\storia1.txt"_s;
    QTest::newRow("two letters are no drive") << u"cd:\\storia1.txt"_s << u"cd:\\storia1.txt"_s;
    // A null expectation means "as typed", so an empty path stays empty.
    QTest::newRow("empty") << QString() << QString();
}

void TestStoryFile::fileSystemPath()
{
    QFETCH(QString, typed);
    QFETCH(QString, inDocuments);

    // Documents is read here, because the temporary home that it lies in is only made in init.
    const QString expected = inDocuments.isNull() ? typed : documents() + u'/' + inDocuments;
    QCOMPARE(output::fileSystemPath(typed), expected);
}

void TestStoryFile::saveCreatesDocumentsFolder()
{
    // In a fresh home the folder does not exist yet; the save must create it.
    QVERIFY(!QFileInfo::exists(documents()));
    const QByteArray contents = storyFileContents(u"Una tigre"_s, u"_n_ tigre"_s, u"_n_ t_gr_"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\storia1.txt"_s, contents, &error), qPrintable(error));
    QCOMPARE(readFile(documents() + u"/storia1.txt"_s), contents);
    // Only the story is left in the folder, with no leftover temporary file beside it.
    QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList{u"storia1.txt"_s});
}

// A file where the Documents folder should be: the user learns that the
// folder is missing and cannot be made, and nothing is written.
void TestStoryFile::documentsFolderCannotBeMade()
{
    // A regular file takes the place where the Documents folder would go.
    QVERIFY(writeFile(documents(), "non una cartella"));
    QString error;
    QVERIFY(!saveStoryFile(u"c:\\storia1.txt"_s, "contenuto", &error));
    QCOMPARE(error,
             u"Non ho potuto salvare il file «c:\\storia1.txt»: la cartella Documenti «%1» non c'è "
             "e non si può creare."_s.arg(documents()));
    // The file standing in for the folder is left untouched.
    QCOMPARE(readFile(documents()), QByteArray("non una cartella"));
}

// Replacing never extends: a shorter story over a longer file leaves exactly
// the new bytes.
void TestStoryFile::saveReplacesLongerFileWhole()
{
    QVERIFY(QDir().mkpath(documents()));
    const QString path = documents() + u"/storia1.txt"_s;
    // 5000 bytes, so any old bytes left after the new ones would show.
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));

    const QByteArray contents = storyFileContents(u"Breve"_s, u"Br_ve"_s, u"Br_v_"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\storia1.txt"_s, contents, &error), qPrintable(error));
    QCOMPARE(readFile(path), contents);
    // "Breve" has 5 characters: 4 × 5 + 32 = 52 bytes.
    QCOMPARE(QFileInfo(path).size(), 4 * 5 + 32);
}

void TestStoryFile::saveUnicodeFileName()
{
    // File names keep every character; only the contents are limited to Windows-1252.
    const QString name = u"storia ✓ città 日本.txt"_s;
    const QByteArray contents = storyFileContents(u"Ciao"_s, u"C_ao"_s, u"C__"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\"_s + name, contents, &error), qPrintable(error));
    QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList{name});
    QCOMPARE(readFile(documents() + u'/' + name), contents);
}

void TestStoryFile::saveTypedPathOutsideDocuments()
{
    // An absolute path outside Documents, inside the temporary home.
    const QString path = home->filePath(u"classe/storia2.txt"_s);
    QVERIFY(QDir().mkpath(home->filePath(u"classe"_s)));
    const QByteArray contents = storyFileContents(u"Due"_s, u"D_e"_s, u"D__"_s);
    QString error;
    QVERIFY2(saveStoryFile(path, contents, &error), qPrintable(error));
    QCOMPARE(readFile(path), contents);
}

void TestStoryFile::refusedPaths_data()
{
    // A phrase that refusedPaths matches to decide what to build in Documents before the save.
    QTest::addColumn<QString>("fixture"); // what Documents holds beforehand
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // How the message names the path; null: «typed».
    QTest::addColumn<QString>("named");

    const QString classFolder = u"the folder classe"_s;
    // An empty name and a blank one are refused for the same reason.
    QTest::newRow("empty") << classFolder << QString() << u"manca il nome del file"_s << QString();
    QTest::newRow("a single space")
        << classFolder << u" "_s << u"manca il nome del file"_s << QString();
    QTest::newRow("missing folder")
        << classFolder << u"c:\\quinta\\storia1.txt"_s << u"non esiste"_s << QString();
    QTest::newRow("missing folder, no drive")
        << classFolder << u"/nessuna/cartella/storia1.txt"_s << u"non esiste"_s << QString();
    // The name of an existing folder; "c:\\" maps to Documents itself, which is a folder too.
    QTest::newRow("a folder") << classFolder << u"c:\\classe"_s << u"è una cartella"_s << QString();
    QTest::newRow("the drive itself")
        << classFolder << u"c:\\"_s << u"è una cartella"_s << QString();
    // /proc does not take new files.
    QTest::newRow("system folder")
        << classFolder << u"/proc/storia1.txt"_s << u"non si possono scrivere file"_s << QString();

    const QString textFile = u"the file testo.txt"_s;
    // Only 200 characters, but each è takes two bytes in UTF-8, so the name has 400 bytes.
    QTest::newRow("name over 255 bytes") << textFile << u"c:\\"_s + QString(200, u'è')
                                         << u"il nome del file è troppo lungo"_s << QString();
    QTest::newRow("folder name over 255 bytes")
        << textFile << u"c:\\"_s + QString(256, u'a') + u"\\storia.txt"_s
        << u"il nome di una cartella è troppo lungo"_s << QString();
    // "cartella\\" has 9 characters; 500 of them make 4500, beyond the 4096-byte limit before
    // Documents is even added.
    QTest::newRow("path over 4096 bytes")
        << textFile << u"c:\\"_s + u"cartella\\"_s.repeated(500) + u"storia.txt"_s
        << u"il percorso è troppo lungo"_s << QString();
    // testo.txt exists as a file, so it cannot be a folder on the path.
    QTest::newRow("a file where a folder should be")
        << textFile << u"c:\\testo.txt\\storia.txt"_s << u"non è una cartella"_s << QString();

    // A FIFO or a device node (as /dev/null), or a link to one.
    const QString special = u"non è un file normale"_s;
    const QString fifo = u"the FIFO canale"_s;
    const QString device = u"the device nulla"_s;
    QTest::newRow("fifo") << fifo << u"c:\\canale"_s << special << QString();
    QTest::newRow("device") << device << u"c:\\nulla"_s << special << QString();
    // The links are made by refusedPaths, named "verso il " plus the node's name.
    QTest::newRow("link to a fifo") << fifo << u"c:\\verso il canale"_s << special << QString();
    QTest::newRow("link to a device") << device << u"c:\\verso il nulla"_s << special << QString();

    // Control characters: the message names the path up to where it can.
    const QString control = u"caratteri di controllo"_s;
    // No fixture: the control characters make the path refused whatever Documents holds.
    const QString none = u"nothing"_s;
    // Messages are checked only up to the control character; what follows it is not compared.
    QTest::newRow("NUL") << none << u"c:\\storia"_s + QChar(0) + u"1.txt"_s << control
                         << u"«c:\\storia"_s;
    QTest::newRow("line break") << none << u"c:\\storia\n1.txt"_s << control << u"«c:\\storia"_s;
    QTest::newRow("carriage return at the end")
        << none << u"c:\\storia1.txt\r"_s << control << u"«c:\\storia"_s;
    QTest::newRow("tab") << none << u"c:\\sto\tria1.txt"_s << control << u"«c:\\sto"_s;
    QTest::newRow("escape") << none << u"c:\\storia\x1b[1m.txt"_s << control << u"«c:\\storia"_s;
    QTest::newRow("delete") << none << u"c:\\storia\x7f.txt"_s << control << u"«c:\\storia"_s;
    // U+0085 is in the C1 control range, not only ASCII controls.
    QTest::newRow("C1 control") << none << u"c:\\storia\u0085.txt"_s << control << u"«c:\\storia"_s;
}

// Each refused path gives a sentence that says why and names the path as
// typed, and nothing in Documents is created, replaced or written into.
void TestStoryFile::refusedPaths()
{
    QFETCH(QString, fixture);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, named);

    QVERIFY(QDir().mkpath(documents()));
    // Stays empty unless a FIFO or device is made, and then also decides whether a link to it is
    // made.
    QString node; // the special file, if any
    if (fixture == u"the folder classe") {
        QVERIFY(QDir().mkpath(documents() + u"/classe"_s));
    } else if (fixture == u"the file testo.txt") {
        QVERIFY(writeFile(documents() + u"/testo.txt"_s, "testo"));
    } else if (fixture == u"the FIFO canale") {
        node = u"canale"_s;
        // Named pipe, read-write for everyone, so refusal cannot come from its permissions.
        QCOMPARE(mkfifo(native(documents() + u"/canale"_s).constData(), 0666), 0);
    } else if (fixture == u"the device nulla") {
        if (geteuid() != 0)
            QSKIP("making a device node needs root");
        node = u"nulla"_s;
        // Character device 1,3, the numbers that the row comment gives for /dev/null, made in
        // Documents.
        QCOMPARE(
            mknod(native(documents() + u"/nulla"_s).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    // A relative link target, resolved inside Documents, so the link leads to the node made above.
    if (!node.isEmpty())
        QVERIFY(QFile::link(node, documents() + u"/verso il "_s + node));
    // Snapshot before the save; the save may not add, remove or rename anything.
    const QStringList before = entries(documents());

    QString error;
    QVERIFY(!saveStoryFile(typed, "contenuto", &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (named.isNull())
        named = u"«"_s + typed + u"»"_s;
    if (!typed.trimmed().isEmpty()) // there is no name to give
        QVERIFY2(error.contains(named), qPrintable(error));
    QCOMPARE(entries(documents()), before);
    if (!node.isEmpty())
        QCOMPARE(linkStatus(documents() + u'/' + node).st_mode & S_IFMT,
                 node == u"canale" ? mode_t(S_IFIFO) : mode_t(S_IFCHR));
}

// A protected file is not replaced, and is left exactly as it was.
void TestStoryFile::readOnlyFileStaysIntact()
{
    QVERIFY(QDir().mkpath(documents()));
    const QString path = documents() + u"/storia1.txt"_s;
    QVERIFY(writeFile(path, "la storia di ieri"));
    // Permissions do not stop root; the immutable attribute does.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // As root, chattr +i is what makes the save fail; the path is recorded so cleanup can undo it.
    if (geteuid() == 0) {
        if (!chattr(u"+i"_s, path))
            QSKIP("chattr +i is not available here, and file permissions do not stop root");
        immutablePaths << path;
    }

    QString error;
    QVERIFY(!saveStoryFile(u"c:\\storia1.txt"_s, "la storia di oggi", &error));
    QVERIFY2(error.contains(u"«c:\\storia1.txt»"_s) && error.contains(u"protetto"_s),
             qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("la storia di ieri"));
    // Hidden files are listed too, so a temporary file left by the failed save would show.
    QCOMPARE(QDir(documents()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"storia1.txt"_s});
}

void TestStoryFile::unwritableFolder()
{
    const QString folder = documents() + u"/chiusa"_s;
    QVERIFY(QDir().mkpath(folder));
    // Read and search only: the folder's entries can be listed but none can be added.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (geteuid() == 0) {
        if (!chattr(u"+i"_s, folder))
            QSKIP("chattr +i is not available here, and folder permissions do not stop root");
        immutablePaths << folder;
    }

    QString error;
    QVERIFY(!saveStoryFile(u"c:\\chiusa\\storia1.txt"_s, "contenuto", &error));
    QVERIFY2(error.contains(u"«c:\\chiusa\\storia1.txt»"_s)
                 && error.contains(u"non si possono scrivere file"_s),
             qPrintable(error));
    // Not even a hidden temporary file was left inside.
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestStoryFile::writeAllBytesOnFailingDevice_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<qint64>("chunk");
    QTest::addColumn<bool>("succeeds");

    // Capacity 0: the first write already fails, with 0 bytes received.
    QTest::newRow("refuses at once") << qint64(0) << qint64(4096) << false;
    QTest::newRow("stops after one byte") << qint64(1) << qint64(4096) << false;
    QTest::newRow("stops midway, short writes") << qint64(700) << qint64(64) << false;
    // One byte short of the 1284 being written.
    QTest::newRow("one byte short") << qint64(1283) << qint64(4096) << false;
    // Exactly enough room; with chunk 100 it takes 13 writes, the last of 84 bytes.
    QTest::newRow("room for all, short writes") << qint64(1284) << qint64(100) << true;
}

void TestStoryFile::writeAllBytesOnFailingDevice()
{
    QFETCH(qint64, capacity);
    QFETCH(qint64, chunk);
    QFETCH(bool, succeeds);

    // Letters a to z repeating, so a byte in the wrong place would change the comparison.
    QByteArray bytes(1284, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    FailingDevice device(capacity, chunk);
    QString reason;
    // writeAllBytes must keep calling write after short writes until all bytes are in or the
    // device fails.
    QCOMPARE(writeAllBytes(device, bytes, &reason), succeeds);
    // left(capacity) returns all 1284 bytes in the row where everything fits, so one check covers
    // every row.
    QCOMPARE(device.received, bytes.left(capacity));
    if (!succeeds) {
        // The reason tells how far the write got, e.g. "dopo 700 byte su 1284".
        QVERIFY2(reason.contains(u"dopo %1 byte su 1284"_s.arg(capacity)), qPrintable(reason));
    }
}

// A real write that the system stops part-way (a file size limit stands in
// for a full disk): the save fails, says so, and the earlier file is whole.
void TestStoryFile::diskFailingMidWriteKeepsEarlierFile()
{
    QVERIFY(QDir().mkpath(documents()));
    const QString path = documents() + u"/storia1.txt"_s;
    const QByteArray earlier
        = storyFileContents(u"La storia di ieri"_s, u"L_ st_ria di ieri"_s, u"L_ st_r__ d_ __r_"_s);
    QVERIFY(writeFile(path, earlier));
    const QByteArray bigger = storyFileContents(u"Oggi il merlo canta. "_s.repeated(20),
                                                u"x"_s.repeated(420), u"y"_s.repeated(420));

    // The file may grow to 500 bytes; the new contents are bigger.
    constexpr rlim_t limit = 500;
    // The current limits, kept so the test can put them back.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The limit's signal is left at its default, which ends the process: the
    // save must keep it from doing so.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_DFL);
    // Only the soft limit is lowered, so the test can raise it again.
    rlimit small = saved;
    small.rlim_cur = limit;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    QString error;
    const bool saved_ok = saveStoryFile(u"c:\\storia1.txt"_s, bigger, &error);

    // Limits and handler go back before any check, because a failing check returns at once and
    // would leave them in place for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    QVERIFY(!saved_ok);
    // The new text is 21 × 20 = 420 characters, and so are its capitals and both masks: 4 × 420 +
    // 32 = 1712 bytes, so the message must say "dopo 500 byte su 1712".
    QVERIFY2(error.contains(u"«c:\\storia1.txt»"_s)
                 && error.contains(u"dopo %1 byte su %2"_s.arg(limit).arg(bigger.size())),
             qPrintable(error));
    QCOMPARE(readFile(path), earlier);
    // The failed save left no temporary file next to the story.
    QCOMPARE(QDir(documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"storia1.txt"_s});
}

void TestStoryFile::replacedFileKeepsModeAndOwner_data()
{
    // Names made in Documents, each a symbolic link to the next; the last points to the real file.
    QTest::addColumn<QStringList>("links"); // names in Documents, each pointing to the next
    QTest::addColumn<int>("mode");

    QTest::newRow("the file itself") << QStringList{} << 0640;
    QTest::newRow("read-only file") << QStringList{} << 0444;
    QTest::newRow("through a link") << QStringList{u"storia1.txt"_s} << 0604;
    // storia1.txt leads to passaggio, which leads to the file elsewhere.
    QTest::newRow("through two links") << QStringList{u"storia1.txt"_s, u"passaggio"_s} << 0600;
}

// The story replaces the file's contents; the file keeps its mode and, where
// the program may set it, its owner, and links stay links to it.
void TestStoryFile::replacedFileKeepsModeAndOwner()
{
    QFETCH(QStringList, links);
    QFETCH(int, mode);

    QVERIFY(QDir().mkpath(documents()));
    QVERIFY(QDir().mkpath(home->filePath(u"altrove"_s)));
    // With links the real file lies outside Documents, in "altrove", so it can only be reached by
    // following them.
    const QString target
        = links.isEmpty() ? documents() + u"/storia1.txt"_s : home->filePath(u"altrove/vera.txt"_s);
    // 3000 bytes, longer than the story, so old bytes left behind would show.
    QVERIFY(writeFile(target, QByteArray(3000, 'x')));
    QCOMPARE(chmod(native(target).constData(), mode_t(mode)), 0);
    const bool root = geteuid() == 0;
    // Only root may give the file to arbitrary ids.
    if (root)
        QCOMPARE(chown(native(target).constData(), 1234, 4321), 0);
    for (qsizetype i = 0; i < links.size(); ++i) {
        // A relative name for every link but the last, which gets the target's full path.
        const QString next = i + 1 < links.size() ? links[i + 1] : target;
        QVERIFY(QFile::link(next, documents() + u'/' + links[i]));
    }

    const QByteArray contents = storyFileContents(u"Una tigre"_s, u"_n_ tigre"_s, u"_n_ t_gr_"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\storia1.txt"_s, contents, &error), qPrintable(error));
    QCOMPARE(readFile(target), contents);
    // Checked with lstat: the target must still be a regular file, not replaced by a link.
    const struct stat status = linkStatus(target);
    QVERIFY(S_ISREG(status.st_mode));
    // 07777 includes the set-id and sticky bits, so those must match too.
    QCOMPARE(status.st_mode & 07777, mode_t(mode));
    if (root) {
        QCOMPARE(status.st_uid, uid_t(1234));
        QCOMPARE(status.st_gid, gid_t(4321));
    }
    for (const QString &link : links)
        QVERIFY(S_ISLNK(linkStatus(documents() + u'/' + link).st_mode));
    QStringList names = links.isEmpty() ? QStringList{u"storia1.txt"_s} : links;
    names.sort();
    // Documents holds only the links or the story, with no leftover temporary file.
    QCOMPARE(entries(documents()), names);
}

// A file with a second name: the save replaces the name that was typed and
// leaves the file that the other name shows as it was (see saveStoryFile).
void TestStoryFile::hardLinkedNameIsReplacedAlone()
{
    QVERIFY(QDir().mkpath(documents()));
    const QString typedFile = documents() + u"/storia1.txt"_s;
    const QString otherName = home->filePath(u"altro nome.txt"_s);
    QVERIFY(writeFile(typedFile, "la storia di ieri"));
    QCOMPARE(chmod(native(typedFile).constData(), 0640), 0);
    // A second hard link to the same file, outside Documents.
    QCOMPARE(link(native(typedFile).constData(), native(otherName).constData()), 0);

    QString error;
    QVERIFY2(saveStoryFile(u"c:\\storia1.txt"_s, "la storia di oggi", &error), qPrintable(error));
    QCOMPARE(readFile(typedFile), QByteArray("la storia di oggi"));
    // The other name still shows the old bytes, so the save made a new file for the typed name
    // instead of writing into the shared one.
    QCOMPARE(readFile(otherName), QByteArray("la storia di ieri"));
    // The new file takes over the mode of the file it replaced.
    QCOMPARE(linkStatus(typedFile).st_mode & 07777, mode_t(0640));
    QCOMPARE(entries(documents()), QStringList{u"storia1.txt"_s});
}

// In a folder where anyone may put files (sticky, like /tmp), a link that
// another user planted is not followed; one's own link is.
void TestStoryFile::foreignLinkInSharedFolderIsNotFollowed()
{
    if (geteuid() != 0)
        QSKIP("giving a link to another user needs root");
    const QString shared = home->filePath(u"condivisa"_s);
    QVERIFY(QDir().mkpath(shared));
    // 01777: anyone may create entries, and the sticky bit is set, as on /tmp.
    QCOMPARE(chmod(native(shared).constData(), 01777), 0);
    const QString victim = home->filePath(u"importante.txt"_s);
    QVERIFY(writeFile(victim, "da non toccare"));
    const QString planted = shared + u"/storia1.txt"_s;
    QVERIFY(QFile::link(victim, planted));
    // lchown gives the link itself, not its target, to another user.
    QCOMPARE(lchown(native(planted).constData(), 1234, 1234), 0);

    QString error;
    QVERIFY(!saveStoryFile(planted, "contenuto", &error));
    QVERIFY2(error.contains(u"«"_s + planted + u"»"_s) && error.contains(u"collegamento"_s),
             qPrintable(error));
    QCOMPARE(readFile(victim), QByteArray("da non toccare"));
    // The planted link is left as it was.
    QVERIFY(S_ISLNK(linkStatus(planted).st_mode));
    QCOMPARE(entries(shared), QStringList{u"storia1.txt"_s});

    // A link made by the running user in the same folder; the save follows it to the real file.
    const QString own = shared + u"/mia.txt"_s;
    const QString mine = home->filePath(u"mia.txt"_s);
    QVERIFY(writeFile(mine, "vecchia"));
    QVERIFY(QFile::link(mine, own));
    QVERIFY2(saveStoryFile(own, "nuova", &error), qPrintable(error));
    QCOMPARE(readFile(mine), QByteArray("nuova"));
}

void TestStoryFile::realPathIsReported_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inDocuments"); // null: saved where typed

    QTest::newRow("relative") << u"storia.txt"_s << u"storia.txt"_s;
    QTest::newRow("drive letter") << u"c:\\storia1.txt"_s << u"storia1.txt"_s;
    // A null path is filled in with a path in the temporary home, which does not exist yet when
    // the data function runs.
    QTest::newRow("absolute") << QString() << QString();
}

// Where the file really went; the window tells it when it differs from the box.
void TestStoryFile::realPathIsReported()
{
    QFETCH(QString, typed);
    QFETCH(QString, inDocuments);

    if (typed.isNull())
        typed = home->filePath(u"storia.txt"_s);
    const QString expected = inDocuments.isNull() ? typed : documents() + u'/' + inDocuments;
    QString error;
    QString realPath;
    // The fourth argument receives the path the bytes were written to.
    QVERIFY2(saveStoryFile(typed, "contenuto", &error, &realPath), qPrintable(error));
    QCOMPARE(realPath, expected);
    QCOMPARE(readFile(expected), QByteArray("contenuto"));
}

// No new file can be made in the folder, but the file itself may be written:
// the save writes it in place, as emptying and writing it would.
void TestStoryFile::writableFileInLockedFolderIsWrittenInPlace()
{
    const QString folder = documents() + u"/chiusa"_s;
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/storia1.txt"_s;
    // Longer than the new story, so writing in place must also cut off the old tail.
    QVERIFY(writeFile(path, QByteArray(3000, 'x')));
    // Locked after the file exists: no new entries, but the file itself stays writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (geteuid() == 0) {
        if (!chattr(u"+i"_s, folder))
            QSKIP("chattr +i is not available here, and folder permissions do not stop root");
        immutablePaths << folder;
    }

    QString error;
    QVERIFY2(saveStoryFile(u"c:\\chiusa\\storia1.txt"_s, "la storia di oggi", &error),
             qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("la storia di oggi"));
    // No temporary or backup file was made beside the story.
    QCOMPARE(entries(folder), QStringList{u"storia1.txt"_s});
}

// A folder on a disk with no room left for a new file: the message says the
// disk is full, and the earlier file is left whole.
void TestStoryFile::fullFolderSaysTheDiskIsFull()
{
    if (geteuid() != 0)
        QSKIP("mounting a small disk needs root");
    const QString disk = documents() + u"/disco"_s;
    QVERIFY(QDir().mkpath(disk));
    // A 64 KiB tmpfs with room for only 3 inodes, mounted over the folder.
    if (mount("tmpfs", native(disk).constData(), "tmpfs", 0, "size=64k,nr_inodes=3") != 0)
        QSKIP("tmpfs cannot be mounted here");
    // Unmounts on every way out of the test, including a failing check.
    const auto unmount = qScopeGuard([&] { umount(native(disk).constData()); });

    const QString path = disk + u"/storia1.txt"_s;
    QVERIFY(writeFile(path, "la storia di ieri"));
    // Fillers use up the remaining room; their writes are expected to fail once the disk is full,
    // so the results are ignored.
    for (int i = 0; i < 10; ++i)
        writeFile(disk + u"/riempi%1"_s.arg(i), QByteArray(8192, 'r'));

    QString error;
    // 100000 bytes, more than the whole disk could hold.
    QVERIFY(!saveStoryFile(u"c:\\disco\\storia1.txt"_s, QByteArray(100000, 'n'), &error));
    QVERIFY2(error.contains(u"«c:\\disco\\storia1.txt»"_s) && error.contains(u"il disco è pieno"_s),
             qPrintable(error));
    // The earlier file is whole, so the failed save did not write into it.
    QCOMPARE(readFile(path), QByteArray("la storia di ieri"));
}

// The tests need no GUI, only a QCoreApplication.
QTEST_GUILESS_MAIN(TestStoryFile)
#include "tst_story_file.moc"
