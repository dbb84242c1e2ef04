// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's code in a real class folder: what the file keeps, what opens
// the results and what never does.
#include "classroom/teacher_code.h"
#include "tests/support/file_contents.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;

class TestTeacherCode : public QObject {
    Q_OBJECT

private slots:
    void keyDerivation_data();
    void keyDerivation();
    void theCodeOpensAndNothingElse();
    void theFolderKeepsOnlyTheKey();
    void fileThatIsNoCode_data();
    void fileThatIsNoCode();
    void folderThatCannotBeWritten();
};

// Vectors of RFC 7914 and of Python's hashlib.pbkdf2_hmac.
void TestTeacherCode::keyDerivation_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("one round, two blocks")
        << QByteArray("passwd") << QByteArray("salt") << 1
        << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                               "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("many rounds")
        << QByteArray("Password") << QByteArray("NaCl") << 80000
        << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                               "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // The salt holds a zero byte, so it has to travel as bytes with their length, not as text
    // ending at a zero. The 32-byte key is shorter than a full output block.
    QTest::newRow("part of a block, a salt with a zero")
        << QByteArray("maestra Rita") << QByteArray::fromHex("00010203") << 1000
        << QByteArray::fromHex("dd33a98e592afb3a04626569479671eacbc54ffff9d0aef45e7b7bb4f5e834d7");
}

void TestTeacherCode::keyDerivation()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, rounds);
    QFETCH(QByteArray, key);
    // The key length comes from the expected key itself: the first two rows ask for 64 bytes,
    // which is two blocks. Comparing in hex prints readable values when the test fails.
    QCOMPARE(pbkdf2Sha256(password, salt, rounds, int(key.size())).toHex(), key.toHex());
}

void TestTeacherCode::theCodeOpensAndNothingElse()
{
    // Few rounds: what is compared does not depend on how many.
    const QByteArray salt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QString code = u"Maestra è 3A"_s;
    // A stored code is built here directly from a known salt, 1000 rounds and a 32-byte key,
    // without any file.
    const TeacherCode stored{TeacherCode::State::Set, 1000, salt,
                             pbkdf2Sha256(code.toUtf8(), salt, 1000, 32)};
    QVERIFY(teacherCodeMatches(stored, code));
    // Each near miss must be refused: the empty code, a change of case, a missing accent, a
    // trailing space and a prefix. The code is matched exactly as typed.
    for (const QString &other :
         {QString(), u"maestra è 3a"_s, u"Maestra e 3A"_s, u"Maestra è 3A "_s, u"Maestra"_s})
        QVERIFY2(!teacherCodeMatches(stored, other), qPrintable(other));
    // A default-built record matches nothing, not even the empty code.
    QVERIFY(!teacherCodeMatches(TeacherCode{}, QString()));
}

void TestTeacherCode::theFolderKeepsOnlyTheKey()
{
    QTemporaryDir folder;
    QCOMPARE(readTeacherCode(folder.path()).state, TeacherCode::State::None);
    const QString code = u"girasole"_s;
    QVERIFY(writeTeacherCode(folder.path(), code));
    const QByteArray first = readFile(teacherCodePath(folder.path()));
    // The file must hold neither the code itself nor its Base64 form.
    QVERIFY(!first.contains(code.toUtf8()));
    QVERIFY(!first.contains(code.toUtf8().toBase64()));
    // The file names its scheme and 100000 rounds at the start and ends with CRLF.
    QVERIFY2(first.startsWith("pbkdf2-sha256 100000 ") && first.endsWith("\r\n"), first);
    const TeacherCode stored = readTeacherCode(folder.path());
    QCOMPARE(stored.state, TeacherCode::State::Set);
    QVERIFY(teacherCodeMatches(stored, code));

    // A new code replaces the old one, with a salt of its own.
    QVERIFY(writeTeacherCode(folder.path(), u"1234"_s));
    QVERIFY(readFile(teacherCodePath(folder.path())) != first);
    QVERIFY(readTeacherCode(folder.path()).salt != stored.salt);
    QVERIFY(!teacherCodeMatches(readTeacherCode(folder.path()), code));
    // Hidden files are counted too, so only the code file may remain after the code is written
    // twice.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestTeacherCode::fileThatIsNoCode_data()
{
    QTest::addColumn<QByteArray>("contents");
    // A well-formed Base64 salt of 16 bytes and key of 32 bytes, so each row below breaks exactly
    // one thing.
    const QByteArray salt = QByteArray(16, 'a').toBase64();
    const QByteArray key = QByteArray(32, 'b').toBase64();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("the code in the clear") << QByteArray("1234\r\n");
    QTest::newRow("another scheme") << "md5 1000 " + salt + ' ' + key;
    QTest::newRow("no rounds") << "pbkdf2-sha256 0 " + salt + ' ' + key;
    // The salt's 16 bytes stand where the 32-byte key should be.
    QTest::newRow("a short key") << "pbkdf2-sha256 1000 " + salt + ' ' + salt;
    QTest::newRow("not Base64") << "pbkdf2-sha256 1000 " + salt + " **" + key;
    // A valid record followed by 600 spaces must be refused for its length alone.
    QTest::newRow("too long") << "pbkdf2-sha256 1000 " + salt + ' ' + key + QByteArray(600, ' ');
}

void TestTeacherCode::fileThatIsNoCode()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    QVERIFY(writeFile(teacherCodePath(folder.path()), contents));
    const TeacherCode stored = readTeacherCode(folder.path());
    // A file that is present but wrong reads as Unreadable, which is not the same as None. Neither
    // the empty code nor "1234", the clear-text row's content, may open it.
    QCOMPARE(stored.state, TeacherCode::State::Unreadable);
    QVERIFY(!teacherCodeMatches(stored, QString()));
    QVERIFY(!teacherCodeMatches(stored, u"1234"_s));
}

void TestTeacherCode::folderThatCannotBeWritten()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(u"non c'è"_s);
    // Writing into a folder that does not exist fails, and reading there finds nothing, so the
    // state is None.
    QVERIFY(!writeTeacherCode(missing, u"1234"_s));
    QCOMPARE(readTeacherCode(missing).state, TeacherCode::State::None);
    // A folder in the file's place.
    QVERIFY(QDir().mkpath(teacherCodePath(folder.path())));
    QVERIFY(!writeTeacherCode(folder.path(), u"1234"_s));
    // A folder standing where the file should be reads as Unreadable, not as None.
    QCOMPARE(readTeacherCode(folder.path()).state, TeacherCode::State::Unreadable);
}

QTEST_GUILESS_MAIN(TestTeacherCode)
#include "tst_teacher_code.moc"
