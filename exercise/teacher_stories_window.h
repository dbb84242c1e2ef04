// SPDX-License-Identifier: GPL-3.0-or-later
// TeacherStoriesWindow ("miestorie"): the collection window over the
// teacher's own stories, one text file each in a folder (teacher_stories.h).
// Every load reads the folder afresh and the window keeps what it read while
// it is open, so a story in progress never changes under the child. Files
// left out are named in one message, over the drawn window, at the first
// opening after the folder changed: that is the teacher, who fills it. The
// children who open it after that see one line under the stories. A folder
// with no usable story gives a help text and a button in place of the
// stories.
//
// Its own controls, beside those of every collection window:
//   lbcartella          where the story files go and how
//   cmdcartella         "Apri la cartella delle storie"
//   lbmancano           in the story menu: some stories of the folder are
//                       missing
// and its own procedure:
//   cmdcartella_Click   creates the folder when it is missing and opens it
//                       in the file manager
#pragma once

#include "catalogue/teacher_stories.h"
#include "classroom/class_folder.h"
#include "exercise/collection_window.h"

class QLabel;

namespace exercise {

class TeacherStoriesWindow : public CollectionWindow {
    Q_OBJECT

public:
    explicit TeacherStoriesWindow(StoryWindow &storyWindow,
                                  const QString &folderPath = classroom::teacherStoriesFolder(),
                                  PrintRoute printRoute = output::printDocument,
                                  QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TeacherStoriesWindow(const catalogue::TeacherStories &stories, StoryWindow &storyWindow,
                         PrintRoute printRoute, QWidget *parent);

    void showFolderHelp(const catalogue::TeacherStories &stories);
    void cmdcartella_Click();

    QString folderPath;
    // The message of the files left out, until the window first shows; empty
    // when there is none or it was already shown for this list.
    QString untoldLeftOut, untoldLeftOutList;
    QByteArray leftOutFingerprint; // of the folder and its list of files left out
    QLabel *lbmancano = nullptr;
};

} // namespace exercise
