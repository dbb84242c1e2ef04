// SPDX-License-Identifier: GPL-3.0-or-later
// Dictation window benchmark: the time from a click on "Dettato" to the
// first sound of the voice at the sound output, with the program's own voice
// playing to a PulseAudio server of the benchmark's own. What the server's
// null sink plays is read from its monitor as it comes, in pieces of 10 ms:
// the time is taken when the first piece that is not silent arrives, so it
// holds the sink's and the monitor's own delays too. The first round loads
// the voice and is told apart; each round is a story started and "Dettato"
// clicked in a fresh window.
#include "bench/support/bench_support.h"
#include "catalogue/collections.h"
#include "exercise/collection_window.h"
#include "tests/support/pulse_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int rounds = 11;

bool silent(const QByteArray &samples)
{
    return std::all_of(samples.begin(), samples.end(), [](char byte) { return byte == 0; });
}

// One round: a window, a story, "Dettato"; milliseconds until the monitor
// gives sound, -1 if it never does.
double dettatoToFirstSound(int storyNumber)
{
    const catalogue::StoryCollection &collection = catalogue::collection(u"brumandi"_s);
    exercise::StoryWindow record;
    exercise::CollectionWindow window(collection, record);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    window.findChild<QPushButton *>(collection.story(storyNumber).buttonName)->click();

    // PULSE_SERVER names the benchmark's own server.
    QProcess monitor;
    monitor.start(u"parec"_s,
                  {u"--device=voice.monitor"_s, u"--raw"_s, u"--format=s16le"_s, u"--rate=22050"_s,
                   u"--channels=1"_s, u"--latency-msec=10"_s});
    if (!monitor.waitForStarted(10000) || !monitor.waitForReadyRead(10000))
        return -1;
    monitor.readAll(); // the silence before the click

    QElapsedTimer sinceClick;
    sinceClick.start();
    window.findChild<QPushButton *>(u"dettato"_s)->click();
    double heardAt = -1;
    while (heardAt < 0 && sinceClick.elapsed() < 5000) {
        // The window's events go on as they would, while the monitor is read.
        QApplication::processEvents(QEventLoop::AllEvents, 1);
        if (monitor.waitForReadyRead(1) && !silent(monitor.readAll()))
            heardAt = double(sinceClick.nsecsElapsed()) / 1e6;
    }
    monitor.terminate();
    monitor.waitForFinished(5000);
    return heardAt;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (const QString unavailable = testsupport::PulseServer::unavailableReason();
        !unavailable.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(unavailable));
        return 1;
    }
    testsupport::PulseServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> times;
    for (int round = 0; round <= rounds; ++round) {
        const double milliseconds = dettatoToFirstSound(round % 10 + 1);
        if (milliseconds < 0) {
            std::fprintf(stderr, "no sound after Dettato\n");
            return 1;
        }
        if (round == 0)
            std::printf("Dettato to first sound, voice not yet loaded: %.0f ms\n", milliseconds);
        else
            times.push_back(milliseconds);
    }
    std::printf("Dettato to first sound, median of %d: %.0f ms (from %.0f to %.0f ms)\n", rounds,
                bench::median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    return 0;
}
