// SPDX-License-Identifier: GPL-3.0-or-later
// The dictation in the collection window, driven as a child would: the real
// buttons clicked, the real keys typed and pressed, what the controls show
// read back. A recording voice hears what the window asks it to read, in
// order, and is heard to the end or fails when the test says so.
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "exercise/core/dictation_phrases.h"
#include "exercise/core/typing_help.h"
#include "exercise/keymap/keyboard_in_use.h"
#ifdef LETTRIVE_XKB
#include "exercise/keymap/xkb_keyboard.h"
#endif
#include "tests/support/message_recorder.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/print_recorder.h"
#include "tests/support/recording_voice.h"
#include "tests/support/window_driver.h"
#include "text/text_file.h"
#include "toolkit/text_box.h"
#include "voice/speaker.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using exercise::CollectionWindow;
using testsupport::RecordingVoice;
using toolkit::TextBox;

namespace {

constexpr auto readingPause = 20ms;
constexpr auto typingStill = 200ms;

class Harness : public testsupport::WindowDriver {
public:
    explicit Harness(int storyNumber = 1)
        : Harness(catalogue::collection(u"brumandi"_s), storyNumber)
    {
    }
    Harness(const catalogue::StoryCollection &collection, int storyNumber) : collection(collection)
    {
        window = std::make_unique<CollectionWindow>(collection, record, printer.route());
        voice = new RecordingVoice;
        window->useVoice(voice);
        window->setDictationPace({readingPause, typingStill});
        window->reportExercisesTo(
            [this](const classroom::ExerciseResult &result) { rows.append(result); });
        open(window.get());
        click(collection.story(storyNumber).buttonName);
    }

    TextBox *typingBox() const { return control<TextBox>(u"storia2"_s); }
    QString story() const { return record.modelText; }
    QList<exercise::DictationPhrase> phrases() const
    {
        return exercise::dictationPhrases(record.modelText);
    }
    QString wholeStory(const QString &opening) const
    {
        QStringList utterances{opening};
        for (const exercise::DictationPhrase &phrase : phrases())
            utterances << phrase.spoken;
        return utterances.join(u' ');
    }
    QString phrase(int index) const { return phrases().at(index).spoken; }
    // The whole story heard; the first phrase under way, read for the first time.
    void hearTheWholeStory() const
    {
        voice->hear();
        QTRY_COMPARE(voice->readings.size(), 2);
    }
    // Both readings of the phrase under way heard.
    void hearThePhraseTwice() const
    {
        const qsizetype before = voice->readings.size();
        voice->hear();
        QTRY_COMPARE(voice->readings.size(), before + 1);
        voice->hear();
    }
    QString lastReading() const { return voice->texts().last(); }

    const catalogue::StoryCollection &collection;
    testsupport::MessageRecorder messages;
    testsupport::PrintRecorder printer;
    exercise::StoryWindow record;
    QList<classroom::ExerciseResult> rows;
    std::unique_ptr<CollectionWindow> window;
    RecordingVoice *voice = nullptr; // the window's
};

} // namespace

class TestDictationWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void dettatoStartsTheDictation_data();
    void dettatoStartsTheDictation();
    void readingSteps();
    void paragraphsEndWithPuntoEACapo();
    void keysWhileTyping_data();
    void keysWhileTyping();
    void speed();
    void nothingIsCheckedWhileDictating();
    void keyHintNamesTheWholeStorysKeys();
    void avantiDaSolo_data();
    void avantiDaSolo();
    void voiceFailure();
    void hoFinito();
    void stampaPrintsTheCorrection();
    void leavingWhileTheVoiceSpeaks_data();
    void leavingWhileTheVoiceSpeaks();
};

void TestDictationWindow::initTestCase()
{
    QApplication::setStyle(u"Fusion"_s);
#ifdef LETTRIVE_XKB
    exercise::useKeyboardLayout(exercise::xkbKeyboardLayout(u"it"_s));
#endif
}

void TestDictationWindow::dettatoStartsTheDictation_data()
{
    QTest::addColumn<QString>("copy");
    QTest::newRow("nothing copied") << u"none"_s;
    QTest::newRow("copy under way") << u"typed"_s;
    QTest::newRow("copy finished") << u"finished"_s;
}

// From the copy, "Dettato" leaves the model and starts the reading with the
// whole story; unfinished copying is thrown away only on a yes, and its row
// is told.
void TestDictationWindow::dettatoStartsTheDictation()
{
    QFETCH(QString, copy);
    Harness harness;
    if (copy == u"typed")
        harness.type(u"storia2"_s, harness.story().left(5));
    if (copy == u"finished")
        harness.typingBox()->setText(harness.story());
    for (int tick = 0; tick < 70; ++tick)
        harness.window->Timer1_Timer();
    QVERIFY(harness.visible(u"dettato"_s));
    QVERIFY(harness.click(u"dettato"_s));

    QCOMPARE(harness.messages.questions.size(), copy == u"typed" ? 1 : 0);
    QCOMPARE(harness.rows.size(), copy == u"none" ? 0 : 1);
    if (copy != u"none") {
        QCOMPARE(harness.rows[0].exercise, u"copia"_s);
        QCOMPARE(harness.rows[0].finished, copy == u"finished");
    }
    QCOMPARE(harness.control<TextBox>(u"txtTesto"_s)->text(),
             u"Ascolta e scrivi nella casella gialla"_s);
    QVERIFY(harness.visible(u"txtTesto"_s));
    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(!harness.typingBox()->isLocked());
    QCOMPARE(QApplication::focusWidget(), harness.typingBox());
    for (const QString &name :
         {u"ricopio"_s, u"lunghezzaTesto"_s, u"vocalino"_s, u"senzavocali"_s, u"cmdDueLettere"_s,
          u"dettato"_s, u"giustolab"_s, u"erroreParolalab"_s, u"altrotesto"_s, u"erroricopia"_s,
          u"CmdstampaUNA"_s, u"CmdFile"_s, u"TxtNomeFile"_s, u"avvisoVoce"_s, u"stampaDettato"_s})
        QVERIFY2(!harness.visible(name), qPrintable(name));
    for (const QString &name : {u"cambio"_s, u"esco"_s, u"ripeti"_s, u"avanti"_s, u"indietro"_s,
                                u"lento"_s, u"normale"_s, u"avantiDaSolo"_s, u"hoFinito"_s})
        QVERIFY2(harness.visible(name), qPrintable(name));
    QCOMPARE(harness.control<QPushButton>(u"ripeti"_s)->text(), u"Ripeti (F5)"_s);
    QCOMPARE(harness.control<QPushButton>(u"avanti"_s)->text(), u"Avanti (F6)"_s);
    QCOMPARE(harness.control<QPushButton>(u"indietro"_s)->text(), u"Indietro (F4)"_s);
    QCOMPARE(harness.control<QPushButton>(u"hoFinito"_s)->text(), u"Ho finito"_s);
    QCOMPARE(harness.control<QCheckBox>(u"avantiDaSolo"_s)->text(), u"avanti da solo"_s);
    QVERIFY(!harness.control<QCheckBox>(u"avantiDaSolo"_s)->isChecked());
    QVERIFY(harness.control<QRadioButton>(u"lento"_s)->isChecked());

    QCOMPARE(harness.voice->texts(),
             QStringList{harness.wholeStory(u"Ascolta tutta la storia."_s)});
    QCOMPARE(harness.voice->readings[0].speed, voice::Speed::Slow);
    // The clock starts again.
    harness.window->Timer1_Timer();
    QCOMPARE(harness.caption(u"ora"_s), u"TEMPO:  Min.  0  sec.  1"_s);
}

// The whole story, then each phrase twice with a pause between, then
// nothing until the child moves on; at the end the whole story again.
void TestDictationWindow::readingSteps()
{
    Harness harness;
    harness.click(u"dettato"_s);
    const qsizetype phrases = harness.phrases().size();
    QVERIFY(phrases >= 3);
    QVERIFY(!harness.control(u"indietro"_s)->isEnabled());

    harness.hearTheWholeStory();
    QCOMPARE(harness.lastReading(), harness.phrase(0));
    harness.hearThePhraseTwice();
    QCOMPARE(harness.lastReading(), harness.phrase(0));
    QTest::qWait(10 * readingPause.count());
    QCOMPARE(harness.voice->readings.size(), 3); // the child sets the pace

    QVERIFY(harness.click(u"avanti"_s));
    QCOMPARE(harness.lastReading(), harness.phrase(1));
    QVERIFY(harness.click(u"indietro"_s));
    QCOMPARE(harness.lastReading(), harness.phrase(0));
    harness.hearThePhraseTwice();
    QVERIFY(harness.click(u"ripeti"_s));
    QCOMPARE(harness.voice->readings.size(), 7);
    QCOMPARE(harness.lastReading(), harness.phrase(0));
    harness.voice->hear(); // "Ripeti" reads once
    QTest::qWait(10 * readingPause.count());
    QCOMPARE(harness.voice->readings.size(), 7);
    QCOMPARE(QApplication::focusWidget(), harness.typingBox());

    for (qsizetype phrase = 1; phrase < phrases; ++phrase) {
        QVERIFY(harness.click(u"avanti"_s));
        QCOMPARE(harness.lastReading(), harness.phrase(int(phrase)));
    }
    QVERIFY(harness.click(u"avanti"_s));
    QCOMPARE(harness.lastReading(), harness.wholeStory(u"Rileggo tutto."_s));
    QVERIFY(!harness.control(u"avanti"_s)->isEnabled());
    harness.voice->hear();
    QVERIFY(harness.click(u"indietro"_s));
    QCOMPARE(harness.lastReading(), harness.phrase(int(phrases) - 1));
}

// A story with its paragraphs (a teacher's, read from a file) is read with
// "punto e a capo" where a paragraph ends, and corrected against its words.
void TestDictationWindow::paragraphsEndWithPuntoEACapo()
{
    catalogue::StoryCollection collection = catalogue::collection(u"brumandi"_s);
    catalogue::Story &story = collection.stories[0];
    story.copyText = u"Il sole tramonta. La luna sorge piano."_s;
    story.dictationText = u"Il sole tramonta.\nLa luna sorge piano."_s;
    Harness harness(collection, 1);
    harness.click(u"dettato"_s);
    QCOMPARE(harness.lastReading(),
             u"Ascolta tutta la storia. Il sole tramonta punto e a capo. "
             u"La luna sorge piano punto."_s);
    harness.type(u"storia2"_s, story.copyText);
    harness.click(u"hoFinito"_s);
    QCOMPARE(harness.rows.size(), 1);
    QCOMPARE(harness.rows[0].errors, 0);
}

void TestDictationWindow::keysWhileTyping_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("phrase");
    QTest::addColumn<int>("readings");
    QTest::newRow("F4 Indietro") << int(Qt::Key_F4) << 0 << 2;
    QTest::newRow("F5 Ripeti") << int(Qt::Key_F5) << 1 << 1;
    QTest::newRow("F6 Avanti") << int(Qt::Key_F6) << 2 << 2;
}

// The keys on the buttons work while the child writes in the typing box,
// and take nothing from what is written there.
void TestDictationWindow::keysWhileTyping()
{
    QFETCH(int, key);
    QFETCH(int, phrase);
    QFETCH(int, readings);
    Harness harness;
    harness.click(u"dettato"_s);
    harness.hearTheWholeStory();
    harness.click(u"avanti"_s); // the second phrase
    harness.type(u"storia2"_s, u"Non"_s);
    QCOMPARE(QApplication::focusWidget(), harness.typingBox());
    const qsizetype before = harness.voice->readings.size();
    harness.press(Qt::Key(key));
    QTRY_COMPARE(harness.voice->readings.size(), before + 1);
    QCOMPARE(harness.lastReading(), harness.phrase(phrase));
    harness.voice->hear();
    QTest::qWait(10 * readingPause.count());
    QCOMPARE(harness.voice->readings.size(), before + readings);
    QCOMPARE(harness.typingBox()->text(), u"Non"_s);
    QCOMPARE(QApplication::focusWidget(), harness.typingBox());
}

void TestDictationWindow::speed()
{
    Harness harness;
    harness.click(u"dettato"_s);
    QTest::mouseClick(harness.control<QRadioButton>(u"normale"_s), Qt::LeftButton);
    QVERIFY(!harness.control<QRadioButton>(u"lento"_s)->isChecked());
    harness.click(u"ripeti"_s);
    QCOMPARE(harness.voice->readings.last().speed, voice::Speed::Normal);
    QTest::mouseClick(harness.control<QRadioButton>(u"lento"_s), Qt::LeftButton);
    harness.click(u"avanti"_s);
    QCOMPARE(harness.voice->readings.last().speed, voice::Speed::Slow);
}

// Typing gives nothing away: no notice, no "giusto" or "errore", no counter,
// no mark on a model; Enter puts no line in the box.
void TestDictationWindow::nothingIsCheckedWhileDictating()
{
    Harness harness;
    harness.click(u"dettato"_s);
    harness.hearTheWholeStory();
    harness.type(u"storia2"_s, u"- Sandocan"_s);
    harness.press(Qt::Key_Return);
    harness.type(u"storia2"_s, u" gli"_s);
    QCOMPARE(harness.typingBox()->text(), u"- Sandocan gli"_s);
    QCOMPARE(harness.messages.messages, QStringList());
    for (const QString &name : {u"giustolab"_s, u"erroreParolalab"_s, u"lunghezzaTesto"_s,
                                u"errorinumero"_s, u"erroricopia"_s})
        QVERIFY2(!harness.visible(name), qPrintable(name));
    QCOMPARE(harness.record.errorCount, 0);
}

// A story with a letter no key gives: the line tells its keys from the
// start to the end of the dictation, the same whatever the voice is reading
// or the child has written.
void TestDictationWindow::keyHintNamesTheWholeStorysKeys()
{
    Harness harness(3); // "- Sí, - disse Yanez..."
    harness.click(u"dettato"_s);
    const QString expected = exercise::typingHint(harness.story(), exercise::keyboardInUse(),
                                                  exercise::thisKeyboardSystem())
                                 .replace(u'\n', u' ');
    QVERIFY(!expected.isEmpty());
    QVERIFY(harness.visible(u"keyHint"_s));
    QCOMPARE(harness.caption(u"keyHint"_s), expected);
    harness.hearTheWholeStory();
    harness.type(u"storia2"_s, u"- S"_s);
    QCOMPARE(harness.caption(u"keyHint"_s), expected);
    harness.type(u"storia2"_s, u"í, - disse Yanez, dopo"_s);
    harness.click(u"avanti"_s);
    QCOMPARE(harness.caption(u"keyHint"_s), expected);

    // A story without such a letter shows no line.
    Harness plain(1);
    plain.click(u"dettato"_s);
    QVERIFY(!plain.visible(u"keyHint"_s));
}

void TestDictationWindow::avantiDaSolo_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("movesOn");
    QTest::newRow("the whole phrase") << true << u"whole"_s << true;
    QTest::newRow("most of it") << true << u"most"_s << true;
    QTest::newRow("half of it") << true << u"half"_s << false;
    QTest::newRow("not ticked") << false << u"whole"_s << false;
}

// "avanti da solo" moves on once the phrase has been read twice, the child
// has typed about as many characters as it has, and has stopped typing.
void TestDictationWindow::avantiDaSolo()
{
    QFETCH(bool, ticked);
    QFETCH(QString, typed);
    QFETCH(bool, movesOn);
    Harness harness;
    harness.click(u"dettato"_s);
    if (ticked)
        QTest::mouseClick(harness.control<QCheckBox>(u"avantiDaSolo"_s), Qt::LeftButton);
    harness.hearTheWholeStory();
    const QString phrase = harness.phrases().at(0).text;
    const qsizetype length = typed == u"whole" ? phrase.size()
        : typed == u"most"                     ? phrase.size() * 9 / 10
                                               : phrase.size() / 2;
    // Typed while the voice reads: nothing moves before both readings end.
    harness.type(u"storia2"_s, phrase.left(length));
    QTest::qWait(3 * typingStill.count());
    QCOMPARE(harness.voice->readings.size(), 2);
    harness.hearThePhraseTwice();
    if (movesOn) {
        QTRY_COMPARE(harness.voice->readings.size(), 4);
        QCOMPARE(harness.lastReading(), harness.phrase(1));
        // Within the next phrase, nothing moves while the child types.
        harness.hearThePhraseTwice();
        for (int key = 0; key < 4; ++key) {
            harness.type(u"storia2"_s, u" "_s);
            QTest::qWait(typingStill.count() / 2);
        }
        QCOMPARE(harness.voice->readings.size(), 5);
    } else {
        QTest::qWait(3 * typingStill.count());
        QCOMPARE(harness.voice->readings.size(), 3);
    }
}

// A voice that cannot speak: one clear line, the typing goes on, and
// "Ripeti" tries again.
void TestDictationWindow::voiceFailure()
{
    Harness harness;
    harness.click(u"dettato"_s);
    harness.voice->fail();
    QVERIFY(harness.visible(u"avvisoVoce"_s));
    QCOMPARE(harness.caption(u"avvisoVoce"_s), voice::cannotSpeakMessage());
    // Whole, in the room of one line.
    const auto *line = harness.control<QLabel>(u"avvisoVoce"_s);
    const QRect needed = QFontMetrics(line->font())
                             .boundingRect(line->contentsRect(), Qt::TextWordWrap, line->text());
    QVERIFY2(
        needed.height() <= line->contentsRect().height(),
        qPrintable(
            u"%1 pixels of text in %2"_s.arg(needed.height()).arg(line->contentsRect().height())));
    QTest::qWait(10 * readingPause.count());
    QCOMPARE(harness.voice->readings.size(), 1); // nothing moves by itself
    harness.type(u"storia2"_s, u"- Sandokan"_s);
    QCOMPARE(harness.typingBox()->text(), u"- Sandokan"_s);

    harness.click(u"ripeti"_s);
    QVERIFY(!harness.visible(u"avvisoVoce"_s));
    QCOMPARE(harness.voice->readings.size(), 2);
    QCOMPARE(harness.lastReading(), harness.wholeStory(u"Ascolta tutta la storia."_s));
    harness.voice->fail();
    harness.click(u"avanti"_s);
    QCOMPARE(harness.lastReading(), harness.phrase(0));
    harness.voice->fail();
    QVERIFY(harness.visible(u"avvisoVoce"_s));
    QVERIFY(harness.click(u"hoFinito"_s));
    QVERIFY(!harness.visible(u"avvisoVoce"_s));
    QCOMPARE(harness.rows.size(), 1);
}

// "Ho finito": the voice stops, the box locks, the correction takes the
// model's place and the row tells the wrong words and their kinds.
void TestDictationWindow::hoFinito()
{
    Harness harness;
    harness.click(u"dettato"_s);
    harness.hearTheWholeStory();
    // Two mistakes: a double written single, an accent left out.
    QString written = harness.story();
    written.replace(u"nebbia"_s, u"nebia"_s).replace(u" è "_s, u" e "_s);
    QVERIFY(written.size() == harness.story().size() - 1);
    harness.type(u"storia2"_s, written);
    for (int tick = 0; tick < 75; ++tick)
        harness.window->Timer1_Timer();
    const int stops = harness.voice->stops;
    QVERIFY(harness.click(u"hoFinito"_s));

    QVERIFY(harness.voice->stops > stops);
    QVERIFY(harness.typingBox()->isLocked());
    for (const QString &name : {u"ripeti"_s, u"avanti"_s, u"indietro"_s, u"lento"_s, u"normale"_s,
                                u"avantiDaSolo"_s, u"hoFinito"_s, u"txtTesto"_s})
        QVERIFY2(!harness.visible(name), qPrintable(name));
    QVERIFY(harness.visible(u"cambio"_s));
    QVERIFY(harness.visible(u"stampaDettato"_s));
    QCOMPARE(QApplication::focusWidget(), harness.control(u"stampaDettato"_s));
    QVERIFY(harness.visible(u"correzione"_s));
    QCOMPARE(harness.control(u"correzioneDettato"_s)->geometry(),
             harness.control(u"txtTesto"_s)->geometry());
    QVERIFY(harness.caption(u"errori"_s).startsWith(u"2 errori"_s));
    QTest::qWait(10 * readingPause.count());
    QCOMPARE(harness.voice->readings.size(), 2); // nothing more is read

    QCOMPARE(harness.rows.size(), 1);
    const classroom::ExerciseResult &row = harness.rows[0];
    QCOMPARE(row.exercise, u"dettato"_s);
    QCOMPARE(row.storyNumber, 1);
    QCOMPARE(row.storyCharacters, int(text::characterCount(harness.story())));
    QCOMPARE(row.typedCharacters, int(text::characterCount(written)));
    QCOMPARE(row.errors, 2);
    QCOMPARE(row.errorKinds, u"doppia 1, accento 1"_s);
    QCOMPARE(row.wrongLetters, QString());
    QCOMPARE(row.seconds, 75);
    QVERIFY(row.finished);

    // Finished: back to the menu without a question, and no second row.
    QVERIFY(harness.click(u"cambio"_s));
    QCOMPARE(harness.messages.questions, QStringList());
    QVERIFY(harness.visible(u"Command1"_s));
    QVERIFY(!harness.visible(u"stampaDettato"_s));
    QCOMPARE(harness.rows.size(), 1);
}

// "Stampa" puts the marked dictation on paper with the child's name, the
// story's title and the day.
void TestDictationWindow::stampaPrintsTheCorrection()
{
    Harness harness;
    harness.printer.writePdfs();
    harness.window->setPupil(u"Giulia"_s);
    harness.click(u"dettato"_s);
    harness.type(u"storia2"_s, QString(harness.story()).replace(u"nebbia"_s, u"nebia"_s));
    harness.click(u"hoFinito"_s);
    QVERIFY(harness.click(u"stampaDettato"_s));
    QCOMPARE(harness.messages.messages, QStringList());
    QCOMPARE(harness.printer.pdfs.size(), 1);
    QCOMPARE(harness.printer.documentNames, QStringList{u"Dettato - Sandokan"_s});
    const QString printed = testsupport::pdfLayoutText(harness.printer.pdfs[0]);
    QVERIFY2(!printed.isEmpty(), qPrintable(testsupport::lastPdfError()));
    for (const QString &expected :
         {u"Giulia"_s, u"Sandokan"_s, QDate::currentDate().toString(u"dd/MM/yyyy"_s), u"nebia"_s,
          u"nebbia"_s, u"1 errore"_s})
        QVERIFY2(printed.contains(expected), qPrintable(expected + u" in "_s + printed));
    QVERIFY(harness.visible(u"stampaDettato"_s)); // another copy, if wanted
}

void TestDictationWindow::leavingWhileTheVoiceSpeaks_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("answer");
    for (const QString &way : {u"Esco"_s, u"closing"_s, u"Ricomincio"_s}) {
        QTest::addRow("%s", qPrintable(way)) << way << false << true;
        QTest::addRow("%s, typed, yes", qPrintable(way)) << way << true << true;
        QTest::addRow("%s, typed, no", qPrintable(way)) << way << true << false;
    }
}

// The voice is silenced at once when the dictation is left, and goes on
// when the child chooses to stay.
void TestDictationWindow::leavingWhileTheVoiceSpeaks()
{
    QFETCH(QString, way);
    QFETCH(bool, typed);
    QFETCH(bool, answer);
    Harness harness;
    harness.click(u"dettato"_s);
    harness.hearTheWholeStory();
    if (typed)
        harness.type(u"storia2"_s, u"- Sandokan"_s);
    harness.messages.answer = answer;
    QVERIFY(harness.voice->speaking);
    if (way == u"Esco")
        harness.click(u"esco"_s);
    else if (way == u"closing")
        harness.window->close();
    else
        harness.click(u"cambio"_s);
    QCOMPARE(harness.messages.questions.size(), typed ? 1 : 0);
    const bool left = answer || !typed;
    QCOMPARE(harness.voice->speaking, !left);
    if (way == u"Ricomincio")
        QCOMPARE(harness.visible(u"Command1"_s), left);
    else
        QCOMPARE(harness.window->isVisible(), !left);
    if (left && typed) {
        QCOMPARE(harness.rows.size(), 1);
        QCOMPARE(harness.rows[0].exercise, u"dettato"_s);
        QVERIFY(!harness.rows[0].finished);
    } else {
        QCOMPARE(harness.rows.size(), 0);
    }
    // Nothing is read after the story is left.
    QTest::qWait(10 * readingPause.count());
    if (left)
        QCOMPARE(harness.voice->readings.size(), 2);
}

QTEST_MAIN(TestDictationWindow)
#include "tst_dictation_window.moc"
