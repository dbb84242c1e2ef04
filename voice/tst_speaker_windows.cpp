// SPDX-License-Identifier: GPL-3.0-or-later
// The Speaker on Windows' own sound output, on whatever the computer has:
// a sound device, where the voice is heard whole and then finished() comes,
// or none, where failed() comes at once with the one clear message. Either
// way exactly one of them comes, a stop is followed by neither, and nothing
// hangs: not saying, not stopping, not a Speaker destroyed while it speaks.

#include "voice/speaker.h"
#include "voice/synthesizer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList story{
    u"C'era una volta un piccolo drago virgola,"_s,
    u"che non sapeva sputare il fuoco punto."_s,
};

// Far more than a stop or a destruction takes, far less than the story.
constexpr qint64 promptly = 1000;

} // namespace

class TestSpeakerWindows : public QObject {
    Q_OBJECT
private slots:
    void heardWholeOrFails();
    void stopIsFollowedByNothing();
    void destroyedWhileSpeaking();
};

void TestSpeakerWindows::heardWholeOrFails()
{
    qint64 length = 0;
    for (const QString &phrase : story) {
        const std::optional<voice::SpokenPhrase> spoken
            = voice::synthesizeAndWait(phrase, voice::Speed::Normal);
        QVERIFY(spoken);
        length += spoken->milliseconds();
    }

    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    QSignalSpy failed(&speaker, &voice::Speaker::failed);
    QElapsedTimer speaking;
    speaking.start();
    speaker.say(story, voice::Speed::Normal);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1,
                              int(length + voice::answerWait.count()) + 10000);
    const qint64 took = speaking.elapsed();
    if (failed.count()) {
        qInfo("no sound device: the voice failed after %lld ms", took);
        // Where the sound could go out, it failed because its end was missed.
        QVERIFY2(took < length, qPrintable(u"%1 ms, for %2 ms of sound"_s.arg(took).arg(length)));
        QCOMPARE(
            failed.at(0).at(0).toString(),
            u"Il computer non riesce a parlare: controlla che l'audio sia acceso, poi premi Ripeti."_s);
    } else {
        qInfo("the voice was heard in %lld ms, for %lld ms of sound", took, length);
        // A device plays in real time: the end cannot come before the sound's.
        QVERIFY2(took >= length * 9 / 10, qPrintable(u"%1 ms"_s.arg(took)));
    }
    QVERIFY(!speaker.isSpeaking());
    QTest::qWait(300);
    QCOMPARE(finished.count() + failed.count(), 1);
}

void TestSpeakerWindows::stopIsFollowedByNothing()
{
    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    QSignalSpy failed(&speaker, &voice::Speaker::failed);
    speaker.say(story, voice::Speed::Slow);
    QTest::qWait(500);
    // Without a device the voice may have failed already; what came stays.
    const qsizetype before = finished.count() + failed.count();
    QCOMPARE(finished.count(), 0);
    QElapsedTimer stopping;
    stopping.start();
    speaker.stop();
    QVERIFY2(stopping.elapsed() < promptly, qPrintable(u"%1 ms"_s.arg(stopping.elapsed())));
    QVERIFY(!speaker.isSpeaking());
    QTest::qWait(1500);
    QCOMPARE(finished.count() + failed.count(), before);
}

void TestSpeakerWindows::destroyedWhileSpeaking()
{
    auto speaker = std::make_unique<voice::Speaker>();
    speaker->say(story, voice::Speed::Slow);
    QTest::qWait(500);
    QElapsedTimer destroying;
    destroying.start();
    speaker.reset();
    QVERIFY2(destroying.elapsed() < promptly, qPrintable(u"%1 ms"_s.arg(destroying.elapsed())));
    // Nothing of it reaches the event loop afterwards.
    QTest::qWait(300);
}

QTEST_GUILESS_MAIN(TestSpeakerWindows)
#include "tst_speaker_windows.moc"
