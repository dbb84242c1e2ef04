// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder and the results file under the faults of a real school, each
// made for real: named pipes and a link to a device in a file's place, a
// full disk (a small tmpfs), a file-size limit (a program run under
// setrlimit), a class share that hangs, loses its writes or cannot append
// (tests/support/faulty_share.py, a FUSE file system), and a data folder that even root
// cannot write (chattr +i). Each test counts the rows written and the rows
// read back, and says both.
#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"
#include "classroom/results_file.h"
#include "classroom/results_recorder.h"
#include "tests/support/faulty_share.h"
#include "tests/support/file_contents.h"
#include "tests/support/process_run.h"
#include "tests/support/sample_result.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString fileName = u"lab-01.csv"_s;

QByteArray row(int number)
{
    return resultsLine(sampleResult(u"Anna"_s, number));
}

QByteArray rows(int first, int last)
{
    QByteArray bytes;
    for (int number = first; number <= last; ++number)
        bytes += row(number);
    return bytes;
}

qsizetype lineCount(const QByteArray &bytes)
{
    return bytes.count('\n');
}

void makeClass(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(classListPath(folder), "Anna\r\n"));
}

QString resultsPath(const QString &classFolder)
{
    return resultsFolder(classFolder) + u'/' + fileName;
}

bool run(const QString &program, const QStringList &arguments)
{
    const ProcessRun ran = runProcess(program, arguments);
    if (!ran.succeeded())
        qWarning("%s", qPrintable(ran.failure));
    return ran.succeeded();
}

// A tmpfs of its own, so small that the test fills it in a moment.
struct SmallDisk {
    QTemporaryDir folder;
    bool mounted = false;
    SmallDisk()
    {
        mounted = folder.isValid()
            && run(u"mount"_s,
                   {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=256k"_s, u"tmpfs"_s, folder.path()});
    }
    ~SmallDisk()
    {
        if (mounted)
            run(u"umount"_s, {folder.path()});
    }
    QString path(const QString &name) const { return folder.filePath(name); }
    QString filler() const { return folder.filePath(u"filler"_s); }
    // Writes the filler until the disk is full.
    bool fill() const
    {
        QFile file(filler());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (file.write(block) == block.size()) { }
        return true;
    }
};

// Why a test that mounts a file system cannot run here; empty when it can.
QString cannotMount()
{
    if (geteuid() != 0)
        return u"mounting a tmpfs needs root"_s;
    return {};
}

QString cannotMountFuse()
{
    if (geteuid() != 0)
        return u"mounting a FUSE file system needs root"_s;
    if (!QFileInfo::exists(u"/dev/fuse"_s))
        return u"there is no /dev/fuse here"_s;
    return {};
}

} // namespace

class TestResultsFaults : public QObject {
    Q_OBJECT

private slots:
    void oddFileRefusedWithoutWaiting_data();
    void oddFileRefusedWithoutWaiting();
    void fullDiskDoublesAndSpoilsNothing_data();
    void fullDiskDoublesAndSpoilsNothing();
    void fileSizeLimitIsAFailedWrite_data();
    void fileSizeLimitIsAFailedWrite();
    void hungShareKeepsEveryRowInTheQueue();
    void rowsStayQueuedUntilTheShareHasThem_data();
    void rowsStayQueuedUntilTheShareHasThem();
    void shareThatCannotAppendGetsNothingHalfMade();
    void rowsWaitInOrderWhileTheQueueCannotBeWritten();
};

void TestResultsFaults::oddFileRefusedWithoutWaiting_data()
{
    QTest::addColumn<bool>("inPlaceOfTheQueue");
    QTest::addColumn<bool>("namedPipe"); // or else a link to /dev/null
    QTest::newRow("named pipe as results file") << false << true;
    QTest::newRow("link to /dev/null as results file") << false << false;
    QTest::newRow("named pipe as queue") << true << true;
    QTest::newRow("link to /dev/null as queue") << true << false;
}

void TestResultsFaults::oddFileRefusedWithoutWaiting()
{
    QFETCH(bool, inPlaceOfTheQueue);
    QFETCH(bool, namedPipe);
    QTemporaryDir folder;
    QTemporaryDir data;
    makeClass(folder.path());
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    const QString odd = inPlaceOfTheQueue ? queue : resultsPath(folder.path());
    if (namedPipe)
        QCOMPARE(mkfifo(QFile::encodeName(odd).constData(), 0666), 0);
    else
        QVERIFY(QFile::link(u"/dev/null"_s, odd));

    {
        ResultsRecorder recorder(folder.path(), fileName, queue);
        recorder.record(sampleResult(u"Anna"_s, 1));
        QVERIFY2(recorder.waitForDelivery(10s), "the recorder waits on the odd file");
    }
    // The row went where a file could take it, and the odd file is as it was.
    if (inPlaceOfTheQueue)
        QCOMPARE(readFile(resultsPath(folder.path())), resultsHeader() + row(1));
    else
        QCOMPARE(readFile(queue), row(1));
    QVERIFY(!QFileInfo(odd).isFile());
    QVERIFY(QFileInfo(odd).exists());
}

void TestResultsFaults::fullDiskDoublesAndSpoilsNothing_data()
{
    QTest::addColumn<bool>("classFolderFull"); // or else the program's data folder
    QTest::addColumn<bool>("newRowsQueued"); // or else waiting in memory
    QTest::newRow("class folder on the full disk") << true << true;
    QTest::newRow("queue on the full disk") << false << false;
}

void TestResultsFaults::fullDiskDoublesAndSpoilsNothing()
{
    QFETCH(bool, classFolderFull);
    QFETCH(bool, newRowsQueued);
    if (const QString reason = cannotMount(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    SmallDisk disk;
    QVERIFY2(disk.mounted, "mount -t tmpfs failed");
    QTemporaryDir local;
    const QString classFolder
        = classFolderFull ? disk.path(u"classe"_s) : local.filePath(u"classe"_s);
    const QString queue = classFolderFull ? local.filePath(u"risultati-in-attesa.csv"_s)
                                          : disk.path(u"risultati-in-attesa.csv"_s);
    makeClass(classFolder);
    QVERIFY(appendResultLines(classFolder, fileName, row(0)));
    // Rows of an earlier run wait, more than the results file's last page
    // holds: the first delivery is cut short when the disk is full.
    constexpr int waiting = 60;
    QVERIFY(writeFile(queue, rows(1, waiting)));
    QVERIFY(disk.fill());

    constexpr int recordedWhileFull = 5;
    {
        ResultsRecorder recorder(classFolder, fileName, queue);
        for (int number = waiting + 1; number <= waiting + recordedWhileFull; ++number) {
            recorder.record(sampleResult(u"Anna"_s, number));
            QVERIFY(recorder.waitForDelivery(10s));
        }
        const QByteArray results = readFile(resultsPath(classFolder));
        const QByteArray queued = readFile(queue);
        qInfo("disk full: %d rows recorded, %lld read back from the results file, %lld from "
              "the queue",
              waiting + recordedWhileFull, qlonglong(lineCount(results) - 2),
              qlonglong(lineCount(queued)));
        // Nothing cut, nothing twice, and no row past the queued ones.
        QCOMPARE(results, resultsHeader() + row(0));
        QCOMPARE(queued, rows(1, newRowsQueued ? waiting + recordedWhileFull : waiting));

        QVERIFY(QFile::remove(disk.filler()));
        recorder.record(sampleResult(u"Anna"_s, waiting + recordedWhileFull + 1));
        QVERIFY(recorder.waitForDelivery(10s));
    }
    const QByteArray results = readFile(resultsPath(classFolder));
    qInfo("space freed: %d rows waiting or recorded, %lld read back",
          waiting + recordedWhileFull + 1, qlonglong(lineCount(results) - 2));
    QCOMPARE(results, resultsHeader() + rows(0, waiting + recordedWhileFull + 1));
    QVERIFY(!QFileInfo::exists(queue));
}

void TestResultsFaults::fileSizeLimitIsAFailedWrite_data()
{
    QTest::addColumn<int>("past"); // bytes of the fourth row under the limit
    QTest::newRow("limit at a line's end") << 0;
    QTest::newRow("limit inside a line") << 10;
}

void TestResultsFaults::fileSizeLimitIsAFailedWrite()
{
    QFETCH(int, past);
    const auto appendFive = [](const QString &folder, rlim_t limit) {
        QProcess helper;
        helper.setChildProcessModifier([limit] {
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
        });
        helper.start(QString::fromUtf8(APPEND_RESULTS_HELPER),
                     {folder, fileName, u"Anna"_s, u"5"_s});
        helper.waitForFinished(60000);
        return std::pair{helper.exitStatus(), helper.exitCode()};
    };
    // The bytes the helper writes, learnt without a limit.
    QTemporaryDir free;
    makeClass(free.path());
    QCOMPARE(appendFive(free.path(), RLIM_INFINITY), std::pair(QProcess::NormalExit, 0));
    const QList<QByteArray> lines = readFile(resultsPath(free.path())).split('\n');
    QCOMPARE(lines.size(), 7); // header, five rows, nothing after the last line end
    const QByteArray threeRows = QList(lines.begin(), lines.begin() + 4).join('\n') + '\n';

    QTemporaryDir limited;
    makeClass(limited.path());
    const auto [status, code] = appendFive(limited.path(), rlim_t(threeRows.size() + past));
    QCOMPARE(status, QProcess::NormalExit); // not ended by SIGXFSZ
    QCOMPARE(code, 1); // the fourth row could not be written
    const QByteArray results = readFile(resultsPath(limited.path()));
    qInfo("file-size limit: 4 rows tried, %lld read back whole", qlonglong(lineCount(results) - 1));
    QCOMPARE(results, threeRows);
}

void TestResultsFaults::hungShareKeepsEveryRowInTheQueue()
{
    if (const QString reason = cannotMountFuse(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    FaultyShare share;
    if (const QString failure = share.mount(); !failure.isEmpty())
        QFAIL(qPrintable(failure));
    makeClass(share.backing());
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    constexpr int count = 30;

    share.setMode(u"hang"_s);
    QElapsedTimer leaving;
    {
        ResultsRecorder recorder(share.mountPoint(), fileName, queue);
        recorder.record(sampleResult(u"Anna"_s, 1));
        QTRY_VERIFY_WITH_TIMEOUT(share.said("held"), 30000);
        for (int number = 2; number <= count; ++number)
            recorder.record(sampleResult(u"Anna"_s, number));
        leaving.start();
    }
    // Left while the share still holds the first row's write: every row is
    // on this computer's disk, none only in memory.
    const QByteArray queued = readFile(queue);
    qInfo("share hung: %d rows recorded, %lld in the queue; leaving took %lld ms", count,
          qlonglong(lineCount(queued)), qlonglong(leaving.elapsed()));
    QCOMPARE(queued, rows(1, count));

    // The share answers again: the thread that was held delivers them all.
    share.setMode(u"normal"_s);
    const QString results = resultsPath(share.backing());
    QTRY_COMPARE_WITH_TIMEOUT(readFile(results), resultsHeader() + rows(1, count), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(queue), 30000);
}

void TestResultsFaults::rowsStayQueuedUntilTheShareHasThem_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("writes taken and lost") << u"lose"_s;
    QTest::newRow("closing the file fails") << u"fail-flush"_s;
}

void TestResultsFaults::rowsStayQueuedUntilTheShareHasThem()
{
    QFETCH(QString, fault);
    if (const QString reason = cannotMountFuse(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    FaultyShare share;
    if (const QString failure = share.mount(); !failure.isEmpty())
        QFAIL(qPrintable(failure));
    makeClass(share.backing());
    QVERIFY(appendResultLines(share.backing(), fileName, row(0)));
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);

    ResultsRecorder recorder(share.mountPoint(), fileName, queue);
    share.setMode(fault);
    for (int number = 1; number <= 3; ++number) {
        recorder.record(sampleResult(u"Anna"_s, number));
        QVERIFY(recorder.waitForDelivery(10s));
    }
    const QString results = resultsPath(share.backing());
    qInfo("share %s: 3 rows recorded, %lld in the results file, %lld in the queue",
          qPrintable(fault), qlonglong(lineCount(readFile(results)) - 2),
          qlonglong(lineCount(readFile(queue))));
    QCOMPARE(readFile(queue), rows(1, 3));

    share.setMode(u"normal"_s);
    recorder.record(sampleResult(u"Anna"_s, 4));
    QVERIFY(recorder.waitForDelivery(10s));
    QCOMPARE(readFile(results), resultsHeader() + rows(0, 4));
    QVERIFY(!QFileInfo::exists(queue));
}

void TestResultsFaults::shareThatCannotAppendGetsNothingHalfMade()
{
    if (const QString reason = cannotMountFuse(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    FaultyShare share;
    if (const QString failure = share.mount(); !failure.isEmpty())
        QFAIL(qPrintable(failure));
    makeClass(share.backing());
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);

    share.setMode(u"no-append"_s);
    {
        ResultsRecorder recorder(share.mountPoint(), fileName, queue);
        // A new file is written whole, without appending; the next row needs
        // an append and waits.
        for (int number = 1; number <= 2; ++number) {
            recorder.record(sampleResult(u"Anna"_s, number));
            QVERIFY(recorder.waitForDelivery(10s));
        }
    }
    const QDir results(resultsFolder(share.backing()));
    QCOMPARE(
        results.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{fileName}); // no lock, no half-made file
    QCOMPARE(readFile(results.filePath(fileName)), resultsHeader() + row(1));
    QCOMPARE(readFile(queue), row(2));
}

void TestResultsFaults::rowsWaitInOrderWhileTheQueueCannotBeWritten()
{
    QTemporaryDir folder;
    makeClass(folder.path());
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    QVERIFY(writeFile(queue, rows(1, 2))); // left by a run that had no class folder
    if (!run(u"chattr"_s, {u"+i"_s, data.path()}))
        QSKIP("chattr +i is not available here, and folder permissions do not stop root");
    const auto writable = qScopeGuard([&] { run(u"chattr"_s, {u"-i"_s, data.path()}); });

    ResultsRecorder recorder(folder.path(), fileName, queue);
    recorder.record(sampleResult(u"Anna"_s, 3));
    QVERIFY(recorder.waitForDelivery(10s));
    // Row 3 waits behind rows 1 and 2, which cannot leave the queue.
    QVERIFY(!QFileInfo::exists(resultsPath(folder.path())));

    QVERIFY(run(u"chattr"_s, {u"-i"_s, data.path()}));
    recorder.record(sampleResult(u"Anna"_s, 4));
    QVERIFY(recorder.waitForDelivery(10s));
    QCOMPARE(readFile(resultsPath(folder.path())), resultsHeader() + rows(1, 4));
    QVERIFY(!QFileInfo::exists(queue));
}

QTEST_GUILESS_MAIN(TestResultsFaults)
#include "tst_results_faults.moc"
