// Times the output operations a child waits for after a click, next to a
// baseline from the same run, so the figures read as ratios on any machine:
//   - the ten-story collection printout drawn into a PDF file (goal: 150 ms);
//   - one story file: its bytes and the save;
//   - baselines: an empty one-page PDF, and the same bytes written by QFile.
// Usage: bench_output [repetitions]   (default 30)
#include "painter_printer.h"
#include "story_file.h"
#include "story_printouts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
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

// Made-up sentences in the manner of the stories: short lines, accents, the
// typographic apostrophe.
const char16_t *const sentences[] = {
    u"La volpe Ginevra abitava in una tana sotto il faggio.",
    u"Ogni sera contava le stelle e ne trovava sempre una in più.",
    u"Un giorno il riccio le portò una castagna lucida.",
    u"«È per te» disse, «così d’inverno non avrai fame.»",
    u"Ginevra la nascose sotto le foglie e ringraziò l’amico.",
    u"Poi arrivò la neve e coprì il bosco di bianco.",
    u"La volpe trovò la castagna e la divise a metà.",
    u"Il riccio sorrise: era la cena più buona dell’anno.",
    u"Da allora si vedono ogni sera vicino al ruscello.",
    u"E contano le stelle insieme, una per uno.",
};
constexpr int sentenceCount = int(std::size(sentences));

// About 450 characters in 9 printed lines, continuation lines indented.
QString story(int n)
{
    QStringList lines;
    for (int line = 0; line < 9; ++line) {
        lines << (line ? u"   "_s : QString())
                + QString::fromUtf16(sentences[(n + line) % sentenceCount]);
    }
    return lines.join(u'\r');
}

struct Timing {
    double medianMs;
    double minMs;
};

Timing measure(int repetitions, const std::function<void()> &operation)
{
    operation(); // warm-up: fonts, plugins, file system caches
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        operation();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const size_t mid = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[mid] : (ms[mid - 1] + ms[mid]) / 2;
    return {median, ms.front()};
}

void setUpPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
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

    std::array<QString, 10> stories;
    qsizetype characters = 0;
    for (int n = 0; n < 10; ++n) {
        stories[n] = story(n);
        characters += stories[n].size();
    }
    const QString header = u"LE STORIE DEI BAMBINI"_s;
    const QString pdf = dir.filePath(u"raccolta.pdf"_s);

    bool failed = false;
    const Timing emptyPdf = measure(repetitions, [&] {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdf(printer, pdf);
        QPainter painter;
        failed |= !painter.begin(&printer);
        painter.end();
    });
    int pages = 0;
    const Timing collection = measure(repetitions, [&] {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdf(printer, pdf);
        PainterPrinter painterPrinter(printer);
        printStoryCollection(painterPrinter, header, stories);
        failed |= painterPrinter.failed();
        pages = painterPrinter.pageCount();
    });
    const Timing storyPage = measure(repetitions, [&] {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdf(printer, pdf);
        PainterPrinter painterPrinter(printer);
        printStoryPage(painterPrinter, header, stories[0], stories[1], stories[2]);
        failed |= painterPrinter.failed();
    });

    const QString text = QString(stories[0]).replace(u'\r', u' ');
    const QString filePath = dir.filePath(u"storia1.txt"_s);
    const QByteArray bytes = storyFileContents(text, text, text);
    const Timing plainWrite = measure(repetitions, [&] {
        QFile file(filePath);
        failed |= !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size();
    });
    const Timing storyFile = measure(repetitions, [&] {
        QString error;
        failed |= !saveStoryFile(filePath, storyFileContents(text, text, text), &error);
    });

    std::printf("%d repetitions; collection: %lld characters, %d pages; story file: %lld bytes\n",
                repetitions, static_cast<long long>(characters), pages,
                static_cast<long long>(bytes.size()));
    report("empty one-page PDF (baseline)", emptyPdf, emptyPdf);
    report("collection printout to PDF", collection, emptyPdf);
    report("single-story page to PDF", storyPage, emptyPdf);
    report("QFile write of the bytes (baseline)", plainWrite, plainWrite);
    report("story file: contents + save", storyFile, plainWrite);
    std::printf("goal for the collection printout, 150 ms: %s\n",
                collection.medianMs <= 150 ? "met" : "NOT met");
    if (failed) {
        std::fprintf(stderr, "an operation failed while measuring\n");
        return 1;
    }
    return 0;
}
