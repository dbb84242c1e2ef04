// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results: reading a lab's results back (25 computers' files of
// 2000 rows each) and summarizing each child, as the teacher's view needs;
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
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int appends = 200;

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
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QTemporaryDir classFolder;
    if (!bench::writeSampleLab(classFolder.path()))
        return 1;
    const QStringList pupils = bench::sampleClass();

    std::vector<double> wholeFiles, readAndSummarize, readAndSummarizeProcessor;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (readWhole(classroom::resultsFolder(classFolder.path())) == 0)
            return 1;
        wholeFiles.push_back(millisecondsSince(timer));

        timer.restart();
        const double processorStart = processorMilliseconds();
        const classroom::ClassResults results = classroom::readResults(classFolder.path());
        const auto summaries = classroom::summarize(results.rows, pupils);
        readAndSummarize.push_back(millisecondsSince(timer));
        readAndSummarizeProcessor.push_back(processorMilliseconds() - processorStart);
        if (results.rows.size() != bench::labComputers * bench::rowsPerComputer
            || summaries.size() != bench::classSize) {
            std::fprintf(stderr, "read %lld rows\n", qlonglong(results.rows.size()));
            return 1;
        }
    }

    std::vector<double> straight, recorded;
    QTemporaryDir data;
    {
        classroom::ResultsRecorder recorder(classFolder.path(), u"recorder.csv"_s,
                                            data.filePath(u"queue.csv"_s));
        recorder.waitForDelivery(5s);
        for (int row = 0; row < appends; ++row) {
            const QByteArray line = classroom::resultsLine(bench::sampleRow(99, row));
            QElapsedTimer timer;
            timer.start();
            classroom::appendResultLines(classFolder.path(), u"straight.csv"_s, line);
            straight.push_back(millisecondsSince(timer));

            timer.restart();
            recorder.record(bench::sampleRow(98, row));
            if (!recorder.waitForDelivery(5s))
                return 1;
            recorded.push_back(millisecondsSince(timer));
        }
    }

    std::printf("Reading the class: %d computers' files of %d rows, median of %d rounds\n",
                bench::labComputers, bench::rowsPerComputer, rounds);
    std::printf("  files read whole (baseline): %8.1f ms\n", bench::median(wholeFiles));
    std::printf("  read, parsed and summarized: %8.1f ms  (%.1f times the baseline)\n",
                bench::median(readAndSummarize),
                bench::median(readAndSummarize) / bench::median(wholeFiles));
    std::printf("  the same, processor time:    %8.1f ms\n",
                bench::median(readAndSummarizeProcessor));
    std::printf("Appending one row, median of %d\n", appends);
    std::printf("  straight to the file:        %8.3f ms\n", bench::median(straight));
    std::printf("  through the recorder, until in the file: %8.3f ms\n", bench::median(recorded));
    return 0;
}
