// SPDX-License-Identifier: GPL-3.0-or-later
// Where the class folder is, where the teacher's stories are read from, this
// computer's results file name, and the class list read from real files in
// a temporary home with settings of its own.
#include "catalogue/teacher_stories.h"
#include "classroom/class_folder.h"
#include "classroom/class_list.h"
#include "classroom/class_list_cache.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "text/windows_1252.h"

#include <QDir>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;

// Each slot works on real files, and the two members keep the real settings and home out of reach
// for as long as the object lives.
class TestClassFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void classFolderFromTheSettings_data();
    void classFolderFromTheSettings();
    void teacherStoriesFolder_data();
    void teacherStoriesFolder();
    void resultsFileNameStaysInsideTheFolder_data();
    void resultsFileNameStaysInsideTheFolder();
    void classList_data();
    void classList();
    void classListThatIsNoFile_data();
    void classListThatIsNoFile();
    void keptClassListIsOnePerFolder();

private:
    // Never the real user's settings, nor the computer's.
    TemporarySettings settings;
    // Its path replaces "~" in the expected class folders.
    TemporaryHome home;
};

void TestClassFolder::initTestCase()
{
    QVERIFY(settings.isValid() && home.isValid());
}

void TestClassFolder::cleanup()
{
    // Both the user and the computer scope are cleared after every row, so a value written by one
    // row, such as the computer's "/srv/classe 3A", cannot leak into the next row's "nothing set".
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings(QSettings::NativeFormat, scope, u"lettrive"_s, u"lettrive"_s).clear();
}

void TestClassFolder::classFolderFromTheSettings_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected"); // "~" stands for the home

    QTest::newRow("nothing set") << QString() << QString() << u"~/Documents/Lettrive"_s;
    QTest::newRow("set for the computer")
        << u"/srv/classe 3A"_s << QString() << u"/srv/classe 3A"_s;
    QTest::newRow("set for the teacher")
        << QString() << u"/home/maestra/3B"_s << u"/home/maestra/3B"_s;
    // The user's value wins over the computer's, and its trailing slash is dropped from the
    // result.
    QTest::newRow("the teacher's before the computer's")
        << u"/srv/classe 3A"_s << u"/srv/classe 3B/"_s << u"/srv/classe 3B"_s;
    // A value of only spaces counts as unset and gives the default under the home.
    QTest::newRow("only spaces") << QString() << u"   "_s << u"~/Documents/Lettrive"_s;
}

void TestClassFolder::classFolderFromTheSettings()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    // A null column means that scope is left unset. The computer's value is written straight under
    // "cartellaClasse", while the user's goes through setClassFolder.
    if (!system.isNull())
        QSettings(QSettings::NativeFormat, QSettings::SystemScope, u"lettrive"_s, u"lettrive"_s)
            .setValue(u"cartellaClasse"_s, system);
    if (!user.isNull())
        setClassFolder(user);
    expected.replace(u"~"_s, home.path());
    QCOMPARE(classFolder(), expected);
}

void TestClassFolder::teacherStoriesFolder_data()
{
    QTest::addColumn<bool>("newFolder");
    QTest::addColumn<bool>("oldFolder");
    QTest::addColumn<bool>("expectOld");

    // Across the four rows, the old folder is chosen only when it alone exists.
    QTest::newRow("neither: the new one, to be made") << false << false << false;
    QTest::newRow("only the old one") << false << true << true;
    QTest::newRow("only the new one") << true << false << false;
    QTest::newRow("both: the new one") << true << true << false;
}

void TestClassFolder::teacherStoriesFolder()
{
    QFETCH(bool, newFolder);
    QFETCH(bool, oldFolder);
    QFETCH(bool, expectOld);
    // Each row gets its own home, so folders made by an earlier row are absent.
    TemporaryHome storiesHome;
    const QString classPath = storiesHome.filePath(u"Documents/Lettrive"_s);
    const QString newPath = classPath + u"/Le mie storie"_s;
    const QString oldPath = storiesHome.filePath(u"Documents/Le mie storie"_s);
    // With no folder made yet, the catalogue's own lookup answers the old path.
    QCOMPARE(catalogue::teacherStoriesFolder(), oldPath);
    if (newFolder)
        QVERIFY(QDir().mkpath(newPath));
    if (oldFolder)
        QVERIFY(QDir().mkpath(oldPath));
    // With no setting, the class folder is Documents/Lettrive under this home, which is where the
    // new path lies.
    QCOMPARE(classroom::teacherStoriesFolder(classFolder()), expectOld ? oldPath : newPath);
}

void TestClassFolder::resultsFileNameStaysInsideTheFolder_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"lab-01"_s << u"lab-01.csv"_s;
    QTest::newRow("accented") << u"aula_città"_s << u"aula_città.csv"_s;
    QTest::newRow("dotted domain") << u"pc3.scuola.local"_s << u"pc3_scuola_local.csv"_s;
    // Each '.' and '/' becomes '_': the six characters of "../../" give six underscores before
    // "etc_passwd".
    QTest::newRow("climbing out") << u"../../etc/passwd"_s << u"______etc_passwd.csv"_s;
    // The ':' and both backslashes become '_', giving "C__Windows_x".
    QTest::newRow("Windows path") << u"C:\\Windows\\x"_s << u"C__Windows_x.csv"_s;
    // An empty name and the device names "con" and "LPT1" are prefixed with "computer_".
    QTest::newRow("empty") << QString() << u"computer_.csv"_s;
    QTest::newRow("a Windows device") << u"con"_s << u"computer_con.csv"_s;
    QTest::newRow("a numbered device") << u"LPT1"_s << u"computer_LPT1.csv"_s;
    // The name is cut to 64 characters before ".csv" is added.
    QTest::newRow("very long") << QString(200, u'x') << QString(64, u'x') + u".csv"_s;
}

void TestClassFolder::resultsFileNameStaysInsideTheFolder()
{
    QFETCH(QString, computer);
    QFETCH(QString, expected);
    const QString fileName = resultsFileName(computer);
    QCOMPARE(fileName, expected);
    const QString folder = resultsFolder(u"/srv/classe"_s);
    // The joined path's parent must be the results folder itself, so no name reaches a parent
    // folder or a subfolder.
    QCOMPARE(QFileInfo(QDir(folder).filePath(fileName)).absolutePath(),
             QFileInfo(folder).absoluteFilePath());
}

void TestClassFolder::classList_data()
{
    // QByteArray() is null and means no file is written, while QByteArray("") is empty but not
    // null and produces an empty file.
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("notices");

    // The encoder writes UTF-16LE with its byte-order mark, for the row that is recognised by that
    // mark.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);

    QTest::newRow("no file") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("empty file") << QByteArray("") << QStringList() << QStringList();
    QTest::newRow("only blank lines")
        << QByteArray(" \r\n\t\r\n\n") << QStringList() << QStringList();
    // Leading, trailing and doubled spaces are reduced to "Marco Rossi", blank lines are skipped,
    // and a line ended by "\n" alone is read like one ended by "\r\n".
    QTest::newRow("UTF-8, in file order")
        << QByteArray("Zoe\r\n  Marco  Rossi \r\n\r\nNiccol\xC3\xB2\n")
        << QStringList{u"Zoe"_s, u"Marco Rossi"_s, u"Niccolò"_s} << QStringList();
    QTest::newRow("Windows-1252") << text::toWindows1252(u"Niccolò\r\nAndrea\r\n"_s)
                                  << QStringList{u"Niccolò"_s, u"Andrea"_s} << QStringList();
    QTest::newRow("UTF-16 with its mark") << QByteArray(utf16.encode(u"Zoë\r\nLuca\r\n"_s))
                                          << QStringList{u"Zoë"_s, u"Luca"_s} << QStringList();
    QTest::newRow("semicolons and quotes are kept")
        << QByteArray("Anna; la piccola\n\"Bea\" Neri\nD'Amico\n")
        << QStringList{u"Anna; la piccola"_s, u"\"Bea\" Neri"_s, u"D'Amico"_s} << QStringList();
    QTest::newRow("a name twice") << QByteArray("Luca\nMarta\nluca\n")
                                  << QStringList{u"Luca"_s, u"Marta"_s}
                                  << QStringList{u"Riga 3: «luca» c'è già."_s};
    // 41 characters exceed the 40 allowed, so that line is dropped while the next name is kept.
    QTest::newRow("a name too long")
        << (QByteArray(41, 'a') + "\nMarta\n") << QStringList{u"Marta"_s}
        << QStringList{u"Riga 1: il nome è troppo lungo (più di 40 caratteri)."_s};
    // The length 11 is given because the bytes contain zeros that would otherwise end the literal
    // early.
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0", 11) << QStringList()
                              << QStringList{u"L'elenco degli alunni non è un file di testo."_s};

    QByteArray sixtyOne;
    QStringList sixty;
    for (int child = 1; child <= 61; ++child) {
        sixtyOne += "Alunno " + QByteArray::number(child) + "\r\n";
        if (child <= 60)
            sixty << u"Alunno %1"_s.arg(child);
    }
    QTest::newRow("sixty-one names")
        << sixtyOne << sixty
        << QStringList{u"Riga 61: «Alunno 61» non entra, al massimo 60 nomi."_s};
}

void TestClassFolder::classList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, notices);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = classListPath(folder.path());
    // A null column means that no class list file exists at the path.
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    const ClassList list = readClassList(path);
    QCOMPARE(list.names, names);
    QCOMPARE(list.notices, notices);
}

void TestClassFolder::classListThatIsNoFile_data()
{
    QTest::addColumn<bool>("namedPipe"); // else a folder

    QTest::newRow("a folder") << false;
#ifdef Q_OS_UNIX
    // Opened for reading, it would wait for a writer for ever.
    QTest::newRow("a named pipe") << true;
#endif
}

void TestClassFolder::classListThatIsNoFile()
{
    QFETCH(bool, namedPipe);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = classListPath(folder.path());
#ifdef Q_OS_UNIX
    // mkfifo returns 0 on success, and mode 0600 lets the test user read the pipe.
    if (namedPipe)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    if (!namedPipe)
        QVERIFY(QDir().mkdir(path));
    const ClassList list = readClassList(path);
    QVERIFY(list.names.isEmpty());
    // The unreadable flag is set alongside the empty names and the single notice.
    QVERIFY(list.unreadable);
    QCOMPARE(list.notices, QStringList{u"L'elenco degli alunni non è un file di testo."_s});
}

void TestClassFolder::keptClassListIsOnePerFolder()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString first = classListCachePath(u"/srv/classi/3A"_s, data.path());
    const QString second = classListCachePath(u"/srv/classi/3B"_s, data.path());
    QVERIFY(first != second);
    // A trailing slash on the class folder gives the same copy path, and every copy lies directly
    // inside the data folder.
    QCOMPARE(classListCachePath(u"/srv/classi/3A/"_s, data.path()), first);
    QVERIFY(first.startsWith(data.path() + u'/'));

    const QStringList names{u"Niccolò"_s, u"Anna; la piccola"_s, u"Zoë"_s};
    // Names containing a semicolon and accented letters come back unchanged from the copy.
    QVERIFY(keepClassList(first, names));
    QVERIFY(keepClassList(second, {u"Luca"_s}));
    QCOMPARE(cachedClassList(first), names);
    QCOMPARE(cachedClassList(second), QStringList{u"Luca"_s});
    // A class without names keeps no copy.
    QVERIFY(keepClassList(first, {}));
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(cachedClassList(first).isEmpty());
    // Emptying the first class's copy leaves the second class's copy as it was.
    QCOMPARE(cachedClassList(second), QStringList{u"Luca"_s});
}

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestClassFolder)
#include "tst_class_folder.moc"
