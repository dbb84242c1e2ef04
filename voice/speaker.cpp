// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/speaker.h"

#include "voice/sound_output.h"
#include "voice/synthesizer.h"

#include <QDebug>
#include <QHash>

#include <mutex>

using namespace Qt::StringLiterals;

namespace voice {

// What the voice's threads hold of the speaker: they reach it only through
// posted calls, and only while it lives.
struct Speaker::Link {
    // Guards speaker and output: every thread that posts or plays takes it, so the destructor's
    // clearing of both can never fall in the middle of a post or a play.
    std::mutex mutex;
    Speaker *speaker = nullptr;
    std::shared_ptr<SoundOutput> output;

    template <typename Call> void post(Call call)
    {
        std::lock_guard lock(mutex);
        postLocked(std::move(call));
    }

    // With the lock held.
    template <typename Call> void postLocked(Call call)
    {
        // A null speaker turns every post into a no-op; otherwise the call runs later on the
        // speaker's own thread.
        if (speaker)
            QMetaObject::invokeMethod(speaker, std::move(call), Qt::QueuedConnection);
    }
};

QString cannotSpeakMessage()
{
    return u"Il computer non riesce a parlare: controlla che l'audio sia acceso, poi premi Ripeti."_s;
}

Speaker::Speaker(QObject *parent) : QObject(parent), link(std::make_shared<Link>())
{
    link->speaker = this;
    // Weak, because the output keeps the listener and the link keeps the output: a strong pointer
    // would keep all three alive forever.
    const std::weak_ptr<Link> weak = link;
    const auto post = [weak](auto call) {
        if (const std::shared_ptr<Link> l = weak.lock())
            l->post(std::move(call));
    };
    SoundOutput::Listener listener;
    // The captured this is used only inside the posted call, which is queued only while
    // link->speaker is set.
    listener.started = [this, post](quint64 piece) { post([this, piece] { started(piece); }); };
    listener.drained = [this, post](quint64 piece) { post([this, piece] { drained(piece); }); };
    listener.failed
        = [this, post](const QString &reason) { post([this, reason] { fail(reason); }); };
    link->output = makeSoundOutput(std::move(listener));

    // Armed by say() and rearmed at each started piece; if it fires, the batch fails as if the
    // server had gone.
    answerTimer.setSingleShot(true);
    connect(&answerTimer, &QTimer::timeout, this,
            [this] { fail(u"the sound server did not answer"_s); });
    prepareVoice();
}

Speaker::~Speaker()
{
    std::shared_ptr<SoundOutput> output;
    {
        std::lock_guard lock(link->mutex);
        link->speaker = nullptr;
        // Syntheses still queued see the stop and drop their phrases instead of playing them.
        batch.request_stop();
        output = std::move(link->output);
    }
    // Destroyed here, not under the link's lock: its thread may be telling.
    output.reset();
}

void Speaker::say(const QStringList &utterances, Speed speed)
{
    stop();
    // Queued, not emitted, so the caller gets finished after say() returns, as with a non-empty
    // list.
    if (utterances.isEmpty()) {
        QMetaObject::invokeMethod(this, &Speaker::finished, Qt::QueuedConnection);
        return;
    }
    speaking = true;
    // A new source, because stop() has already stopped the previous batch's tokens.
    batch = std::stop_source();
    // With nextPiece 1 and three utterances: first 1, last 3, next 4. Late news about older
    // batches carries smaller ids and is ignored.
    firstPiece = nextPiece;
    lastPiece = firstPiece + quint64(utterances.size()) - 1;
    nextPiece = lastPiece + 1;
    answerTimer.start(answerWait);

    quint64 piece = firstPiece;
    for (const QString &utterance : utterances) {
        const std::stop_token stop = batch.get_token();
        synthesize(
            utterance, speed, stop, [link = link, stop, piece](std::optional<SpokenPhrase> phrase) {
                std::lock_guard lock(link->mutex);
                // stop() requests the stop under this same lock, so a phrase is either handed to
                // the output before stop() silences it, or dropped.
                if (stop.stop_requested() || !link->speaker || !link->output)
                    return;
                Speaker *speaker = link->speaker;
                if (!phrase) {
                    link->postLocked([speaker] { speaker->fail(u"no voice"_s); });
                    return;
                }
                // Told before the output can tell that it started.
                const qint64 length = phrase->milliseconds();
                link->postLocked([speaker, piece, length] { speaker->synthesized(piece, length); });
                link->output->play(piece, std::move(phrase->samples), phrase->sampleRate);
            });
        ++piece;
    }
}

void Speaker::stop()
{
    if (!speaking)
        return;
    speaking = false;
    answerTimer.stop();
    pieceLengths.clear();
    std::shared_ptr<SoundOutput> output;
    {
        // Under the lock, so that no phrase of this batch is played after it.
        std::lock_guard lock(link->mutex);
        batch.request_stop();
        output = link->output;
    }
    // Called with the lock released.
    output->stop();
}

void Speaker::synthesized(quint64 piece, qint64 milliseconds)
{
    if (speaking && piece >= firstPiece)
        pieceLengths.insert(piece, milliseconds);
}

void Speaker::started(quint64 piece)
{
    if (!speaking || piece < firstPiece)
        return;
    // A 4000 ms piece gets 7000 ms. A length not yet known counts as 0, leaving just answerWait.
    answerTimer.start(std::chrono::milliseconds(pieceLengths.value(piece)) + answerWait);
}

void Speaker::drained(quint64 piece)
{
    // The output also drains when a later phrase is still being synthesized; only the batch's last
    // piece ends it.
    if (!speaking || piece != lastPiece)
        return;
    speaking = false;
    answerTimer.stop();
    pieceLengths.clear();
    emit finished();
}

void Speaker::fail(const QString &reason)
{
    if (!speaking)
        return;
    qWarning() << "voice: cannot speak:" << reason;
    // stop() clears speaking, so further failures of this batch return early and one failed signal
    // is sent.
    stop();
    emit failed(cannotSpeakMessage());
}

} // namespace voice
