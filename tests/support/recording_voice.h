// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a voice that makes no sound but writes down what it was asked
// to read, and is heard to the end, or fails, when the test says so.
#pragma once

#include "exercise/dictation_voice.h"
#include "voice/speaker.h"

#include <QList>
#include <QStringList>

namespace testsupport {

class RecordingVoice : public exercise::DictationVoice {
public:
    struct Reading {
        QStringList utterances;
        voice::Speed speed = voice::Speed::Slow;
    };

    void say(const QStringList &utterances, voice::Speed speed) override
    {
        readings.append({utterances, speed});
        speaking = true;
    }
    void stop() override
    {
        ++stops;
        speaking = false;
    }

    // The last reading heard to its end.
    void hear()
    {
        speaking = false;
        emit finished();
    }
    void fail()
    {
        speaking = false;
        emit failed(voice::cannotSpeakMessage());
    }

    // Every utterance of each reading, one space apart.
    QStringList texts() const
    {
        QStringList all;
        for (const Reading &reading : readings)
            all.append(reading.utterances.join(u' '));
        return all;
    }

    QList<Reading> readings;
    int stops = 0;
    bool speaking = false;
};

} // namespace testsupport
