// SPDX-License-Identifier: GPL-3.0-or-later
// Help with the typing: a soft mark on the next character to copy, a mark on
// every character that the Italian keyboard has no key for, and a line above
// the typing box that tells how to type those.
#include "exercise/collection_window.h"

#include "exercise/collection_window_layout.h"
#include "exercise/core/copy_check.h"
#include "exercise/core/typing_help.h"
#include "toolkit/appearance.h"
#include "toolkit/text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>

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
    QList<QTextEdit::ExtraSelection> marks;
    for (qsizetype position : positionsWithoutAKey(shown)) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(txtTesto->document());
        mark.cursor.setPosition(int(position));
        mark.cursor.setPosition(int(position) + 1, QTextCursor::KeepAnchor);
        mark.format.setBackground(keylessColour);
        mark.format.setFontUnderline(true);
        marks.append(mark);
    }
    txtTesto->setExtraSelections(marks);
    const QString hint = typingHint(shown, thisKeyboardSystem());
    keyHint->setText(hint);
    keyHint->setVisible(!hint.isEmpty());
    markNextCharacter();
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
