// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/text_box.h"

#include "toolkit/clipboard_text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

namespace toolkit {
namespace {

// How many characters a key puts into the text, as Qt's editor decides: its
// printable text, or a line break for Enter.
qsizetype insertedByKey(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return 1;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() ? text.size() : 0;
}

} // namespace

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::takeDocumentText);
}

void TextBox::setText(const QString &text)
{
    if (text == currentText)
        return;
    setPlainText(text); // textChanged runs takeDocumentText, which raises `changed`
}

// The document may signal a change that leaves the text as it was (a format
// change, an undo of nothing): only a real difference counts as a change.
void TextBox::takeDocumentText()
{
    // toPlainText would turn a no-break space into a space; the raw text keeps
    // every character as entered, with U+2029 between the lines.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    if (text == currentText)
        return;
    currentText = std::move(text);
    emit changed();
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!overlayPainter)
        return;
    QPainter painter(viewport());
    overlayPainter(painter, event->rect());
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // A locked box keeps its caret and can still take the focus.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void TextBox::setMaxLength(qsizetype length)
{
    maxLength = length;
    document()->clearUndoRedoStacks();
}

bool TextBox::fits(qsizetype inserted, qsizetype alsoRemoved) const
{
    const QTextCursor cursor = textCursor();
    const qsizetype removed = cursor.selectionEnd() - cursor.selectionStart() + alsoRemoved;
    // The document as it stands, which a drop may already have cut.
    const qsizetype length = document()->characterCount() - 1;
    if (maxLength < 0 || inserted <= removed || length - removed + inserted <= maxLength)
        return true;
    QApplication::beep();
    return false;
}

void TextBox::setSelStart(qsizetype position)
{
    caretFromChange = position;
    QTextCursor cursor = textCursor();
    cursor.setPosition(
        int(qBound(qsizetype(0), position, qsizetype(document()->characterCount() - 1))));
    setTextCursor(cursor);
}

qsizetype TextBox::selStart() const
{
    return textCursor().selectionStart();
}

void TextBox::userEdit(const std::function<void()> &edit)
{
    caretFromChange.reset();
    edit();
    if (const std::optional<qsizetype> caret = std::exchange(caretFromChange, std::nullopt))
        setSelStart(*caret);
    caretFromChange.reset();
}

void TextBox::pasteText(QClipboard::Mode mode)
{
    const QString text = clipboardText(mode);
    if (isLocked() || text.isEmpty() || !fits(text.size()))
        return;
    userEdit([&] { insertPlainText(text); });
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Qt's own paste reads the clipboard's data in place, which fails when
    // nobody owns the clipboard: the box takes its text itself.
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        event->accept();
        return;
    }
    userEdit([&] { filterKey(event); });
}

void TextBox::filterKey(QKeyEvent *event)
{
    const QString typed = event->text();
    if (!keyPressHook || typed.size() != 1) {
        if (isLocked() || fits(insertedByKey(*event)))
            QPlainTextEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    const KeyAction action = keyPressHook(typed.front());
    switch (action.kind) {
    case KeyAction::Kind::Insert:
        if (isLocked() || fits(insertedByKey(*event)))
            QPlainTextEdit::keyPressEvent(event);
        break;
    case KeyAction::Kind::Replace: {
        QKeyEvent replaced(event->type(), 0, event->modifiers(), QString(action.replacement));
        if (isLocked() || fits(1))
            QPlainTextEdit::keyPressEvent(&replaced);
        break;
    }
    case KeyAction::Kind::Swallow:
        break;
    }
    event->accept();
}

// Dead keys, compose sequences and input methods deliver their text here,
// past the key filter; a locked box ignores them, as it ignores keys.
void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (isLocked()) {
        event->ignore();
        return;
    }
    if (!fits(event->commitString().size(), event->replacementLength())) {
        // The text stays; what the input method was composing goes.
        QInputMethodEvent cleared;
        QPlainTextEdit::inputMethodEvent(&cleared);
        event->accept();
        return;
    }
    userEdit([&] { QPlainTextEdit::inputMethodEvent(event); });
}

// Tells input methods that a locked box takes no text, so they send none.
QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && isLocked())
        return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

// The middle button pastes the X selection: plain text only, as the keys do.
void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection()) {
            setTextCursor(cursorForPosition(event->position().toPoint()));
            pasteText(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

// The menu's edit actions run through the same paths as the keys.
void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    const auto reroute = [&](const char *name, const std::function<void()> &edit) {
        if (auto *action = menu->findChild<QAction *>(QLatin1String(name))) {
            disconnect(action, nullptr, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, edit] {
                if (!isLocked())
                    userEdit(edit);
            });
        }
    };
    reroute("edit-paste", [this] { pasteText(); });
    reroute("edit-undo", [this] { undo(); });
    reroute("edit-redo", [this] { redo(); });
    reroute("edit-cut", [this] { cut(); });
    reroute("edit-delete", [this] { textCursor().removeSelectedText(); });
    menu->exec(event->globalPos());
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (isLocked()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (isLocked()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (isLocked()) {
        event->ignore();
        return;
    }
    userEdit([&] { QPlainTextEdit::dropEvent(event); });
}

bool TextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return !isLocked() && source && source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (canInsertFromMimeData(source) && !source->text().isEmpty() && fits(source->text().size()))
        insertPlainText(source->text());
}

} // namespace toolkit
