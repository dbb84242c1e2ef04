// SPDX-License-Identifier: GPL-3.0-or-later
// The folder chooser: every folder the program asks the user for goes
// through here, so tests can answer it as they answer the message boxes.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Asks for a folder, starting at `start`; empty when the user cancels.
QString chooseFolder(QWidget *parent, const QString &title, const QString &start);

// While set, chooseFolder hands its starting folder to the responder and
// returns its answer instead of opening the dialog. Pass nullptr to restore
// the dialog.
using FolderResponder = std::function<QString(const QString &start)>;
void setFolderResponder(FolderResponder responder);

} // namespace toolkit
