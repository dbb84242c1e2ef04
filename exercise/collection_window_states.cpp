// SPDX-License-Identifier: GPL-3.0-or-later
// The story menu, the start of a story, the way back, and the clock.
#include "exercise/collection_window.h"

#include "exercise/core/captions.h"
#include "exercise/core/exercise_clock.h"
#include "exercise/core/letter_picker.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"
#include "toolkit/window_slot.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace exercise {
namespace {

// The typing box holds this many times its story: room for every mistake a
// child makes, while a paste of a whole book, which would stall the box's
// layout, is refused.
constexpr qsizetype typingRoomInStories = 3;

} // namespace

void CollectionWindow::Form_Load()
{
    txtTesto->hide();
    // The child's first key should pick a story, never close the window.
    storyButtons.front()->setFocus();
}

void CollectionWindow::storyButton_Click(int storyNumber)
{
    const catalogue::Story &story = collection.story(storyNumber);
    record.fileName = story.defaultFileName;
    partenza();
    record.storyNumber = story.storyNumber;
    txtTesto->setText(story.copyText);
    partenza2();
    exerciseBegins(classroom::copyExercise());
}

// Command1, c1parla and c2nome, then c3grillo to c9bambino: the groups of
// story buttons that the steps below handle together.
std::span<toolkit::Button *const> CollectionWindow::storiesOneToThree() const
{
    return std::span(storyButtons).first(3);
}

std::span<toolkit::Button *const> CollectionWindow::storiesFourToTen() const
{
    return std::span(storyButtons).subspan(3);
}

// Only the buttons of stories the collection has: one read from a folder may
// have fewer than ten.
void CollectionWindow::showStoryButtons(std::span<toolkit::Button *const> buttons) const
{
    for (toolkit::Button *const &button : buttons) {
        const auto index = &button - storyButtons.data(); // a part of storyButtons
        button->setVisible(collection.hasStory(int(index) + 1));
    }
}

void CollectionWindow::partenza()
{
    stampmaius->hide();
    stampare->hide();
    record.errorCount = 0;
    record.errorTally = {};
    for (QWidget *button : storiesOneToThree())
        button->hide();
    ricopio->show();
    for (QWidget *button : storiesFourToTen())
        button->hide();
    txtTesto->show();
    errorinumero->setText(QString());
    errorinumero->hide();
    erroricopia->hide();
    cmdDueLettere->show();
    vocalino->show();
}

void CollectionWindow::partenza2()
{
    cambio->show();
    vocalino->show();
    senzavocali->show();
    dettato->show();
    txtTesto->setLocked(true);
    record.seconds = 0;
    record.minutes = 0;
    // The model is in place before the typing box is cleared, so the check
    // that the clearing runs already counts against the new story.
    record.modelText = txtTesto->text();
    storia2->setMaxLength(typingRoomInStories * record.modelText.size());
    storia2->setText(QString());
    storia2->show();
    storia2->setLocked(false);
    storia2->setFocus();
}

void CollectionWindow::ricomincio()
{
    stopDictation();
    dictation = Dictation::None;
    hideDictationControls();
    for (QWidget *control :
         std::initializer_list<QWidget *>{dettato, stampaDettato, correzioneDettato})
        control->hide();
    LetterPicker(record).restart();
    for (QWidget *control :
         std::initializer_list<QWidget *>{Frame1, cambio, cmdDueLettere, vocalino})
        control->hide();
    errorinumero->setText(QString());
    for (QWidget *control : std::initializer_list<QWidget *>{erroricopia, CmdstampaUNA, CmdFile,
                                                             cmdFileStampa, TxtNomeFile})
        control->hide();
    TxtNomeFile->setText(record.fileName);
    senzavocali->hide();
    stampmaius->show();
    stampare->show();
    showStoryButtons(storiesOneToThree());
    ricopio->hide();
    showStoryButtons(storiesFourToTen());
    txtTesto->setText(QString());
    for (QWidget *control :
         std::initializer_list<QWidget *>{storia2, altrotesto, txtTesto, giustolab, erroreParolalab,
                                          lunghezzaTesto, errorinumero, lbtolte})
        control->hide();
    storyButtons.front()->setFocus();
}

void CollectionWindow::cambio_Click()
{
    if (!confirmLeavingUnfinishedStory())
        return;
    ricomincio();
}

// Shown from the story's end until it is left: a letter removal meanwhile
// opens the typing box again, and what is typed there is asked for as by
// "Ricomincio".
void CollectionWindow::altrotesto_Click()
{
    if (!confirmLeavingUnfinishedStory())
        return;
    CmdstampaUNA->hide();
    ricomincio();
}

void CollectionWindow::esco_Click()
{
    toolkit::unload(this); // asks first when a story is left unfinished: closeEvent
}

void CollectionWindow::txtTesto_Click()
{
    storia2->setFocus();
}

void CollectionWindow::Timer1_Timer()
{
    clockTick(record);
    ora->setText(clockCaption(record.minutes, record.seconds));
}

} // namespace exercise
