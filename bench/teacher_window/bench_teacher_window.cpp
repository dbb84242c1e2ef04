// SPDX-License-Identifier: GPL-3.0-or-later
// Opening "LE MIE STORIE" with ten stories of 443 characters in the folder,
// against opening a built-in collection window ("brumandi") in the same run:
// from the window's construction, which for the fifth window reads the
// folder, until it stands on screen painted, maximised as the main menu shows
// it. Rounds alternate the two so that the machine's noise falls on both
// alike; the home is a temporary folder.
// Usage: bench_teacher_window [rounds]   (default 101)
#include "bench/support/bench_support.h"
#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "exercise/collection_window.h"
#include "exercise/teacher_stories_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool writeStories(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int number = 1; number <= 10; ++number) {
        QFile file(u"%1/Storia %2.txt"_s.arg(folder).arg(number, 2, 10, QChar(u'0')));
        const QByteArray bytes = bench::sampleTeacherStory(number).toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Milliseconds from construction until the window is exposed and painted.
double openOnce(const std::function<QWidget *()> &open)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window(open());
    window->showMaximized();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(); // the first paint
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 101;
    if (!writeStories(catalogue::teacherStoriesFolder())) {
        std::fprintf(stderr, "cannot write the stories\n");
        return 1;
    }

    exercise::StoryWindow builtInRecord;
    exercise::StoryWindow teacherRecord;
    auto builtIn = [&] {
        return new exercise::CollectionWindow(catalogue::collection(u"brumandi"_s), builtInRecord);
    };
    auto teacher = [&] { return new exercise::TeacherStoriesWindow(teacherRecord); };
    if (catalogue::loadTeacherStories().storyCount != 10) {
        std::fprintf(stderr, "the folder does not give ten stories\n");
        return 1;
    }

    // The first of each pays for fonts and styles once: reported apart.
    const double firstBuiltIn = openOnce(builtIn);
    const double firstTeacher = openOnce(teacher);
    std::vector<double> builtInMs, teacherMs, ratios, readingMs;
    for (int round = 0; round < rounds; ++round) {
        const double a = round % 2 ? openOnce(teacher) : openOnce(builtIn);
        const double b = round % 2 ? openOnce(builtIn) : openOnce(teacher);
        builtInMs.push_back(round % 2 ? b : a);
        teacherMs.push_back(round % 2 ? a : b);
        ratios.push_back(teacherMs.back() / builtInMs.back());
        QElapsedTimer reading;
        reading.start();
        const catalogue::TeacherStories stories = catalogue::loadTeacherStories();
        readingMs.push_back(double(reading.nsecsElapsed()) / 1e6);
    }
    std::printf("first open: built-in %.2f ms, LE MIE STORIE %.2f ms\n", firstBuiltIn,
                firstTeacher);
    std::printf(
        "%d rounds, medians: built-in %.3f ms (min %.3f), LE MIE STORIE %.3f ms (min %.3f)\n",
        rounds, bench::median(builtInMs), *std::min_element(builtInMs.begin(), builtInMs.end()),
        bench::median(teacherMs), *std::min_element(teacherMs.begin(), teacherMs.end()));
    std::printf("of which reading the folder (loadTeacherStories alone): median %.3f ms\n",
                bench::median(readingMs));
    std::printf("ratio of medians %.3fx, median of per-round ratios %.3fx (goal < 1.2x)\n",
                bench::median(teacherMs) / bench::median(builtInMs), bench::median(ratios));
    return 0;
}
