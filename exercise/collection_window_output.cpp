// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs of a window: the single-story printout, the printout of the
// whole collection and the story text file.
#include "exercise/collection_window.h"

#include "exercise/core/story_forms.h"
#include "output/story_file.h"
#include "output/story_printouts.h"
#include "text/quoted_text.h"
#include "toolkit/button.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace exercise {

void CollectionWindow::CmdstampaUNA_Click()
{
    parolestampa();
    // The button stays when nothing was produced, so the child can try again.
    if (stampaUnaStoria()) {
        CmdstampaUNA->hide();
        focusNextFinishingStep();
    }
}

// A finished story is left only on purpose: after each finishing step the
// focus goes to the next one, never to a button that leaves the story, where
// one more Enter would lose the printout or the file not yet made.
void CollectionWindow::focusNextFinishingStep()
{
    if (!CmdstampaUNA->isHidden()) {
        CmdstampaUNA->setFocus();
    } else if (!CmdFile->isHidden()) {
        CmdFile->setFocus();
    } else if (!cmdFileStampa->isHidden()) {
        // The caret at the end of the path, nothing selected for a key to overwrite.
        TxtNomeFile->setFocus();
        TxtNomeFile->deselect();
        TxtNomeFile->end(false);
    } else if (!erroricopia->isHidden()) {
        erroricopia->setFocus();
    } else {
        storia2->setFocus(); // locked: no key changes anything there
    }
}

void CollectionWindow::parolestampa()
{
    for (int index = 0; index < storiesPerWindow; ++index)
        record.outputTexts[index] = collection.stories[index].printVersion;
}

bool CollectionWindow::stampaUnaStoria()
{
    parolestampa();
    takeStoryForms(record);
    return produceDocument(output::storyPageName(collection.singleStoryHeader, record.storyNumber),
                           [this](output::Printer &printer) {
                               output::printStoryPage(printer, collection.singleStoryHeader,
                                                      record.outputText, record.outputOneInThree,
                                                      record.outputNoVowels);
                           });
}

void CollectionWindow::stampare_Click()
{
    record.printUpperCase = PrintCase::AsWritten;
    fustampa();
}

void CollectionWindow::stampmaius_Click()
{
    record.printUpperCase = PrintCase::UpperCase;
    fustampa();
}

void CollectionWindow::fustampa()
{
    for (int index = 0; index < storiesPerWindow; ++index)
        record.outputTexts[index] = collection.stories[index].collectionVersion;
    if (record.printUpperCase == PrintCase::UpperCase) {
        for (QString &text : record.outputTexts)
            text = output::capitals(text);
    }
    produceDocument(output::collectionPrintoutName(collection.collectionHeader,
                                                   record.printUpperCase == PrintCase::UpperCase),
                    [this](output::Printer &printer) {
                        output::printStoryCollection(
                            printer, collection.collectionHeader,
                            std::span(record.outputTexts).first(collection.storyCount()));
                    });
}

bool CollectionWindow::produceDocument(const QString &documentName,
                                       const std::function<void(output::Printer &)> &draw)
{
    const output::PrintOutcome outcome = printRoute(documentName, draw);
    if (!outcome.message.isEmpty())
        toolkit::showMessage(this, outcome.message);
    output::followPrintout(this, outcome,
                           [this](const QString &text) { toolkit::showMessage(this, text); });
    return outcome.produced;
}

void CollectionWindow::CmdFile_Click()
{
    CmdstampaUNA->hide();
    CmdFile->hide();
    cmdFileStampa->show();
    focusNextFinishingStep();
}

void CollectionWindow::cmdFileStampa_Click()
{
    // After a failed save the path box and the button stay, so the path can
    // be corrected and the file saved again.
    if (!salva())
        return;
    cmdFileStampa->hide();
    TxtNomeFile->hide();
    focusNextFinishingStep();
}

bool CollectionWindow::salva()
{
    paroleFile();
    takeStoryForms(record);
    record.fileName = TxtNomeFile->text();
    QString failure;
    QString savedAt;
    const bool saved = output::saveStoryFile(record.fileName,
                                             output::storyFileContents(record.outputText,
                                                                       record.outputOneInThree,
                                                                       record.outputNoVowels),
                                             &failure, &savedAt);
    if (!saved)
        toolkit::showMessage(this, failure);
    else if (savedAt != record.fileName)
        // The box did not say where the file would go: the child is told.
        toolkit::showMessage(this,
                             u"Il file è stato salvato in %1."_s.arg(text::quotedPath(savedAt)));
    return saved;
}

void CollectionWindow::paroleFile()
{
    for (int index = 0; index < storiesPerWindow; ++index)
        record.outputTexts[index] = collection.stories[index].fileVersion;
}

} // namespace exercise
