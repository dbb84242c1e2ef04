// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark, run as a whole process by run-startup.sh:
//   bench_startup <start time, ns since the epoch> bare|label|menu|four
// bare: a plain Qt window, the baseline; label: the same with one line of
// text in the program's font, the least any window with text costs (it
// loads the font configuration); menu: the main menu as the program
// shows it, Qt's Italian texts loaded; four: the main menu and then all four collection windows.
// Prints the milliseconds from the given start until the last window is on
// screen, and the resident memory then, in kB.
#include "bench/support/bench_support.h"

#include "app/main_menu.h"
#include "toolkit/controls.h"
#include "toolkit/qt_translations.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

void waitUntilShown(QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(); // the first paint
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const long long startNs = std::atoll(argv[1]);
    const QByteArray mode = argv[2];

    QApplication application(argc, argv);
    QApplication::setStyle(QString::fromUtf8("Fusion"));
    QWidget bare;
    const toolkit::ControlDesign label{QString::fromUtf8("label"), toolkit::Kind::Label,
                                       QString::fromUtf8("Lettrive"), QRect(600, 360, 4215, 375)};
    app::MainMenu *menu = nullptr;
    if (mode == "bare" || mode == "label") {
        if (mode == "label")
            toolkit::placeControl(toolkit::makeControl(&bare, label), label, 1, QPoint());
        bare.showMaximized();
        waitUntilShown(bare);
    } else {
        toolkit::installItalianQtTranslations(); // as the program starts
        menu = new app::MainMenu;
        menu->showMaximized();
        waitUntilShown(*menu);
        if (mode == "four") {
            menu->findChild<QPushButton *>(QString::fromUtf8("Command4"))->click();
            for (const char *button : {"cmdPinocchio", "Command2", "Command1", "Command3"})
                menu->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            for (const char *window : {"Form2", "TESTIBAMBINI", "brumandi", "voglio"})
                waitUntilShown(*menu->collectionWindow(QString::fromLatin1(window)));
        }
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double elapsedMs
        = double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - startNs) / 1e6;
    std::printf("%.1f %ld\n", elapsedMs, bench::residentKilobytes());
    delete menu;
    return 0;
}
