// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving a story: unfinished typing is thrown away only when the child says
// so. Every way out of a story that would lose it passes through
// confirmLeavingUnfinishedStory.
#include "exercise/collection_window.h"

#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

namespace exercise {

bool CollectionWindow::hasUnfinishedTyping() const
{
    // The typing box left behind in the story menu holds a story already left;
    // a corrected dictation is finished, whatever it holds.
    return !storia2->isHidden() && dictation != Dictation::Corrected && !storia2->text().isEmpty()
        && storia2->text() != record.modelText;
}

bool CollectionWindow::confirmLeavingUnfinishedStory()
{
    if (hasUnfinishedTyping()) {
        const bool leave = toolkit::askYesNo(
            this,
            u"La storia non è finita. Vuoi cancellare quello che hai scritto nella "
            u"casella gialla?"_s);
        if (!leave) {
            storia2->setFocus();
            return false;
        }
        emit unfinishedStoryLeft();
    }
    // The exercise is told here, once, before its typing is thrown away.
    exerciseLeft();
    return true;
}

// Esco, the title bar's close button, Alt+F4 and ending the program all come
// here.
void CollectionWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmLeavingUnfinishedStory()) {
        event->ignore();
        return;
    }
    stopDictation(); // at once, even while the window's going away waits
    toolkit::DesignedWindow::closeEvent(event);
}

} // namespace exercise
