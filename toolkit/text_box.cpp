#include "text_box.h"

#include <QKeyEvent>

namespace toolkit {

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
    QString text = toPlainText();
    if (text == currentText)
        return;
    currentText = std::move(text);
    emit changed();
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // A locked box keeps its caret and can still take the focus.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void TextBox::setSelStart(qsizetype position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(
        int(qBound(qsizetype(0), position, qsizetype(document()->characterCount() - 1))));
    setTextCursor(cursor);
}

qsizetype TextBox::selStart() const
{
    return textCursor().selectionStart();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (!keyPressHook || typed.size() != 1) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const qint16 original = qint16(typed.front().unicode());
    qint16 code = original;
    keyPressHook(code);
    if (code == original) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (code == copyCommand) {
        copy();
    } else {
        QKeyEvent replaced(event->type(), 0, event->modifiers(), QString(QChar(char16_t(code))));
        QPlainTextEdit::keyPressEvent(&replaced);
    }
    event->accept();
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

} // namespace toolkit
