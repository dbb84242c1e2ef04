// SPDX-License-Identifier: GPL-3.0-or-later
// Times the output operations a child waits for after a click, next to a
// baseline from the same run, so the figures read as ratios on any machine:
//   - the printout of the longest collection drawn into a PDF file (goal:
//     150 ms), the page of its longest story, and the page of the story with
//     the widest line of the catalogue (the one that wraps most), each drawn
//     (lines wider than the page wrapped as they are drawn) and as the whole
//     PDF the print job writes (QSaveFile included);
//   - that story's file: its bytes and the save;
//   - baselines: an empty one-page PDF, and the same bytes written by QFile.
// Usage: bench_output [repetitions]   (default 30)
#include "catalogue/collections.h"
#include "exercise/core/masking.h"
#include "output/painter_printer.h"
#include "output/pdf_document.h"
#include "output/print_job.h"
#include "output/story_file.h"
#include "output/story_printouts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace output;
using namespace Qt::StringLiterals;

namespace {

// The collection whose printout is the longest.
const catalogue::StoryCollection &longestCollection()
{
    const catalogue::StoryCollection *longest = nullptr;
    qsizetype longestSize = 0;
    for (const QString &name : catalogue::windowNames()) {
        const catalogue::StoryCollection &candidate = catalogue::collection(name);
        qsizetype size = 0;
        for (const catalogue::Story &story : candidate.stories)
            size += story.collectionVersion.size();
        if (size > longestSize) {
            longest = &candidate;
            longestSize = size;
        }
    }
    return *longest;
}

// The story whose print version has the longest line.
const catalogue::Story &storyWithWidestLine(const catalogue::StoryCollection **collection)
{
    const catalogue::Story *widest = nullptr;
    qsizetype widestLine = 0;
    for (const QString &name : catalogue::windowNames()) {
        const catalogue::StoryCollection &candidate = catalogue::collection(name);
        for (const catalogue::Story &story : candidate.stories) {
            for (const QStringView line : QStringView(story.printVersion).split(u'\r')) {
                if (line.size() > widestLine) {
                    widest = &story;
                    widestLine = line.size();
                    *collection = &candidate;
                }
            }
        }
    }
    return *widest;
}

struct Timing {
    double medianMs;
    double minMs;
};

Timing timingOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t mid = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[mid] : (ms[mid - 1] + ms[mid]) / 2;
    return {median, ms.front()};
}

// The operations take turns, one run of each per round, so that a busy spell
// of the machine falls on all of them alike and their ratios stay fair.
std::vector<Timing> measureInTurn(int repetitions,
                                  const std::vector<std::function<void()>> &operations)
{
    for (const auto &operation : operations)
        operation(); // warm-up: fonts, plugins, file system caches
    std::vector<std::vector<double>> ms(operations.size());
    for (int i = 0; i < repetitions; ++i) {
        for (size_t n = 0; n < operations.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            operations[n]();
            ms[n].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    std::vector<Timing> timings;
    for (const std::vector<double> &runs : ms)
        timings.push_back(timingOf(runs));
    return timings;
}

Timing measure(int repetitions, const std::function<void()> &operation)
{
    return measureInTurn(repetitions, {operation}).front();
}

// The program's own paper.
const QPageLayout a4 = defaultPageLayout();

// The document drawn into a PDF file; the pages drawn.
int drawPdf(const QString &path, const std::function<void(Printer &)> &draw, bool *failed)
{
    QPdfWriter writer(path);
    writer.setPageLayout(a4);
    PainterPrinter painterPrinter(writer);
    draw(painterPrinter);
    painterPrinter.EndDoc();
    *failed |= painterPrinter.failed();
    return painterPrinter.pageCount();
}

void report(const char *name, const Timing &timing, const Timing &baseline)
{
    std::printf("%-40s median %8.2f ms   min %8.2f ms   x%.1f baseline\n", name, timing.medianMs,
                timing.minMs, timing.medianMs / baseline.medianMs);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    const catalogue::StoryCollection &longest = longestCollection();
    std::array<QString, 10> stories;
    qsizetype characters = 0;
    const catalogue::Story *longestStory = &longest.stories.front();
    for (int n = 0; n < 10; ++n) {
        const catalogue::Story &story = longest.stories[n];
        stories[n] = story.collectionVersion;
        characters += stories[n].size();
        if (story.printVersion.size() > longestStory->printVersion.size())
            longestStory = &story;
    }
    const QString &header = longest.collectionHeader;
    const QString &page = longestStory->printVersion;
    const QString pdf = dir.filePath(u"raccolta.pdf"_s);

    bool failed = false;
    const std::function<void(Printer &)> drawCollection
        = [&](Printer &printer) { printStoryCollection(printer, header, stories); };
    const QString oneInThreePage = exercise::maskVowels(page, 3);
    const QString noVowelsPage = exercise::maskVowels(page, 1);
    const std::function<void(Printer &)> drawPage = [&](Printer &printer) {
        printStoryPage(printer, longest.singleStoryHeader, page, oneInThreePage, noVowelsPage);
    };

    const catalogue::StoryCollection *wideCollection = nullptr;
    const catalogue::Story &wideStory = storyWithWidestLine(&wideCollection);
    const QString &wide = wideStory.printVersion;
    const QString oneInThreeWide = exercise::maskVowels(wide, 3);
    const QString noVowelsWide = exercise::maskVowels(wide, 1);
    const std::function<void(Printer &)> drawWidePage = [&](Printer &printer) {
        printStoryPage(printer, wideCollection->singleStoryHeader, wide, oneInThreeWide,
                       noVowelsWide);
    };

    int pages = 0;
    const std::vector<Timing> printouts
        = measureInTurn(repetitions,
                        {[&] {
                             QPdfWriter writer(pdf);
                             writer.setPageLayout(a4);
                             QPainter painter;
                             failed |= !painter.begin(&writer);
                             painter.end();
                         },
                         [&] { pages = drawPdf(pdf, drawCollection, &failed); },
                         [&] { failed |= !writePdf(pdf, a4, header, drawCollection).written; },
                         [&] { drawPdf(pdf, drawPage, &failed); },
                         [&] { failed |= !writePdf(pdf, a4, header, drawPage).written; },
                         [&] { drawPdf(pdf, drawWidePage, &failed); },
                         [&] { failed |= !writePdf(pdf, a4, header, drawWidePage).written; }});
    const Timing &emptyPdf = printouts[0];
    const Timing &collection = printouts[1];
    const Timing &collectionJob = printouts[2];
    const Timing &storyPage = printouts[3];
    const Timing &storyPageJob = printouts[4];
    const Timing &widePage = printouts[5];
    const Timing &widePageJob = printouts[6];

    const QString &text = longestStory->fileVersion;
    const QString oneInThree = exercise::maskVowels(text, 3);
    const QString noVowels = exercise::maskVowels(text, 1);
    const QString filePath = dir.filePath(u"storia.txt"_s);
    const QByteArray bytes = storyFileContents(text, oneInThree, noVowels);
    const Timing plainWrite = measure(repetitions, [&] {
        QFile file(filePath);
        failed |= !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size();
    });
    const Timing storyFile = measure(repetitions, [&] {
        QString error;
        failed |= !saveStoryFile(filePath, storyFileContents(text, oneInThree, noVowels), &error);
    });

    std::printf("%d repetitions; collection %s: %lld characters, %d pages; story file: %lld "
                "bytes\n",
                repetitions, qPrintable(longest.windowName), static_cast<long long>(characters),
                pages, static_cast<long long>(bytes.size()));
    report("empty one-page PDF (baseline)", emptyPdf, emptyPdf);
    report("collection printout, drawn", collection, emptyPdf);
    report("collection printout, whole PDF job", collectionJob, emptyPdf);
    report("single-story page, drawn", storyPage, emptyPdf);
    report("single-story page, whole PDF job", storyPageJob, emptyPdf);
    std::printf("widest line: %s story %d\n", qPrintable(wideCollection->windowName),
                int(wideStory.storyNumber));
    report("its single-story page, drawn", widePage, emptyPdf);
    report("its single-story page, whole PDF job", widePageJob, emptyPdf);
    report("QFile write of the bytes (baseline)", plainWrite, plainWrite);
    report("story file: contents + save", storyFile, plainWrite);
    std::printf("goal for the collection printout, 150 ms: %s\n",
                collectionJob.medianMs <= 150 ? "met" : "NOT met");
    if (failed) {
        std::fprintf(stderr, "an operation failed while measuring\n");
        return 1;
    }
    return 0;
}
