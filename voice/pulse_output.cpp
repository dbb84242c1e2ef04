// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output on PulseAudio's simple API (PipeWire's pulse server
// answers it too): a blocking playback stream, written in short chunks by
// the output's own thread, which checks between two chunks whether it must
// stop.
//
// A stop throws away what the server still holds, so the voice is silent at
// once however much was written ahead. The stream is opened when a piece
// comes and closed when everything was heard, so that nothing holds the
// sound device while the voice is silent.

#include "voice/sound_output.h"

#include <QDebug>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace voice {

namespace {

// What the server holds ahead of what it plays: enough that a thread that
// comes late on a busy computer leaves no gap; a stop throws it away.
constexpr auto serverBuffer = 250ms;
// How much is written at a time: how late a stop may come at most.
constexpr int chunksPerSecond = 50;
// How long the destructor waits for the thread before it leaves it to end
// on its own (it may be stuck on a server that does not answer).
constexpr auto endWait = 500ms;

struct Piece {
    quint64 id;
    std::vector<qint16> samples;
    int sampleRate;
};

// What the output and its thread share; the thread keeps it alive when it
// outlives the output.
struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Piece> pieces;
    std::atomic<bool> stopping{false};
    bool leaving = false;
    bool ended = false;

    // The listener is called and taken away under its own lock, never the
    // one above, so that play() and stop() never wait for it.
    std::mutex listenerMutex;
    SoundOutput::Listener listener;

    template <typename Call> void tell(Call call)
    {
        std::lock_guard lock(listenerMutex);
        call(listener);
    }
};

class Stream {
public:
    ~Stream() { close(false); }

    bool isOpen() const { return stream; }
    int rate() const { return sampleRate; }

    bool open(int rate, QString *error)
    {
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, uint32_t(rate), 1};
        const uint32_t bytes = uint32_t(pa_usec_to_bytes(
            std::chrono::duration_cast<std::chrono::microseconds>(serverBuffer).count(),
            &sampleFormat));
        const pa_buffer_attr buffer{uint32_t(-1), bytes, uint32_t(-1), uint32_t(-1), uint32_t(-1)};
        int code = 0;
        stream = pa_simple_new(nullptr, "Lettrive", PA_STREAM_PLAYBACK, nullptr, "dettato",
                               &sampleFormat, nullptr, &buffer, &code);
        if (!stream) {
            *error = QString::fromUtf8(pa_strerror(code));
            return false;
        }
        sampleRate = rate;
        return true;
    }

    bool write(const qint16 *samples, size_t count, QString *error)
    {
        int code = 0;
        if (pa_simple_write(stream, samples, count * sizeof(qint16), &code) < 0) {
            *error = QString::fromUtf8(pa_strerror(code));
            return false;
        }
        return true;
    }

    // What was written and is not heard yet.
    std::chrono::microseconds unheard() const
    {
        int code = 0;
        const pa_usec_t latency = pa_simple_get_latency(stream, &code);
        return latency == pa_usec_t(-1) ? 0us : std::chrono::microseconds(latency);
    }

    void drain()
    {
        int code = 0;
        pa_simple_drain(stream, &code);
    }

    // Throws away what the server still holds when silencing.
    void close(bool silence)
    {
        if (!stream)
            return;
        int code = 0;
        if (silence)
            pa_simple_flush(stream, &code);
        pa_simple_free(stream);
        stream = nullptr;
    }

private:
    pa_simple *stream = nullptr;
    int sampleRate = 0;
};

void run(const std::shared_ptr<Shared> &shared)
{
    Shared &s = *shared;
    Stream stream;
    quint64 lastPiece = 0;
    QString error;
    const auto fail = [&] {
        stream.close(true);
        {
            std::lock_guard lock(s.mutex);
            s.pieces.clear();
        }
        qWarning() << "voice: the sound cannot go out:" << error;
        s.tell([&](const SoundOutput::Listener &l) {
            if (l.failed)
                l.failed(error);
        });
    };

    std::unique_lock lock(s.mutex);
    while (!s.leaving) {
        if (s.stopping) {
            s.stopping = false;
            lock.unlock();
            stream.close(true);
            lock.lock();
            continue;
        }
        if (s.pieces.empty()) {
            if (!stream.isOpen()) {
                s.wake.wait(lock, [&] { return s.leaving || s.stopping || !s.pieces.empty(); });
                continue;
            }
            // All written: wait until it has been heard, unless more comes.
            lock.unlock();
            const auto unheard = stream.unheard();
            lock.lock();
            if (s.wake.wait_for(lock, unheard,
                                [&] { return s.leaving || s.stopping || !s.pieces.empty(); }))
                continue;
            lock.unlock();
            stream.drain();
            stream.close(false);
            s.tell([&](const SoundOutput::Listener &l) {
                if (l.drained)
                    l.drained(lastPiece);
            });
            lock.lock();
            continue;
        }

        Piece piece = std::move(s.pieces.front());
        s.pieces.pop_front();
        lock.unlock();
        if (stream.isOpen() && stream.rate() != piece.sampleRate)
            stream.close(false);
        if (!stream.isOpen() && !stream.open(piece.sampleRate, &error)) {
            fail();
            lock.lock();
            continue;
        }
        lastPiece = piece.id;
        s.tell([&](const SoundOutput::Listener &l) {
            if (l.started)
                l.started(piece.id);
        });
        const size_t chunk = size_t(piece.sampleRate / chunksPerSecond);
        bool written = true;
        for (size_t at = 0; at < piece.samples.size() && !s.stopping; at += chunk) {
            written = stream.write(piece.samples.data() + at,
                                   std::min(chunk, piece.samples.size() - at), &error);
            if (!written)
                break;
        }
        if (!written)
            fail();
        lock.lock();
    }
    lock.unlock();
    stream.close(true);
    lock.lock();
    s.ended = true;
    s.wake.notify_all();
}

class PulseOutput final : public SoundOutput {
public:
    explicit PulseOutput(Listener listener)
    {
        shared->listener = std::move(listener);
        thread = std::thread(run, shared);
    }

    ~PulseOutput() override
    {
        {
            std::lock_guard lock(shared->listenerMutex);
            shared->listener = {};
        }
        std::unique_lock lock(shared->mutex);
        shared->leaving = true;
        shared->stopping = true;
        shared->wake.notify_all();
        if (shared->wake.wait_for(lock, endWait, [this] { return shared->ended; })) {
            lock.unlock();
            thread.join();
        } else {
            thread.detach();
        }
    }

    void play(quint64 piece, std::vector<qint16> samples, int sampleRate) override
    {
        {
            std::lock_guard lock(shared->mutex);
            shared->pieces.push_back({piece, std::move(samples), sampleRate});
        }
        shared->wake.notify_all();
    }

    void stop() override
    {
        {
            std::lock_guard lock(shared->mutex);
            shared->pieces.clear();
            shared->stopping = true;
        }
        shared->wake.notify_all();
    }

private:
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::thread thread;
};

} // namespace

std::unique_ptr<SoundOutput> makeSoundOutput(SoundOutput::Listener listener)
{
    return std::make_unique<PulseOutput>(std::move(listener));
}

} // namespace voice
