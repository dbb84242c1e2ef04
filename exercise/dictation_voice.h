// SPDX-License-Identifier: GPL-3.0-or-later
// The voice as the dictation uses it: what to read, and word back when it has
// been heard or cannot be. The window talks to this, not to voice::Speaker
// itself, so that a test can hear exactly what it was asked to read.
//
//   say(utterances, speed)  reads them one after another, stopping what was
//                           being read; returns at once
//   stop()                  silences it at once; no signal follows
//   finished()              all of the last say() has been heard
//   failed(message)         it cannot speak: voice::cannotSpeakMessage()
#pragma once

#include "voice/speed.h"

#include <QObject>
#include <QStringList>

namespace exercise {

class DictationVoice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void say(const QStringList &utterances, voice::Speed speed) = 0;
    virtual void stop() = 0;

signals:
    void finished();
    void failed(const QString &message);
};

// The program's own voice (voice/speaker.h).
DictationVoice *makeSpeakerVoice(QObject *parent);

} // namespace exercise
