// The story text file: its exact bytes, where a typed path really goes, and
// saving over real files, including the ways a save can fail.
#include "story_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace output;
using namespace Qt::StringLiterals;

namespace {

// Takes the first `capacity` bytes written to it, then refuses, like a disk
// that fills up or fails mid-write. Accepts at most `chunk` bytes per call
// so that short writes happen too.
class FailingDevice : public QIODevice {
public:
    FailingDevice(qint64 capacity, qint64 chunk) : m_capacity(capacity), m_chunk(chunk)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QByteArray received;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 count = std::min({size, m_chunk, m_capacity - qint64(received.size())});
        if (count <= 0) {
            setErrorString(u"device full"_s);
            return -1;
        }
        received.append(data, count);
        return count;
    }

private:
    qint64 m_capacity;
    qint64 m_chunk;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs chattr; false when the file system or the process cannot do it.
bool chattr(const QString &flag, const QString &path)
{
    return QProcess::execute(u"chattr"_s, {flag, path}) == 0;
}

} // namespace

class TestStoryFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void encoderIsAvailable();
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
    void badPaths_data();
    void badPaths();
    void readOnlyFileStaysIntact();
    void unwritableFolder();
    void writeAllBytesOnFailingDevice_data();
    void writeAllBytesOnFailingDevice();
    void diskFailingMidWriteKeepsEarlierFile();

private:
    QString documents() const { return m_home->filePath(u"Documents"_s); }

    std::unique_ptr<QTemporaryDir> m_home;
    QStringList m_immutable;
};

void TestStoryFile::initTestCase()
{
    // Documents comes from HOME unless XDG's user-dirs file says otherwise.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestStoryFile::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", QFile::encodeName(m_home->path()));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
}

void TestStoryFile::cleanup()
{
    // Immutable files would outlive the temporary folder otherwise.
    for (const QString &path : std::as_const(m_immutable))
        chattr(u"-i"_s, path);
    m_immutable.clear();
    m_home.reset();
}

void TestStoryFile::encoderIsAvailable()
{
    QVERIFY(QStringEncoder("windows-1252").isValid());
}

void TestStoryFile::exactBytes()
{
    const QByteArray contents
        = storyFileContents(u"Lí c’è la città"_s, u"Lí c’è l_ città"_s, u"L_ c’_ l_ c_tt_"_s);
    const QByteArray blank = "\r\n\r\n\r\n\r\n";
    const QByteArray expected = "L\xED c\x92\xE8 la citt\xE0\r\n" + blank
        + "L\xCD C\x92\xC8 LA CITT\xC0\r\n" + blank + "L\xED c\x92\xE8 l_ citt\xE0\r\n" + blank
        + "L_ c\x92_ l_ c_tt_\r\n";
    QCOMPARE(contents, expected);
}

void TestStoryFile::sizeAndLineEnds_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("one letter") << u"a"_s;
    QTest::newRow("leading space") << u" C'era una volta un pezzo di legno."_s;
    QTest::newRow("accents and apostrophe") << u"Più là, c’è una tigre che ruggì: perché?"_s;
    QTest::newRow("long") << u"Il lupo corre nel bosco. "_s.repeated(20).trimmed();
}

// 16 lines, CR LF after each: text at line 1, capitals at 6, the masked
// versions at 11 and 16, empty lines between; 4 x L + 32 bytes.
void TestStoryFile::sizeAndLineEnds()
{
    QFETCH(QString, text);
    const qsizetype length = text.size();
    const QString masked = QString(length, u'_');

    const QByteArray contents = storyFileContents(text, masked, masked);
    QCOMPARE(contents.size(), 4 * length + 32);
    QCOMPARE(contents.count("\r\n"), 16);
    QCOMPARE(contents.count('\r'), 16);
    QCOMPARE(contents.count('\n'), 16);
    QVERIFY(contents.endsWith("\r\n"));

    const QList<QByteArray> lines = contents.chopped(2).split('\n');
    QCOMPARE(lines.size(), 16);
    for (int line = 1; line <= 16; ++line) {
        const QByteArray &bytes = lines[line - 1];
        const bool hasText = line == 1 || line == 6 || line == 11 || line == 16;
        QCOMPARE(bytes.size() - (line < 16 ? 1 : 0), hasText ? length : 0);
    }
    QCOMPARE(contents.mid(length, 2), QByteArray("\r\n"));
}

// The stories stay inside Windows-1252; anything else still takes one byte.
void TestStoryFile::characterOutsideWindows1252()
{
    const QByteArray contents = storyFileContents(u"a€ĉb"_s, u"a€ĉb"_s, u"a€ĉb"_s);
    QVERIFY(contents.startsWith("a\x80?b\r\n"));
    QCOMPARE(contents.size(), 4 * 4 + 32);
}

void TestStoryFile::fileSystemPath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inDocuments"); // relative to Documents; null: as typed

    QTest::newRow("default path") << u"c:\\storia1.txt"_s << u"storia1.txt"_s;
    QTest::newRow("capital drive, folder") << u"D:\\classe\\a.txt"_s << u"classe/a.txt"_s;
    QTest::newRow("forward slash") << u"c:/x.txt"_s << u"x.txt"_s;
    QTest::newRow("mixed slashes") << u"C:\\classe/terza\\b.txt"_s << u"classe/terza/b.txt"_s;
    QTest::newRow("doubled backslash") << u"c:\\\\classe\\\\c.txt"_s << u"classe/c.txt"_s;
    QTest::newRow("no separator after drive") << u"c:storia2.txt"_s << u"storia2.txt"_s;
    QTest::newRow("spaces kept") << u"c:\\le mie storie\\ storia 1.txt"_s
                                 << u"le mie storie/ storia 1.txt"_s;
    QTest::newRow("beyond Windows-1252") << u"c:\\storia ✓ 日本.txt"_s << u"storia ✓ 日本.txt"_s;
    QTest::newRow("absolute") << u"/tmp/storia1.txt"_s << QString();
    QTest::newRow("relative") << u"storia1.txt"_s << QString();
    QTest::newRow("backslash without drive") << u"classe\\storia1.txt"_s << QString();
    QTest::newRow("digit is no drive") << u"1:\\storia1.txt"_s << QString();
    QTest::newRow("two letters are no drive") << u"cd:\\storia1.txt"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestStoryFile::fileSystemPath()
{
    QFETCH(QString, typed);
    QFETCH(QString, inDocuments);

    const QString expected = inDocuments.isNull() ? typed : documents() + u'/' + inDocuments;
    QCOMPARE(output::fileSystemPath(typed), expected);
}

void TestStoryFile::saveCreatesDocumentsFolder()
{
    QVERIFY(!QFileInfo::exists(documents()));
    const QByteArray contents = storyFileContents(u"Una tigre"_s, u"_n_ tigre"_s, u"_n_ t_gr_"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\storia1.txt"_s, contents, &error), qPrintable(error));
    QCOMPARE(readFile(documents() + u"/storia1.txt"_s), contents);
    QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList{u"storia1.txt"_s});
}

// A file where the Documents folder should be: the user learns that the
// folder is missing and cannot be made, and nothing is written.
void TestStoryFile::documentsFolderCannotBeMade()
{
    QVERIFY(writeFile(documents(), "non una cartella"));
    QString error;
    QVERIFY(!saveStoryFile(u"c:\\storia1.txt"_s, "contenuto", &error));
    QCOMPARE(error,
             u"Non ho potuto salvare il file «c:\\storia1.txt»: la cartella Documenti «%1» non c'è "
             "e non si può creare."_s.arg(documents()));
    QCOMPARE(readFile(documents()), QByteArray("non una cartella"));
}

// Replacing never extends: a shorter story over a longer file leaves exactly
// the new bytes.
void TestStoryFile::saveReplacesLongerFileWhole()
{
    QVERIFY(QDir().mkpath(documents()));
    const QString path = documents() + u"/storia1.txt"_s;
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));

    const QByteArray contents = storyFileContents(u"Breve"_s, u"Br_ve"_s, u"Br_v_"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\storia1.txt"_s, contents, &error), qPrintable(error));
    QCOMPARE(readFile(path), contents);
    QCOMPARE(QFileInfo(path).size(), 4 * 5 + 32);
}

void TestStoryFile::saveUnicodeFileName()
{
    const QString name = u"storia ✓ città 日本.txt"_s;
    const QByteArray contents = storyFileContents(u"Ciao"_s, u"C_ao"_s, u"C__"_s);
    QString error;
    QVERIFY2(saveStoryFile(u"c:\\"_s + name, contents, &error), qPrintable(error));
    QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList{name});
    QCOMPARE(readFile(documents() + u'/' + name), contents);
}

void TestStoryFile::saveTypedPathOutsideDocuments()
{
    const QString path = m_home->filePath(u"classe/storia2.txt"_s);
    QVERIFY(QDir().mkpath(m_home->filePath(u"classe"_s)));
    const QByteArray contents = storyFileContents(u"Due"_s, u"D_e"_s, u"D__"_s);
    QString error;
    QVERIFY2(saveStoryFile(path, contents, &error), qPrintable(error));
    QCOMPARE(readFile(path), contents);
}

void TestStoryFile::badPaths_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QString() << u"manca il nome del file"_s;
    QTest::newRow("a single space") << u" "_s << u"manca il nome del file"_s;
    QTest::newRow("missing folder") << u"c:\\quinta\\storia1.txt"_s << u"non esiste"_s;
    QTest::newRow("missing folder, no drive")
        << u"/nessuna/cartella/storia1.txt"_s << u"non esiste"_s;
    QTest::newRow("a folder") << u"c:\\classe"_s << u"è una cartella"_s;
    QTest::newRow("the drive itself") << u"c:\\"_s << u"è una cartella"_s;
    QTest::newRow("system folder") << u"/proc/storia1.txt"_s << u"non si possono scrivere file"_s;
}

// Each refused path gives a sentence that names the path as typed and says
// why, and writes nothing.
void TestStoryFile::badPaths()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    QVERIFY(QDir().mkpath(documents() + u"/classe"_s));
    QString error;
    QVERIFY(!saveStoryFile(typed, "contenuto", &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (!typed.trimmed().isEmpty())
        QVERIFY2(error.contains(u"«"_s + typed + u"»"_s), qPrintable(error));
    QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList());
}

// A protected file is not replaced, and is left exactly as it was.
void TestStoryFile::readOnlyFileStaysIntact()
{
    QVERIFY(QDir().mkpath(documents()));
    const QString path = documents() + u"/storia1.txt"_s;
    QVERIFY(writeFile(path, "la storia di ieri"));
    // Permissions do not stop root; the immutable attribute does.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (geteuid() == 0) {
        if (!chattr(u"+i"_s, path))
            QSKIP("chattr +i is not available here, and file permissions do not stop root");
        m_immutable << path;
    }

    QString error;
    QVERIFY(!saveStoryFile(u"c:\\storia1.txt"_s, "la storia di oggi", &error));
    QVERIFY2(error.contains(u"«c:\\storia1.txt»"_s) && error.contains(u"protetto"_s),
             qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("la storia di ieri"));
    QCOMPARE(QDir(documents()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"storia1.txt"_s});
}

void TestStoryFile::unwritableFolder()
{
    const QString folder = documents() + u"/chiusa"_s;
    QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (geteuid() == 0) {
        if (!chattr(u"+i"_s, folder))
            QSKIP("chattr +i is not available here, and folder permissions do not stop root");
        m_immutable << folder;
    }

    QString error;
    QVERIFY(!saveStoryFile(u"c:\\chiusa\\storia1.txt"_s, "contenuto", &error));
    QVERIFY2(error.contains(u"«c:\\chiusa\\storia1.txt»"_s)
                 && error.contains(u"non si possono scrivere file"_s),
             qPrintable(error));
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestStoryFile::writeAllBytesOnFailingDevice_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<qint64>("chunk");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("refuses at once") << qint64(0) << qint64(4096) << false;
    QTest::newRow("stops after one byte") << qint64(1) << qint64(4096) << false;
    QTest::newRow("stops midway, short writes") << qint64(700) << qint64(64) << false;
    QTest::newRow("one byte short") << qint64(1283) << qint64(4096) << false;
    QTest::newRow("room for all, short writes") << qint64(1284) << qint64(100) << true;
}

void TestStoryFile::writeAllBytesOnFailingDevice()
{
    QFETCH(qint64, capacity);
    QFETCH(qint64, chunk);
    QFETCH(bool, succeeds);

    QByteArray bytes(1284, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    FailingDevice device(capacity, chunk);
    QString reason;
    QCOMPARE(writeAllBytes(device, bytes, &reason), succeeds);
    QCOMPARE(device.received, bytes.left(capacity));
    if (!succeeds) {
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

    constexpr rlim_t limit = 500;
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = limit;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    QString error;
    const bool saved_ok = saveStoryFile(u"c:\\storia1.txt"_s, bigger, &error);

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    QVERIFY(!saved_ok);
    QVERIFY2(error.contains(u"«c:\\storia1.txt»"_s)
                 && error.contains(u"dopo %1 byte su %2"_s.arg(limit).arg(bigger.size())),
             qPrintable(error));
    QCOMPARE(readFile(path), earlier);
    QCOMPARE(QDir(documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"storia1.txt"_s});
}

QTEST_GUILESS_MAIN(TestStoryFile)
#include "tst_story_file.moc"
