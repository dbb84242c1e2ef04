// SPDX-License-Identifier: GPL-3.0-or-later
// Speaker: the voice as a window uses it. say() hands over what to read,
// phrase by phrase; the window's thread never waits for the voice.
//
// Each utterance is synthesized on the voice's thread (synthesizer.h) and
// played by the sound output's thread (sound_output.h) as soon as it is
// ready, while the next one is synthesized: the first sound comes after one
// phrase's synthesis, however many follow it.
//
//   say(utterances, speed)  reads them one after another; stops what was
//                           being read first
//   stop()                  silences the voice at once; no signal follows
//   finished()              everything handed over has been heard
//   failed(message)         the voice cannot speak (no voice data, no sound
//                           server or device, a server that does not answer
//                           within answerWait): message is cannotSpeakMessage(),
//                           the reason goes to the program's log
//
// A Speaker destroyed while it speaks silences the voice and returns
// promptly, even when the sound server hangs.
#pragma once

#include "voice/speed.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <stop_token>

namespace voice {

// How long the voice waits for the sound server beyond the length of what
// it plays before it gives up.
inline constexpr std::chrono::milliseconds answerWait{3000};

// "Il computer non riesce a parlare: controlla che l'audio sia acceso, poi
// premi Ripeti."
QString cannotSpeakMessage();

class Speaker : public QObject {
    Q_OBJECT
public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    void say(const QStringList &utterances, Speed speed);
    void stop();
    bool isSpeaking() const { return speaking; }

signals:
    void finished();
    void failed(const QString &message);

private:
    struct Link;

    void synthesized(quint64 piece, qint64 milliseconds);
    void started(quint64 piece);
    void drained(quint64 piece);
    void fail(const QString &reason);

    std::shared_ptr<Link> link;
    QTimer answerTimer;
    std::stop_source batch;
    quint64 nextPiece = 1;
    quint64 firstPiece = 1;
    quint64 lastPiece = 0;
    QHash<quint64, qint64> pieceLengths; // in milliseconds
    bool speaking = false;
};

} // namespace voice
