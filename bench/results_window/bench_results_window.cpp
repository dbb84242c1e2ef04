// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the teacher's window `Risultati` over a lab's results (25
// computers' files of 2000 rows each), from the window's construction, which
// reads the class folder, until it stands on screen painted, maximised as
// the menu shows it, and filled with the class, which the window reads off
// its thread. Baseline from the same run, rounds alternating: the
// same folder only read and summarized, without a window. The settings and
// the class folder are temporary.
// Usage: bench_results_window [rounds]   (default 21)
#include "bench/support/bench_support.h"
#include "bench/support/sample_class.h"
#include "classroom/class_folder.h"
#include "classroom/results_reader.h"
#include "teacher/results_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double millisecondsSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The processor time this process used, which other work on a shared
// machine does not inflate as it does the elapsed time.
double processorMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

struct Timing {
    double elapsed = 0;
    double processor = 0;
};

template <typename Work> Timing timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    const double processorStart = processorMilliseconds();
    work();
    return {millisecondsSince(timer), processorMilliseconds() - processorStart};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.filePath(u"u"_s));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settings.filePath(u"s"_s));
    QTemporaryDir classFolder;
    if (!bench::writeSampleLab(classFolder.path()))
        return 1;
    classroom::setClassFolder(classFolder.path());

    std::vector<double> readOnly, readOnlyProcessor, window, windowProcessor;
    for (int round = 0; round < rounds; ++round) {
        const Timing read = timed([&] {
            const auto results = classroom::readResults(classFolder.path());
            if (classroom::summarize(results.rows, bench::sampleClass()).size() != bench::classSize)
                std::exit(1);
        });
        readOnly.push_back(read.elapsed);
        readOnlyProcessor.push_back(read.processor);

        std::unique_ptr<teacher::ResultsWindow> shown;
        const Timing open = timed([&] {
            shown = std::make_unique<teacher::ResultsWindow>();
            shown->showMaximized();
            const auto *classTable = shown->findChild<QTableWidget *>(u"tabellaClasse"_s);
            while (!shown->windowHandle() || !shown->windowHandle()->isExposed()
                   || classTable->rowCount() != bench::classSize)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents(); // the first paint
        });
        window.push_back(open.elapsed);
        windowProcessor.push_back(open.processor);
        shown.reset();
        QCoreApplication::processEvents();
    }

    std::printf("Opening Risultati over %d computers' files of %d rows, median of %d rounds\n",
                bench::labComputers, bench::rowsPerComputer, rounds);
    std::printf("                         elapsed   processor\n");
    std::printf("  read and summarized:  %7.1f ms  %7.1f ms  (baseline)\n", bench::median(readOnly),
                bench::median(readOnlyProcessor));
    std::printf("  window open, filled:  %7.1f ms  %7.1f ms  (%.2f times the baseline)\n",
                bench::median(window), bench::median(windowProcessor),
                bench::median(window) / bench::median(readOnly));
    return 0;
}
