// The multi-line text box of the windows: wraps its text, has no scroll bars,
// can be locked, and reports every change of its text, by the user or by
// code, through `changed`; a change made by setText is reported inside the
// assignment. A key-press hook may replace the character of a key before the
// box acts on it.
#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace toolkit {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    // Code 3 is the copy command of the box: a key replaced by it inserts nothing.
    static constexpr qint16 copyCommand = 3;
    using KeyPressHook = std::function<void(qint16 &characterCode)>;

    explicit TextBox(QWidget *parent = nullptr);

    QString text() const { return currentText; }
    // Raises `changed` before returning when the text differs from the current one.
    void setText(const QString &text);
    void setLocked(bool locked);
    bool isLocked() const { return isReadOnly(); }
    // Puts the caret before the character at that position, nothing selected.
    void setSelStart(qsizetype position);
    qsizetype selStart() const;
    void setKeyPressHook(KeyPressHook hook) { keyPressHook = std::move(hook); }

signals:
    void changed();
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void takeDocumentText();

    QString currentText;
    KeyPressHook keyPressHook;
};

} // namespace toolkit
