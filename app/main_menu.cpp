// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_menu.h"

#include "app/main_menu_layout.h"
#include "app/teacher_door.h"
#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "classroom/class_folder.h"
#include "classroom/class_list.h"
#include "classroom/results_recorder.h"
#include "exercise/collection_window.h"
#include "exercise/teacher_stories_window.h"
#include "teacher/results_window.h"
#include "toolkit/appearance.h"
#include "toolkit/button.h"
#include "toolkit/label.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace app {

// The loader captures this, so a Collection must keep its address; collections holds each one
// through a unique_ptr, which does. The slot hands the loader this collection's record each time
// it builds the window.
MainMenu::Collection::Collection(const QString &windowName, const QString &caption,
                                 const Loader &load)
    : windowName(windowName),
      caption(caption),
      slot([this, load] { return load(record); })
{
}

MainMenu::MainMenu(QWidget *parent)
    : MainMenu(std::make_unique<classroom::ClassFolderReading>(), parent)
{
}

// std::move here only casts; the pointer moves in the target constructor's member list, so waitFor
// has already run on it by then.
MainMenu::MainMenu(std::unique_ptr<classroom::ClassFolderReading> &&reading, QWidget *parent)
    : MainMenu(reading->waitFor(classFolderWait), std::move(reading), parent)
{
}

MainMenu::MainMenu(const classroom::ClassAtStart &classAtStart,
                   std::unique_ptr<classroom::ClassFolderReading> &&reading, QWidget *parent,
                   const QStringList &builtIn)
    : toolkit::DesignedWindow(
        mainMenuLayout(classAtStart.pupils, classAtStart.folderUnreachable, builtIn), parent),
      pupils(classAtStart.pupils),
      teacherCode(classAtStart.teacherCode),
      folderUnreachable(classAtStart.folderUnreachable),
      reading(std::move(reading)),
      risultati([] { return new teacher::ResultsWindow; })
{
    // Rows of a class whose folder cannot be reached wait in the recorder's
    // queue on this computer.
    if (!pupils.isEmpty())
        recorder = std::make_unique<classroom::ResultsRecorder>(
            classroom::classFolder(), classroom::resultsFileName(classroom::computerName()));
    // The parameter named reading is empty after the move into the member, hence this->.
    if (this->reading)
        connect(this->reading.get(), &classroom::ClassFolderReading::arrived, this,
                &MainMenu::classFolderAnswered);
    setObjectName(u"Form1"_s);
    setWindowTitle(u"LETTRIVE DA LEGGERE E DA SCRIVERE"_s);
    toolkit::setBackground(this, QColor(0, 0, 192));
    // Restored from maximised, the menu stands centred at its designed size,
    // or smaller on a screen too small for it.
    const QRect screenArea = screen()->availableGeometry();
    // Shrinks the design to fit the screen, keeping its proportions: a design of 800×600 on a
    // 1000×500 area is bounded to 800×500, then scaled to about 667×500. A design that fits keeps
    // its own size.
    resize(designedSize().scaled(designedSize().boundedTo(screenArea.size()), Qt::KeepAspectRatio));
    // Centres the window on the screen's available area.
    move(screenArea.center() - rect().center());
    // Keyed by the collection's menu button name, which the buttons' click handlers pass to
    // showCollection.
    for (const QString &windowName : builtIn)
        collections.emplace(catalogue::menuButton(windowName).name,
                            std::make_unique<Collection>(
                                windowName, catalogue::collection(windowName).windowCaption,
                                [this, windowName](exercise::StoryWindow &record) {
                                    // The window is built over the collection's record, which the
                                    // menu keeps after the window goes.
                                    auto *window = new exercise::CollectionWindow(
                                        catalogue::collection(windowName), record);
                                    recordExercisesOf(window);
                                    return window;
                                }));
    // Nothing of the teacher's folder is read before the window is shown.
    const catalogue::StoryCollection &teacher = catalogue::teacherCollection();
    // The teacher's collection is always added, so collections, and later collectionButtons, are
    // never empty.
    collections.emplace(
        teacher.menuButton.name,
        std::make_unique<Collection>(teacher.windowName, teacher.windowCaption,
                                     [this](exercise::StoryWindow &record) {
                                         auto *window = new exercise::TeacherStoriesWindow(record);
                                         recordExercisesOf(window);
                                         return window;
                                     }));
    // findControls needs collections filled, since it picks the buttons by their keys;
    // createConnections needs the pointers findControls sets.
    findControls();
    createConnections();
    // The introduction panel lies over the menu at start, so its buttons begin disabled and focus
    // goes to "Avanti".
    setMenuCovered(true);
    Command4->setFocus();
}

MainMenu::~MainMenu()
{
    // collections is the first data member, so by default it would be destroyed last, after
    // recorder, which the windows' report callbacks use. Clearing it here closes the windows while
    // everything they reach still exists.
    collections.clear();
}

QWidget *MainMenu::collectionWindow(const QString &windowName) const
{
    // nullptr both for an unknown window name and for a collection whose window is not loaded.
    for (const auto &[buttonName, collection] : collections)
        if (collection->windowName == windowName)
            return collection->slot.loadedWindow();
    return nullptr;
}

void MainMenu::findControls()
{
    using toolkit::Button;
    creditTitle = control<QLabel>(u"creditTitle"_s);
    creditNote = control<QLabel>(u"creditNote"_s);
    // In the design's order, which is the menu's.
    for (const toolkit::ControlDesign &design : layout().controls)
        if (collections.contains(design.name))
            collectionButtons << control<Button>(design.name);
    esco = control<Button>(u"esco"_s);
    Frame1 = control<QFrame>(u"Frame1"_s);
    lbscopo = control<QLabel>(u"lbscopo"_s);
    Command4 = control<Button>(u"Command4"_s);
    // Whether the design has them depends on the class (main_menu_layout.h).
    auto designed = [this](const QString &name) {
        // cmdInsegnante and lbCartellaClasse are in the design only for some classes, so they are
        // looked up only when a row carries their name; otherwise the pointers stay null, and
        // createConnections and classFolderAnswered test them.
        return std::any_of(layout().controls.begin(), layout().controls.end(),
                           [&name](const auto &row) { return row.name == name; });
    };
    if (designed(u"cmdInsegnante"_s)) {
        cmdInsegnante = control<Button>(u"cmdInsegnante"_s);
        cmdInsegnante->setFocusPolicy(Qt::NoFocus); // off the children's keyboard path
    }
    if (designed(u"lbCartellaClasse"_s))
        lbCartellaClasse = control<QLabel>(u"lbCartellaClasse"_s);
    // Without a class list, lbAlunno, cmdCambiaNome, chiSei and alunno stay null.
    if (pupils.isEmpty())
        return;
    lbAlunno = control<toolkit::Label>(u"lbAlunno"_s);
    cmdCambiaNome = control<Button>(u"cmdCambiaNome"_s);
    chiSei = control<QFrame>(u"chiSei"_s);
    alunno = new QButtonGroup(this);
    // Each button's id is its index in pupils, which alunno_Click reads back with pupils.at.
    for (qsizetype index = 0; index < pupils.size(); ++index)
        alunno->addButton(control<Button>(pupilButtonName(index)), int(index));
}

void MainMenu::createConnections()
{
    connect(Command4, &QPushButton::clicked, this, &MainMenu::Command4_Click);
    for (toolkit::Button *button : std::as_const(collectionButtons))
        connect(button, &QPushButton::clicked, this,
                [this, name = button->objectName()] { showCollection(name); });
    connect(esco, &QPushButton::clicked, this, &MainMenu::esco_Click);
    if (cmdInsegnante) {
        connect(cmdInsegnante, &QPushButton::clicked, this, &MainMenu::cmdInsegnante_Click);
        // The shortcut acts only while the button shows, since classFolderAnswered may hide it.
        connect(new QShortcut(teacherDoorKeys, this), &QShortcut::activated, this, [this] {
            if (cmdInsegnante->isVisible())
                cmdInsegnante_Click();
        });
    }
    if (pupils.isEmpty())
        return;
    connect(alunno, &QButtonGroup::idClicked, this, &MainMenu::alunno_Click);
    connect(cmdCambiaNome, &QPushButton::clicked, this, &MainMenu::cmdCambiaNome_Click);
}

bool MainMenu::introductionPassed() const
{
    return Frame1->isHidden();
}

bool MainMenu::awaitsName() const
{
    // Once a name is chosen, or any window besides the menu has been loaded, the menu is in use
    // and must not be rebuilt.
    if (!chosenPupil.isEmpty() || risultati.isLoaded())
        return false;
    for (const auto &[buttonName, collection] : collections)
        if (collection->slot.isLoaded())
            return false;
    // Without names, "Avanti" opened the menu itself: a child may be at work.
    return !introductionPassed() || !pupils.isEmpty();
}

void MainMenu::classFolderAnswered(const classroom::ClassAtStart &fresh)
{
    // Other names cause a rebuild request only while awaitsName holds; otherwise the fresh read is
    // dropped, code and notice included. The same names update only the teacher's code and the
    // notice.
    if (fresh.pupils != pupils) {
        if (awaitsName())
            emit classChanged(fresh);
        return;
    }
    teacherCode = fresh.teacherCode;
    folderUnreachable = fresh.folderUnreachable;
    if (lbCartellaClasse)
        lbCartellaClasse->setVisible(fresh.folderUnreachable);
    // Without a class list, the teacher's button is in the design only because the folder was
    // unreachable, so it follows the fresh answer.
    if (cmdInsegnante && pupils.isEmpty())
        cmdInsegnante->setVisible(fresh.folderUnreachable);
}

void MainMenu::endSession()
{
    // Deleted, not closed: closing would ask about a story half typed, and
    // nobody is there to answer. Each window records its unfinished exercise
    // as it goes.
    for (const auto &[buttonName, collection] : collections)
        delete collection->slot.loadedWindow();
}

// While the panel covers the menu buttons, neither the keyboard nor a screen
// reader's actions may reach them.
void MainMenu::setMenuCovered(bool covered)
{
    for (QWidget *button : std::as_const(collectionButtons))
        button->setEnabled(!covered);
    esco->setEnabled(!covered);
    if (cmdCambiaNome)
        cmdCambiaNome->setEnabled(!covered);
}

void MainMenu::Command4_Click()
{
    Frame1->hide();
    // With a class list, the menu stays covered until a child picks a name.
    if (!pupils.isEmpty()) {
        showPupilChoice();
        return;
    }
    setMenuCovered(false);
    // front() is valid: the teacher's button is always there.
    collectionButtons.front()->setFocus();
}

void MainMenu::showPupilChoice()
{
    chiSei->show();
    setMenuCovered(true);
    // button(0) exists, since this is reached only with a non-empty class list.
    alunno->button(0)->setFocus();
}

void MainMenu::alunno_Click(int index)
{
    chosenPupil = pupils.at(index);
    lbAlunno->setCaption(chosenPupil);
    lbAlunno->show();
    cmdCambiaNome->show();
    chiSei->hide();
    setMenuCovered(false);
    // Windows already open take the new name in their titles at once.
    for (const auto &[buttonName, collection] : collections)
        showPupilInTitle(*collection);
    collectionButtons.front()->setFocus();
}

void MainMenu::cmdCambiaNome_Click()
{
    showPupilChoice();
}

void MainMenu::cmdInsegnante_Click()
{
    // risultati opens only when teacherMayEnter agrees, given the teacher's code and whether the
    // folder is reachable.
    if (teacherMayEnter(this, teacherCode, folderUnreachable))
        risultati.show();
}

void MainMenu::showPupilInTitle(const Collection &collection) const
{
    QWidget *window = collection.slot.loadedWindow();
    // qobject_cast gives null for an unloaded window and for a window of another type, such as the
    // teacher's stories.
    if (auto *exerciseWindow = qobject_cast<exercise::CollectionWindow *>(window))
        exerciseWindow->setPupil(chosenPupil);
    // Without a chosen name the window keeps the title it has.
    if (window && !chosenPupil.isEmpty())
        window->setWindowTitle(collection.caption + u" - "_s + chosenPupil);
}

// The design's click names all lead to showCollection with their own button name.
void MainMenu::cmdPinocchio_Click()
{
    showCollection(u"cmdPinocchio"_s);
}

void MainMenu::Command2_Click()
{
    showCollection(u"Command2"_s);
}

void MainMenu::Command1_Click()
{
    showCollection(u"Command1"_s);
}

void MainMenu::Command3_Click()
{
    showCollection(u"Command3"_s);
}

void MainMenu::cmdMieStorie_Click()
{
    showCollection(u"cmdMieStorie"_s);
}

void MainMenu::esco_Click()
{
    toolkit::endProgram();
}

void MainMenu::recordExercisesOf(exercise::CollectionWindow *window)
{
    // Without a class list there is no recorder, and nothing is reported.
    if (!recorder)
        return;
    // The name is read when each result arrives, so a result reported after "Cambia nome" carries
    // the new child's name.
    window->reportExercisesTo([this](classroom::ExerciseResult result) {
        result.computer = classroom::computerName();
        result.pupil = chosenPupil;
        recorder->record(result);
    });
}

void MainMenu::showCollection(const QString &buttonName)
{
    // at throws for a name that is not a collection's button.
    Collection &collection = *collections.at(buttonName);
    collection.slot.show();
    showPupilInTitle(collection);
}

} // namespace app
