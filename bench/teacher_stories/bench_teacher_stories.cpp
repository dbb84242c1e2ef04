// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the teacher's folder as the fifth window does each time it loads:
// ten stories of 443 characters, half in UTF-8 with line breaks, half in
// Windows-1252. Against a baseline from the same run: the same folder listed
// and its ten files read whole, with nothing decoded or checked. Rounds
// alternate the two so that the machine's noise falls on both alike. The
// first load of the process, which starts up ICU, is reported apart.
// Usage: bench_teacher_stories [rounds]   (default 200)
#include "bench/support/bench_support.h"
#include "catalogue/teacher_stories.h"
#include "text/windows_1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Line breaks every few words, as a teacher's editor leaves them.
QByteArray fileBytes(int number)
{
    QString text = bench::sampleTeacherStory(number);
    for (qsizetype at = 70; at < text.size(); at += 70) {
        const qsizetype space = text.indexOf(u' ', at);
        if (space > 0)
            text.replace(space, 1, u"\r\n"_s);
    }
    if (number % 2)
        return text.toUtf8();
    return text::toWindows1252(text);
}

qsizetype readWhole(const QString &folder)
{
    qsizetype bytes = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    QTemporaryDir folder;
    for (int number = 1; number <= 10; ++number) {
        QFile file(folder.filePath(u"%1 Storia.txt"_s.arg(number, 2, 10, QChar(u'0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(fileBytes(number)) < 0) {
            std::fprintf(stderr, "cannot write the folder\n");
            return 1;
        }
    }

    // The first load also starts up ICU's collation and Windows-1252 tables.
    QElapsedTimer firstTimer;
    firstTimer.start();
    const catalogue::TeacherStories warmUp = catalogue::loadTeacherStories(folder.path());
    const double firstLoad = firstTimer.nsecsElapsed() / 1e3;
    if (warmUp.storyCount != 10 || !warmUp.leftOut.isEmpty()) {
        std::fprintf(stderr, "the folder did not give ten stories:\n%s\n",
                     qPrintable(catalogue::leftOutMessage(warmUp)));
        return 1;
    }
    const qsizetype bytes = readWhole(folder.path());

    std::vector<double> loads, reads, ratios;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        readWhole(folder.path());
        const double read = timer.nsecsElapsed() / 1e3;
        timer.restart();
        const catalogue::TeacherStories stories = catalogue::loadTeacherStories(folder.path());
        const double load = timer.nsecsElapsed() / 1e3;
        if (stories.storyCount != 10)
            return 1;
        reads.push_back(read);
        loads.push_back(load);
        ratios.push_back(load / read);
    }

    std::printf("ten stories of %d characters (%lld bytes on disk), median of %d rounds:\n",
                bench::sampleStoryLength, static_cast<long long>(bytes), rounds);
    std::printf("  loadTeacherStories          %9.1f us   min %9.1f us\n", bench::median(loads),
                *std::min_element(loads.begin(), loads.end()));
    std::printf("  list and read (baseline)    %9.1f us   min %9.1f us\n", bench::median(reads),
                *std::min_element(reads.begin(), reads.end()));
    std::printf("  first load of the process   %9.1f us\n", firstLoad);
    std::printf("  ratio                       %9.2fx (median of the rounds' ratios)\n",
                bench::median(ratios));
    return 0;
}
