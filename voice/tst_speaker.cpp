// SPDX-License-Identifier: GPL-3.0-or-later
// The Speaker heard for real: a PulseAudio server of the test's own with a
// null sink, whose monitor records what the voice plays. What is recorded is
// the synthesized sound, whole; a stop, a new say() and a Speaker destroyed
// while it speaks silence it at once; with no sound server, or one that does
// not answer, the window gets the one clear message, and nothing hangs.

#include "voice/speaker.h"
#include "voice/synthesizer.h"

#include "tests/support/pulse_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString message
    = u"Il computer non riesce a parlare: controlla che l'audio sia acceso, poi premi Ripeti."_s;

const QStringList story{
    u"C'era una volta un piccolo drago virgola,"_s,
    u"che non sapeva sputare il fuoco punto."_s,
    u"Ogni mattina provava e riprovava virgola,"_s,
    u"ma dalla sua bocca usciva solo un po' di fumo punto."_s,
    u"Un giorno incontrò una tartaruga molto saggia punto."_s,
};

// How long the voice may go on after a stop: one chunk written, and the
// recording's own delay; far less than what the server holds ahead.
constexpr qint64 stopLatency = 80;

// The sound between its first and its last sample that is not silent.
std::vector<qint16> heard(const std::vector<qint16> &samples)
{
    const auto loud = [](qint16 sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<qint16>(first, last) : std::vector<qint16>{};
}

// The sound's energy, to tell the same sound from another; the server may
// round a sample or add one where a chunk came late, so no two are equal
// sample by sample.
double energy(std::vector<qint16>::const_iterator from, std::vector<qint16>::const_iterator to)
{
    double sum = 0;
    for (auto sample = from; sample != to; ++sample)
        sum += double(*sample) * double(*sample);
    return sum;
}

qint64 milliseconds(const std::vector<qint16> &samples)
{
    return qint64(samples.size()) * 1000 / 22050;
}

// When the last sound came, from the start of the recording: the sink plays
// in real time, silence when nothing plays.
qint64 lastSoundAt(const std::vector<qint16> &recorded)
{
    const auto last = std::find_if(recorded.rbegin(), recorded.rend(),
                                   [](qint16 sample) { return sample != 0; });
    return qint64(recorded.rend() - last) * 1000 / 22050;
}

std::vector<qint16> synthesized(const QStringList &utterances, voice::Speed speed)
{
    std::vector<qint16> samples;
    for (const QString &utterance : utterances) {
        const std::optional<voice::SpokenPhrase> phrase
            = voice::synthesizeAndWait(utterance, speed);
        if (!phrase)
            qFatal("no phrase came back for \"%s\"", qPrintable(utterance));
        samples.insert(samples.end(), phrase->samples.begin(), phrase->samples.end());
    }
    return samples;
}

} // namespace

class TestSpeaker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playsWhatWasSynthesized_data();
    void playsWhatWasSynthesized();
    void stopSilences();
    void newSayReplacesTheOld();
    void destroyedWhileSpeaking();
    void noSoundServer();
    void serverThatDoesNotAnswer();

private:
    std::unique_ptr<testsupport::PulseServer> server;
};

void TestSpeaker::initTestCase()
{
    const QString unavailable = testsupport::PulseServer::unavailableReason();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
}

void TestSpeaker::init()
{
    server = std::make_unique<testsupport::PulseServer>();
    QString error;
    QVERIFY2(server->start(&error), qPrintable(error));
}

void TestSpeaker::cleanup()
{
    server.reset();
}

void TestSpeaker::playsWhatWasSynthesized_data()
{
    QTest::addColumn<QStringList>("utterances");
    QTest::addColumn<voice::Speed>("speed");
    QTest::newRow("one phrase, normale") << story.mid(0, 1) << voice::Speed::Normal;
    QTest::newRow("three phrases, lento") << story.mid(0, 3) << voice::Speed::Slow;
}

void TestSpeaker::playsWhatWasSynthesized()
{
    QFETCH(QStringList, utterances);
    QFETCH(voice::Speed, speed);
    const std::vector<qint16> expected = heard(synthesized(utterances, speed));
    QString error;
    QVERIFY2(server->startRecording(&error), qPrintable(error));

    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    QSignalSpy failed(&speaker, &voice::Speaker::failed);
    speaker.say(utterances, speed);
    QVERIFY(speaker.isSpeaking());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, 60000);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!speaker.isSpeaking());
    QTest::qWait(200); // the monitor's last chunk
    const std::vector<qint16> recorded = heard(server->stopRecording());

    QVERIFY2(
        std::abs(milliseconds(recorded) - milliseconds(expected)) <= 20,
        qPrintable(
            u"%1 ms heard of %2 ms"_s.arg(milliseconds(recorded)).arg(milliseconds(expected))));
    const double heardEnergy = energy(recorded.begin(), recorded.end());
    const double expectedEnergy = energy(expected.begin(), expected.end());
    QVERIFY2(std::abs(heardEnergy / expectedEnergy - 1) < 0.05,
             "the sink did not get the synthesized sound at its loudness");
}

void TestSpeaker::stopSilences()
{
    QString error;
    QVERIFY2(server->startRecording(&error), qPrintable(error));
    QElapsedTimer recording;
    recording.start();
    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    QSignalSpy failed(&speaker, &voice::Speaker::failed);
    speaker.say(story, voice::Speed::Normal);
    QTest::qWait(1000);
    speaker.stop();
    const qint64 stoppedAt = recording.elapsed();
    QVERIFY(!speaker.isSpeaking());
    QTest::qWait(1000);
    const qint64 lastSound = lastSoundAt(server->stopRecording());

    QVERIFY2(
        lastSound > 200 && lastSound < stoppedAt + stopLatency,
        qPrintable(u"the last sound at %1 ms, stopped at %2 ms"_s.arg(lastSound).arg(stoppedAt)));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
}

void TestSpeaker::newSayReplacesTheOld()
{
    const QStringList last = story.mid(4);
    const std::vector<qint16> expected = heard(synthesized(last, voice::Speed::Normal));
    QString error;
    QVERIFY2(server->startRecording(&error), qPrintable(error));
    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    speaker.say(story, voice::Speed::Normal);
    QTest::qWait(1000);
    speaker.say(last, voice::Speed::Normal);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QTest::qWait(200);
    const std::vector<qint16> recorded = heard(server->stopRecording());

    // Up to a second of the story, then the last phrase whole.
    QVERIFY2(recorded.size() > expected.size()
                 && milliseconds(recorded) < 1500 + milliseconds(expected),
             qPrintable(u"%1 ms heard"_s.arg(milliseconds(recorded))));
    const double lastEnergy = energy(recorded.end() - qsizetype(expected.size()), recorded.end());
    QVERIFY2(std::abs(lastEnergy / energy(expected.begin(), expected.end()) - 1) < 0.05,
             "the last phrase was not heard whole at the end");
}

void TestSpeaker::destroyedWhileSpeaking()
{
    QString error;
    QVERIFY2(server->startRecording(&error), qPrintable(error));
    QElapsedTimer recording;
    recording.start();
    auto speaker = std::make_unique<voice::Speaker>();
    speaker->say(story, voice::Speed::Slow);
    QTest::qWait(1000);
    const qint64 destroyedAt = recording.elapsed();
    speaker.reset();
    QVERIFY2(recording.elapsed() - destroyedAt < 2000, "destroying the speaker hung");
    QTest::qWait(1000);
    const qint64 lastSound = lastSoundAt(server->stopRecording());
    QVERIFY2(lastSound > 200 && lastSound < destroyedAt + stopLatency,
             qPrintable(
                 u"the last sound at %1 ms, destroyed at %2 ms"_s.arg(lastSound).arg(destroyedAt)));
}

void TestSpeaker::noSoundServer()
{
    server.reset();
    const QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(nowhere.filePath(u"native"_s)));
    qputenv("PULSE_COOKIE", QFile::encodeName(nowhere.filePath(u"cookie"_s)));
    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    QSignalSpy failed(&speaker, &voice::Speaker::failed);
    speaker.say(story.mid(0, 2), voice::Speed::Normal);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QVERIFY(!speaker.isSpeaking());
    QTest::qWait(200);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

// A server that hangs: stopped, it takes connections and never answers.
void TestSpeaker::serverThatDoesNotAnswer()
{
    QCOMPARE(::kill(pid_t(server->processId()), SIGSTOP), 0);
    auto speaker = std::make_unique<voice::Speaker>();
    QSignalSpy finished(speaker.get(), &voice::Speaker::finished);
    QSignalSpy failed(speaker.get(), &voice::Speaker::failed);
    speaker->say(story.mid(0, 2), voice::Speed::Normal);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, int(voice::answerWait.count()) + 5000);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QCOMPARE(finished.count(), 0);

    QElapsedTimer destroying;
    destroying.start();
    speaker.reset();
    QVERIFY2(destroying.elapsed() < 2000, "destroying the speaker hung");
}

QTEST_GUILESS_MAIN(TestSpeaker)
#include "tst_speaker.moc"
