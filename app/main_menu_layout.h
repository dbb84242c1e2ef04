// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the main menu: every control of the window, as data.
//
// With a class list, the design also holds the "Chi sei?" panel, one button
// per child in a grid that fits the panel, on the menu the child's name
// with "Cambia nome", and in the corner "Per l'insegnante". When the class
// folder cannot be reached, a small notice for the teacher (`lbCartellaClasse`)
// stands beside that button, which is there then even without names.
#pragma once

#include "catalogue/collections.h"
#include "toolkit/layout.h"

#include <QStringList>

namespace app {

// One button for each of the built-in collections named (the catalogue's
// window names) and one for the teacher's.
toolkit::Layout mainMenuLayout(const QStringList &pupils = {}, bool folderUnreachable = false,
                               const QStringList &builtIn = catalogue::windowNames());

// "alunno1", "alunno2" ...: the button of the child at that index (from 0).
QString pupilButtonName(qsizetype index);

} // namespace app
