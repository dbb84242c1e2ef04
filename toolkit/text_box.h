// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-line text box of the windows: wraps its text, has no scroll bars,
// can be locked, and reports every change of its text, by the user or by
// code, through `changed`; a change made by setText is reported inside the
// assignment. A key-press hook decides what the box does with the character
// of a key: insert it, put another in its place, or swallow it.
//
// Every way the user can edit (keys, input methods and dead keys, paste,
// drag and drop, undo and redo) goes through this class, so that a locked box
// refuses them all, a box with a longest text refuses whole each edit that
// would pass it, a paste takes plain text only, and a caret placed by the
// change handler stays where it was put once the edit is over.
#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

class QPainter;

namespace toolkit {

// What the box does with the character of a key, as its key-press hook says.
struct KeyAction {
    enum class Kind { Insert, Replace, Swallow };
    Kind kind = Kind::Insert;
    QChar replacement; // the character typed instead, for Replace

    static KeyAction insert() { return {}; }
    static KeyAction replaceWith(QChar character) { return {Kind::Replace, character}; }
    // The key inserts nothing and changes nothing.
    static KeyAction swallow() { return {Kind::Swallow, {}}; }
};

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    using KeyPressHook = std::function<KeyAction(QChar character)>;
    // Paints over the text, in viewport coordinates, each time the box
    // repaints part of its viewport; `area` bounds that part.
    using OverlayPainter = std::function<void(QPainter &painter, const QRect &area)>;

    explicit TextBox(QWidget *parent = nullptr);

    // The characters entered, exactly: a no-break space stays one.
    QString text() const { return currentText; }
    // Raises `changed` before returning when the text differs from the current one.
    void setText(const QString &text);
    void setLocked(bool locked);
    bool isLocked() const { return isReadOnly(); }
    // The longest text the user's edits may leave; none when negative, as at
    // first. An edit that would pass it does not fit and is refused whole,
    // with a beep: the text stays and no change is reported. Code's own
    // setText is not limited. Setting it forgets what undo and redo could
    // bring back, which was typed under the old limit.
    void setMaxLength(qsizetype length);
    // Puts the caret before the character at that position, nothing selected.
    void setSelStart(qsizetype position);
    qsizetype selStart() const;
    void setKeyPressHook(KeyPressHook hook) { keyPressHook = std::move(hook); }
    void setOverlayPainter(OverlayPainter painter) { overlayPainter = std::move(painter); }
    // Where the block's layout is drawn, in viewport coordinates.
    QPointF blockOrigin(const QTextBlock &block) const
    {
        return blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    }

    // Inserts the clipboard's plain text at the caret; nothing when the box is
    // locked or the clipboard holds no text.
    void pasteText(QClipboard::Mode mode = QClipboard::Clipboard);

signals:
    void changed();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void takeDocumentText();
    void filterKey(QKeyEvent *event);
    // Whether the text stays within the longest when `inserted` characters
    // take the place of the selection and of `alsoRemoved` more; beeps when
    // it would not.
    bool fits(qsizetype inserted, qsizetype alsoRemoved = 0) const;
    // Runs one edit of the user; a caret set by the change handler meanwhile
    // is put back after the edit, which would otherwise move it.
    void userEdit(const std::function<void()> &edit);

    QString currentText;
    qsizetype maxLength = -1;
    KeyPressHook keyPressHook;
    OverlayPainter overlayPainter;
    std::optional<qsizetype> caretFromChange;
};

} // namespace toolkit
