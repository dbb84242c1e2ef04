// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the life of the collection windows it opens.
#include "app/main_menu.h"

#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "exercise/collection_window.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"
#include "tests/support/widget_controls.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using app::MainMenu;
using exercise::CollectionWindow;
using namespace testsupport;

namespace {

// True when another widget of the window lies over the control's centre.
bool isCovered(const QWidget *window, const QWidget *control)
{
    // Maps the control's centre into window coordinates and asks the window for the topmost child
    // there. The control counts as uncovered when that child is the control itself or one of its
    // own children, such as a label inside it.
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget *top = window->childAt(centre);
    return top != control && !control->isAncestorOf(top);
}

// Object names in the order the Tab key is expected to visit them, with "esco" last. Later slots
// take the first four as the collection buttons.
const QStringList menuButtons{u"cmdPinocchio"_s, u"Command2"_s,     u"Command1"_s,
                              u"Command3"_s,     u"cmdMieStorie"_s, u"esco"_s};

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    // Sets one style for every slot before any widget exists, so the sizes, hit tests and Tab
    // order checked below do not depend on the platform's default style.
    void initTestCase() { QApplication::setStyle(u"Fusion"_s); }
    void startsWithTheIntroductionPanel();
    // Before Avanti is pressed, each menu button has to lie under another widget at its centre
    // point. Only the centre is tested, not the whole button.
    void avantiUncoversTheMenu();
    void eachButtonOpensItsWindow_data();
    void eachButtonOpensItsWindow();
    void buttonsComeFromTheCatalogue_data();
    void buttonsComeFromTheCatalogue();
    void fourWindowsKeepSeparateStates();
    void closedWindowKeepsItsRecord();
    void closingTheLastWindowEndsTheProgram();
    void escoEndsTheProgram_data();
    void escoEndsTheProgram();
    void teacherStoriesAreReadWhenTheirWindowLoads();
};

void TestMainMenu::startsWithTheIntroductionPanel()
{
    MainMenu menu;
    // The menu is shown first because isVisible is false for every child of a hidden window, and
    // childAt needs real geometry.
    menu.showMaximized();
    QCOMPARE(menu.objectName(), u"Form1"_s);
    QCOMPARE(menu.windowTitle(), u"LETTRIVE DA LEGGERE E DA SCRIVERE"_s);
    QVERIFY(control(&menu, u"Frame1"_s)->isVisible());
    // The runs of spaces belong to the expected caption and are compared exactly.
    QCOMPARE(caption(&menu, u"lbscopo"_s),
             u"  IMPARARE L'USO DELLA                  TASTIERA                         -  "
             u"RICOPIARE  TESTI               -  RICOSTRUIRE TESTI "_s);
    QCOMPARE(control<QPushButton>(&menu, u"Command4"_s)->text(), u"Avanti"_s);
    QVERIFY(control(&menu, u"creditTitle"_s)->isVisible());
    QVERIFY(control(&menu, u"creditNote"_s)->isVisible());
    for (const QString &name : menuButtons)
        QVERIFY2(isCovered(&menu, control(&menu, name)), qPrintable(name));
}

void TestMainMenu::avantiUncoversTheMenu()
{
    MainMenu menu;
    menu.showMaximized();
    click(&menu, u"Command4"_s);
    QVERIFY(!control(&menu, u"Frame1"_s)->isVisible());
    for (const QString &name : menuButtons)
        QVERIFY2(!isCovered(&menu, control(&menu, name)), qPrintable(name));
}

void TestMainMenu::eachButtonOpensItsWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("windowName");
    QTest::newRow("PINOCCHIO") << u"cmdPinocchio"_s << u"PINOCCHIO"_s << u"Form2"_s;
    QTest::newRow("STORIE DEI BAMBINI")
        << u"Command2"_s << u"STORIE DEI BAMBINI"_s << u"TESTIBAMBINI"_s;
    QTest::newRow("BRUMANDI") << u"Command1"_s << u"BRUMANDI"_s << u"brumandi"_s;
    QTest::newRow("L'ERBA VOGLIO") << u"Command3"_s << u"L'ERBA VOGLIO"_s << u"voglio"_s;
}

void TestMainMenu::eachButtonOpensItsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, windowName);
    MainMenu menu;
    menu.showMaximized();
    click(&menu, u"Command4"_s);
    QTEST(control<QPushButton>(&menu, button)->text(), "caption");
    click(&menu, button);

    // collectionWindow looks the window up by object name. qobject_cast gives null when the result
    // is not a CollectionWindow, and the next check then fails.
    auto *window = qobject_cast<CollectionWindow *>(menu.collectionWindow(windowName));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    // The expected title is not written out here. It is taken from the catalogue entry with the
    // same name.
    QCOMPARE(window->windowTitle(), catalogue::collection(windowName).windowCaption);
    QVERIFY(control(window, u"c9bambino"_s)->isVisible());
    QVERIFY(menu.isVisible()); // not modal: the menu stays usable

    // A second click brings the same window forward without resetting it.
    click(window, u"c2nome"_s);
    // Timer1_Timer is called directly instead of waiting on a real timer. One call adds one
    // second, as the "sec.  1" caption checked below shows.
    window->Timer1_Timer();
    // The text is read before the second click on the menu and compared after it. The window
    // counts as not reset only if the same object comes back with the same text, story field and
    // clock.
    const QString model = control<toolkit::TextBox>(window, u"txtTesto"_s)->text();
    click(&menu, button);
    QCOMPARE(menu.collectionWindow(windowName), window);
    QCOMPARE(control<toolkit::TextBox>(window, u"txtTesto"_s)->text(), model);
    QVERIFY(control(window, u"storia2"_s)->isVisible());
    QCOMPARE(caption(window, u"ora"_s), u"TEMPO:  Min.  0  sec.  1"_s);
    window->close();
}

// A collection is one entry of the catalogue: the menu makes one button for
// each collection it is given, whatever their number, each opening its
// window, and the Tab key goes through them in reading order.
void TestMainMenu::buttonsComeFromTheCatalogue_data()
{
    // builtIn is passed to MainMenu's constructor as the collections to offer. buttons is the
    // order in which the Tab key must visit the buttons.
    QTest::addColumn<QStringList>("builtIn");
    QTest::addColumn<QStringList>("buttons"); // in Tab order, "Esco" last

    QTest::newRow("the catalogue") << catalogue::windowNames() << menuButtons;
    // The names are given as voglio first and Form2 second, yet Tab still meets cmdPinocchio
    // before Command3. The given order does not set the button order.
    QTest::newRow("two, named in another order")
        << QStringList{u"voglio"_s, u"Form2"_s}
        << QStringList{u"cmdPinocchio"_s, u"Command3"_s, u"cmdMieStorie"_s, u"esco"_s};
    QTest::newRow("one") << QStringList{u"brumandi"_s}
                         << QStringList{u"Command1"_s, u"cmdMieStorie"_s, u"esco"_s};
}

void TestMainMenu::buttonsComeFromTheCatalogue()
{
    QFETCH(QStringList, builtIn);
    QFETCH(QStringList, buttons);
    MainMenu menu(classroom::ClassAtStart{}, nullptr, nullptr, builtIn);
    menu.showMaximized();
    // QApplication::focusWidget is read next and needs an active window. Without this wait it
    // could return null.
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    click(&menu, u"Command4"_s);
    QStringList tabOrder{QApplication::focusWidget()->objectName()};
    // The loop stops at "esco", or once seven names are collected. A Tab cycle that never reaches
    // "esco" therefore ends instead of looping forever.
    while (tabOrder.back() != u"esco"_s && tabOrder.size() <= menuButtons.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabOrder << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(tabOrder, buttons);
    // For each of the six known names, the button must exist exactly when the row expects it. In
    // the row "one", for example, no cmdPinocchio child exists at all.
    for (const QString &name : menuButtons)
        QCOMPARE(menu.findChild<QPushButton *>(name) != nullptr, buttons.contains(name));

    for (const QString &windowName : builtIn) {
        // catalogue::menuButton maps each window name to the object name of the button that opens
        // it.
        click(&menu, catalogue::menuButton(windowName).name);
        QWidget *window = menu.collectionWindow(windowName);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->objectName(), windowName);
    }
}

void TestMainMenu::fourWindowsKeepSeparateStates()
{
    MainMenu menu;
    menu.showMaximized();
    click(&menu, u"Command4"_s);
    // Only the four collection buttons are clicked. cmdMieStorie and esco are left alone.
    for (const QString &button : menuButtons.mid(0, 4))
        click(&menu, button);
    QList<CollectionWindow *> windows;
    // The indexes used below depend on the order of catalogue::windowNames(): index 0 is checked
    // against Form2 and index 1 against brumandi.
    for (const QString &name : catalogue::windowNames()) {
        windows << qobject_cast<CollectionWindow *>(menu.collectionWindow(name));
        QVERIFY(windows.last() && windows.last()->isVisible());
    }

    // One window starts story 1 and the other starts story 10, and only the second gets a tick.
    // The first clock still shows blank, which proves each window keeps its own text and time.
    click(windows[0], u"Command1"_s);
    click(windows[1], u"c9bambino"_s);
    windows[1]->Timer1_Timer();
    QCOMPARE(control<toolkit::TextBox>(windows[0], u"txtTesto"_s)->text(),
             catalogue::collection(u"Form2"_s).story(1).copyText);
    QCOMPARE(control<toolkit::TextBox>(windows[1], u"txtTesto"_s)->text(),
             catalogue::collection(u"brumandi"_s).story(10).copyText);
    QCOMPARE(caption(windows[0], u"ora"_s), u"  "_s);
    QCOMPARE(caption(windows[1], u"ora"_s), u"TEMPO:  Min.  0  sec.  1"_s);
    QVERIFY(control(windows[2], u"Command1"_s)->isVisible());
    for (CollectionWindow *window : windows)
        window->close();
}

void TestMainMenu::closedWindowKeepsItsRecord()
{
    MainMenu menu;
    menu.showMaximized();
    click(&menu, u"Command4"_s);
    click(&menu, u"Command3"_s);
    auto *window = qobject_cast<CollectionWindow *>(menu.collectionWindow(u"voglio"_s));
    click(window, u"c4pulcino"_s);
    // 65 ticks make 1 min 5 s. After the window is reopened, one more tick shows "Min. 1 sec. 6",
    // so the time already spent survives the unload.
    for (int tick = 0; tick < 65; ++tick)
        window->Timer1_Timer();
    click(window, u"esco"_s);
    // QTRY_VERIFY keeps processing events and retrying, so the window may disappear after the
    // click has returned.
    QTRY_VERIFY(!menu.collectionWindow(u"voglio"_s)); // unloaded, controls and timer gone
    QVERIFY(menu.isVisible());

    click(&menu, u"Command3"_s);
    window = qobject_cast<CollectionWindow *>(menu.collectionWindow(u"voglio"_s));
    QVERIFY(window);
    QVERIFY(control(window, u"Command1"_s)->isVisible()); // back in the story menu
    QVERIFY(!control(window, u"storia2"_s)->isVisible());
    // A freshly loaded window shows a blank clock until its first tick, even though the time it
    // carries over is not zero.
    QCOMPARE(caption(window, u"ora"_s), u"  "_s);
    window->Timer1_Timer();
    QCOMPARE(caption(window, u"ora"_s), u"TEMPO:  Min.  1  sec.  6"_s);
    window->close();
}

void TestMainMenu::closingTheLastWindowEndsTheProgram()
{
    MainMenu menu;
    menu.showMaximized();
    click(&menu, u"Command4"_s);
    click(&menu, u"cmdPinocchio"_s);
    // The QPointer turns null once the window is deleted, and the last check waits for that.
    QPointer<QWidget> window = menu.collectionWindow(u"Form2"_s);

    bool windowOpenAfterMenuClosed = false;
    // The first callback runs only once exec has started. Closing the menu alone must leave the
    // loop running; 50 ms later the still-open window is recorded and closed, and closing it ends
    // the program.
    QTimer::singleShot(0, &menu, [&] {
        menu.close(); // the title bar closes only the menu
        QTimer::singleShot(50, &menu, [&] {
            windowOpenAfterMenuClosed = window && window->isVisible();
            window->close();
        });
    });
    // exec returns only when the application quits, and 0 is its exit code.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(windowOpenAfterMenuClosed);
    QTRY_VERIFY(!window);
}

void TestMainMenu::escoEndsTheProgram_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    // With nothing typed no question is asked. With "- San" typed, Yes ends the program and No
    // keeps everything.
    QTest::newRow("nothing typed") << QString() << false;
    QTest::newRow("story left unfinished") << u"- San"_s << true;
    QTest::newRow("story kept") << u"- San"_s << false;
}

// At once, unless a story half typed would be lost: then the child is asked,
// and a No keeps the program and the story as they were.
void TestMainMenu::escoEndsTheProgram()
{
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    MainMenu menu;
    menu.showMaximized();
    click(&menu, u"Command4"_s);
    // The menu's Command1 opens brumandi, and the window's own Command1 then starts its first
    // story.
    click(&menu, u"Command1"_s);
    QWidget *window = menu.collectionWindow(u"brumandi"_s);
    click(window, u"Command1"_s);
    QTest::keyClicks(control(window, u"storia2"_s), typed);
    QStringList questions;
    // Replaces the on-screen question: each question is recorded and answered with the row's
    // answer.
    toolkit::setQuestionResponder([&](const QString &question) {
        questions << question;
        return answer;
    });
    // Removes the stub on every way out of the slot, including the early return and a failed
    // check, so later slots never meet it.
    auto answerNoMore = qScopeGuard([] { toolkit::setQuestionResponder(nullptr); });

    if (!typed.isEmpty() && !answer) {
        click(&menu, u"esco"_s);
        QCOMPARE(questions.size(), 1);
        QVERIFY(menu.isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(control<toolkit::TextBox>(window, u"storia2"_s)->text(), typed);
        return;
    }
    // Esco is clicked from inside the running event loop, because in these rows it ends the
    // program, and exec then returns.
    QTimer::singleShot(0, &menu, [&] { click(&menu, u"esco"_s); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(questions.size(), typed.isEmpty() ? 0 : 1);
    QVERIFY(!menu.isVisible());
    QTRY_VERIFY(!menu.collectionWindow(u"brumandi"_s));
}

// Nothing of the folder is read at start; each load reads it afresh, while a
// loaded window keeps the stories it read.
void TestMainMenu::teacherStoriesAreReadWhenTheirWindowLoads()
{
    TemporaryHome home;
    QVERIFY(home.isValid());
    const QString folder = catalogue::teacherStoriesFolder();
    // Keeps every file the test writes inside the temporary home.
    QVERIFY(folder.startsWith(home.path()));
    // mkpath runs at each write, because the folder must not exist before the first write.
    auto write = [&folder](const QString &name, const QString &text) {
        return QDir().mkpath(folder) && writeFile(folder + u'/' + name, text.toUtf8());
    };
    auto model = [](const QWidget *window) {
        return control<toolkit::TextBox>(window, u"txtTesto"_s)->text();
    };

    MainMenu menu;
    menu.showMaximized();
    QVERIFY(click(&menu, u"Command4"_s));
    QCOMPARE(control<QPushButton>(&menu, u"cmdMieStorie"_s)->text(), u"LE MIE STORIE"_s);
    QVERIFY(!menu.collectionWindow(u"miestorie"_s));
    // Showing the menu and pressing Avanti created nothing in the folder.
    QVERIFY(!QFileInfo::exists(folder));
    const QString dragon = u"Il drago Ugo vola sopra il castello."_s;
    QVERIFY(write(u"Il drago.txt"_s, dragon));

    QVERIFY(click(&menu, u"cmdMieStorie"_s));
    auto *window = qobject_cast<CollectionWindow *>(menu.collectionWindow(u"miestorie"_s));
    QVERIFY(window && window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->windowTitle(), u"LE MIE STORIE"_s);
    // The story's button shows the file name without ".txt".
    QCOMPARE(control<QPushButton>(window, u"Command1"_s)->text(), u"Il drago"_s);
    QVERIFY(!control(window, u"c1parla"_s)->isVisible());
    QVERIFY(click(window, u"Command1"_s));
    QCOMPARE(model(window), dragon);

    // The teacher changes the story and adds one while the child copies it.
    QVERIFY(write(u"Il drago.txt"_s, u"Il drago Ugo dorme nel castello."_s));
    QVERIFY(write(u"La strega.txt"_s, u"La strega Nina cucina una torta di mele."_s));
    typeCharacters(control(window, u"storia2"_s), u"Il drago"_s);
    // Changing and adding files while the window is open leaves the text it already read, even
    // after going back to its story list.
    QCOMPARE(model(window), dragon);
    // Answers Yes to the question asked when leaving a half-typed story, and is removed right
    // after.
    toolkit::setQuestionResponder([](const QString &) { return true; }); // leave the story
    QVERIFY(click(window, u"cambio"_s));
    toolkit::setQuestionResponder(nullptr);
    QVERIFY(!control(window, u"c1parla"_s)->isVisible());
    QVERIFY(click(window, u"Command1"_s));
    QCOMPARE(model(window), dragon);
    // One tick before Esco. After the reload the next tick shows 2 seconds, which proves the time
    // is kept across the unload.
    window->Timer1_Timer();

    // Loaded again: what the folder holds now, with the record kept.
    QVERIFY(click(window, u"esco"_s));
    QTRY_VERIFY(!menu.collectionWindow(u"miestorie"_s));
    QVERIFY(click(&menu, u"cmdMieStorie"_s));
    window = qobject_cast<CollectionWindow *>(menu.collectionWindow(u"miestorie"_s));
    QVERIFY(window);
    // After the reload, the file added while the window was open has its own button, and the
    // changed file's new text is used.
    QCOMPARE(control<QPushButton>(window, u"c1parla"_s)->text(), u"La strega"_s);
    QVERIFY(control(window, u"c1parla"_s)->isVisible());
    QVERIFY(!control(window, u"c2nome"_s)->isVisible());
    window->Timer1_Timer();
    QCOMPARE(caption(window, u"ora"_s), u"TEMPO:  Min.  0  sec.  2"_s);
    QVERIFY(click(window, u"Command1"_s));
    QCOMPARE(model(window), u"Il drago Ugo dorme nel castello."_s);
    window->close();
}

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
