// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/teacher_door.h"

#include "classroom/class_folder.h"
#include "toolkit/code_question.h"
#include "toolkit/message_box.h"

using namespace Qt::StringLiterals;

namespace app {

bool teacherMayEnter(QWidget *parent, const classroom::TeacherCode &kept, bool folderUnreachable)
{
    using State = classroom::TeacherCode::State;
    const classroom::TeacherCode code
        = folderUnreachable ? kept : classroom::readTeacherCode(classroom::classFolder());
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
