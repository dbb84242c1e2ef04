// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's engine: espeak-ng's Italian voice turning a phrase into sound
// in memory, on a thread of the voice's own.
//
// espeak-ng keeps its state in globals and is not thread-safe, so one thread
// for the whole program makes every call to it, one phrase after another in
// the order they were asked for. The thread starts, and loads the voice, on
// the first request (or prepareVoice()); it ends when the program does.
#pragma once

#include "voice/speed.h"
#include "voice/spoken_phrase.h"

#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>

namespace voice {

// Called on the voice's thread with the phrase; with nothing when the voice
// cannot speak (no voice data) or stop was requested.
using Synthesized = std::function<void(std::optional<SpokenPhrase>)>;

// Queues the text for the voice's thread and returns at once. A stop
// requested before or during the synthesis cuts it short.
void synthesize(const QString &text, Speed speed, std::stop_token stop, Synthesized done);

// Starts the voice's thread loading the voice, so that the first phrase
// comes sooner.
void prepareVoice();

// Synthesizes the text and waits for it.
inline std::optional<SpokenPhrase> synthesizeAndWait(const QString &text, Speed speed)
{
    auto result = std::make_shared<std::promise<std::optional<SpokenPhrase>>>();
    std::future<std::optional<SpokenPhrase>> phrase = result->get_future();
    synthesize(text, speed, {},
               [result](std::optional<SpokenPhrase> done) { result->set_value(std::move(done)); });
    return phrase.get();
}

} // namespace voice
