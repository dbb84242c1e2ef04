// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/line_box.h"

#include "toolkit/clipboard_text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

using namespace Qt::StringLiterals;

namespace toolkit {

void LineBox::pasteText(QClipboard::Mode mode)
{
    const QString text = clipboardText(mode);
    // Checked before inserting, so an empty clipboard leaves the text and any selection untouched;
    // insert replaces a selection.
    if (!isReadOnly() && !text.isEmpty())
        insert(text);
}

void LineBox::keyPressEvent(QKeyEvent *event)
{
    // Caught before QLineEdit sees it, so the paste key goes through pasteText alone.
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the X selection.
void LineBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Returning before the base handler keeps the middle-button paste to pasteText.
    if (event->button() == Qt::MiddleButton) {
        pasteText(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu is owned here and deleted on return, after exec's loop ends.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard paste action, found by its object name, loses its own connections and pastes
    // through pasteText; when it is not found, the menu stays as built.
    if (auto *paste = menu->findChild<QAction *>(u"edit-paste"_s)) {
        disconnect(paste, nullptr, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteText(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

} // namespace toolkit
