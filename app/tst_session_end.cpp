// SPDX-License-Identifier: GPL-3.0-or-later
// The session ends from outside while a child's story is half typed: the
// real program's start in a process of its own, ended by a real SIGTERM, or
// by the quit event a session manager's end brings. The exercise must be a
// row "finita: no" of the class's results (or still waiting in this
// computer's queue) when the process is gone.
#include "app/application_identity.h"
#include "catalogue/collections.h"
#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"
#include "classroom/results_recorder.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"
#include "text/text_file.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testsupport;

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void halfTypedStoryIsRecorded_data();
    void halfTypedStoryIsRecorded();

private:
    // Every row recorded, delivered or waiting, without its header.
    QStringList recordedRows() const;

    std::unique_ptr<TemporaryHome> home;
};

void TestSessionEnd::initTestCase()
{
    // The helper's data folder, where its queue waits, is the program's own.
    app::setApplicationIdentity();
}

void TestSessionEnd::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
    QVERIFY(QDir().mkpath(classroom::classFolder()));
    QVERIFY(writeFile(classroom::classListPath(classroom::classFolder()), "Anna\r\nBea\r\n"));
}

void TestSessionEnd::cleanup()
{
    home.reset();
}

QStringList TestSessionEnd::recordedRows() const
{
    const QString resultsPath = classroom::resultsFolder(classroom::classFolder()) + u'/'
        + classroom::resultsFileName(classroom::computerName());
    QByteArray bytes = readFile(resultsPath);
    if (bytes.startsWith(classroom::resultsHeader()))
        bytes.remove(0, classroom::resultsHeader().size());
    bytes += readFile(classroom::defaultQueuePath());
    return QString::fromUtf8(bytes).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

void TestSessionEnd::halfTypedStoryIsRecorded_data()
{
    QTest::addColumn<bool>("bySignal"); // else by the quit event

    QTest::newRow("SIGTERM") << true;
    QTest::newRow("the session manager's end") << false;
}

void TestSessionEnd::halfTypedStoryIsRecorded()
{
    QFETCH(bool, bySignal);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(SESSION_END_HELPER),
                  bySignal ? QStringList() : QStringList{u"--quit-event"_s});
    QVERIFY2(program.waitForStarted(60000), qPrintable(program.errorString()));
    if (bySignal) {
        while (!program.canReadLine() && program.state() == QProcess::Running)
            program.waitForReadyRead(60000);
        QCOMPARE(program.readLine(), QByteArray("half typed\n"));
        program.terminate(); // SIGTERM
    }
    // Generous: the recorder may wait up to its exit wait for the class folder.
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QStringList rows = recordedRows();
    QCOMPARE(rows.size(), 1);
    const QStringList fields = rows.first().split(u';');
    QCOMPARE(fields.size(), 15);
    const catalogue::Story &story = catalogue::collection(u"brumandi"_s).story(1);
    // Pupil, collection, story, title, exercise, characters of the story and
    // typed, errors; then whether it was finished.
    QCOMPARE(
        fields.mid(3, 8),
        (QStringList{u"Anna"_s, u"BRUMANDI"_s, u"1"_s, classroom::resultsTitle(story), u"copia"_s,
                     QString::number(text::characterCount(story.copyText)), u"5"_s, u"0"_s}));
    QCOMPARE(fields.at(12), u"no"_s);
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
