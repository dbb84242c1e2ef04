// SPDX-License-Identifier: GPL-3.0-or-later
// The dictation with the program's own voice: heard for real through a
// PulseAudio server of the test's own, silenced at once by "Esco"; and with
// no sound server, the one clear line while the typing goes on.
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "tests/support/message_recorder.h"
#include "tests/support/pulse_server.h"
#include "tests/support/window_driver.h"
#include "toolkit/text_box.h"
#include "voice/speaker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int sampleRate = 22050;

// When the first and the last sound came, in milliseconds from the start of
// the recording (the sink plays in real time, silence when nothing plays);
// -1 for a silent recording.
std::pair<qint64, qint64> soundBetween(const std::vector<qint16> &recorded)
{
    const auto loud = [](qint16 sample) { return sample != 0; };
    const auto first = std::find_if(recorded.begin(), recorded.end(), loud);
    if (first == recorded.end())
        return {-1, -1};
    const auto last = std::find_if(recorded.rbegin(), recorded.rend(), loud);
    return {qint64(first - recorded.begin()) * 1000 / sampleRate,
            qint64(recorded.rend() - last) * 1000 / sampleRate};
}

struct Harness : testsupport::WindowDriver {
    Harness() : window(catalogue::collection(u"brumandi"_s), record)
    {
        window.setDictationPace({300ms, 2000ms});
        open(&window);
        click(u"Command1"_s);
    }

    testsupport::MessageRecorder messages;
    exercise::StoryWindow record;
    exercise::CollectionWindow window;
};

} // namespace

class TestDictationVoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(u"Fusion"_s); }
    void heardAndSilencedByEsco();
    void noSoundServer();
};

void TestDictationVoice::heardAndSilencedByEsco()
{
    if (const QString unavailable = testsupport::PulseServer::unavailableReason();
        !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    testsupport::PulseServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QVERIFY2(server.startRecording(&error), qPrintable(error));
    QElapsedTimer recording;
    recording.start();

    Harness harness;
    const qint64 dettatoAt = recording.elapsed();
    harness.click(u"dettato"_s);
    QTest::qWait(1500);
    harness.type(u"storia2"_s, u"- Sandokan"_s);
    harness.click(u"avanti"_s);
    QTest::qWait(1500);
    QVERIFY(!harness.visible(u"avvisoVoce"_s));
    QCOMPARE(harness.control<toolkit::TextBox>(u"storia2"_s)->text(), u"- Sandokan"_s);
    harness.messages.answer = true;
    const qint64 escoAt = recording.elapsed();
    harness.click(u"esco"_s);
    QVERIFY(!harness.window.isVisible());
    QTest::qWait(1000);
    const auto [firstSound, lastSound] = soundBetween(server.stopRecording());

    // Heard soon after "Dettato", and no longer once the window is left (a
    // chunk written, and the recording's own delay).
    QVERIFY2(
        firstSound > dettatoAt && firstSound < dettatoAt + 1500,
        qPrintable(u"first sound at %1 ms, Dettato at %2 ms"_s.arg(firstSound).arg(dettatoAt)));
    QVERIFY2(lastSound > escoAt - 1000 && lastSound < escoAt + 150,
             qPrintable(u"last sound at %1 ms, Esco at %2 ms"_s.arg(lastSound).arg(escoAt)));
}

void TestDictationVoice::noSoundServer()
{
    const QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(nowhere.filePath(u"native"_s)));
    qputenv("PULSE_COOKIE", QFile::encodeName(nowhere.filePath(u"cookie"_s)));
    Harness harness;
    harness.click(u"dettato"_s);
    QTRY_VERIFY_WITH_TIMEOUT(harness.visible(u"avvisoVoce"_s), 5000);
    QCOMPARE(harness.caption(u"avvisoVoce"_s), voice::cannotSpeakMessage());
    harness.type(u"storia2"_s, u"- Sandokan"_s);
    QCOMPARE(harness.control<toolkit::TextBox>(u"storia2"_s)->text(), u"- Sandokan"_s);

    // "Ripeti" tries again, and is told again.
    harness.click(u"ripeti"_s);
    QVERIFY(!harness.visible(u"avvisoVoce"_s));
    QTRY_VERIFY_WITH_TIMEOUT(harness.visible(u"avvisoVoce"_s), 5000);
    QVERIFY(harness.click(u"hoFinito"_s));
    QVERIFY(harness.visible(u"correzione"_s));
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

QTEST_MAIN(TestDictationVoice)
#include "tst_dictation_voice.moc"
