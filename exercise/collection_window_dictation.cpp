// SPDX-License-Identifier: GPL-3.0-or-later
// The dictation: the story read aloud, phrase by phrase, and written in the
// typing box without a model; at "Ho finito", the teacher's red pen.
//
// The steps: the whole story once, each phrase twice with a pause between,
// and the whole story again. "Avanti" and "Indietro" move between the steps,
// "Ripeti" reads the step again once; nothing moves on by itself unless the
// child ticked "avanti da solo". The window never waits for the voice: each
// step is handed over, and the next waits for its word that it was heard.
#include "exercise/collection_window.h"

#include "exercise/core/typing_help.h"
#include "exercise/dictation_correction_view.h"
#include "exercise/dictation_printout.h"
#include "exercise/dictation_voice.h"
#include "exercise/keymap/keyboard_in_use.h"
#include "exercise/next_character_mark.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

constexpr int wholeStoryFirst = -1;

} // namespace

void CollectionWindow::createDictation()
{
    using toolkit::Button;
    dettato = control<Button>(u"dettato"_s);
    ripeti = control<Button>(u"ripeti"_s);
    avanti = control<Button>(u"avanti"_s);
    indietro = control<Button>(u"indietro"_s);
    hoFinito = control<Button>(u"hoFinito"_s);
    stampaDettato = control<Button>(u"stampaDettato"_s);
    avantiDaSolo = control<QCheckBox>(u"avantiDaSolo"_s);
    lento = control<QRadioButton>(u"lento"_s);
    normale = control<QRadioButton>(u"normale"_s);
    avvisoVoce = control<toolkit::Label>(u"avvisoVoce"_s);
    correzioneDettato = control<QWidget>(u"correzioneDettato"_s);
    correzione = new DictationCorrectionView(correzioneDettato);
    auto *fill = new QVBoxLayout(correzioneDettato);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(correzione);
    // A child who writes as the voice speaks needs it slow.
    lento->setChecked(true);
    // Keys the typing box has no use for, so they work while the child writes.
    indietro->setShortcut(Qt::Key_F4);
    ripeti->setShortcut(Qt::Key_F5);
    avanti->setShortcut(Qt::Key_F6);

    readingPause = new QTimer(this);
    readingPause->setSingleShot(true);
    typingStillTimer = new QTimer(this);
    typingStillTimer->setSingleShot(true);

    connect(dettato, &QPushButton::clicked, this, &CollectionWindow::dettato_Click);
    connect(ripeti, &QPushButton::clicked, this, &CollectionWindow::ripeti_Click);
    connect(avanti, &QPushButton::clicked, this, &CollectionWindow::avanti_Click);
    connect(indietro, &QPushButton::clicked, this, &CollectionWindow::indietro_Click);
    connect(hoFinito, &QPushButton::clicked, this, &CollectionWindow::hoFinito_Click);
    connect(stampaDettato, &QPushButton::clicked, this, &CollectionWindow::stampaDettato_Click);
    connect(readingPause, &QTimer::timeout, this, &CollectionWindow::readingPauseEnded);
    connect(typingStillTimer, &QTimer::timeout, this, &CollectionWindow::typingStillFor2Seconds);
}

void CollectionWindow::useVoice(DictationVoice *voice)
{
    delete dictationVoice;
    dictationVoice = voice;
    dictationVoice->setParent(this);
    connect(dictationVoice, &DictationVoice::finished, this, &CollectionWindow::voiceFinished);
    connect(dictationVoice, &DictationVoice::failed, this, &CollectionWindow::voiceFailed);
}

void CollectionWindow::dettato_Click()
{
    if (!confirmLeavingUnfinishedStory())
        return;
    startDictation();
}

void CollectionWindow::startDictation()
{
    if (!dictationVoice)
        useVoice(makeSpeakerVoice(this));
    for (QWidget *control : std::initializer_list<QWidget *>{
             vocalino, senzavocali, cmdDueLettere, dettato, Frame1, lbtolte, ricopio,
             lunghezzaTesto, giustolab, erroreParolalab, errorinumero, erroricopia, altrotesto,
             CmdstampaUNA, CmdFile, cmdFileStampa, TxtNomeFile})
        control->hide();
    record.errorCount = 0;
    record.errorTally = {};
    record.seconds = 0;
    record.minutes = 0;
    const catalogue::Story &chosen = collection.story(record.storyNumber);
    const QString &story = chosen.copyText;
    record.modelText = story;
    phrases = dictationPhrases(chosen.dictationText.isEmpty() ? story : chosen.dictationText);
    correction = {};
    dictation = Dictation::Dictating;
    dictationStep = wholeStoryFirst;

    txtTesto->setText(u"Ascolta e scrivi nella casella gialla"_s);
    // The help for the keys stays the same the whole dictation: it names
    // every character of the story that takes more keys, never the one the
    // voice is saying.
    const QString keys = typingHint(story, keyboardInUse(), thisKeyboardSystem());
    keyHint->setText(QString(keys).replace(u'\n', u' '));
    keyHint->setVisible(!keys.isEmpty());

    storia2->setText(QString());
    storia2->show();
    storia2->setLocked(false);
    for (QWidget *control : std::initializer_list<QWidget *>{ripeti, avanti, indietro, lento,
                                                             normale, avantiDaSolo, hoFinito})
        control->show();
    storia2->setFocus();
    exerciseBegins(classroom::dictationExercise());
    goToStep(wholeStoryFirst);
}

void CollectionWindow::goToStep(int step)
{
    dictationStep = step;
    typedAtStepStart = storia2->text().size();
    typingStill = false;
    typingStillTimer->stop();
    const bool phrase = step >= 0 && step < phrases.size();
    indietro->setEnabled(step > 0);
    avanti->setEnabled(step < phrases.size());
    readStep(phrase ? 2 : 1);
}

void CollectionWindow::readStep(int readings)
{
    readingPause->stop();
    readingsLeft = readings - 1;
    stepHeard = false;
    avvisoVoce->hide();
    dictationVoice->say(stepUtterances(),
                        lento->isChecked() ? voice::Speed::Slow : voice::Speed::Normal);
}

QStringList CollectionWindow::stepUtterances() const
{
    if (dictationStep >= 0 && dictationStep < phrases.size())
        return {phrases[dictationStep].spoken};
    QStringList utterances{dictationStep < 0 ? u"Ascolta tutta la storia."_s : u"Rileggo tutto."_s};
    for (const DictationPhrase &phrase : phrases)
        utterances.append(phrase.spoken);
    return utterances;
}

void CollectionWindow::voiceFinished()
{
    if (dictation != Dictation::Dictating)
        return;
    if (readingsLeft > 0 || dictationStep == wholeStoryFirst) {
        readingPause->start(pace.betweenReadings);
        return;
    }
    stepHeard = true;
    if (stepTypedAndStill())
        avanti_Click();
}

// The typing goes on: the child may write what was heard, and "Ripeti"
// tries the voice again.
void CollectionWindow::voiceFailed(const QString &message)
{
    if (dictation != Dictation::Dictating)
        return;
    readingPause->stop();
    avvisoVoce->setCaption(message);
    avvisoVoce->show();
    stepHeard = true;
}

void CollectionWindow::readingPauseEnded()
{
    if (readingsLeft > 0) {
        readStep(readingsLeft);
        return;
    }
    goToStep(dictationStep + 1); // after the whole story, the first phrase
}

void CollectionWindow::ripeti_Click()
{
    readStep(1);
    storia2->setFocus();
}

void CollectionWindow::avanti_Click()
{
    if (dictationStep < phrases.size())
        goToStep(dictationStep + 1);
    storia2->setFocus();
}

void CollectionWindow::indietro_Click()
{
    if (dictationStep > 0)
        goToStep(dictationStep - 1);
    storia2->setFocus();
}

void CollectionWindow::dictationTyped()
{
    typingStill = false;
    if (avantiDaSolo->isChecked() && dictationStep >= 0 && dictationStep < phrases.size())
        typingStillTimer->start(pace.typingStill);
}

void CollectionWindow::typingStillFor2Seconds()
{
    typingStill = true;
    if (stepTypedAndStill())
        avanti_Click();
}

// "avanti da solo": the phrase heard, about as many characters typed since
// it began as it has (four in five: the child may leave out a letter or a
// mark), and the child's hands still.
bool CollectionWindow::stepTypedAndStill() const
{
    if (!avantiDaSolo->isChecked() || !stepHeard || !typingStill || dictationStep < 0
        || dictationStep >= phrases.size())
        return false;
    const qsizetype typed = storia2->text().size() - typedAtStepStart;
    return typed * 5 >= phrases[dictationStep].text.size() * 4;
}

void CollectionWindow::hoFinito_Click()
{
    stopDictation();
    dictation = Dictation::Corrected;
    storia2->setLocked(true);
    hideDictationControls();
    txtTesto->hide();
    keyHint->hide();
    correction = correctDictation(record.modelText, storia2->text());
    correzione->showCorrection(correction);
    correzioneDettato->show();
    stampaDettato->show();
    stampaDettato->setFocus();
    exerciseEnds(true);
}

void CollectionWindow::stampaDettato_Click()
{
    const catalogue::Story &story = collection.story(record.storyNumber);
    const DictationSheet sheet{
        pupil, story.title.isEmpty() ? story.buttonCaption.simplified() : story.title,
        QDate::currentDate(), correction};
    produceDocument(u"Dettato - %1"_s.arg(sheet.storyTitle),
                    [&sheet](output::Printer &printer) { printDictation(printer, sheet); });
    stampaDettato->setFocus();
}

void CollectionWindow::stopDictation()
{
    if (dictation == Dictation::None)
        return;
    readingPause->stop();
    typingStillTimer->stop();
    if (dictationVoice)
        dictationVoice->stop();
}

void CollectionWindow::hideDictationControls()
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             ripeti, avanti, indietro, lento, normale, avantiDaSolo, hoFinito, avvisoVoce})
        control->hide();
}

} // namespace exercise
