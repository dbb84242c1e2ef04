// SPDX-License-Identifier: GPL-3.0-or-later
// Voice benchmark: the memory of the loaded Italian voice, the time until a
// phrase's sound is ready (the first phrase of each of the built-in
// stories, and the first phrase of all, which loads the voice), and the
// synthesis of the longest phrase of the built-in stories, at both speeds.
#include "bench/support/bench_support.h"
#include "exercise/core/dictation_phrases.h"
#include "voice/synthesizer.h"

#include "catalogue/collections.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int rounds = 21;

// Each built-in story's phrases, as the voice reads them.
std::vector<QList<exercise::DictationPhrase>> storiesPhrases()
{
    std::vector<QList<exercise::DictationPhrase>> stories;
    for (const QString &windowName : catalogue::windowNames()) {
        for (const catalogue::Story &story : catalogue::collection(windowName).stories)
            stories.push_back(exercise::dictationPhrases(story.copyText));
    }
    return stories;
}

double millisecondsToSynthesize(const QString &text, voice::Speed speed, qint64 *soundLength)
{
    QElapsedTimer timer;
    timer.start();
    const std::optional<voice::SpokenPhrase> phrase = voice::synthesizeAndWait(text, speed);
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    if (!phrase) {
        std::fprintf(stderr, "the voice did not speak\n");
        std::exit(1);
    }
    *soundLength = phrase->milliseconds();
    return elapsed;
}

const char *speedName(voice::Speed speed)
{
    return speed == voice::Speed::Slow ? "lento" : "normale";
}

} // namespace

int main()
{
    const std::vector<QList<exercise::DictationPhrase>> stories = storiesPhrases();
    QString longest;
    for (const QList<exercise::DictationPhrase> &phrases : stories) {
        for (const exercise::DictationPhrase &phrase : phrases) {
            if (phrase.spoken.size() > longest.size())
                longest = phrase.spoken;
        }
    }

    const long before = bench::residentKilobytes();
    qint64 soundLength = 0;
    const double first = millisecondsToSynthesize(stories.front().front().spoken,
                                                  voice::Speed::Normal, &soundLength);
    const long loaded = bench::residentKilobytes();
    std::printf("first phrase of all, loading the voice: %.1f ms; memory of the loaded voice: "
                "%ld KiB (%ld KiB before, %ld KiB after)\n",
                first, loaded - before, before, loaded);

    for (const voice::Speed speed : {voice::Speed::Slow, voice::Speed::Normal}) {
        std::vector<double> firstPhrases;
        for (const QList<exercise::DictationPhrase> &phrases : stories)
            firstPhrases.push_back(
                millisecondsToSynthesize(phrases.front().spoken, speed, &soundLength));
        std::vector<double> longestTimes;
        for (int round = 0; round < rounds; ++round)
            longestTimes.push_back(millisecondsToSynthesize(longest, speed, &soundLength));
        std::printf("%s: first phrase of each of %zu stories ready in %.1f ms (median); longest "
                    "phrase (%lld characters, %lld ms of sound) in %.1f ms (median of %d)\n",
                    speedName(speed), stories.size(), bench::median(firstPhrases),
                    qint64(longest.size()), soundLength, bench::median(longestTimes), rounds);
    }
    std::printf("longest phrase: %s\n", qPrintable(longest));
    return 0;
}
