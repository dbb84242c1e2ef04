// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/teacher_door.h"

#include "classroom/class_folder.h"
#include "classroom/result_within.h"
#include "toolkit/code_question.h"
#include "toolkit/message_box.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// How long a click waits for the class folder's code: a share that hangs
// must not hold the window.
constexpr std::chrono::milliseconds codeReadWait{1000};

} // namespace

bool teacherMayEnter(QWidget *parent, const classroom::TeacherCode &kept, bool folderUnreachable)
{
    using State = classroom::TeacherCode::State;
    // The class folder's own code, so that a code set on another computer
    // counts here at once; the one kept when the folder does not answer.
    const QString folder = classroom::classFolder();
    const classroom::TeacherCode code
        = folderUnreachable ? kept : classroom::resultWithin(codeReadWait, [folder] {
                                         return classroom::readTeacherCode(folder);
                                     }).value_or(kept);
    switch (code.state) {
    case State::None:
        return true;
    case State::Unreadable:
        toolkit::showMessage(parent,
                             u"Il codice dell'insegnante non si legge. Cancella il file "
                             u"«codice-insegnante.txt» nella cartella della classe, poi scegli un "
                             u"codice nuovo nella finestra «Risultati»."_s);
        return false;
    case State::Set:
        break;
    }
    const std::optional<QString> typed
        = toolkit::askCode(parent, u"Scrivi il codice dell'insegnante:"_s);
    if (!typed)
        return false;
    if (classroom::teacherCodeMatches(code, *typed))
        return true;
    toolkit::showMessage(parent, u"Il codice non è giusto."_s);
    return false;
}

} // namespace app
