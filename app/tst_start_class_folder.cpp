// SPDX-License-Identifier: GPL-3.0-or-later
// The start whatever the class folder does: a named pipe as the class list,
// and a class folder on a share that hangs (a FUSE file system of the test's
// own) and later answers. The menu must open all the same, with the names
// kept from the last read while the folder does not answer.
#include "app/main_menu.h"
#include "app/running_menu.h"
#include "classroom/class_folder.h"
#include "classroom/class_list_cache.h"
#include "classroom/teacher_code.h"
#include "tests/support/faulty_share.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/widget_controls.h"
#include "toolkit/code_question.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <thread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using app::MainMenu;
using namespace testsupport;

namespace {

const QString notice
    = u"La cartella della classe non si raggiunge: i risultati aspettano su questo computer."_s;

QStringList pupilButtons(const QWidget *menu)
{
    QStringList names;
    for (int index = 1; auto *button = menu->findChild<QPushButton *>(u"alunno%1"_s.arg(index));
         ++index)
        names << button->text();
    return names;
}

} // namespace

class TestStartClassFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void namedPipeAsClassList();
    void shareThatHangsThenAnswers_data();
    void shareThatHangsThenAnswers();
    void teacherDoorWhileTheShareHangs();

private:
    TemporarySettings settings;
    std::unique_ptr<TemporaryHome> home;
};

void TestStartClassFolder::initTestCase()
{
    QApplication::setStyle(u"Fusion"_s);
    QVERIFY(settings.isValid());
}

void TestStartClassFolder::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
}

void TestStartClassFolder::cleanup()
{
    classroom::setClassFolder(QString());
    home.reset();
}

void TestStartClassFolder::namedPipeAsClassList()
{
    QVERIFY(QDir().mkpath(classroom::classFolder()));
    const QString pipe = classroom::classListPath(classroom::classFolder());
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Nobody ever writes into the pipe: reading it would wait for ever.
    MainMenu menu;
    QVERIFY(showActive(&menu));
    QVERIFY(click(&menu, u"Command4"_s));
    QVERIFY(!menu.findChild<QWidget *>(u"chiSei"_s));
    QVERIFY(control(&menu, u"cmdPinocchio"_s)->isEnabled());
}

void TestStartClassFolder::shareThatHangsThenAnswers_data()
{
    QTest::addColumn<QStringList>("names"); // in the class list on the share

    QTest::newRow("the names kept") << QStringList{u"Anna"_s, u"Bea"_s};
    QTest::newRow("other names") << QStringList{u"Carla"_s, u"Dario"_s, u"Elia"_s};
}

void TestStartClassFolder::shareThatHangsThenAnswers()
{
    QFETCH(QStringList, names);
    testsupport::FaultyShare share;
    if (const QString failure = share.mount(u"hang-all"_s); !failure.isEmpty())
        QSKIP(qPrintable(u"No hanging share to test with: "_s + failure));
    QVERIFY(writeFile(classroom::classListPath(share.backing()), names.join(u'\n').toUtf8()));
    classroom::setClassFolder(share.mountPoint());
    // The names as the last start read them.
    QVERIFY(classroom::keepClassList(classroom::classListCachePath(share.mountPoint()),
                                     {u"Anna"_s, u"Bea"_s}));

    app::RunningMenu running;
    QVERIFY(QTest::qWaitForWindowExposed(&running.menu()));
    QVERIFY(click(&running.menu(), u"Command4"_s));
    QVERIFY(control(&running.menu(), u"chiSei"_s)->isVisible());
    QCOMPARE(pupilButtons(&running.menu()), (QStringList{u"Anna"_s, u"Bea"_s}));
    QVERIFY(control(&running.menu(), u"lbCartellaClasse"_s)->isVisible());
    QCOMPARE(caption(&running.menu(), u"lbCartellaClasse"_s), notice);
    QVERIFY(control(&running.menu(), u"cmdInsegnante"_s)->isVisible());

    // The share answers before anyone chose a name: the menu takes its list,
    // and the notice goes.
    share.setMode(u"normal"_s);
    QTRY_COMPARE_WITH_TIMEOUT(
        classroom::cachedClassList(classroom::classListCachePath(share.mountPoint())), names,
        60000);
    auto noticeGone = [&running] {
        const auto *label = running.menu().findChild<QWidget *>(u"lbCartellaClasse"_s);
        return !label || label->isHidden();
    };
    QTRY_VERIFY_WITH_TIMEOUT(noticeGone(), 60000);
    QCOMPARE(pupilButtons(&running.menu()), names);
    QVERIFY(control(&running.menu(), u"chiSei"_s)->isVisible());
}

void TestStartClassFolder::teacherDoorWhileTheShareHangs()
{
    testsupport::FaultyShare share;
    if (const QString failure = share.mount(); !failure.isEmpty())
        QSKIP(qPrintable(u"No hanging share to test with: "_s + failure));
    QVERIFY(writeFile(classroom::classListPath(share.backing()), "Anna\nBea\n"));
    QVERIFY(classroom::writeTeacherCode(share.backing(), u"4321"_s));
    classroom::setClassFolder(share.mountPoint());
    app::RunningMenu running;
    QVERIFY(QTest::qWaitForWindowExposed(&running.menu()));
    QVERIFY(click(&running.menu(), u"Command4"_s));
    QCOMPARE(pupilButtons(&running.menu()), (QStringList{u"Anna"_s, u"Bea"_s}));

    share.setMode(u"hang-all"_s);
    QStringList asked;
    toolkit::setCodeResponder([&asked](const QString &question) -> std::optional<QString> {
        asked << question;
        return std::nullopt; // "Annulla"
    });
    auto answerNoMore = qScopeGuard([] { toolkit::setCodeResponder(nullptr); });
    // Should the click wait on the share, the share answers again after a
    // while, so that the test ends and says so.
    std::promise<void> clicked;
    std::thread release([&share, done = clicked.get_future()] {
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout)
            share.setMode(u"normal"_s);
    });
    QElapsedTimer clock;
    clock.start();
    const bool clickedIt = click(&running.menu(), u"cmdInsegnante"_s);
    const qint64 took = clock.elapsed();
    clicked.set_value();
    release.join();
    share.setMode(u"normal"_s);
    QVERIFY(clickedIt);
    QVERIFY2(took < 10000, qPrintable(u"the click waited %1 ms for the share"_s.arg(took)));
    // The code read at the start still closes the results.
    QCOMPARE(asked, QStringList{u"Scrivi il codice dell'insegnante:"_s});
}

QTEST_MAIN(TestStartClassFolder)
#include "tst_start_class_folder.moc"
