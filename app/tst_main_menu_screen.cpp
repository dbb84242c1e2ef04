// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu on screen: its design at the designed size and zoomed, the
// keyboard while the introduction panel covers the menu, and what a screen
// reader is told.
#include "app/main_menu.h"

#include "tests/support/design_check.h"
#include "tests/support/screen_checks.h"
#include "tests/support/window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using app::MainMenu;
using namespace testsupport;

namespace {

// The menu's design; the colours it leaves out are not its own.
// clang-format off
const QList<DesignedControl> designedControls{
    {u"Frame1"_s, {120, 1200, 11175, 6855}, 0, false, QColor(255, 192, 192)},
    {u"lbscopo"_s, {480, 1080, 3735, 2055}, 13.5, false, std::nullopt, std::nullopt, u"Frame1"_s},
    {u"Command4"_s, {4560, 4080, 2655, 1095}, 18, false, QColor(128, 255, 128), std::nullopt,
     u"Frame1"_s},
    {u"cmdPinocchio"_s, {840, 2880, 2295, 735}, 13.5, false, QColor(255, 192, 128)},
    {u"Command2"_s, {840, 3600, 2295, 735}, 13.5, false, QColor(255, 255, 192)},
    {u"Command1"_s, {840, 4320, 2295, 735}, 13.5, false, QColor(255, 224, 192)},
    {u"Command3"_s, {3960, 2880, 2295, 735}, 13.5, true, QColor(255, 255, 192)},
    {u"cmdMieStorie"_s, {3960, 3600, 2295, 735}, 13.5, false, QColor(192, 255, 192)},
    {u"esco"_s, {7680, 2880, 2295, 615}, 13.5, true, QColor(192, 192, 255)},
    {u"creditTitle"_s, {600, 360, 4215, 375}, 12, false},
    {u"creditNote"_s, {5160, 360, 6375, 735}, 12, true, QColor(255, 255, 192)},
};
// clang-format on

const QStringList menuButtons{u"cmdPinocchio"_s, u"Command2"_s,     u"Command1"_s,
                              u"Command3"_s,     u"cmdMieStorie"_s, u"esco"_s};

// The menu shown and active; one that never becomes active fails the test.
using ShownMenu = ShownWindow<MainMenu>;

} // namespace

class TestMainMenuScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(u"Fusion"_s); }
    void everyControlAsDesigned();
    void zoomFillsTheWindow_data();
    void zoomFillsTheWindow();
    void restoredItStandsCentredAtItsDesignedSize();
    void coveredMenuTakesNoKeys();
    void avantiByKey_data();
    void avantiByKey();
    void menuByKeyboard();
    void screenReaderHearsWhatIsSeen();
};

void TestMainMenuScreen::everyControlAsDesigned()
{
    MainMenu menu;
    menu.resize(menu.designedSize());
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.zoomFactor(), 1.0);
    QCOMPARE(menu.palette().color(QPalette::Window), QColor(0, 0, 192));
    QCOMPARE(menu.objectName(), u"Form1"_s);
    // designFault checks each entry of designedControls against the live widget and returns an
    // empty string when all match. Unchecked skips colours the table leaves unstated.
    const QString fault = designFault(menu, designedControls, UnstatedColours::Unchecked);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The purpose text stands on the system's button face, within the panel.
    auto *purpose = menu.findChild<QLabel *>(u"lbscopo"_s);
    // Without autoFillBackground the label would not paint its background colour at all.
    QVERIFY(purpose->autoFillBackground());
    QCOMPARE(purpose->palette().color(purpose->backgroundRole()),
             QApplication::palette().color(QPalette::Button));
}

void TestMainMenuScreen::zoomFillsTheWindow_data()
{
    QTest::addColumn<QSize>("client");
    for (QSize client : testsupport::zoomedWindowSizes())
        QTest::addRow("%dx%d", client.width(), client.height()) << client;
}

// Zoomed, every control and its text grows with the design (the zoom rule
// itself is the toolkit's, tested there).
void TestMainMenuScreen::zoomFillsTheWindow()
{
    QFETCH(QSize, client);
    MainMenu menu;
    menu.resize(client);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The same design table, given in design units, is checked at every window size.
    const QString fault = designFault(menu, designedControls, UnstatedColours::Unchecked);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestMainMenuScreen::restoredItStandsCentredAtItsDesignedSize()
{
    MainMenu menu;
    const QRect screenArea = menu.screen()->availableGeometry();
    // The size before showing is the design scaled to fit inside both itself and the available
    // screen area, keeping its shape. For example, a 1000×750 design in an 800×700 area gives
    // 800×600.
    const QSize expected = menu.designedSize().scaled(
        menu.designedSize().boundedTo(screenArea.size()), Qt::KeepAspectRatio);
    QCOMPARE(menu.size(), expected);
    QVERIFY(screenArea.contains(menu.geometry()));
    // One pixel of tolerance allows for an odd amount of leftover space that cannot be split
    // evenly.
    QVERIFY(qAbs(menu.geometry().center().x() - screenArea.center().x()) <= 1);
    // Maximised, it zooms to whatever room the window gets.
    menu.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    // The maximised size arrives from the window system later, so the check retries.
    QTRY_VERIFY(menu.size() != expected);
    // The zoom is the smaller of the width and height ratios, so the design fits both ways. Ratios
    // of 1.5 and 1.2, for example, give 1.2.
    const double factor = std::min(double(menu.width()) / menu.designedSize().width(),
                                   double(menu.height()) / menu.designedSize().height());
    QVERIFY(qAbs(menu.zoomFactor() - factor) < 1e-9);
}

// The old fault: Tab three times and Space opened a collection from under
// the panel.
void TestMainMenuScreen::coveredMenuTakesNoKeys()
{
    ShownMenu shown;
    QCOMPARE(focusedName(), u"Command4"_s);
    for (int step = 0; step < 3; ++step) {
        shown.press(Qt::Key_Tab);
        // The panel keeps focus on Avanti however many times Tab is pressed.
        QCOMPARE(focusedName(), u"Command4"_s);
    }
    for (const QString &name : menuButtons) {
        // A disabled button takes neither focus nor clicks, so no key can reach it.
        QVERIFY(!shown.control(name)->isEnabled());
        QVERIFY(!(shown.control(name)->focusPolicy() & Qt::TabFocus)
                || !shown.control(name)->isEnabled());
    }
    // No collection window, not even miestorie, was created by the keys.
    for (const QString &windowName :
         {u"Form2"_s, u"TESTIBAMBINI"_s, u"brumandi"_s, u"voglio"_s, u"miestorie"_s})
        QVERIFY(!shown.window.collectionWindow(windowName));
}

void TestMainMenuScreen::avantiByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainMenuScreen::avantiByKey()
{
    QFETCH(int, key);
    ShownMenu shown;
    shown.press(Qt::Key(key));
    QVERIFY(!shown.control(u"Frame1"_s)->isVisible());
    for (const QString &name : menuButtons)
        QVERIFY(shown.control(name)->isEnabled());
    // Once the panel is gone, focus moves to the first collection button.
    QCOMPARE(focusedName(), u"cmdPinocchio"_s);
}

void TestMainMenuScreen::menuByKeyboard()
{
    ShownMenu shown;
    shown.press(Qt::Key_Return);
    QStringList visited{focusedName()};
    for (qsizetype step = 0; step < menuButtons.size(); ++step) {
        shown.press(Qt::Key_Tab);
        visited << focusedName();
    }
    // Six Tabs from cmdPinocchio visit the other five buttons and wrap back to it, giving seven
    // entries.
    QCOMPARE(visited, menuButtons + QStringList{u"cmdPinocchio"_s});
    shown.press(Qt::Key_Tab); // to "STORIE DEI BAMBINI"
    shown.press(Qt::Key_Return);
    QWidget *window = shown.window.collectionWindow(u"TESTIBAMBINI"_s);
    QVERIFY(window && window->isVisible());
    // It opens with the focus on its first story, never on its "Esco".
    QCOMPARE(window->focusWidget()->objectName(), u"Command1"_s);
    window->close();
}

void TestMainMenuScreen::screenReaderHearsWhatIsSeen()
{
    ShownMenu shown;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&shown.window);
    QCOMPARE(window->text(QAccessible::Name), u"LETTRIVE DA LEGGERE E DA SCRIVERE"_s);
    // The buttons under the panel are not there for a screen reader either.
    QCOMPARE(exposedChildren(&shown.window),
             (QStringList{u"creditTitle"_s, u"creditNote"_s, u"Frame1"_s}));
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(shown.control(u"Frame1"_s));
    // The two children are the controls designed inside Frame1: the purpose text and Avanti.
    QCOMPARE(panel->childCount(), 2);
    QCOMPARE(panel->text(QAccessible::Name), u"Presentazione"_s);
    // The accessible name has the visible caption's runs of spaces collapsed into single spaces.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(shown.control(u"lbscopo"_s))->text(QAccessible::Name),
        u"IMPARARE L'USO DELLA TASTIERA - RICOPIARE TESTI - RICOSTRUIRE TESTI"_s);
    QAccessibleInterface *avanti
        = QAccessible::queryAccessibleInterface(shown.control(u"Command4"_s));
    QCOMPARE(avanti->role(), QAccessible::PushButton);
    QCOMPARE(avanti->text(QAccessible::Name), u"Avanti"_s);

    shown.press(Qt::Key_Space);
    // Space presses the focused Avanti. The panel then leaves the list, and the buttons follow the
    // credits in Tab order.
    QCOMPARE(exposedChildren(&shown.window),
             (QStringList{u"creditTitle"_s, u"creditNote"_s} + menuButtons));
    for (const QString &name : menuButtons) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(shown.control(name));
        QCOMPARE(button->role(), QAccessible::PushButton);
        // The cast holds only because every name in menuButtons is a button. Each accessible name
        // must equal the visible caption.
        QCOMPARE(button->text(QAccessible::Name),
                 static_cast<QAbstractButton *>(shown.control(name))->text());
    }
}

QTEST_MAIN(TestMainMenuScreen)
#include "tst_main_menu_screen.moc"
