// SPDX-License-Identifier: GPL-3.0-or-later
// Odd entries in "risultati" as a school's folders hold them: named pipes,
// links to a pipe, to a device, to nothing, and files of a gigabyte. Each is
// refused and named without waiting on it, and reading takes no more memory
// for a gigabyte than for a page.
#include "classroom/class_folder.h"
#include "classroom/results_file.h"
#include "classroom/results_reader.h"
#include "classroom/waiting_rows.h"
#include "tests/support/file_contents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 gibibyte = qint64(1) << 30;

// The process's peak resident memory, in bytes, since the last reset.
qint64 peakMemory()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

bool resetPeakMemory()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A file of `size` bytes that takes no disk: `head`, then a hole of zeros.
bool writeSparse(const QString &path, const QByteArray &head, qint64 size)
{
    return writeFile(path, head) && ::truncate(QFile::encodeName(path).constData(), size) == 0;
}

} // namespace

class TestResultsOddEntries : public QObject {
    Q_OBJECT

private slots:
    void oddEntriesRefusedAndNamed();
};

void TestResultsOddEntries::oddEntriesRefusedAndNamed()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(classListPath(folder.path()), "Anna\n"));
    const ExerciseResult row{QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                             u"lab"_s,
                             u"Anna"_s,
                             u"PINOCCHIO"_s,
                             1,
                             u"C'era una volta"_s,
                             copyExercise(),
                             306,
                             306,
                             3,
                             300,
                             true,
                             {},
                             {}};
    QVERIFY(appendResultLines(folder.path(), u"lab.csv"_s, resultsLine(row)));
    const QString results = resultsFolder(folder.path());
    const QString pipe = folder.filePath(u"tubo"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(results + u"/fifo.csv"_s).constData(), 0600), 0);
    QVERIFY(QFile::link(pipe, results + u"/coda.csv"_s));
    QVERIFY(QFile::link(u"/dev/zero"_s, results + u"/zero.csv"_s));
    QVERIFY(QFile::link(folder.filePath(u"manca"_s), results + u"/rotto.csv"_s));
    // A gigabyte with no header; and a header followed by a gigabyte-long line.
    QVERIFY(writeSparse(results + u"/grande.csv"_s, {}, gibibyte));
    QVERIFY(writeSparse(results + u"/intestato.csv"_s, resultsHeader(), gibibyte));

    QVERIFY(resetPeakMemory());
    const qint64 before = peakMemory();
    const ClassResults read = readResults(folder.path());
    const qint64 grown = peakMemory() - before;
    QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(u"%1 bytes more"_s.arg(grown)));

    QCOMPARE(read.rows.all(), QList<ExerciseResult>{row});
    QCOMPARE(
        read.notices,
        (QStringList{
            u"«coda.csv» non è un file normale (una pipe o un dispositivo): non l'ho aperto."_s,
            u"«fifo.csv» non è un file normale (una pipe o un dispositivo): non l'ho aperto."_s,
            u"«grande.csv» non è un file di risultati: non l'ho letto."_s,
            u"«intestato.csv»: una riga non è leggibile e non conta."_s,
            u"«rotto.csv» è un collegamento a qualcosa che non c'è: non l'ho letto."_s,
            u"«zero.csv» non è un file normale (una pipe o un dispositivo): non l'ho aperto."_s,
        }));
}

QTEST_GUILESS_MAIN(TestResultsOddEntries)
#include "tst_results_odd_entries.moc"
