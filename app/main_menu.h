// SPDX-License-Identifier: GPL-3.0-or-later
// MainMenu (Form1): the window the program starts with. An introduction
// panel (Frame1, "Avanti") covers the menu until the child moves on; then one
// button opens each story collection window and "Esco" ends the program.
//
//   Command4_Click        "Avanti": takes the panel away
//   showCollection        a collection's button: shows its window. The
//                         buttons come from the catalogue, one for each of
//                         its collections and one for "LE MIE STORIE", the
//                         teacher's own stories, read from their folder each
//                         time the window loads
//   cmdPinocchio_Click, Command2_Click, Command1_Click, Command3_Click,
//   cmdMieStorie_Click    the design's names for those clicks
//   esco_Click            ends the program at once
//
// The menu keeps each collection window's record, so a window closed with
// its own "Esco" is found as it was when it is opened again.
//
// With a class list in the class folder (classroom/class_list.h), "Avanti"
// first shows the panel "Chi sei?" with one button per child:
//   alunno_Click          the child's name goes on the menu (`lbAlunno`) and
//                         into each collection window's title
//   cmdCambiaNome_Click   "Cambia nome": back to the choice
//   cmdInsegnante_Click   "Per l'insegnante": the teacher's window
//                         `Risultati`, over every computer's results
// Every exercise that ends in a collection window is then recorded, with the
// child's name, in this computer's results file of the class folder.
// Without a class list, nothing of this is on screen and nothing is written.
//
// The class folder is read off the window's thread (a share may hang): the
// menu waits for it at most `classFolderWait`, then goes on with the class
// list kept from the last read. While the folder cannot be reached, the
// children still choose their names, their rows wait on this computer, and
// `lbCartellaClasse` says so beside "Per l'insegnante". A read that ends
// later updates the notice; when it brings other names while no child has
// chosen yet, the menu asks its owner to be built again (`classChanged`).
//
//   endSession            the session ends from outside: every collection
//                         window goes at once, without a question, and an
//                         exercise left half typed is recorded unfinished
#pragma once

#include "catalogue/collections.h"
#include "classroom/class_folder_reading.h"
#include "exercise/core/story_window.h"
#include "toolkit/designed_window.h"
#include "toolkit/window_slot.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

class QButtonGroup;
class QFrame;
class QLabel;

namespace classroom {
class ResultsRecorder;
}

namespace exercise {
class CollectionWindow;
}

namespace toolkit {
class Button;
class Label;
} // namespace toolkit

namespace app {

// How long the start waits for the class folder before it goes on with the
// class list kept from the last read.
inline constexpr std::chrono::milliseconds classFolderWait{1000};

class MainMenu : public toolkit::DesignedWindow {
    Q_OBJECT

public:
    // Reads the class folder of the settings, waiting for it at most
    // classFolderWait.
    explicit MainMenu(QWidget *parent = nullptr);
    // With the class as it was found; a later read comes from `reading`.
    // `builtIn`: the catalogue's collections the menu offers, by window name.
    MainMenu(const classroom::ClassAtStart &classAtStart,
             std::unique_ptr<classroom::ClassFolderReading> &&reading, QWidget *parent = nullptr,
             const QStringList &builtIn = catalogue::windowNames());
    // The collection windows close first, so that an exercise they leave
    // unfinished is recorded.
    ~MainMenu() override;

    // The collection window of that name, when it is loaded.
    QWidget *collectionWindow(const QString &windowName) const;

    // The child who chose their name; empty without a class list.
    QString pupil() const { return chosenPupil; }

    // No child has chosen a name yet, and nothing but the menu is open: the
    // menu may still be built again for another class list.
    bool awaitsName() const;
    // "Avanti" has taken the introduction away.
    bool introductionPassed() const;
    void Command4_Click();
    void showCollection(const QString &buttonName);
    void cmdPinocchio_Click();
    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void cmdMieStorie_Click();

    void endSession();

signals:
    // A later read of the class folder found other names than the menu shows.
    void classChanged(const classroom::ClassAtStart &classAtStart);

private:
    // The reading is handed on by reference: it is asked for its result
    // before it moves into the menu.
    explicit MainMenu(std::unique_ptr<classroom::ClassFolderReading> &&reading, QWidget *parent);

    // One collection window: its record and the window while it is loaded.
    struct Collection {
        using Loader = std::function<QWidget *(exercise::StoryWindow &record)>;
        Collection(const QString &windowName, const QString &caption, const Loader &load);
        QString windowName;
        QString caption; // the window's title, before the child's name
        exercise::StoryWindow record;
        toolkit::WindowSlot slot;
    };

    void findControls();
    void createConnections();
    void setMenuCovered(bool covered);
    void showPupilChoice();
    void showPupilInTitle(const Collection &collection) const;
    void recordExercisesOf(exercise::CollectionWindow *window);
    void classFolderAnswered(const classroom::ClassAtStart &fresh);

    void esco_Click();
    void alunno_Click(int index);
    void cmdCambiaNome_Click();
    void cmdInsegnante_Click();

    // By the name of the collection's menu button.
    std::map<QString, std::unique_ptr<Collection>> collections;
    const QStringList pupils;
    QString chosenPupil;
    // As the start read them, or a later read of the same class.
    classroom::TeacherCode teacherCode;
    bool folderUnreachable = false;
    std::unique_ptr<classroom::ClassFolderReading> reading; // until the class folder answers
    // With a class list only.
    std::unique_ptr<classroom::ResultsRecorder> recorder;
    toolkit::WindowSlot risultati;

    QLabel *creditTitle = nullptr;
    QLabel *creditNote = nullptr;
    // The collections' buttons in the menu's order (cmdPinocchio, Command2 ...).
    QList<toolkit::Button *> collectionButtons;
    toolkit::Button *esco = nullptr;
    QFrame *Frame1 = nullptr;
    QLabel *lbscopo = nullptr;
    toolkit::Button *Command4 = nullptr;
    QLabel *lbCartellaClasse = nullptr; // while the class folder cannot be reached
    // With a class list only.
    toolkit::Label *lbAlunno = nullptr;
    toolkit::Button *cmdCambiaNome = nullptr;
    toolkit::Button *cmdInsegnante = nullptr; // also while the folder cannot be reached
    QFrame *chiSei = nullptr;
    QButtonGroup *alunno = nullptr; // the name buttons; arrows move between them
};

} // namespace app
