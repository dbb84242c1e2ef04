// SPDX-License-Identifier: GPL-3.0-or-later
// The single-line text box of the windows (the path of the story file). Its
// paste takes the clipboard's plain text; an empty or non-text clipboard
// changes nothing, not even a selection.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace toolkit {

class LineBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteText(QClipboard::Mode mode);
};

} // namespace toolkit
