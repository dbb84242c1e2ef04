// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/next_character_mark.h"

#include "toolkit/text_box.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace exercise {
namespace {

// Colours chosen for contrast: the cell stands out from the white page (3.7:1
// blue, 7.1:1 red) and the text on it stays easy to read (5.7:1 black on
// blue, 7.1:1 white on red). The red is dark enough that a narrow white
// letter, whose stem Windows draws lighter than a whole pixel, still reads
// at more than 4.5:1.
const QColor cellColour(70, 130, 235);
const QColor wrongCellColour(180, 0, 0);

} // namespace

NextCharacterMark::NextCharacterMark(toolkit::TextBox *model) : QObject(model), model(model)
{
    model->setOverlayPainter([this](QPainter &painter, const QRect &area) {
        if (area.intersects(cell))
            paint(painter);
    });
}

void NextCharacterMark::mark(qsizetype at, bool afterWrongChange)
{
    QTextCursor cursor(model->document());
    cursor.setPosition(int(at));
    const QRect caret = model->cursorRect(cursor);
    // At least a letter wide, so that an i or a space is as easy to find as an m.
    const QFontMetrics metrics = model->fontMetrics();
    const int glyph = metrics.horizontalAdvance(model->text().at(at));
    const int width = std::max(glyph, metrics.averageCharWidth());
    const QRect newCell(caret.left() - (width - glyph) / 2, caret.top(), width, caret.height());
    if (newCell == cell && at == position && afterWrongChange == wrong)
        return;
    position = int(at);
    wrong = afterWrongChange;
    moveTo(newCell);
}

void NextCharacterMark::hide()
{
    moveTo(QRect());
}

void NextCharacterMark::moveTo(const QRect &newCell)
{
    model->viewport()->update(cell);
    cell = newCell;
    model->viewport()->update(cell);
}

void NextCharacterMark::paint(QPainter &painter) const
{
    painter.setClipRect(cell);
    painter.fillRect(cell, wrong ? wrongCellColour : cellColour);
    painter.setPen(model->palette().color(QPalette::Text));
    const QTextBlock block = model->document()->findBlock(position);
    const int at = position - block.position();
    const QPointF origin = model->blockOrigin(block);
    if (wrong) {
        // Drawn as the box draws a selection, the expected character in white.
        QTextLayout::FormatRange expected;
        expected.start = at;
        expected.length = 1;
        expected.format.setForeground(Qt::white);
        block.layout()->draw(&painter, origin, {expected}, cell);
        return;
    }
    // At every right key only the characters within a cell's width of it,
    // which can reach into the cell, are drawn, not the whole line.
    const QTextLine line = block.layout()->lineForTextPosition(at);
    const int from = line.xToCursor(cell.left() - cell.width() - origin.x());
    const int to = line.xToCursor(cell.right() + cell.width() - origin.x());
    for (const QGlyphRun &run : line.glyphRuns(from, to - from))
        painter.drawGlyphRun(origin, run);
}

} // namespace exercise
