// SPDX-License-Identifier: GPL-3.0-or-later
// The copy check: every change of the typing box is compared with the
// beginning of the story of the same length.
#include "exercise/collection_window.h"

#include "exercise/core/captions.h"
#include "exercise/core/copy_check.h"
#include "exercise/core/copy_errors.h"
#include "exercise/keymap/keyboard_in_use.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace exercise {

toolkit::KeyAction CollectionWindow::storia2_KeyPress(QChar KeyAscii)
{
    // Enter would put a line break into the copy: it inserts nothing, and so
    // runs no check.
    if (KeyAscii == u'\r')
        return toolkit::KeyAction::swallow();
    return toolkit::KeyAction::insert();
}

void CollectionWindow::storia2_Change()
{
    // A dictation is checked only at its end: a check while the child
    // writes would give the spelling away.
    if (dictation != Dictation::None) {
        dictationTyped();
        return;
    }
    erroreParolalab->hide();
    giustolab->hide();
    // Lengths are not limited to 16 bits: a long paste is counted as it is.
    const CopyOutcome outcome = compareCopy(record.modelText, storia2->text());
    lunghezzaTesto->show();
    lunghezzaTesto->setCaption(counterCaption(outcome.storyLength, outcome.typedLength));
    record.expectedPrefix = outcome.expectedPrefix;
    if (outcome.errorCounted) {
        countOneMore(record.errorCount);
        const CopyError error = copyErrorOf(record.modelText, storia2->text());
        record.errorTally.add(error, kindOf(error, keyboardInUse()));
        toolkit::showMessage(this, u" A T T E N Z I O N E "_s, {storia2, keyHint});
        storia2->setFocus();
        // May run this check again, nested; this run keeps its own outcome.
        erroreParola(outcome);
        giustolab->hide();
    } else {
        giusto();
    }
    lastChangeWrong = outcome.errorCounted;
    if (outcome.finished)
        finishExercise();
    // Last, once this change's verdict is known: the mark takes its colour
    // from it. A nested run (erroreParola clearing the box) has marked its
    // own change already; this run marks again with its own verdict.
    markNextCharacter();
    showKeyHint();
}

void CollectionWindow::giusto()
{
    if (!storia2->text().isEmpty())
        giustolab->show();
}

void CollectionWindow::erroreParola(const CopyOutcome &outcome)
{
    giustolab->hide();
    erroreParolalab->show();
    if (outcome.clearsTyping)
        storia2->setText(QString());
    storia2->setSelStart(outcome.caretPosition);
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
