#include "main_menu.h"
#include "qt_translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lettrive"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lettrive"));
    toolkit::installItalianQtTranslations();
    // One style everywhere, so button faces show their colours.
    QApplication::setStyle(QStringLiteral("Fusion"));

    app::MainMenu menu;
    menu.showMaximized();
    return application.exec();
}
