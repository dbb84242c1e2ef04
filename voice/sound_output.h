// SPDX-License-Identifier: GPL-3.0-or-later
// Where the voice's sound goes out: pieces of 16-bit mono sound played one
// after another on a thread of the output's own, so that whoever hands them
// over never waits for the sound.
//
// What happens is told through the listener, on the output's thread:
// started(piece) when a piece's sound is on its way, drained(piece) when the
// last piece queued has been heard and nothing more waits, failed(reason)
// when the sound cannot go out (no sound server, no device, a server gone);
// what waited is dropped then. Once the output is destroyed its listener is
// never called again.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace voice {

class SoundOutput {
public:
    struct Listener {
        std::function<void(quint64 piece)> started;
        std::function<void(quint64 piece)> drained;
        std::function<void(const QString &reason)> failed;
    };

    // Silences what plays; returns promptly even when the sound server hangs.
    virtual ~SoundOutput() = default;

    // Queues a piece after those queued already; returns at once.
    virtual void play(quint64 piece, std::vector<qint16> samples, int sampleRate) = 0;

    // Drops what waits and silences what plays, at once.
    virtual void stop() = 0;
};

// The system's own: PulseAudio's (or PipeWire's) server on Debian, winmm's
// waveOut on Windows.
std::unique_ptr<SoundOutput> makeSoundOutput(SoundOutput::Listener listener);

} // namespace voice
