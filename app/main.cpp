// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application_identity.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/running_menu.h"
#include "app/session_end.h"
#include "toolkit/qt_translations.h"

#include <QApplication>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    app::setApplicationIdentity();
    // Answered before the application object, so no display is needed.
    if (const auto answer = app::commandLineAnswer(app::argumentList(argc, argv))) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }

    auto displayCheck = std::make_unique<app::DisplayCheck>();
    QApplication application(argc, argv);
    displayCheck.reset();
    QApplication::setWindowIcon(app::applicationIcon());
    toolkit::installItalianQtTranslations();
    // One style everywhere, so button faces show their colours.
    QApplication::setStyle(u"Fusion"_s);

    // A session that ends from outside ends the program as "Esco" does, after
    // the menu has let every window record what it must.
    app::SessionEnd sessionEnd;
    app::RunningMenu menu;
    return application.exec();
}
