// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "exercise/collection_window_layout.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace exercise {

// The record keeps an output text for every story the window can show.
static_assert(storiesPerWindow == catalogue::storiesPerCollection);

// The order of steps matters: findControls fills the widget pointers that later steps dereference,
// Timer1 exists before createConnections connects its timeout, and the timer starts only after
// Form_Load has set up the story menu, so its first tick, a second later, finds that state.
CollectionWindow::CollectionWindow(const catalogue::StoryCollection &collection,
                                   StoryWindow &storyWindow, PrintRoute printRoute, QWidget *parent)
    : toolkit::DesignedWindow(collectionWindowLayout(collection), parent),
      collection(collection),
      record(storyWindow),
      printRoute(std::move(printRoute))
{
    // The object name comes from the collection, so each collection's window carries its own name.
    setObjectName(collection.windowName);
    setWindowTitle(collection.windowCaption);
    findControls();
    // Parented to the window, so Qt deletes it with the window.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
    createTypingHelp();
    createDictation();
    createConnections();
    Form_Load();
    Timer1->start();
}

void CollectionWindow::findControls()
{
    using toolkit::Button;
    vocalino = control<Button>(u"vocalino"_s);
    senzavocali = control<Button>(u"senzavocali"_s);
    cmdDueLettere = control<Button>(u"cmdDueLettere"_s);
    cambio = control<Button>(u"cambio"_s);
    esco = control<Button>(u"esco"_s);
    ricopio = control<QLabel>(u"ricopio"_s);
    txtTesto = control<toolkit::TextBox>(u"txtTesto"_s);
    storia2 = control<toolkit::TextBox>(u"storia2"_s);
    // storyButtonNames is read by the same index, so its order sets the slots' order; slot 0 is
    // story 1.
    for (std::size_t index = 0; index < storyButtons.size(); ++index)
        storyButtons[index] = control<Button>(catalogue::storyButtonNames()[index]);
    Frame1 = control<QGroupBox>(u"Frame1"_s);
    // The design's names cmdb(0), cmdb(1) and so on are built from the index, so each array slot
    // matches the number in its name.
    for (int index = 0; index < letterCount; ++index)
        cmdb[index] = control<Button>(u"cmdb(%1)"_s.arg(index));
    Label1 = control<QLabel>(u"Label1"_s);
    Label2 = control<QLabel>(u"Label2"_s);
    stampare = control<Button>(u"stampare"_s);
    stampmaius = control<Button>(u"stampmaius"_s);
    lbtolte = control<QLabel>(u"lbtolte"_s);
    giustolab = control<QLabel>(u"giustolab"_s);
    erroreParolalab = control<QLabel>(u"erroreParolalab"_s);
    errorinumero = control<QLabel>(u"errorinumero"_s);
    erroricopia = control<Button>(u"erroricopia"_s);
    TxtNomeFile = control<QLineEdit>(u"TxtNomeFile"_s);
    lunghezzaTesto = control<toolkit::Label>(u"lunghezzaTesto"_s);
    CmdstampaUNA = control<Button>(u"CmdstampaUNA"_s);
    CmdFile = control<Button>(u"CmdFile"_s);
    cmdFileStampa = control<Button>(u"cmdFileStampa"_s);
    altrotesto = control<Button>(u"altrotesto"_s);
    ora = control<QLabel>(u"ora"_s);
    keyHint = control<QLabel>(u"keyHint"_s);
}

void CollectionWindow::createConnections()
{
    // Each lambda keeps its own copy of index; the + 1 turns slot 0 into story number 1 and slot 3
    // into story 4.
    for (std::size_t index = 0; index < storyButtons.size(); ++index)
        connect(storyButtons[index], &QPushButton::clicked, this,
                [this, index] { storyButton_Click(int(index) + 1); });
    for (int index = 0; index < letterCount; ++index) {
        connect(cmdb[index], &QPushButton::clicked, this, [this, index] { cmdb_Click(index); });
        cmdb[index]->installEventFilter(this); // a letter key picks its letter
    }

    connect(vocalino, &QPushButton::clicked, this, &CollectionWindow::vocalino_Click);
    connect(senzavocali, &QPushButton::clicked, this, &CollectionWindow::senzavocali_Click);
    connect(cmdDueLettere, &QPushButton::clicked, this, &CollectionWindow::cmdDueLettere_Click);
    connect(cambio, &QPushButton::clicked, this, &CollectionWindow::cambio_Click);
    connect(esco, &QPushButton::clicked, this, &CollectionWindow::esco_Click);
    connect(altrotesto, &QPushButton::clicked, this, &CollectionWindow::altrotesto_Click);
    connect(erroricopia, &QPushButton::clicked, this, &CollectionWindow::erroricopia_Click);
    connect(stampare, &QPushButton::clicked, this, &CollectionWindow::stampare_Click);
    connect(stampmaius, &QPushButton::clicked, this, &CollectionWindow::stampmaius_Click);
    connect(CmdstampaUNA, &QPushButton::clicked, this, &CollectionWindow::CmdstampaUNA_Click);
    connect(CmdFile, &QPushButton::clicked, this, &CollectionWindow::CmdFile_Click);
    connect(cmdFileStampa, &QPushButton::clicked, this, &CollectionWindow::cmdFileStampa_Click);
    // Enter in the path box saves, as its button would.
    connect(TxtNomeFile, &QLineEdit::returnPressed, this, [this] {
        // The save button shows only after CmdFile and hides again once the file is saved, so
        // Enter before CmdFile or after the save does nothing.
        if (!cmdFileStampa->isHidden())
            cmdFileStampa_Click();
    });
    connect(txtTesto, &toolkit::TextBox::clicked, this, &CollectionWindow::txtTesto_Click);
    // Every change of storia2 runs storia2_Change, which also serves the dictation by handing the
    // change to dictationTyped instead of checking it.
    connect(storia2, &toolkit::TextBox::changed, this, &CollectionWindow::storia2_Change);
    // A hook, not a signal: its return value decides whether the key is inserted, so
    // storia2_KeyPress can swallow Enter before any change or check happens.
    storia2->setKeyPressHook([this](QChar character) { return storia2_KeyPress(character); });
    // Each timeout runs the same public Timer1_Timer that can also be called directly to drive the
    // clock.
    connect(Timer1, &QTimer::timeout, this, &CollectionWindow::Timer1_Timer);
    // Formatting only: the marks change neither text, so they run no check.
    // The typing box's marks follow its check, which calls them (storia2_Change).
    connect(txtTesto, &toolkit::TextBox::changed, this, &CollectionWindow::markKeylessCharacters);
    // A new width or font moves the characters under the mark.
    connect(txtTesto->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CollectionWindow::markNextCharacter);
}

} // namespace exercise
