// SPDX-License-Identifier: GPL-3.0-or-later
// A computer whose espeak-ng finds no voice data (an empty data folder
// given through ESPEAK_DATA_PATH): no phrase comes back, and the Speaker
// gives the window its one clear message at once instead of hanging or
// ending the program. Its own test program, as the engine loads once.

#include "voice/speaker.h"
#include "voice/synthesizer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVoiceWithoutData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noPhrase();
    void speakerFails();

private:
    QTemporaryDir emptyData;
};

void TestVoiceWithoutData::initTestCase()
{
    QVERIFY(emptyData.isValid());
    qputenv("ESPEAK_DATA_PATH", QFile::encodeName(emptyData.path()));
}

void TestVoiceWithoutData::noPhrase()
{
    QVERIFY(!voice::synthesizeAndWait(u"Il gatto dorme punto."_s, voice::Speed::Normal));
}

void TestVoiceWithoutData::speakerFails()
{
    voice::Speaker speaker;
    QSignalSpy finished(&speaker, &voice::Speaker::finished);
    QSignalSpy failed(&speaker, &voice::Speaker::failed);
    speaker.say({u"Il gatto dorme virgola,"_s, u"il cane abbaia punto."_s}, voice::Speed::Slow);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QCOMPARE(
        failed.at(0).at(0).toString(),
        u"Il computer non riesce a parlare: controlla che l'audio sia acceso, poi premi Ripeti."_s);
    QTest::qWait(200);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestVoiceWithoutData)
#include "tst_voice_without_data.moc"
