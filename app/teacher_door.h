// SPDX-License-Identifier: GPL-3.0-or-later
// The way into the teacher's window from the menu. It is not on the
// children's keyboard path (Tab passes it by): the mouse opens it, and so
// does teacherDoorKeys, which the README and the manual page give. When the
// class has a teacher's code, the code is asked first.
#pragma once

#include "classroom/teacher_code.h"

#include <QKeySequence>

class QWidget;

namespace app {

inline const QKeySequence teacherDoorKeys{Qt::CTRL | Qt::SHIFT | Qt::Key_I};

// True when the window may open: the class has no code, or the code was
// typed. The class folder's code is read again when the folder answers
// within a second (a teacher may have set one since the start); `kept`
// stands for it otherwise.
bool teacherMayEnter(QWidget *parent, const classroom::TeacherCode &kept, bool folderUnreachable);

} // namespace app
