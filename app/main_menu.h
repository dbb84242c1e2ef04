// SPDX-License-Identifier: GPL-3.0-or-later
// MainMenu (Form1): the window the program starts with. An introduction
// panel (Frame1, "Avanti") covers the menu until the child moves on; then one
// button opens each story collection window and "Esco" ends the program.
//
//   Command4_Click        "Avanti": takes the panel away
//   cmdPinocchio_Click, Command2_Click, Command1_Click, Command3_Click
//                         show the collection window that the catalogue
//                         gives the button (its `menuButton`)
//   cmdMieStorie_Click    shows "LE MIE STORIE", the teacher's own stories,
//                         read from their folder each time the window loads
//   esco_Click            ends the program at once
//
// The menu keeps each collection window's record, so a window closed with
// its own "Esco" is found as it was when it is opened again.
#pragma once

#include "exercise/core/story_window.h"
#include "toolkit/designed_window.h"
#include "toolkit/window_slot.h"

#include <functional>
#include <map>
#include <memory>

class QFrame;
class QLabel;

namespace toolkit {
class Button;
}

namespace app {

class MainMenu : public toolkit::DesignedWindow {
    Q_OBJECT

public:
    explicit MainMenu(QWidget *parent = nullptr);

    // The collection window of that name, when it is loaded.
    QWidget *collectionWindow(const QString &windowName) const;

private:
    // One collection window: its record and the window while it is loaded.
    struct Collection {
        using Loader = std::function<QWidget *(exercise::StoryWindow &record)>;
        Collection(const QString &windowName, const Loader &load);
        QString windowName;
        exercise::StoryWindow record;
        toolkit::WindowSlot slot;
    };

    void findControls();
    void createConnections();
    void setMenuCovered(bool covered);

    void Command4_Click();
    void cmdPinocchio_Click();
    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void cmdMieStorie_Click();
    void esco_Click();
    void showCollectionOf(const toolkit::Button *menuButton);

    // By the name of the collection's menu button.
    std::map<QString, std::unique_ptr<Collection>> collections;

    QLabel *creditTitle = nullptr;
    QLabel *creditNote = nullptr;
    toolkit::Button *cmdPinocchio = nullptr;
    toolkit::Button *Command2 = nullptr;
    toolkit::Button *Command1 = nullptr;
    toolkit::Button *Command3 = nullptr;
    toolkit::Button *cmdMieStorie = nullptr;
    toolkit::Button *esco = nullptr;
    QFrame *Frame1 = nullptr;
    QLabel *lbscopo = nullptr;
    toolkit::Button *Command4 = nullptr;
};

} // namespace app
