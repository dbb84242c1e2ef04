// SPDX-License-Identifier: GPL-3.0-or-later
// The copy check: every change of the typing box is compared with the
// beginning of the story of the same length.
#include "exercise/collection_window.h"

#include "exercise/core/captions.h"
#include "exercise/core/copy_check.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace exercise {

void CollectionWindow::storia2_KeyPress(qint16 &KeyAscii)
{
    // Enter would put a line break into the copy: it becomes the copy command,
    // which inserts nothing and so runs no check.
    if (KeyAscii == 13)
        KeyAscii = toolkit::TextBox::copyCommand;
}

void CollectionWindow::storia2_Change()
{
    erroreParolalab->hide();
    giustolab->hide();
    // Lengths are not limited to 16 bits: a long paste is counted as it is.
    const CopyComparison check = compareCopy(record.modelText, storia2->text());
    lunghezzaTesto->show();
    lunghezzaTesto->setCaption(counterCaption(check.storyLength, check.typedLength));
    record.expectedPrefix = check.expectedPrefix;

    const bool mismatch = !check.matches;
    if (mismatch) {
        giustolab->hide();
        countOneMore(record.errorCount);
        toolkit::showMessage(this, u" A T T E N Z I O N E "_s, {storia2, keyHint});
        storia2->setFocus();
    } else {
        giusto();
    }
    // erroreParola may run this check again, nested; this run keeps its own
    // comparison.
    if (mismatch) {
        erroreParola();
        giustolab->hide();
    }
    lastChangeWrong = mismatch;
    if (check.complete())
        finishExercise();
}

void CollectionWindow::giusto()
{
    if (!storia2->text().isEmpty())
        giustolab->show();
}

void CollectionWindow::erroreParola()
{
    giustolab->hide();
    erroreParolalab->show();
    // A single wrong character is taken away at once.
    if (record.expectedPrefix.size() == 1)
        storia2->setText(QString());
    storia2->setSelStart(record.expectedPrefix.size());
}

void CollectionWindow::finishExercise()
{
    storia2->setLocked(true);
    lunghezzaTesto->setText(u"F I N E "_s);
    altrotesto->show();
    erroricopia->show();
    CmdstampaUNA->show();
    CmdFile->show();
    TxtNomeFile->show();
    TxtNomeFile->setText(record.fileName);
    exerciseEnds(true);
}

void CollectionWindow::erroricopia_Click()
{
    erroricopia->hide();
    errorinumero->show();
    errorinumero->setText(errorCountCaption(record.errorCount));
    focusNextFinishingStep();
}

} // namespace exercise
