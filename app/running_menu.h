// SPDX-License-Identifier: GPL-3.0-or-later
// RunningMenu: the main menu for the whole run of the program. It shows the
// menu as soon as the class folder has answered, or has kept the start
// waiting long enough (MainMenu::classFolderWait); builds it again when a
// later read of the folder brings other names while no child has chosen
// yet; and, when the program ends (aboutToQuit, which every end reaches, also
// a session's end from outside), lets every collection window go first, so
// that a story half typed is recorded.
#pragma once

#include "app/main_menu.h"

#include <QObject>

#include <memory>

namespace app {

class RunningMenu : public QObject {
    Q_OBJECT

public:
    RunningMenu();
    ~RunningMenu() override;

    MainMenu &menu() const { return *current; }

private:
    void adopt(std::unique_ptr<MainMenu> menu);
    void rebuild(const classroom::ClassAtStart &classAtStart);

    std::unique_ptr<MainMenu> current;
};

} // namespace app
