// SPDX-License-Identifier: GPL-3.0-or-later
// The voice where the program is built without espeak-ng (Windows, until
// espeak-ng is built for it): every phrase fails at once, so the window says
// plainly that the computer cannot speak.

#include "voice/sound_output.h"
#include "voice/synthesizer.h"

namespace voice {

namespace {

class NoSoundOutput final : public SoundOutput {
public:
    explicit NoSoundOutput(Listener listener) : listener(std::move(listener)) { }

    void play(quint64, std::vector<qint16>, int) override
    {
        listener.failed(QStringLiteral("the program is built without sound"));
    }
    void stop() override { }

private:
    Listener listener;
};

} // namespace

void synthesize(const QString &, Speed, std::stop_token, Synthesized done)
{
    done(std::nullopt);
}

void prepareVoice()
{
}

std::unique_ptr<SoundOutput> makeSoundOutput(SoundOutput::Listener listener)
{
    return std::make_unique<NoSoundOutput>(std::move(listener));
}

} // namespace voice
