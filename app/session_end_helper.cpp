// SPDX-License-Identifier: GPL-3.0-or-later
// For the test of a session that ends from outside: the program's own start
// (its identity, the session's end, the running menu), a child who chooses
// the first name of the class, opens BRUMANDI and types the beginning of its
// first story. "half typed" on standard output says that the story is half
// typed; then the program runs until it is ended from outside. With
// --quit-event it then ends itself as a session manager's end does: with
// Qt's quit event.
#include "app/application_identity.h"
#include "app/running_menu.h"
#include "app/session_end.h"
#include "catalogue/collections.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool click(const QWidget *window, const QString &button)
{
    auto *found = window->findChild<QAbstractButton *>(button);
    if (!found || !found->isVisible() || !found->isEnabled())
        return false;
    found->click();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    app::setApplicationIdentity();
    QApplication application(argc, argv);
    QApplication::setStyle(u"Fusion"_s);
    app::SessionEnd sessionEnd;
    app::RunningMenu running;

    app::MainMenu &menu = running.menu();
    if (!QTest::qWaitForWindowExposed(&menu) || !click(&menu, u"Command4"_s)
        || !click(&menu, u"alunno1"_s) || !click(&menu, u"Command1"_s))
        return 2;
    QWidget *window = menu.collectionWindow(u"brumandi"_s);
    if (!window || !click(window, u"Command1"_s))
        return 2;
    const QString story = catalogue::collection(u"brumandi"_s).story(1).copyText;
    auto *typingBox = window->findChild<QWidget *>(u"storia2"_s);
    if (!typingBox)
        return 2;
    QTest::keyClicks(typingBox, story.left(5));
    std::fputs("half typed\n", stdout);
    std::fflush(stdout);

    if (QApplication::arguments().contains(u"--quit-event"_s)) {
        QTimer::singleShot(0, [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
    }
    return application.exec();
}
