// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/teacher_stories_window.h"

#include "toolkit/button.h"
#include "toolkit/message_box.h"
#include "toolkit/quoted_text.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace exercise {

TeacherStoriesWindow::TeacherStoriesWindow(StoryWindow &storyWindow, const QString &folderPath,
                                           PrintRoute printRoute, QWidget *parent)
    : TeacherStoriesWindow(catalogue::loadTeacherStories(folderPath), storyWindow,
                           std::move(printRoute), parent)
{
}

TeacherStoriesWindow::TeacherStoriesWindow(const catalogue::TeacherStories &stories,
                                           StoryWindow &storyWindow, PrintRoute printRoute,
                                           QWidget *parent)
    : CollectionWindow(stories.collection, storyWindow, std::move(printRoute), parent),
      folderPath(stories.folderPath),
      untoldLeftOut(catalogue::leftOutSummary(stories)),
      untoldLeftOutList(catalogue::leftOutList(stories))
{
    if (stories.storyCount == 0)
        showFolderHelp(stories);
}

// Without a story there is nothing to print either: the help and its button
// take the place of the story menu.
void TeacherStoriesWindow::showFolderHelp(const catalogue::TeacherStories &stories)
{
    auto *help = control<QLabel>(u"lbcartella"_s);
    auto *cmdcartella = control<toolkit::Button>(u"cmdcartella"_s);
    help->setText(catalogue::noStoriesText(stories));
    help->show();
    cmdcartella->show();
    control<toolkit::Button>(u"stampare"_s)->hide();
    control<toolkit::Button>(u"stampmaius"_s)->hide();
    connect(cmdcartella, &QPushButton::clicked, this, &TeacherStoriesWindow::cmdcartella_Click);
    cmdcartella->setFocus();
}

void TeacherStoriesWindow::showEvent(QShowEvent *event)
{
    CollectionWindow::showEvent(event);
    if (untoldLeftOut.isEmpty())
        return;
    // Told once the window stands on screen, so the child sees what the
    // message is about.
    QMetaObject::invokeMethod(
        this,
        [this, summary = std::exchange(untoldLeftOut, {}),
         list = std::exchange(untoldLeftOutList, {})] {
            toolkit::showDetailedMessage(this, summary, list);
        },
        Qt::QueuedConnection);
}

void TeacherStoriesWindow::cmdcartella_Click()
{
    if (!QDir().mkpath(folderPath)) {
        toolkit::showMessage(
            this, u"Non si riesce a creare la cartella %1."_s.arg(toolkit::quotedPath(folderPath)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath)))
        toolkit::showMessage(this,
                             u"Non si riesce ad aprire la cartella %1: cercala tra i "
                             u"Documenti."_s.arg(toolkit::quotedPath(folderPath)));
}

} // namespace exercise
