// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/running_menu.h"

#include <QCoreApplication>

namespace app {

RunningMenu::RunningMenu()
{
    adopt(std::make_unique<MainMenu>());
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { current->endSession(); });
}

RunningMenu::~RunningMenu() = default;

void RunningMenu::adopt(std::unique_ptr<MainMenu> menu)
{
    current = std::move(menu);
    connect(current.get(), &MainMenu::classChanged, this, &RunningMenu::rebuild);
    current->showMaximized();
}

void RunningMenu::rebuild(const classroom::ClassAtStart &classAtStart)
{
    const bool introductionPassed = current->introductionPassed();
    // The old menu is inside its own signal: it goes once that has returned.
    current->hide();
    current.release()->deleteLater();
    adopt(std::make_unique<MainMenu>(classAtStart, nullptr));
    if (introductionPassed)
        current->Command4_Click();
}

} // namespace app
