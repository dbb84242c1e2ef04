// SPDX-License-Identifier: GPL-3.0-or-later
// Help with the typing: a soft mark on the next character to copy, a mark on
// every character that takes more than one key on the keyboard in use, and a
// line above the typing box that tells how to type the nearest one to come.
#include "exercise/collection_window.h"

#include "exercise/collection_window_layout.h"
#include "exercise/core/copy_check.h"
#include "exercise/core/typing_help.h"
#include "exercise/keymap/keyboard_in_use.h"
#include "toolkit/appearance.h"
#include "toolkit/text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

// Translucent, so the character shows through.
const QColor nextCharacterColour(70, 140, 255, 80);

} // namespace

void CollectionWindow::createTypingHelp()
{
    // A tinted cell over the next character rather than a text format: moving
    // it repaints two character cells instead of whole lines of the model.
    nextCharacterMark = new QWidget(txtTesto->viewport());
    nextCharacterMark->setObjectName(u"nextCharacterMark"_s);
    nextCharacterMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    nextCharacterMark->setBackgroundRole(QPalette::Window); // not the model's Base
    toolkit::setBackground(nextCharacterMark, nextCharacterColour);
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
    const int width = std::max(txtTesto->fontMetrics().horizontalAdvance(shown[next]), 4);
    nextCharacterMark->setGeometry(caret.left(), caret.top(), width, caret.height());
    nextCharacterMark->show();
}

} // namespace exercise
