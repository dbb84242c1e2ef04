// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/folder_dialog.h"

#include <QFileDialog>

namespace toolkit {
namespace {

FolderResponder &responder()
{
    // Built empty on first use and shared by chooseFolder and setFolderResponder.
    static FolderResponder current;
    return current;
}

} // namespace

QString chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    // A set responder answers in place of the dialog; an empty std::function tests false, so the
    // dialog opens.
    if (responder())
        return responder()(start);
    return QFileDialog::getExistingDirectory(parent, title, start);
}

void setFolderResponder(FolderResponder responder)
{
    toolkit::responder() = std::move(responder);
}

} // namespace toolkit
