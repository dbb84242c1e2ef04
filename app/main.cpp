#include "display_check.h"
#include "main_menu.h"
#include "qt_translations.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    auto displayCheck = std::make_unique<app::DisplayCheck>();
    QApplication application(argc, argv);
    displayCheck.reset();
    QApplication::setApplicationName(QStringLiteral("lettrive"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lettrive"));
    toolkit::installItalianQtTranslations();
    // One style everywhere, so button faces show their colours.
    QApplication::setStyle(QStringLiteral("Fusion"));

    app::MainMenu menu;
    menu.showMaximized();
    return application.exec();
}
