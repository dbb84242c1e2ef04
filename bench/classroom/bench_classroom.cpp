// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results: reading a lab's results back (25 computers' files of
// 2000 rows each) and summarizing each child, as the teacher's view needs;
// a year of one computer (a million rows in one file, 84 MB) read the same
// way, with the peak memory the reading adds;
// and appending one row, straight to the file and through the recorder
// (queue, thread, file) until it is in the file. Medians of many rounds,
// against a baseline from the same run: the same files only read whole.
// Usage: bench_classroom [rounds]   (default 9)
#include "bench/support/bench_support.h"
#include "bench/support/sample_class.h"
#include "classroom/class_folder.h"
#include "classroom/results_file.h"
#include "classroom/results_reader.h"
#include "classroom/results_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Each of the two ways of appending a row is timed this many times, and the median of each is
// printed.
constexpr int appends = 200;
// The number of rows in the year's single results file; the read must give back exactly this many
// rows.
constexpr int yearRows = 1000000;
// Each of these rounds reads the year's file twice: once whole for the baseline, and once parsed
// and summarized.
constexpr int yearRounds = 3;

// A million rows in one computer's file, written as the program writes them.
bool writeYear(const QString &classFolder)
{
    // The class list names one pupil only, the same name that summarize is given for the year.
    QFile classList(classroom::classListPath(classFolder));
    if (!classList.open(QIODevice::WriteOnly) || classList.write("Alunno 1\n") < 0)
        return false;
    classList.close();
    if (!QDir().mkpath(classroom::resultsFolder(classFolder)))
        return false;
    QFile year(classroom::resultsFolder(classFolder) + u"/anno.csv"_s);
    if (!year.open(QIODevice::WriteOnly) || year.write(classroom::resultsHeader()) < 0)
        return false;
    // Rows gather in a buffer rather than going to the file one at a time.
    QByteArray lines;
    for (int row = 0; row < yearRows; ++row) {
        lines += classroom::resultsLine(bench::sampleRow(1, row));
        // Once the buffer passes 1 MiB (1 << 20 bytes), std::exchange hands its contents to write
        // and leaves it empty, so the buffer never holds much more than a MiB. Because of the &&,
        // write is called only when the size check passes.
        if (lines.size() > 1 << 20 && year.write(std::exchange(lines, {})) < 0)
            return false;
    }
    // This writes what is left after the last flush; a buffer that is already empty writes 0
    // bytes, which equals its size and counts as success.
    return year.write(lines) == lines.size();
}

// The process's peak resident memory since the last reset, in MiB; Linux
// only, else -1.
double peakMebibytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   204800 kB" gives 204800 once the label's six characters and the
    // spaces are dropped; divided by 1024, that is 200 MiB.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

// On Linux, writing "5" to clear_refs lowers the peak to the memory in use now. The peak read
// straight after is the baseline that main subtracts later. If the file cannot be opened, nothing
// is reset and the old peak comes back.
double resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    return peakMebibytes();
}

// This is the baseline: every file in the folder is read whole, in name order, without parsing.
// Files that fail to open are skipped, and a total of 0 bytes makes main end with status 1.
qsizetype readWhole(const QString &folder)
{
    qsizetype bytes = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

double millisecondsSince(const QElapsedTimer &timer)
{
    // Nanoseconds become fractional milliseconds: 2,500,000 ns gives 2.5 ms.
    return timer.nsecsElapsed() / 1e6;
}

// The processor time this process used, which other work on a shared
// machine does not inflate as it does the elapsed time.
double processorMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // With no argument there are 9 rounds. atoi gives 0 for text that is not a number, and the
    // std::max raises that to 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QTemporaryDir classFolder;
    if (!bench::writeSampleLab(classFolder.path()))
        return 1;
    const QStringList pupils = bench::sampleClass();

    std::vector<double> wholeFiles, readAndSummarize, readAndSummarizeProcessor;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The time of this read is what the parsed read is divided by in the printed ratio.
        if (readWhole(classroom::resultsFolder(classFolder.path())) == 0)
            return 1;
        wholeFiles.push_back(millisecondsSince(timer));

        timer.restart();
        const double processorStart = processorMilliseconds();
        const classroom::ClassResults results = classroom::readResults(classFolder.path());
        const auto summaries = classroom::summarize(results.rows, pupils);
        readAndSummarize.push_back(millisecondsSince(timer));
        readAndSummarizeProcessor.push_back(processorMilliseconds() - processorStart);
        // Every computer's rows must come back, with one summary per pupil; otherwise the time
        // measured a partial read and the run fails.
        if (results.rows.size() != bench::labComputers * bench::rowsPerComputer
            || summaries.size() != bench::classSize) {
            std::fprintf(stderr, "read %lld rows\n", qlonglong(results.rows.size()));
            return 1;
        }
    }

    QTemporaryDir yearFolder;
    if (!writeYear(yearFolder.path()))
        return 1;
    std::vector<double> yearWhole, yearWholeMemory, yearRead, yearReadMemory;
    for (int round = 0; round < yearRounds; ++round) {
        // Subtracting the peak taken right after the reset leaves only the memory that this read
        // added.
        double before = resetPeak();
        QElapsedTimer timer;
        timer.start();
        if (readWhole(classroom::resultsFolder(yearFolder.path())) == 0)
            return 1;
        yearWhole.push_back(millisecondsSince(timer));
        yearWholeMemory.push_back(peakMebibytes() - before);

        before = resetPeak();
        timer.restart();
        {
            const classroom::ClassResults results = classroom::readResults(yearFolder.path());
            const auto summaries = classroom::summarize(results.rows, {u"Alunno 1"_s});
            if (results.rows.size() != yearRows || summaries.isEmpty()) {
                std::fprintf(stderr, "read %lld rows of the year\n",
                             qlonglong(results.rows.size()));
                return 1;
            }
            yearRead.push_back(millisecondsSince(timer));
            yearReadMemory.push_back(peakMebibytes() - before);
        }
    }

    std::vector<double> straight, recorded;
    QTemporaryDir data;
    {
        // The recorder writes to its own file, and its queue lives in a separate temporary folder,
        // so straight appends and recorded rows never share a file.
        classroom::ResultsRecorder recorder(classFolder.path(), u"recorder.csv"_s,
                                            data.filePath(u"queue.csv"_s));
        // This wait comes before any timing, so the timed rounds measure only the delivery of the
        // row just recorded.
        recorder.waitForDelivery(5s);
        for (int row = 0; row < appends; ++row) {
            const QByteArray line = classroom::resultsLine(bench::sampleRow(99, row));
            QElapsedTimer timer;
            timer.start();
            classroom::appendResultLines(classFolder.path(), u"straight.csv"_s, line);
            straight.push_back(millisecondsSince(timer));

            timer.restart();
            recorder.record(bench::sampleRow(98, row));
            // The time runs until the row is delivered; no delivery within 5 seconds ends the run
            // with status 1 and no report.
            if (!recorder.waitForDelivery(5s))
                return 1;
            recorded.push_back(millisecondsSince(timer));
        }
    }

    std::printf("Reading the class: %d computers' files of %d rows, median of %d rounds\n",
                bench::labComputers, bench::rowsPerComputer, rounds);
    std::printf("  files read whole (baseline): %8.1f ms\n", bench::median(wholeFiles));
    // The ratio divides the median of the parsed reads by the median of the whole reads, both
    // taken in the same rounds.
    std::printf("  read, parsed and summarized: %8.1f ms  (%.1f times the baseline)\n",
                bench::median(readAndSummarize),
                bench::median(readAndSummarize) / bench::median(wholeFiles));
    std::printf("  the same, processor time:    %8.1f ms\n",
                bench::median(readAndSummarizeProcessor));
    std::printf("A year of one computer: %d rows in one file, median of %d rounds\n", yearRows,
                yearRounds);
    std::printf("  file read whole (baseline):  %8.1f ms  %7.1f MiB more at the peak\n",
                bench::median(yearWhole), bench::median(yearWholeMemory));
    std::printf("  read, parsed and summarized: %8.1f ms  %7.1f MiB more at the peak"
                "  (%.1f times the baseline's time)\n",
                bench::median(yearRead), bench::median(yearReadMemory),
                bench::median(yearRead) / bench::median(yearWhole));
    std::printf("Appending one row, median of %d\n", appends);
    std::printf("  straight to the file:        %8.3f ms\n", bench::median(straight));
    // This median covers recording, the queue, the recorder's thread and the write, against the
    // straight append printed above.
    std::printf("  through the recorder, until in the file: %8.3f ms\n", bench::median(recorded));
    return 0;
}
