// Help with the typing: a soft mark on the next character to copy, a mark on
// every character that the Italian keyboard has no key for, and a line above
// the typing box that tells how to type those.
#include "collection_window.h"

#include "controls.h"
#include "copy_check.h"
#include "text_box.h"
#include "twips.h"
#include "typing_help.h"

#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

const QColor nextCharacterColour(190, 220, 255);
const QColor keylessColour(255, 214, 160);

QTextEdit::ExtraSelection characterMark(QPlainTextEdit *box, qsizetype position,
                                        const QColor &background)
{
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(box->document());
    mark.cursor.setPosition(int(position));
    mark.cursor.setPosition(int(position) + 1, QTextCursor::KeepAnchor);
    mark.format.setBackground(background);
    return mark;
}

} // namespace

void CollectionWindow::createTypingHelp()
{
    // Right above the typing box and as wide, in the gap below the model.
    const QRect typingBox = storia2->geometry();
    const int height = toolkit::twipsToPixels(360);
    keyHint = toolkit::makeLabel(this, u"keyHint"_s, QString(), QRect(),
                                 {12, toolkit::Weight::Regular, keylessColour});
    keyHint->setGeometry(typingBox.left(), typingBox.top() - height, typingBox.width(), height);
    keyHint->hide();
    keyHint->stackUnder(Frame1); // the letter picker covers it as it covers the boxes
}

void CollectionWindow::markKeylessCharacters()
{
    const QString shown = txtTesto->text();
    keylessMarks.clear();
    for (qsizetype position : positionsWithoutAKey(shown)) {
        QTextEdit::ExtraSelection mark = characterMark(txtTesto, position, keylessColour);
        mark.format.setFontUnderline(true);
        keylessMarks.append(mark);
    }
    const QString hint = typingHint(shown, thisKeyboardSystem());
    keyHint->setText(hint);
    keyHint->setVisible(!hint.isEmpty());
    markNextCharacter();
}

void CollectionWindow::markNextCharacter()
{
    QList<QTextEdit::ExtraSelection> marks = keylessMarks;
    const qsizetype next = nextCharacterToCopy(record.modelText, storia2->text());
    if (next < txtTesto->text().size())
        marks.append(characterMark(txtTesto, next, nextCharacterColour));
    txtTesto->setExtraSelections(marks);
}

} // namespace exercise
