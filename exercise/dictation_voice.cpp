// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/dictation_voice.h"

#include "voice/speaker.h"

namespace exercise {
namespace {

// Adapts voice::Speaker to the DictationVoice interface: calls pass straight down, and the
// speaker's finished and failed signals are connected signal to signal, so they arrive as this
// object's own.
class SpeakerVoice : public DictationVoice {
public:
    explicit SpeakerVoice(QObject *parent) : DictationVoice(parent)
    {
        connect(&speaker, &voice::Speaker::finished, this, &DictationVoice::finished);
        connect(&speaker, &voice::Speaker::failed, this, &DictationVoice::failed);
    }

    void say(const QStringList &utterances, voice::Speed speed) override
    {
        speaker.say(utterances, speed);
    }
    void stop() override { speaker.stop(); }

private:
    // Held by value, so the speaker is created and destroyed together with this voice.
    voice::Speaker speaker;
};

} // namespace

// The returned voice belongs to parent through QObject parenting; with a null parent the caller
// must delete it.
DictationVoice *makeSpeakerVoice(QObject *parent)
{
    return new SpeakerVoice(parent);
}

} // namespace exercise
