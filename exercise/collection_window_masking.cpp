// SPDX-License-Identifier: GPL-3.0-or-later
// Reconstruction: the model box shows the story with letters masked, while
// the child still types the whole story.
#include "exercise/collection_window.h"

#include "exercise/core/captions.h"
#include "exercise/core/letter_picker.h"
#include "exercise/core/masking.h"
#include "toolkit/button.h"
#include "toolkit/text_box.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercise {

void CollectionWindow::vocalino_Click()
{
    showVowelMasking(1);
}

void CollectionWindow::senzavocali_Click()
{
    showVowelMasking(3);
}

// Both vowel buttons come here. The period goes to maskVowels, and only period 1 is recorded as
// the no-vowels exercise; any other period is recorded as one vowel in three. If the child refuses
// to lose unfinished typing, nothing changes. Confirming first reports the previous exercise
// before the typing box is emptied; the new exercise begins only once the box is empty.
void CollectionWindow::showVowelMasking(int period)
{
    if (!confirmLeavingUnfinishedStory())
        return;
    txtTesto->setText(QString());
    record.maskedText = maskVowels(record.modelText, period);
    txtTesto->setText(QString());
    txtTesto->setText(record.maskedText);
    storia2->setText(QString());
    storia2->setFocus();
    senzavocali->show();
    vocalino->show();
    lbtolte->hide();
    exerciseBegins(period == 1 ? classroom::noVowelsExercise()
                               : classroom::oneVowelInThreeExercise());
}

// Opening the picker asks nothing yet. The confirmation for leaving the story waits until the
// second letter is chosen in cmdb_Click.
void CollectionWindow::cmdDueLettere_Click()
{
    Frame1->show();
    cmdb.front()->setFocus();
    Label2->setText(u"SCEGLI LA PRIMA   LETTERA DA TOGLIERE"_s);
    // The prompt asks for the first letter again.
    LetterPicker(record).restart();
}

// Each click builds a new LetterPicker over record, so the choice made so far lives in record. A
// first pick only updates the prompt, and a repeated or ignored letter changes nothing. Only the
// second pick closes the picker and asks about unfinished typing.
void CollectionWindow::cmdb_Click(int index)
{
    LetterPicker picker(record);
    switch (picker.pick(cmdb[index]->text())) {
    case LetterPicker::Pick::First:
        Label2->setText(QString());
        Label2->setText(u"prima lettera "_s + record.firstLetter + u" Scegli la seconda lettera"_s);
        return;
    case LetterPicker::Pick::SameAgain:
    case LetterPicker::Pick::Ignored:
        return;
    case LetterPicker::Pick::Second:
        break;
    }
    Frame1->hide();
    if (!confirmLeavingUnfinishedStory()) {
        // Back to the typing, which the picker would cover.
        picker.restart();
        return;
    }
    toglidueLettere();
    for (QWidget *control : std::initializer_list<QWidget *>{errorinumero, TxtNomeFile,
                                                             cmdFileStampa, CmdstampaUNA, CmdFile})
        control->hide();
}

// In the letter picker, a letter key picks its letter as a click on it would.
bool CollectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The key's text is upper-cased, so typing a matches the button A. The click runs cmdb_Click
    // as a mouse click would, and returning true keeps the key out of the typing box.
    if (event->type() == QEvent::KeyPress && Frame1->isVisible()) {
        const QString typed = static_cast<QKeyEvent *>(event)->text().toUpper();
        const auto letter = std::ranges::find_if(
            cmdb, [&typed](const toolkit::Button *button) { return button->text() == typed; });
        if (typed.size() == 1 && letter != cmdb.end()) {
            (*letter)->click();
            return true;
        }
    }
    return toolkit::DesignedWindow::eventFilter(watched, event);
}

void CollectionWindow::toglidueLettere()
{
    // front() needs both letters to be non-empty; a second pick in cmdb_Click sets them. The hit
    // counts are clamped, shown in lbtolte, then zeroed. Unlike vowel masking, this also shows and
    // unlocks the typing box.
    txtTesto->setText(QString());
    record.maskedText.clear();
    const LetterMasking masking
        = maskLetters(record.modelText, record.firstLetter.front(), record.secondLetter.front());
    record.maskedText = masking.text;
    record.firstLetterHits = clampedCount(masking.firstLetterHits);
    record.secondLetterHits = clampedCount(masking.secondLetterHits);
    Frame1->hide();
    LetterPicker(record).restart();
    txtTesto->setText(QString());
    txtTesto->setText(record.maskedText);
    storia2->setText(QString());
    storia2->show();
    storia2->setLocked(false);
    storia2->setFocus();
    senzavocali->show();
    vocalino->show();
    lbtolte->show();
    lbtolte->setText(removedLettersCaption(record.firstLetter, record.firstLetterHits,
                                           record.secondLetter, record.secondLetterHits));
    record.firstLetterHits = 0;
    record.secondLetterHits = 0;
    exerciseBegins(classroom::twoLettersExercise(record.firstLetter, record.secondLetter));
}

} // namespace exercise
