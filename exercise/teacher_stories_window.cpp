// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/teacher_stories_window.h"

#include "catalogue/collections.h"
#include "text/quoted_text.h"
#include "toolkit/button.h"
#include "toolkit/message_box.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QSettings>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

// The user's settings of the program, as the class folder's.
QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"lettrive"_s, u"lettrive"_s);
}

// The fingerprint of the last list of files left out that was shown.
constexpr auto shownLeftOutKey = "storieLasciateFuoriMostrate";

QByteArray fingerprint(const catalogue::TeacherStories &stories)
{
    if (stories.leftOut.isEmpty())
        return {};
    const QString told = stories.folderPath + u'\n' + catalogue::leftOutList(stories);
    return QCryptographicHash::hash(told.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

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
      leftOutFingerprint(fingerprint(stories)),
      lbmancano(control<QLabel>(u"lbmancano"_s))
{
    if (stories.storyCount == 0)
        showFolderHelp(stories);
    QSettings settings = userSettings();
    if (leftOutFingerprint.isEmpty()) {
        // Mended: the same fault coming back is news again.
        settings.remove(QLatin1StringView(shownLeftOutKey));
        return;
    }
    if (settings.value(QLatin1StringView(shownLeftOutKey)).toByteArray() != leftOutFingerprint) {
        untoldLeftOut = catalogue::leftOutSummary(stories);
        untoldLeftOutList = catalogue::leftOutList(stories);
    }
    if (stories.storyCount > 0) {
        lbmancano->setText(u"Alcune storie della cartella non si possono usare."_s);
        // A line of the story menu: it comes and goes with the first story.
        QWidget *firstStory = control<toolkit::Button>(catalogue::storyButtonNames().front());
        firstStory->installEventFilter(this);
        lbmancano->setVisible(!firstStory->isHidden());
    }
}

bool TeacherStoriesWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool firstStory = watched->objectName() == catalogue::storyButtonNames().front();
    if (firstStory
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        lbmancano->setVisible(event->type() == QEvent::ShowToParent);
    return CollectionWindow::eventFilter(watched, event);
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
    // Told once the window stands on screen, so the teacher sees what the
    // message is about.
    QMetaObject::invokeMethod(
        this,
        [this, summary = std::exchange(untoldLeftOut, {}),
         list = std::exchange(untoldLeftOutList, {})] {
            toolkit::showDetailedMessage(this, summary, list);
            userSettings().setValue(QLatin1StringView(shownLeftOutKey), leftOutFingerprint);
        },
        Qt::QueuedConnection);
}

void TeacherStoriesWindow::cmdcartella_Click()
{
    if (!QDir().mkpath(folderPath)) {
        toolkit::showMessage(
            this, u"Non si riesce a creare la cartella %1."_s.arg(text::quotedPath(folderPath)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath)))
        toolkit::showMessage(this,
                             u"Non si riesce ad aprire la cartella %1: cercala tra i "
                             u"Documenti."_s.arg(text::quotedPath(folderPath)));
}

} // namespace exercise
