// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's synthesis, heard by no sound card: phrases as the dictation
// gives them come back as sound that is not silent, as long as their words
// take to say at each speed, with each word's start in order, and with the
// pauses a teacher makes at a comma and, longer, at a full stop.

#include "voice/synthesizer.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Quieter than this (of 32767) is silence.
constexpr int silence = 300;

// Collects the index of each character that is not a space and comes first or right after a space,
// so "Il gatto" gives 0 and 3; phrase() compares these with the text positions the synthesizer
// reports for its words.
QList<qsizetype> wordStarts(const QString &text)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u' ' && (i == 0 || text.at(i - 1) == u' '))
            starts.append(i);
    }
    return starts;
}

// The longest stretch of silence in samples [from, to), in milliseconds.
qint64 longestSilence(const voice::SpokenPhrase &phrase, qsizetype from, qsizetype to)
{
    // Counts runs of samples quieter than `silence`; any louder sample starts the run over at
    // zero.
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = from; i < to; ++i) {
        run = std::abs(phrase.samples[size_t(i)]) < silence ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // Turns samples into milliseconds at the phrase's own rate, so 2205 samples at 22050 Hz give
    // 100 ms.
    return qint64(longest) * 1000 / phrase.sampleRate;
}

// The silence before the next word, after word `index`.
qint64 pauseAfter(const voice::SpokenPhrase &phrase, qsizetype index)
{
    // The span runs from this word's first sample to the next word's, so it holds the word itself
    // too; its longest quiet run stands for the pause. The caller must keep index + 1 below the
    // number of words.
    return longestSilence(phrase, phrase.words.at(index).sample, phrase.words.at(index + 1).sample);
}

voice::SpokenPhrase spoken(const QString &text, voice::Speed speed)
{
    std::optional<voice::SpokenPhrase> phrase = voice::synthesizeAndWait(text, speed);
    // With no phrase there is nothing to measure, so the whole test program ends here instead of
    // one row failing.
    if (!phrase)
        qFatal("no phrase came back for \"%s\"", qPrintable(text));
    return std::move(*phrase);
}

} // namespace

class TestSynthesizer : public QObject {
    Q_OBJECT
private slots:
    void phrase_data();
    void phrase();
    void pauses_data();
    void pauses();
    void slowIsSlower();
};

void TestSynthesizer::phrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<voice::Speed>("speed");
    QTest::addColumn<int>("wordsPerMinute");
    const QStringList phrases{
        u"Nello zaino Luca mette il quaderno virgola, la matita virgola,"_s,
        u"la gomma virgola, il righello e la merenda punto."_s,
        u"Io ho portato due mele virgola, Luca le fragole punto."_s,
        u"Perché l'albero è più alto della casa punto interrogativo."_s,
        u"aperte le virgolette Vieni a vedere chiuse le virgolette virgola, disse Anna punto."_s,
    };
    for (const QString &text : phrases) {
        // Names each row by its first three words, such as "Nello zaino Luca", and adds one slow
        // row at 110 and one normal row at 150 words a minute.
        const QString name = text.section(u' ', 0, 2);
        QTest::addRow("%s, lento", qPrintable(name)) << text << voice::Speed::Slow << 110;
        QTest::addRow("%s, normale", qPrintable(name)) << text << voice::Speed::Normal << 150;
    }
}

void TestSynthesizer::phrase()
{
    QFETCH(QString, text);
    QFETCH(voice::Speed, speed);
    QFETCH(int, wordsPerMinute);
    const voice::SpokenPhrase phrase = spoken(text, speed);

    QCOMPARE(phrase.sampleRate, 22050);
    const auto [quietest, loudest]
        = std::minmax_element(phrase.samples.begin(), phrase.samples.end());
    QVERIFY2(*loudest > 4000 && *quietest < -4000, "the phrase is (nearly) silent");

    const QList<qsizetype> starts = wordStarts(text);
    // At 150 words a minute, 10 words are expected to take 4000 ms; the check below accepts
    // strictly between 2400 and 6000 ms.
    const qint64 expected = qint64(starts.size()) * 60'000 / wordsPerMinute;
    QVERIFY2(phrase.milliseconds() > expected * 6 / 10 && phrase.milliseconds() < expected * 3 / 2,
             qPrintable(u"%1 ms for %2 words, about %3 ms expected"_s.arg(phrase.milliseconds())
                            .arg(starts.size())
                            .arg(expected)));

    QList<qsizetype> positions;
    qsizetype previousSample = -1;
    // Each word's sample must come strictly after the previous word's and lie inside the sound.
    for (const voice::SpokenWord &word : phrase.words) {
        positions.append(word.textPosition);
        QVERIFY2(word.sample > previousSample && word.sample < qsizetype(phrase.samples.size()),
                 "the words' samples are not in order within the sound");
        previousSample = word.sample;
    }
    // One word for each space-separated word of the text, in order, with none repeated or skipped.
    QCOMPARE(positions, starts);
}

void TestSynthesizer::pauses_data()
{
    QTest::addColumn<voice::Speed>("speed");
    QTest::newRow("lento") << voice::Speed::Slow;
    QTest::newRow("normale") << voice::Speed::Normal;
}

void TestSynthesizer::pauses()
{
    QFETCH(voice::Speed, speed);
    const QString text
        = u"Il gatto dorme sul tetto virgola, il cane abbaia nel prato punto. La luna guarda tutti punto."_s;
    const voice::SpokenPhrase phrase = spoken(text, speed);
    const QStringList words = text.split(u' ');
    // split(u' ') counts words only as long as the text has single spaces between them.
    QCOMPARE(phrase.words.size(), words.size());

    qint64 betweenWords = 0;
    qint64 atComma = 0;
    qint64 atFullStop = 0;
    // The last word has no next word to measure up to, so the loop stops one short. This also
    // leaves the final "punto." out, so only the first full stop is measured.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i) == u"virgola,"_s)
            atComma = pauseAfter(phrase, i);
        else if (words.at(i) == u"punto."_s)
            atFullStop = pauseAfter(phrase, i);
        else
            betweenWords = std::max(betweenWords, pauseAfter(phrase, i));
    }
    const QString pauses
        = u"between words at most %1 ms, at the comma %2 ms, at the full stop %3 ms"_s
              .arg(betweenWords)
              .arg(atComma)
              .arg(atFullStop);
    // The comma's pause must beat the longest pause between plain words by more than 50 ms, and
    // the full stop's must beat the comma's by more than 50 ms.
    QVERIFY2(atComma > betweenWords + 50, qPrintable(pauses));
    QVERIFY2(atFullStop > atComma + 50, qPrintable(pauses));
}

// The slow voice takes longer over the same words, with longer gaps between them.
void TestSynthesizer::slowIsSlower()
{
    const QString text = u"Nello zaino Luca mette il quaderno e la matita nuova"_s;
    const voice::SpokenPhrase slow = spoken(text, voice::Speed::Slow);
    const voice::SpokenPhrase normal = spoken(text, voice::Speed::Normal);
    const double ratio = double(slow.milliseconds()) / double(normal.milliseconds());
    // Around 150 / 110, about 1.36, is expected; anything between 1.2 and 1.6 passes.
    QVERIFY2(ratio > 1.2 && ratio < 1.6, qPrintable(QString::number(ratio)));

    // Adds up the longest silence after every word but the last.
    const auto gaps = [](const voice::SpokenPhrase &phrase) {
        qint64 total = 0;
        for (qsizetype i = 0; i + 1 < phrase.words.size(); ++i)
            total += pauseAfter(phrase, i);
        return total;
    };
    QVERIFY2(gaps(slow) > gaps(normal),
             qPrintable(u"gaps: %1 ms slow, %2 ms normal"_s.arg(gaps(slow)).arg(gaps(normal))));
}

QTEST_GUILESS_MAIN(TestSynthesizer)
#include "tst_synthesizer.moc"
