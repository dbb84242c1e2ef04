// Reconstruction: the model box shows the story with letters masked, while
// the child still types the whole story.
#include "collection_window.h"

#include "button.h"
#include "captions.h"
#include "mask_vowels.h"
#include "text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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

void CollectionWindow::showVowelMasking(int period)
{
    txtTesto->setText(QString());
    w.maskedText = maskVowels(w.modelText, period);
    txtTesto->setText(QString());
    txtTesto->setText(w.maskedText);
    storia2->setText(QString());
    storia2->setFocus();
    senzavocali->show();
    vocalino->show();
    lbtolte->hide();
}

void CollectionWindow::STORIASENZAvocali()
{
    w.maskedText = maskVowels(w.outputText, 1);
    w.outputNoVowels = w.maskedText;
}

void CollectionWindow::STORIAunaSENZAqualcheVOCALE()
{
    w.maskedText = maskVowels(w.outputText, 3);
    w.outputOneInThree = w.maskedText;
}

void CollectionWindow::cmdDueLettere_Click()
{
    Frame1->show();
    Label2->setText(u"SCEGLI LA PRIMA   LETTERA DA TOGLIERE"_s);
    // The prompt asks for the first letter again, so a letter picked earlier
    // and still pending no longer counts.
    w.letterPicks = 0;
}

void CollectionWindow::cmdb_Click(int index)
{
    ++w.letterPicks;
    if (w.letterPicks == 1) {
        w.firstLetter = cmdb[index]->text();
        Label2->setText(QString());
        Label2->setText(u"prima lettera "_s + w.firstLetter + u" Scegli la seconda lettera"_s);
    }
    if (w.letterPicks == 2) {
        w.secondLetter = cmdb[index]->text();
        if (w.secondLetter == w.firstLetter) {
            w.letterPicks = 1;
            return;
        }
        Frame1->hide();
        toglidueLettere();
        for (QWidget *control : std::initializer_list<QWidget *>{
                 errorinumero, TxtNomeFile, cmdFileStampa, CmdstampaUNA, CmdFile})
            control->hide();
    }
}

void CollectionWindow::toglidueLettere()
{
    txtTesto->setText(QString());
    w.maskedText.clear();
    const QChar first = w.firstLetter.toLower().front();
    const QChar second = w.secondLetter.toLower().front();
    for (QChar c : w.modelText) {
        if (c == first) {
            c = u'_';
            countOneMore(w.firstLetterHits);
        }
        if (c == second) {
            c = u'_';
            countOneMore(w.secondLetterHits);
        }
        w.maskedText.append(c);
    }
    Frame1->hide();
    w.letterPicks = 0;
    txtTesto->setText(QString());
    txtTesto->setText(w.maskedText);
    storia2->setText(QString());
    storia2->show();
    storia2->setLocked(false);
    storia2->setFocus();
    senzavocali->show();
    vocalino->show();
    lbtolte->show();
    lbtolte->setText(removedLettersCaption(w.firstLetter, w.firstLetterHits, w.secondLetter,
                                           w.secondLetterHits));
    w.firstLetterHits = 0;
    w.secondLetterHits = 0;
}

} // namespace exercise
