// SPDX-License-Identifier: GPL-3.0-or-later
// The results file written for real in a temporary class folder: the bytes
// of a row, the file read back by Python's csv module, a line cut short by a
// crash, a class folder that cannot be written for a while, and two
// programs appending to one file at once.
#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"
#include "classroom/file_lock.h"
#include "classroom/results_file.h"
#include "classroom/results_reader.h"
#include "classroom/results_recorder.h"
#include "tests/support/file_contents.h"
#include "tests/support/host_tools.h"
#include "tests/support/sample_result.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <numeric>
#include <thread>

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The file name every test passes to appendResultLines and ResultsRecorder; the results file
// itself sits in resultsFolder of the class folder under this name.
const QString fileName = u"lab-01.csv"_s;

// The errors column of each whole row of the helper's pupil "Anna"; rows
// cut short are not counted.
QList<int> rowNumbers(const QByteArray &bytes)
{
    // Matches a row the helper writes for Anna, with any date, time, collection and title, and
    // errors as the only varying number. The pattern ends in \r$ because the bytes are split on
    // '\n' alone, so a whole CRLF row keeps its '\r'; a row cut short has no '\r' and fails to
    // match.
    static const QRegularExpression wholeRow(
        u"^[^;]*;[^;]*;lab;Anna;.*;copia;0;0;(\\d+);0;no;;\r$"_s);
    QList<int> numbers;
    // The header fails the pattern at its fourth field, and the empty piece after the final '\n'
    // fails too, so only rows are counted.
    for (const QByteArray &line : bytes.split('\n')) {
        const auto match = wholeRow.match(QString::fromUtf8(line));
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    // Numbers come back in file order, so comparing them with a list checks both which rows
    // arrived and in what order.
    return numbers;
}

// A class folder with its class list, so that results may be written.
struct ClassFolder {
    // QTemporaryDir deletes the folder and everything written into it when the struct goes out of
    // scope.
    QTemporaryDir folder;
    // The class list is what makes the folder usable: nothingWithoutTheClass shows that without it
    // appendResultLines fails and writes nothing.
    ClassFolder() { writeFile(classListPath(folder.path()), "Anna\r\n"); }
    QString path() const { return folder.path(); }
    QString resultsPath() const { return resultsFolder(folder.path()) + u'/' + fileName; }
    // A results file that does not exist reads as empty bytes, which
    // killedRightAfterABurstLosesNoRow relies on.
    QByteArray results() const { return readFile(resultsPath()); }
};

// Concatenates rows with no header, the form rows take both in the queue file and after the header
// in the results file.
QByteArray lines(const QList<ExerciseResult> &results)
{
    QByteArray bytes;
    for (const ExerciseResult &result : results)
        bytes += resultsLine(result);
    return bytes;
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT

private slots:
    void oneRow_data();
    void oneRow();
    void readBackByPython();
    void newFileStartsWithTheHeader();
    void lineCutShortByACrash();
    void fileOfAnotherFormIsLeftAsItIs_data();
    void fileOfAnotherFormIsLeftAsItIs();
    void nothingWithoutTheClass();
    void rowsWaitWhileTheFolderCannotBeWritten();
    void rowsLeftByAnEarlierRunGoFirst_data();
    void rowsLeftByAnEarlierRunGoFirst();
    void twoProgramsAppendAtOnce();
    void staleLockHoldsNothingBack_data();
    void staleLockHoldsNothingBack();
    void killedRightAfterABurstLosesNoRow();
};

void TestResultsFile::oneRow_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QByteArray>("line");

    // The collection, story number and title that sampleResult gives every row, shared by all
    // three expected lines.
    const QByteArray rest = ";PINOCCHIO;2;Pinocchio parla;";
    // The errors by kind and by letter, as written below.
    const QByteArray errors = ";accento 2, spazio 1;\xC3\xA8\xE2\x86\x92"
                              "e 2, spazio\xE2\x86\x92niente 1\r\n";
    // Date, time and computer also come from sampleResult; a finished exercise writes "sì", an
    // unfinished one "no", both UTF-8 encoded.
    QTest::newRow("plain, finished") << u"Anna"_s << copyExercise() << true
                                     << QByteArray("2026-03-09;08:05;lab-01;Anna" + rest
                                                   + "copia;255;255;3;412;s\xC3\xAC" + errors);
    QTest::newRow("not finished") << u"Niccolò"_s << oneVowelInThreeExercise() << false
                                  << QByteArray("2026-03-09;08:05;lab-01;Niccol\xC3\xB2" + rest
                                                + "una vocale su tre;255;255;3;412;no" + errors);
    // A pupil name with a semicolon and quotes is wrapped in double quotes with each inner quote
    // doubled, so the semicolon does not split the field.
    QTest::newRow("semicolon and quotes")
        << u"Anna; \"la piccola\""_s << twoLettersExercise(u"R"_s, u"S"_s) << true
        << QByteArray("2026-03-09;08:05;lab-01;\"Anna; \"\"la piccola\"\"\"" + rest
                      + "senza le lettere R e S;255;255;3;412;s\xC3\xAC" + errors);
}

void TestResultsFile::oneRow()
{
    QFETCH(QString, pupil);
    QFETCH(QString, exercise);
    QFETCH(bool, finished);
    QFETCH(QByteArray, line);
    // The 3 given here is the errors column, the "3" between the two 255 character counts and the
    // 412 seconds.
    ExerciseResult result = sampleResult(pupil, 3);
    result.exercise = exercise;
    result.finished = finished;
    result.errorKinds = u"accento 2, spazio 1"_s;
    result.wrongLetters = u"è→e 2, spazio→niente 1"_s;
    QCOMPARE(resultsLine(result), line);
}

void TestResultsFile::readBackByPython()
{
    ClassFolder folder;
    QList<ExerciseResult> results{sampleResult(u"Anna; \"la piccola\""_s, 0),
                                  sampleResult(u"Niccolò"_s, 7)};
    results[1].exercise = twoLettersExercise(u"A"_s, u"È"_s);
    results[1].finished = false;
    // Two rows with no header; appendResultLines adds the header because the file is new, which is
    // why Python reads three rows.
    QVERIFY(appendResultLines(folder.path(), fileName, lines(results)));

    // utf-8-sig takes the byte-order mark off, as a spreadsheet does.
    const QString script = u"import csv, json, sys\n"
                           u"with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                           u"    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"_s;
    const ProcessRun python
        = runHostTool(u"python3"_s, {u"-c"_s, script, hostFilePath(folder.resultsPath())});
    QVERIFY2(python.succeeded(), qPrintable(python.failure));
    const QJsonArray rows = QJsonDocument::fromJson(python.output.toUtf8()).array();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].toVariant().toStringList(),
             (QStringList{u"data"_s, u"ora"_s, u"computer"_s, u"alunno"_s, u"raccolta"_s,
                          u"storia"_s, u"titolo"_s, u"esercizio"_s, u"caratteri della storia"_s,
                          u"caratteri scritti"_s, u"errori"_s, u"secondi"_s, u"finita"_s,
                          u"tipi di errore"_s, u"lettere sbagliate"_s}));
    QCOMPARE(rows[1].toVariant().toStringList(),
             (QStringList{u"2026-03-09"_s, u"08:05"_s, u"lab-01"_s, u"Anna; \"la piccola\""_s,
                          u"PINOCCHIO"_s, u"2"_s, u"Pinocchio parla"_s, u"senza vocali"_s, u"255"_s,
                          u"255"_s, u"0"_s, u"412"_s, u"sì"_s, QString(), QString()}));
    QCOMPARE(rows[2].toVariant().toStringList().at(3), u"Niccolò"_s);
    QCOMPARE(rows[2].toVariant().toStringList().at(7), u"senza le lettere A e È"_s);
    QCOMPARE(rows[2].toVariant().toStringList().at(12), u"no"_s);
}

void TestResultsFile::newFileStartsWithTheHeader()
{
    ClassFolder folder;
    const QByteArray first = resultsLine(sampleResult(u"Anna"_s, 1));
    const QByteArray second = resultsLine(sampleResult(u"Bea"_s, 2));
    QVERIFY(appendResultLines(folder.path(), fileName, first));
    QVERIFY(appendResultLines(folder.path(), fileName, second));
    // The header is written once, when the file is created; the second append adds only its row.
    QCOMPARE(folder.results(), resultsHeader() + first + second);
    QVERIFY(resultsHeader().startsWith("\xEF\xBB\xBF"
                                       "data;ora;computer;alunno;"));
}

void TestResultsFile::lineCutShortByACrash()
{
    ClassFolder folder;
    const QByteArray whole = resultsLine(sampleResult(u"Anna"_s, 1));
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    // The file ends with the first 20 bytes of a row and no line end, as a crash in mid-write
    // leaves it.
    QVERIFY(writeFile(folder.resultsPath(), resultsHeader() + whole + whole.left(20)));
    QVERIFY(appendResultLines(folder.path(), fileName, whole));
    // The append first ends the fragment with CRLF, so the new row starts on a line of its own
    // instead of being glued onto the broken one; the fragment itself stays in the file.
    QCOMPARE(folder.results(), resultsHeader() + whole + whole.left(20) + "\r\n" + whole);
}

void TestResultsFile::fileOfAnotherFormIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("header");
    // Only this version's header, the earlier one without the last two columns, and a header with
    // a column added at the end take rows; reordered columns, a column inserted between others, or
    // commas without the mark send rows to a new file.
    QTest::addColumn<bool>("appendedThere"); // else in a file of its own beside it

    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray earlier = "data;ora;computer;alunno;raccolta;storia;titolo;esercizio;"
                               "caratteri della storia;caratteri scritti;errori;secondi;finita";
    QTest::newRow("this version's") << resultsHeader() << true;
    QTest::newRow("an earlier version's") << QByteArray(bom + earlier + "\r\n") << true;
    QTest::newRow("columns moved") << QByteArray(
        bom + QByteArray(earlier).replace("computer;alunno", "alunno;computer") + "\r\n")
                                   << false;
    // Rows without the column read as rows with it empty.
    QTest::newRow("a column added at the end")
        << QByteArray(resultsHeader().chopped(2) + ";note\r\n") << true;
    QTest::newRow("a column added between")
        << QByteArray(resultsHeader().replace(";ora;", ";note;ora;")) << false;
    QTest::newRow("saved with commas, without the mark")
        << QByteArray(QByteArray(earlier).replace(';', ',') + "\n") << false;
}

// A file a teacher saved back in another form keeps it: rows in the
// program's form would read wrongly under its header.
void TestResultsFile::fileOfAnotherFormIsLeftAsItIs()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, appendedThere);
    ClassFolder folder;
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    QVERIFY(writeFile(folder.resultsPath(), header));
    const QByteArray first = resultsLine(sampleResult(u"Anna"_s, 1));
    const QByteArray second = resultsLine(sampleResult(u"Bea"_s, 2));
    QVERIFY(appendResultLines(folder.path(), fileName, first));
    QVERIFY(appendResultLines(folder.path(), fileName, second));
    // The file rows go to when the existing one is of another form, named with " (2)" before the
    // extension.
    const QString beside = resultsFolder(folder.path()) + u"/lab-01 (2).csv"_s;
    if (appendedThere) {
        QCOMPARE(folder.results(), header + first + second);
        QVERIFY(!QFile::exists(beside));
    } else {
        QCOMPARE(folder.results(), header);
        // The new file gets its own header, so its rows read correctly under it.
        QCOMPARE(readFile(beside), resultsHeader() + first + second);
    }
    // Whichever file took the rows, readResults finds both pupils and reports nothing in details.
    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.rows.pupils(), (QStringList{u"Anna"_s, u"Bea"_s}));
    QVERIFY2(read.details.isEmpty(), qPrintable(read.details.join(u'\n')));
}

void TestResultsFile::nothingWithoutTheClass()
{
    QTemporaryDir folder; // a share that is not mounted: an empty folder
    // Without a class list the append fails instead of writing.
    QVERIFY(!appendResultLines(folder.path(), fileName, resultsLine(sampleResult(u"Anna"_s, 1))));
    // Not even the results folder is created.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestResultsFile::rowsWaitWhileTheFolderCannotBeWritten()
{
    ClassFolder folder;
    QTemporaryDir data;
    // The queue lives in a separate data folder, outside the class folder that may become
    // unwritable.
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    QList<ExerciseResult> results;
    for (int row = 1; row <= 4; ++row)
        results << sampleResult(u"Anna"_s, row);

    ResultsRecorder recorder(folder.path(), fileName, queue);
    recorder.record(results[0]);
    // Each waitForDelivery returns true once the recorder has finished with what was recorded,
    // whether it delivered the rows or queued them.
    QVERIFY(recorder.waitForDelivery(5s));
    QCOMPARE(folder.results(), resultsHeader() + lines({results[0]}));

    // The file goes away and a folder takes its name: nobody, root
    // included, can write rows into it.
    const QString moved = folder.resultsPath() + u".via"_s;
    QVERIFY(QFile::rename(folder.resultsPath(), moved));
    // A directory now has the results file's name, so opening it as a file fails for any user.
    QVERIFY(QDir().mkdir(folder.resultsPath()));
    recorder.record(results[1]);
    recorder.record(results[2]);
    QVERIFY(recorder.waitForDelivery(5s));
    // While the results file cannot be written, the rows wait in the queue in recording order and
    // with no header.
    QCOMPARE(readFile(queue), lines({results[1], results[2]}));

    QVERIFY(QDir().rmdir(folder.resultsPath()));
    QVERIFY(QFile::rename(moved, folder.resultsPath()));
    recorder.record(results[3]);
    QVERIFY(recorder.waitForDelivery(5s));
    // Once the file is back, the two queued rows go in before row 4, giving all four rows in
    // recording order, and the emptied queue is removed.
    QCOMPARE(folder.results(), resultsHeader() + lines(results));
    QVERIFY(!QFile::exists(queue));
}

void TestResultsFile::rowsLeftByAnEarlierRunGoFirst_data()
{
    QTest::addColumn<std::chrono::milliseconds>("queueBusyFor");
    QTest::newRow("queue free") << 0ms;
    // Longer than a change of the queue waits for another's.
    QTest::newRow("queue busy at start") << 1500ms;
}

void TestResultsFile::rowsLeftByAnEarlierRunGoFirst()
{
    QFETCH(std::chrono::milliseconds, queueBusyFor);
    ClassFolder folder;
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    const QByteArray waiting = lines({sampleResult(u"Anna"_s, 1), sampleResult(u"Bea"_s, 2)});
    QVERIFY(writeFile(queue, waiting));
    {
        // The test takes the queue's lock as another program changing the queue would; holding it
        // in a unique_ptr lets it be released at a chosen moment.
        auto queueChange = std::make_unique<FileLock>(queue + u".lock"_s);
        QCOMPARE(queueChange->tryLock(0ms), FileLock::Outcome::Locked);
        ResultsRecorder recorder(folder.path(), fileName, queue);
        // The recorder starts while the queue is locked; when its wait runs out it must keep the
        // queued rows and deliver them later, not drop them.
        std::this_thread::sleep_for(queueBusyFor);
        queueChange.reset();
        QVERIFY(recorder.waitForDelivery(5s));
    }
    // The rows left in the queue reach the results file after the header, and the queue is
    // removed.
    QCOMPARE(folder.results(), resultsHeader() + waiting);
    QVERIFY(!QFile::exists(queue));
}

void TestResultsFile::twoProgramsAppendAtOnce()
{
    // Skipped under Wine because Wine's append writes can overwrite each other's rows.
    if (runningUnderWine()) {
        QSKIP("Wine moves to the end and then writes, even through a handle that may only "
              "append, so two programs there can write over each other; Windows itself does not");
    }
    ClassFolder folder;
    constexpr int rowsEach = 1000;
    QList<QProcess *> programs;
    for (const QString &pupil : {u"Anna"_s, u"Bea"_s}) {
        auto *program = new QProcess(this);
        // Each helper gets the class folder, the file name, a pupil and a row count, and appends
        // that many rows for that pupil.
        program->start(QString::fromUtf8(APPEND_RESULTS_HELPER),
                       {folder.path(), fileName, pupil, QString::number(rowsEach)});
        programs << program;
    }
    for (QProcess *program : programs) {
        QVERIFY(program->waitForFinished(60000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
    }

    const QByteArray bytes = folder.results();
    QVERIFY(bytes.startsWith(resultsHeader()));
    QList<QByteArray> rows = bytes.mid(resultsHeader().size()).split('\n');
    // The file ends with a line end, so splitting leaves one empty piece after it.
    QCOMPARE(rows.takeLast(), QByteArray()); // after the last line end
    QCOMPARE(rows.size(), 2 * rowsEach);
    // Every line must be a whole row of either pupil; a row torn or merged with the other
    // program's fails the match and is printed.
    static const QRegularExpression wholeRow(
        u"^\\d{4}-\\d\\d-\\d\\d;\\d\\d:\\d\\d;lab;(Anna|Bea);PINOCCHIO;\\d+;C'era una volta;copia;"
        u"0;0;(\\d+);0;no;;\r$"_s);
    QMap<QString, QList<int>> errorsByPupil;
    for (const QByteArray &row : rows) {
        const auto match = wholeRow.match(QString::fromUtf8(row));
        QVERIFY2(match.hasMatch(), row.constData());
        errorsByPupil[match.captured(1)] << match.captured(2).toInt();
    }
    // Each program's rows, all there and in its own order.
    QList<int> expected(rowsEach);
    // The helper numbers its rows from 1 to rowsEach in the errors column. Rows of the two
    // programs may interleave freely; only each pupil's own order and completeness are checked.
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(errorsByPupil[u"Anna"_s], expected);
    QCOMPARE(errorsByPupil[u"Bea"_s], expected);
}

void TestResultsFile::staleLockHoldsNothingBack_data()
{
    QTest::addColumn<QString>("lockName");
    QTest::addColumn<bool>("empty");
    for (const QString &lockName :
         {u"risultati-in-attesa.csv.lock"_s, u"risultati-in-attesa.csv.delivering.lock"_s}) {
        // A lock of this very process that nobody holds, as removing it
        // leaves it when the folder has just stopped being writable.
        QTest::addRow("%s, ours", qPrintable(lockName)) << lockName << false;
        // A program killed after making its lock file and before writing
        // in it whose lock it is.
        QTest::addRow("%s, left empty", qPrintable(lockName)) << lockName << true;
    }
}

void TestResultsFile::staleLockHoldsNothingBack()
{
    QFETCH(QString, lockName);
    QFETCH(bool, empty);
    ClassFolder folder;
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    const QString lockPath = data.filePath(lockName);
    QByteArray ours;
    if (!empty) {
        // QLockFile writes this process's identity into the file; reading it back captures that
        // content. The lock is released and its file removed when the scope ends.
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        ours = readFile(lockPath);
    }
    // Writes the captured content back, or nothing in the empty case, so a lock file exists that
    // nobody holds.
    QVERIFY(writeFile(lockPath, ours));
    if (empty) {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // Backdated five seconds so the empty lock looks abandoned rather than just created.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                 QFileDevice::FileModificationTime));
    }

    ResultsRecorder recorder(folder.path(), fileName, queue);
    const ExerciseResult result = sampleResult(u"Anna"_s, 1);
    recorder.record(result);
    // The stale lock must not block delivery, and the recorder removes the lock file as well as
    // the queue.
    QVERIFY(recorder.waitForDelivery(5s));
    QCOMPARE(folder.results(), resultsHeader() + lines({result}));
    QVERIFY(!QFile::exists(queue));
    QVERIFY(!QFile::exists(lockPath));
}

void TestResultsFile::killedRightAfterABurstLosesNoRow()
{
    ClassFolder folder;
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    constexpr int burst = 150;
    QProcess program;
    // In "record" mode the helper records burst rows through a ResultsRecorder with this queue and
    // prints "recorded" when done.
    program.start(QString::fromUtf8(APPEND_RESULTS_HELPER),
                  {u"record"_s, folder.path(), fileName, queue, QString::number(burst)});
    QByteArray said;
    // Reads output until "recorded" appears or waitForReadyRead fails, for example on timeout or
    // exit.
    while (!said.contains("recorded") && program.waitForReadyRead(60000))
        said += program.readAll();
    QVERIFY2(said.contains("recorded"), said.constData());
    // Killed at once, so delivery may be cut off at any point.
    program.kill();
    QVERIFY(program.waitForFinished(60000));

    // Every row is in the results file or in the queue, and whole.
    const QList<int> delivered = rowNumbers(folder.results());
    const QList<int> queued = rowNumbers(readFile(queue));
    QSet<int> kept(delivered.begin(), delivered.end());
    // A row found in both files counts once, so each row number only has to appear somewhere.
    kept.unite(QSet<int>(queued.begin(), queued.end()));
    qInfo("killed after a burst: %d rows recorded, %lld in the results file, %lld in the queue, "
          "%lld kept",
          burst, qlonglong(delivered.size()), qlonglong(queued.size()), qlonglong(kept.size()));
    QCOMPARE(kept.size(), burst);
    // The header and whole rows; no file at all when the program was killed
    // before its first delivery.
    const QByteArray results = folder.results();
    // Line ends must match the header plus the rows rowNumbers accepted, so no broken row ends
    // with a line end in either file.
    QCOMPARE(results.count('\n'), results.isEmpty() ? 0 : delivered.size() + 1);
    QCOMPARE(readFile(queue).count('\n'), queued.size());

    // The next start delivers the queue, in order behind what had arrived.
    {
        ResultsRecorder recorder(folder.path(), fileName, queue);
        QVERIFY(recorder.waitForDelivery(5s));
    }
    // The queue is delivered after the rows already there, keeping recording order.
    QCOMPARE(rowNumbers(folder.results()), delivered + queued);
    QVERIFY(!QFile::exists(queue));
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_results_file.moc"
