// SPDX-License-Identifier: GPL-3.0-or-later
// "Chi sei?": the class list in a temporary class folder, the name chosen
// with the mouse and the keyboard, the name on the menu and in the titles,
// and no change at all on screen without a class.
#include "app/main_menu.h"
#include "app/main_menu_layout.h"
#include "app/teacher_door.h"
#include "classroom/class_folder.h"
#include "classroom/class_list.h"
#include "classroom/class_list_cache.h"
#include "classroom/teacher_code.h"
#include "tests/support/file_contents.h"
#include "tests/support/message_recorder.h"
#include "tests/support/screen_checks.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/widget_controls.h"
#include "toolkit/button.h"
#include "toolkit/code_question.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using app::MainMenu;
using namespace testsupport;

namespace {

const QString pinocchioTitle = u"P I N O C C H I O di FERRANDOLI"_s;

} // namespace

class TestPupilChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutNamesNothingChanges_data();
    void withoutNamesNothingChanges();
    void childChoosesTheirName();
    void keyboardChoosesAName();
    void sixtyNamesFitTheWindow();
    void longestNamesShowWhole_data();
    void longestNamesShowWhole();
    void teacherOpensResults();
    void teacherCodeGuardsTheResults_data();
    void teacherCodeGuardsTheResults();
    void unreadableCodeKeepsTheResultsClosed();
    void unreachableFolder_data();
    void unreachableFolder();

private:
    // The class list in the class folder of the temporary home.
    void writeClassList(const QByteArray &bytes);

    // Never the real user's settings, nor the computer's.
    TemporarySettings settings;
    std::unique_ptr<TemporaryHome> home;
};

void TestPupilChoice::initTestCase()
{
    QApplication::setStyle(u"Fusion"_s);
    QVERIFY(settings.isValid());
}

void TestPupilChoice::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
}

void TestPupilChoice::cleanup()
{
    classroom::setClassFolder(QString());
    home.reset();
}

void TestPupilChoice::writeClassList(const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(classroom::classFolder()));
    QVERIFY(writeFile(classroom::classListPath(classroom::classFolder()), bytes));
}

void TestPupilChoice::withoutNamesNothingChanges_data()
{
    QTest::addColumn<QByteArray>("classList"); // null: no file

    QTest::newRow("no class list") << QByteArray();
    QTest::newRow("an empty class") << QByteArray(" \r\n\r\n");
}

void TestPupilChoice::withoutNamesNothingChanges()
{
    QFETCH(QByteArray, classList);
    if (!classList.isNull())
        writeClassList(classList);
    MainMenu menu;
    QVERIFY(showActive(&menu));
    QCOMPARE(menu.layout().controls.size(), app::mainMenuLayout().controls.size());
    QVERIFY(!menu.findChild<QWidget *>(u"chiSei"_s));
    QVERIFY(!menu.findChild<QWidget *>(u"cmdCambiaNome"_s));
    QVERIFY(click(&menu, u"Command4"_s));
    QCOMPARE(focusedName(), u"cmdPinocchio"_s);
    QVERIFY(click(&menu, u"cmdPinocchio"_s));
    QCOMPARE(menu.collectionWindow(u"Form2"_s)->windowTitle(), pinocchioTitle);
}

void TestPupilChoice::childChoosesTheirName()
{
    writeClassList("Anna; la piccola\r\n\"Bea\" Neri\r\nNiccol\xC3\xB2\r\n");
    MainMenu menu;
    QVERIFY(showActive(&menu));
    QVERIFY(click(&menu, u"Command4"_s));
    QVERIFY(control(&menu, u"chiSei"_s)->isVisible());
    QCOMPARE(caption(&menu, u"lbChiSei"_s), u"Chi sei?"_s);
    QCOMPARE(control<QPushButton>(&menu, u"alunno1"_s)->text(), u"Anna; la piccola"_s);
    QCOMPARE(control<QPushButton>(&menu, u"alunno2"_s)->text(), u"\"Bea\" Neri"_s);
    QCOMPARE(control<QPushButton>(&menu, u"alunno3"_s)->text(), u"Niccolò"_s);
    QVERIFY(!control(&menu, u"cmdPinocchio"_s)->isEnabled());
    QCOMPARE(focusedName(), u"alunno1"_s);

    QVERIFY(click(&menu, u"alunno2"_s));
    QVERIFY(!control(&menu, u"chiSei"_s)->isVisible());
    QCOMPARE(caption(&menu, u"lbAlunno"_s), u"\"Bea\" Neri"_s);
    QCOMPARE(menu.pupil(), u"\"Bea\" Neri"_s);
    QCOMPARE(focusedName(), u"cmdPinocchio"_s);
    QVERIFY(click(&menu, u"cmdPinocchio"_s));
    QWidget *window = menu.collectionWindow(u"Form2"_s);
    QCOMPARE(window->windowTitle(), pinocchioTitle + u" - \"Bea\" Neri"_s);

    // Another child: the open window's title follows.
    QVERIFY(click(&menu, u"cmdCambiaNome"_s));
    QVERIFY(control(&menu, u"chiSei"_s)->isVisible());
    QVERIFY(click(&menu, u"alunno3"_s));
    QCOMPARE(caption(&menu, u"lbAlunno"_s), u"Niccolò"_s);
    QCOMPARE(window->windowTitle(), pinocchioTitle + u" - Niccolò"_s);
}

void TestPupilChoice::keyboardChoosesAName()
{
    QByteArray names;
    for (int child = 1; child <= 12; ++child) // three columns of four
        names += "Bambino " + QByteArray::number(child) + "\n";
    writeClassList(names);
    MainMenu menu;
    QVERIFY(showActive(&menu));
    QTest::keyClick(control(&menu, u"Command4"_s), Qt::Key_Space);
    QCOMPARE(focusedName(), u"alunno1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), u"alunno2"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusedName(), u"alunno3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedName(), u"alunno6"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(focusedName(), u"alunno5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(focusedName(), u"alunno2"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(menu.pupil(), u"Bambino 2"_s);

    QVERIFY(click(&menu, u"cmdCambiaNome"_s));
    QCOMPARE(focusedName(), u"alunno1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(menu.pupil(), u"Bambino 1"_s);
}

void TestPupilChoice::sixtyNamesFitTheWindow()
{
    QByteArray names;
    for (int child = 1; child <= 60; ++child)
        names += "Maddalena Beatrice " + QByteArray::number(child) + "\r\n";
    writeClassList(names);
    MainMenu menu;
    menu.showMaximized();
    QVERIFY(click(&menu, u"Command4"_s));
    const QWidget *panel = control(&menu, u"chiSei"_s);
    QList<QRect> places;
    for (int child = 1; child <= 60; ++child) {
        auto *button = control<QPushButton>(&menu, u"alunno%1"_s.arg(child));
        QVERIFY(button->isVisible());
        const QRect place = button->geometry();
        QVERIFY2(panel->rect().contains(place), qPrintable(button->text()));
        for (const QRect &other : std::as_const(places))
            QVERIFY2(!other.intersects(place), qPrintable(button->text()));
        places << place;
        // The teacher's button in the corner stays clear of every name.
        const QWidget *teacher = control(&menu, u"cmdInsegnante"_s);
        QVERIFY2(!teacher->geometry().intersects(
                     QRect(panel->mapTo(&menu, place.topLeft()), place.size())),
                 qPrintable(button->text()));
        // The whole name shows, wrapped at most onto the lines there is room for.
        const QRect needed = button->fontMetrics().boundingRect(
            button->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter, button->text());
        QVERIFY2(needed.height() <= place.height(), qPrintable(button->text()));
    }
    QVERIFY(menu.rect().contains(panel->geometry()));
}

void TestPupilChoice::longestNamesShowWhole_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("classSize");
    for (QSize client : zoomedWindowSizes())
        for (int classSize : {2, 12, 30, 60})
            QTest::addRow("%dx%d, %d names", client.width(), client.height(), classSize)
                << client << classSize;
}

// Every other name as long as a class list takes: each shows whole on its
// button, wrapped between its words, at every size of the window and of
// the class; the short ones keep the largest letters.
void TestPupilChoice::longestNamesShowWhole()
{
    QFETCH(QSize, client);
    QFETCH(int, classSize);
    QStringList names;
    for (int child = 1; child <= classSize; ++child)
        names << (child % 2 == 1
                      ? u"Pierfrancesco Giovanbattista De Castel%1"_s.arg(child, 2, 10, QChar(u'0'))
                      : u"Bea %1"_s.arg(child));
    QCOMPARE(names.first().size(), classroom::longestName);
    writeClassList(names.join(u'\n').toUtf8());
    MainMenu menu;
    menu.resize(client);
    QVERIFY(showActive(&menu));
    QVERIFY(click(&menu, u"Command4"_s));
    double largest = 0;
    for (int child = 1; child <= classSize; ++child)
        largest = std::max(largest,
                           control(&menu, app::pupilButtonName(child - 1))->font().pointSizeF());
    for (int child = 1; child <= classSize; ++child) {
        auto *button = control<toolkit::Button>(&menu, app::pupilButtonName(child - 1));
        QCOMPARE(button->text(), names[child - 1]);
        QVERIFY(button->isVisible());
        const QRect area = button->captionArea();
        const QRect needed = button->fontMetrics().boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(area.contains(needed),
                 qPrintable(u"%1: %2×%3 px in %4×%5"_s.arg(button->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(area.width())
                                .arg(area.height())));
        if (child % 2 == 0)
            QCOMPARE(button->font().pointSizeF(), largest);
    }
    // The chosen name on the menu, whole too.
    QVERIFY(click(&menu, app::pupilButtonName(0)));
    const auto *chosen = control<QLabel>(&menu, u"lbAlunno"_s);
    QCOMPARE(chosen->text(), names.first());
    const QRect area = chosen->contentsRect();
    const QRect needed = chosen->fontMetrics().boundingRect(
        area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, chosen->text());
    QVERIFY2(area.contains(needed),
             qPrintable(u"the chosen name: %1×%2 px in %3×%4"_s.arg(needed.width())
                            .arg(needed.height())
                            .arg(area.width())
                            .arg(area.height())));
}

// "Per l'insegnante" lies in a corner above the panels, off the children's
// keyboard path: Tab passes it by, and the teacher's keys open it before
// any name is chosen.
void TestPupilChoice::teacherOpensResults()
{
    writeClassList("Anna\nBea\n");
    MainMenu menu;
    QVERIFY(showActive(&menu));
    QCOMPARE(focusedName(), u"Command4"_s);
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(focusedName() != u"cmdInsegnante"_s);
    }
    QVERIFY(control(&menu, u"cmdInsegnante"_s)->isVisible());
    QCOMPARE(control<QPushButton>(&menu, u"cmdInsegnante"_s)->text(), u"Per l'insegnante"_s);
    QTest::keySequence(&menu, app::teacherDoorKeys);
    QWidget *results = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"Risultati"_s && window->isVisible())
            results = window;
    QVERIFY(results);
    QCOMPARE(results->windowTitle(), u"Risultati"_s);
    // The window reads the class folder off its thread, then fills in.
    QTRY_COMPARE_WITH_TIMEOUT(control<QTableWidget>(results, u"tabellaClasse"_s)->rowCount(), 2,
                              60000);
    QVERIFY(menu.pupil().isEmpty()); // nobody chose a name

    // Again from the "Chi sei?" panel: the same window comes to the front.
    QVERIFY(click(&menu, u"Command4"_s));
    QVERIFY(control(&menu, u"chiSei"_s)->isVisible());
    QVERIFY(click(&menu, u"cmdInsegnante"_s));
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += window->objectName() == u"Risultati"_s && window->isVisible();
    QCOMPARE(shown, 1);
}

// With a teacher's code in the class folder, only the code opens the
// results, on every computer of the class and also while the folder cannot
// be reached (from the copy kept at the last read).
void TestPupilChoice::teacherCodeGuardsTheResults_data()
{
    QTest::addColumn<bool>("folderReachable");
    QTest::newRow("the class folder answers") << true;
    QTest::newRow("the class folder cannot be reached") << false;
}

void TestPupilChoice::teacherCodeGuardsTheResults()
{
    QFETCH(bool, folderReachable);
    writeClassList("Anna\nBea\n");
    QVERIFY(classroom::writeTeacherCode(classroom::classFolder(), u"girasole"_s));
    const QString folder = classroom::classFolder();
    const QString aside = home->filePath(u"altrove"_s);
    if (!folderReachable) {
        {
            MainMenu reading;
        } // the start that kept the copies
        QVERIFY(QDir().rename(folder, aside));
    }
    MainMenu menu;
    QVERIFY(showActive(&menu));
    MessageRecorder recorder;
    std::optional<QString> typed;
    QStringList asked;
    toolkit::setCodeResponder([&](const QString &question) {
        asked << question;
        return typed;
    });
    auto resultsShown = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == u"Risultati"_s && window->isVisible())
                return true;
        return false;
    };

    QVERIFY(click(&menu, u"cmdInsegnante"_s)); // "Annulla"
    QCOMPARE(asked, QStringList{u"Scrivi il codice dell'insegnante:"_s});
    QVERIFY(recorder.messages.isEmpty());
    typed = u"Girasole"_s;
    QTest::keySequence(&menu, app::teacherDoorKeys);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(recorder.messages, QStringList{u"Il codice non è giusto."_s});
    QVERIFY(!resultsShown());
    typed = u"girasole"_s;
    QVERIFY(click(&menu, u"cmdInsegnante"_s));
    QVERIFY(resultsShown());
    toolkit::setCodeResponder(nullptr);
    if (!folderReachable)
        QVERIFY(QDir().rename(aside, folder));
}

// A code file that is no code keeps the results closed and says what to do.
void TestPupilChoice::unreadableCodeKeepsTheResultsClosed()
{
    writeClassList("Anna\nBea\n");
    QVERIFY(writeFile(classroom::teacherCodePath(classroom::classFolder()), "girasole\r\n"));
    MainMenu menu;
    QVERIFY(showActive(&menu));
    MessageRecorder recorder;
    toolkit::setCodeResponder([](const QString &) -> std::optional<QString> {
        QTest::qFail("no code is asked", __FILE__, __LINE__);
        return std::nullopt;
    });
    QVERIFY(click(&menu, u"cmdInsegnante"_s));
    toolkit::setCodeResponder(nullptr);
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY(recorder.messages[0].contains(u"«codice-insegnante.txt»"_s));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != u"Risultati"_s || !window->isVisible());
}

void TestPupilChoice::unreachableFolder_data()
{
    QTest::addColumn<QStringList>("keptNames"); // from the last read
    QTest::addColumn<bool>("emptyFolder"); // else no folder at all
    QTest::addColumn<bool>("chosenFolder"); // in the settings, else the default

    const QStringList kept{u"Anna"_s, u"Bea"_s};
    QTest::newRow("missing, with the kept list") << kept << false << false;
    QTest::newRow("a share not mounted: its empty mount point") << kept << true << true;
    QTest::newRow("the chosen folder missing, nothing kept") << QStringList() << false << true;
}

// The share is not there this morning: the children still choose their
// names from the list kept from the last read, and the teacher sees why.
void TestPupilChoice::unreachableFolder()
{
    QFETCH(QStringList, keptNames);
    QFETCH(bool, emptyFolder);
    QFETCH(bool, chosenFolder);
    const QString folder = home->filePath(u"condivisa/classe"_s);
    if (chosenFolder)
        classroom::setClassFolder(folder);
    else
        QVERIFY(QDir(classroom::classFolder()).removeRecursively());
    if (emptyFolder)
        QVERIFY(QDir().mkpath(classroom::classFolder()));
    QVERIFY(classroom::keepClassList(classroom::classListCachePath(classroom::classFolder()),
                                     keptNames));

    MainMenu menu;
    QVERIFY(showActive(&menu));
    QVERIFY(click(&menu, u"Command4"_s));
    QCOMPARE(caption(&menu, u"lbCartellaClasse"_s),
             u"La cartella della classe non si raggiunge: i risultati aspettano su questo "
             u"computer."_s);
    QVERIFY(control(&menu, u"lbCartellaClasse"_s)->isVisible());
    QVERIFY(control(&menu, u"cmdInsegnante"_s)->isVisible());
    if (keptNames.isEmpty()) {
        QVERIFY(!menu.findChild<QWidget *>(u"chiSei"_s));
    } else {
        QVERIFY(control(&menu, u"chiSei"_s)->isVisible());
        QCOMPARE(control<QPushButton>(&menu, u"alunno2"_s)->text(), u"Bea"_s);
        QVERIFY(click(&menu, u"alunno2"_s));
        QCOMPARE(menu.pupil(), u"Bea"_s);
        // Still there for the teacher once a child is at work.
        QVERIFY(control(&menu, u"lbCartellaClasse"_s)->isVisible());
    }
    // Nothing is made where the share should be.
    QCOMPARE(QFileInfo::exists(classroom::classFolder()), emptyFolder);
}

QTEST_MAIN(TestPupilChoice)
#include "tst_pupil_choice.moc"
