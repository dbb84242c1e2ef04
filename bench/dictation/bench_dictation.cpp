// SPDX-License-Identifier: GPL-3.0-or-later
// Dictation benchmark: cutting a story into phrases, and correcting a child's
// text against it word by word, for stories of about 75, 150 and 300 words
// made of the built-in ones, with a child's text that has a mistake in about
// one word in three.
#include "bench/support/bench_support.h"
#include "exercise/core/dictation_correction.h"
#include "exercise/core/dictation_phrases.h"

#include "catalogue/collections.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 21;

// The built-in stories one after the other, up to `words` words.
QString storyOf(int words)
{
    QStringList text;
    for (const QString &windowName : catalogue::windowNames()) {
        for (const catalogue::Story &story : catalogue::collection(windowName).stories) {
            for (const QString &word : story.copyText.simplified().split(u' ')) {
                if (text.size() == words)
                    return text.join(u' ');
                text.append(word);
            }
        }
    }
    return text.join(u' ');
}

// Letters dropped and doubled, words left out, joined and added.
QString writtenByAChild(const QString &story)
{
    const QStringList words = story.split(u' ');
    QStringList written;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        if (i % 11 == 5)
            continue;
        if (i % 7 == 3 && word.size() > 2)
            word.remove(1, 1);
        if (i % 9 == 2)
            word.insert(1, word.at(1));
        if (i % 13 == 8 && i + 1 < words.size())
            word += words[++i];
        written.append(word);
        if (i % 17 == 0)
            written.append(QString::fromUtf8("poi"));
    }
    return written.join(u' ');
}

template <typename Work> double medianMicroseconds(Work work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    return bench::median(times);
}

} // namespace

int main()
{
    std::printf("median of %d rounds:\n", rounds);
    for (int words : {75, 150, 300}) {
        const QString story = storyOf(words);
        const QString written = writtenByAChild(story);
        qsizetype phrases = 0;
        int errors = 0;
        const double cutting
            = medianMicroseconds([&] { phrases = exercise::dictationPhrases(story).size(); });
        const double correcting = medianMicroseconds(
            [&] { errors = exercise::correctDictation(story, written).errorCount(); });
        std::printf(
            "  %3d words: %3lld phrases in %8.1f us; corrected, %3d mistakes, in %8.1f us\n", words,
            qint64(phrases), cutting, errors, correcting);
    }
    return 0;
}
