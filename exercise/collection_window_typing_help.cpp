// SPDX-License-Identifier: GPL-3.0-or-later
// Help with the typing: a mark on the next character to copy, a mark on
// every character that takes more than one key on the keyboard in use, and a
// line above the typing box that tells how to type the nearest one to come.
#include "exercise/collection_window.h"

#include "exercise/collection_window_layout.h"
#include "exercise/core/copy_check.h"
#include "exercise/core/typing_help.h"
#include "exercise/keymap/keyboard_in_use.h"
#include "exercise/next_character_mark.h"
#include "toolkit/text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace exercise {

void CollectionWindow::createTypingHelp()
{
    // A cell painted over the model rather than a text format: moving it
    // repaints two character cells instead of whole lines of the model.
    nextCharacterMark = new NextCharacterMark(txtTesto);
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
    if (helpedPositions.isEmpty() || dictation != Dictation::None)
        return;
    const qsizetype next = nextCharacterToCopy(record.modelText, storia2->text());
    auto coming = std::lower_bound(helpedPositions.cbegin(), helpedPositions.cend(), next);
    if (coming == helpedPositions.cend())
        --coming;
    keyHint->setText(keysHint(txtTesto->text().at(*coming), keyboardInUse(), thisKeyboardSystem()));
}

void CollectionWindow::markNextCharacter()
{
    const qsizetype next = nextCharacterToCopy(record.modelText, storia2->text());
    if (dictation != Dictation::None || next >= txtTesto->text().size())
        nextCharacterMark->hide();
    else
        nextCharacterMark->mark(next, lastChangeWrong);
}

} // namespace exercise
