// SPDX-License-Identifier: GPL-3.0-or-later
// Help with the typing: a mark on the next character to copy, a mark on
// every character that takes more than one key on the keyboard in use, and a
// line above the typing box that tells how to type the nearest one to come.
#include "exercise/collection_window.h"

#include "exercise/collection_window_layout.h"
#include "exercise/core/copy_check.h"
#include "exercise/core/typing_help.h"
#include "exercise/keymap/keyboard_in_use.h"
#include "toolkit/text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercise {

// An opaque cell over the next character, a little wider than a narrow one,
// with the model's text drawn again on it. After a wrong change it turns red
// and the expected character white.
class NextCharacterMark : public QWidget {
public:
    explicit NextCharacterMark(toolkit::TextBox *model) : QWidget(model->viewport()), model(model)
    {
    }

    void mark(qsizetype at, bool afterWrongChange)
    {
        position = int(at);
        wrong = afterWrongChange;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Colours chosen for contrast: the cell stands out from the white page
        // (3.7:1 blue, 6.6:1 red) and the text on it stays easy to read
        // (5.7:1 black on blue, 6.6:1 white on red).
        static const QColor cell(70, 130, 235);
        static const QColor wrongCell(190, 0, 0);
        QPainter painter(this);
        painter.fillRect(rect(), wrong ? wrongCell : cell);
        const QTextBlock block = model->document()->findBlock(position);
        QTextLayout::FormatRange expected;
        expected.start = position - block.position();
        expected.length = 1;
        if (wrong)
            expected.format.setForeground(Qt::white);
        painter.translate(-pos());
        painter.setPen(model->palette().color(QPalette::Text));
        block.layout()->draw(&painter, model->blockOrigin(block), {expected}, geometry());
    }

private:
    toolkit::TextBox *model;
    int position = 0;
    bool wrong = false;
};

void CollectionWindow::createTypingHelp()
{
    // A cell of its own over the next character rather than a text format:
    // moving it repaints two character cells instead of whole lines of the
    // model.
    nextCharacterMark = new NextCharacterMark(txtTesto);
    nextCharacterMark->setObjectName(u"nextCharacterMark"_s);
    nextCharacterMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    nextCharacterMark->hide();
}

void CollectionWindow::markKeylessCharacters()
{
    // The shown text changes only here, while the next-character mark moves
    // at every key: the text's shaping is kept between the two.
    for (QTextBlock block = txtTesto->document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    const QString shown = txtTesto->text();
    helpedPositions = positionsNeedingHelp(shown, keyboardInUse());
    QList<QTextEdit::ExtraSelection> marks;
    for (qsizetype position : helpedPositions) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(txtTesto->document());
        mark.cursor.setPosition(int(position));
        mark.cursor.setPosition(int(position) + 1, QTextCursor::KeepAnchor);
        mark.format.setBackground(keylessColour);
        mark.format.setFontUnderline(true);
        marks.append(mark);
    }
    txtTesto->setExtraSelections(marks);
    keyHint->setVisible(!helpedPositions.isEmpty());
    showKeyHint();
    markNextCharacter();
}

void CollectionWindow::showKeyHint()
{
    // One line fits between the boxes: the keys of the nearest character
    // still to copy, or of the last one once all are behind.
    if (helpedPositions.isEmpty())
        return;
    const qsizetype next = nextCharacterToCopy(record.modelText, storia2->text());
    auto coming = std::lower_bound(helpedPositions.cbegin(), helpedPositions.cend(), next);
    if (coming == helpedPositions.cend())
        --coming;
    keyHint->setText(keysHint(txtTesto->text().at(*coming), keyboardInUse(), thisKeyboardSystem()));
}

void CollectionWindow::markNextCharacter()
{
    const QString shown = txtTesto->text();
    const qsizetype next = nextCharacterToCopy(record.modelText, storia2->text());
    if (next >= shown.size()) {
        nextCharacterMark->hide();
        return;
    }
    QTextCursor cursor(txtTesto->document());
    cursor.setPosition(int(next));
    const QRect caret = txtTesto->cursorRect(cursor);
    // At least a letter wide, so that an i or a space is as easy to find as an m.
    const QFontMetrics metrics = txtTesto->fontMetrics();
    const int glyph = metrics.horizontalAdvance(shown[next]);
    const int width = std::max(glyph, metrics.averageCharWidth());
    nextCharacterMark->setGeometry(caret.left() - (width - glyph) / 2, caret.top(), width,
                                   caret.height());
    nextCharacterMark->mark(next, lastChangeWrong);
    nextCharacterMark->show();
}

} // namespace exercise
