// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output on winmm's waveOut, which every Windows has. The
// output's thread hands each piece whole to the device, which plays them one
// after another, and sleeps on one event that both the device sets (a piece
// played) and the output (a piece queued, a stop, the end).
//
// A stop resets the device, which silences at once what plays and drops
// what waits. The device is opened when a piece comes and closed when
// everything was heard, so that nothing holds it while the voice is silent.

#include "voice/sound_output.h"

#include <QDebug>

// mmsystem.h needs windows.h first.
#include <windows.h>

#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace voice {

namespace {

// How long the destructor waits for the thread before it leaves it to end
// on its own (it may be stuck in a driver that does not answer).
constexpr auto endWait = 500ms;

struct Piece {
    quint64 id;
    std::vector<qint16> samples;
    int sampleRate;
};

// What the output and its thread share; the thread keeps it alive when it
// outlives the output.
struct Shared {
    HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::mutex mutex;
    std::condition_variable endedChanged;
    std::deque<Piece> pieces;
    bool stopping = false;
    bool leaving = false;
    bool ended = false;

    // The listener is called and taken away under its own lock, never the
    // one above, so that play() and stop() never wait for it.
    std::mutex listenerMutex;
    SoundOutput::Listener listener;

    ~Shared() { CloseHandle(wake); }

    template <typename Call> void tell(Call call)
    {
        std::lock_guard lock(listenerMutex);
        call(listener);
    }
};

QString errorText(MMRESULT code)
{
    wchar_t text[MAXERRORLENGTH];
    if (waveOutGetErrorTextW(code, text, MAXERRORLENGTH) != MMSYSERR_NOERROR)
        return QStringLiteral("waveOut error %1").arg(code);
    return QString::fromWCharArray(text);
}

class Device {
public:
    ~Device() { close(); }

    bool isOpen() const { return handle; }
    int rate() const { return sampleRate; }

    // The device sets `done` each time it has played a piece.
    bool open(int rate, HANDLE done, QString *error)
    {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = DWORD(rate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = sizeof(qint16);
        format.nAvgBytesPerSec = DWORD(rate) * sizeof(qint16);
        const MMRESULT code
            = waveOutOpen(&handle, WAVE_MAPPER, &format, DWORD_PTR(done), 0, CALLBACK_EVENT);
        if (code != MMSYSERR_NOERROR) {
            handle = nullptr;
            *error = errorText(code);
            return false;
        }
        sampleRate = rate;
        return true;
    }

    bool write(Piece piece, QString *error)
    {
        // The header and the samples stay where they are while the device
        // holds them.
        auto queued = std::make_unique<Queued>();
        queued->id = piece.id;
        queued->samples = std::move(piece.samples);
        queued->header.lpData = reinterpret_cast<LPSTR>(queued->samples.data());
        queued->header.dwBufferLength = DWORD(queued->samples.size() * sizeof(qint16));
        MMRESULT code = waveOutPrepareHeader(handle, &queued->header, sizeof(WAVEHDR));
        if (code == MMSYSERR_NOERROR) {
            code = waveOutWrite(handle, &queued->header, sizeof(WAVEHDR));
            if (code != MMSYSERR_NOERROR)
                waveOutUnprepareHeader(handle, &queued->header, sizeof(WAVEHDR));
        }
        if (code != MMSYSERR_NOERROR) {
            *error = errorText(code);
            return false;
        }
        held.push_back(std::move(queued));
        return true;
    }

    // The piece that sounds now, the first time it is asked for once it
    // does: the device plays the pieces it holds one after another.
    std::optional<quint64> nowSounding()
    {
        if (held.empty() || held.front()->told)
            return std::nullopt;
        held.front()->told = true;
        return held.front()->id;
    }

    // Lets go of the pieces played; true when all have been.
    bool collect()
    {
        while (!held.empty() && (held.front()->header.dwFlags & WHDR_DONE)) {
            waveOutUnprepareHeader(handle, &held.front()->header, sizeof(WAVEHDR));
            held.pop_front();
        }
        return held.empty();
    }

    // Silences what plays first: the device marks every piece played.
    void close()
    {
        if (!handle)
            return;
        waveOutReset(handle);
        collect();
        waveOutClose(handle);
        handle = nullptr;
    }

private:
    struct Queued {
        quint64 id = 0;
        bool told = false;
        std::vector<qint16> samples;
        WAVEHDR header{};
    };

    HWAVEOUT handle = nullptr;
    int sampleRate = 0;
    std::deque<std::unique_ptr<Queued>> held;
};

void run(const std::shared_ptr<Shared> &shared)
{
    Shared &s = *shared;
    Device device;
    quint64 lastPiece = 0;
    QString error;
    const auto fail = [&] {
        device.close();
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

    for (;;) {
        std::deque<Piece> arrived;
        bool stop = false;
        {
            std::lock_guard lock(s.mutex);
            if (s.leaving)
                break;
            stop = std::exchange(s.stopping, false);
            arrived.swap(s.pieces);
        }
        // What came after a stop is played after it.
        if (stop)
            device.close();
        for (Piece &piece : arrived) {
            // One voice, one rate; a piece at another cuts what plays short
            // and opens the device anew.
            if (device.isOpen() && device.rate() != piece.sampleRate)
                device.close();
            const quint64 id = piece.id;
            if ((!device.isOpen() && !device.open(piece.sampleRate, s.wake, &error))
                || !device.write(std::move(piece), &error)) {
                fail();
                break;
            }
            lastPiece = id;
        }
        const bool heard = device.isOpen() && device.collect();
        if (const std::optional<quint64> sounding = device.nowSounding()) {
            s.tell([&](const SoundOutput::Listener &l) {
                if (l.started)
                    l.started(*sounding);
            });
        }
        if (heard) {
            device.close();
            s.tell([&](const SoundOutput::Listener &l) {
                if (l.drained)
                    l.drained(lastPiece);
            });
        }
        WaitForSingleObject(s.wake, INFINITE);
    }
    device.close();
    std::lock_guard lock(s.mutex);
    s.ended = true;
    s.endedChanged.notify_all();
}

class WinmmOutput final : public SoundOutput {
public:
    explicit WinmmOutput(Listener listener)
    {
        shared->listener = std::move(listener);
        thread = std::thread(run, shared);
    }

    ~WinmmOutput() override
    {
        {
            std::lock_guard lock(shared->listenerMutex);
            shared->listener = {};
        }
        std::unique_lock lock(shared->mutex);
        shared->leaving = true;
        SetEvent(shared->wake);
        if (shared->endedChanged.wait_for(lock, endWait, [this] { return shared->ended; })) {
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
        SetEvent(shared->wake);
    }

    void stop() override
    {
        {
            std::lock_guard lock(shared->mutex);
            shared->pieces.clear();
            shared->stopping = true;
        }
        SetEvent(shared->wake);
    }

private:
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::thread thread;
};

} // namespace

std::unique_ptr<SoundOutput> makeSoundOutput(SoundOutput::Listener listener)
{
    return std::make_unique<WinmmOutput>(std::move(listener));
}

} // namespace voice
