// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's engine on espeak-ng, used as a library in synchronous mode:
// espeak_Synth returns when the phrase is done, having handed its sound and
// its events to synthCallback piece by piece on the same thread.

#include "voice/synthesizer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <espeak-ng/speak_lib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace voice {

namespace {

// espeak-ng's rate is in words a minute of its own measure; with the gap
// (in tens of milliseconds) the slow voice says about 110 of our words a
// minute, the normal one about 150.
struct Pace {
    int rate;
    int wordGap;
};
constexpr Pace slowPace{130, 5};
constexpr Pace normalPace{150, 0};

struct Request {
    QString text;
    Speed speed;
    std::stop_token stop;
    Synthesized done;
};

// What synthCallback fills in for the phrase being synthesized; only the
// engine's thread touches it.
struct Collection {
    SpokenPhrase phrase;
    // The index in the text of each character espeak-ng counts (code points,
    // from 1), and where the last word counted started.
    std::vector<qsizetype> textIndex;
    qsizetype lastWordStart = -1;
    std::stop_token stop;
};
Collection *collecting = nullptr;

int synthCallback(short *samples, int count, espeak_EVENT *events)
{
    Collection &c = *collecting;
    if (samples && count > 0)
        c.phrase.samples.insert(c.phrase.samples.end(), samples, samples + count);
    for (espeak_EVENT *event = events; event && event->type != espeakEVENT_LIST_TERMINATED;
         ++event) {
        if (event->type != espeakEVENT_WORD)
            continue;
        const qsizetype character = event->text_position - 1;
        if (character < 0 || character >= qsizetype(c.textIndex.size()))
            continue;
        const qsizetype start = c.textIndex[size_t(character)];
        // espeak-ng repeats a word already counted at the end of a clause.
        if (start <= c.lastWordStart)
            continue;
        c.lastWordStart = start;
        c.phrase.words.append(
            {start, qsizetype(qint64(event->audio_position) * c.phrase.sampleRate / 1000)});
    }
    // Non-zero asks espeak-ng to stop this phrase.
    return c.stop.stop_requested() ? 1 : 0;
}

// The folder that holds espeak-ng-data, or nothing for espeak-ng's own
// choice: ESPEAK_DATA_PATH when set, else where the system keeps it (on
// Debian, espeak-ng-data's). On Windows the voice is installed beside the
// program, where espeak-ng would not look.
QByteArray dataFolder()
{
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("ESPEAK_DATA_PATH"))
        return QFile::encodeName(QCoreApplication::applicationDirPath());
#endif
    return {};
}

class Engine {
public:
    // Never destroyed: the thread waits for requests until the program
    // ends, and the system stops it there. Joined from a static destructor
    // instead, it held up the end of Windows programs now and then.
    static Engine &instance()
    {
        static Engine *engine = new Engine;
        return *engine;
    }

    void queue(Request request)
    {
        {
            std::lock_guard lock(mutex);
            requests.push_back(std::move(request));
        }
        wake.notify_one();
    }

private:
    Engine()
    {
        std::thread([this] { run(); }).detach();
    }

    void run();
    bool load();
    std::optional<SpokenPhrase> speak(const Request &request);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> requests;
    int sampleRate = 0;
};

void Engine::run()
{
    const bool loaded = load();
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return !requests.empty(); });
        Request request = std::move(requests.front());
        requests.pop_front();
        lock.unlock();
        std::optional<SpokenPhrase> phrase;
        if (loaded && !request.stop.stop_requested())
            phrase = speak(request);
        request.done(std::move(phrase));
        lock.lock();
    }
}

bool Engine::load()
{
    // Without espeakINITIALIZE_DONT_EXIT, missing data would end the program.
    const QByteArray folder = dataFolder();
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                   folder.isEmpty() ? nullptr : folder.constData(),
                                   espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) {
        qWarning("voice: espeak-ng did not start");
        return false;
    }
    espeak_SetSynthCallback(synthCallback);
    if (espeak_SetVoiceByName("it") != EE_OK) {
        qWarning("voice: espeak-ng has no Italian voice (is espeak-ng-data installed?)");
        espeak_Terminate();
        return false;
    }
    return true;
}

std::optional<SpokenPhrase> Engine::speak(const Request &request)
{
    Collection c;
    c.phrase.sampleRate = sampleRate;
    c.stop = request.stop;
    for (qsizetype i = 0; i < request.text.size(); ++i) {
        if (!request.text.at(i).isLowSurrogate())
            c.textIndex.push_back(i);
    }
    const Pace pace = request.speed == Speed::Slow ? slowPace : normalPace;
    espeak_SetParameter(espeakRATE, pace.rate, 0);
    espeak_SetParameter(espeakWORDGAP, pace.wordGap, 0);

    const QByteArray text = request.text.toUtf8();
    collecting = &c;
    // espeakENDPAUSE: the pause after the last mark too, so that phrases
    // played one after another are as far apart as their marks say.
    const espeak_ERROR result
        = espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0,
                       espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
    collecting = nullptr;
    if (result != EE_OK) {
        qWarning("voice: espeak-ng could not synthesize a phrase (error %d)", int(result));
        return std::nullopt;
    }
    if (request.stop.stop_requested())
        return std::nullopt;
    return std::move(c.phrase);
}

} // namespace

void synthesize(const QString &text, Speed speed, std::stop_token stop, Synthesized done)
{
    Engine::instance().queue({text, speed, std::move(stop), std::move(done)});
}

void prepareVoice()
{
    Engine::instance();
}

} // namespace voice
