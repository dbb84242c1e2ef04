// SPDX-License-Identifier: GPL-3.0-or-later
// A phrase as the voice says it: its sound, 16-bit mono samples in memory,
// and where each of its words starts, in the text and in the sound.
#pragma once

#include <QList>
#include <QtGlobal>

#include <vector>

namespace voice {

struct SpokenWord {
    // The index in the phrase's text (a QString) of the word's first character.
    qsizetype textPosition = 0;
    // The index of the sample where the word starts to sound.
    qsizetype sample = 0;
};

struct SpokenPhrase {
    std::vector<qint16> samples;
    int sampleRate = 0;
    // One for each word, in the order they are said.
    QList<SpokenWord> words;

    qint64 milliseconds() const
    {
        return sampleRate ? qint64(samples.size()) * 1000 / sampleRate : 0;
    }
};

} // namespace voice
