// SPDX-License-Identifier: GPL-3.0-or-later
// The mark on the model box's next character to copy: an opaque cell at least
// as wide as an average letter, centred on the character, with the model's
// text drawn again on it. After a wrong change the cell turns red and the
// expected character white.
//
// The box paints the mark over its own text, so that moving it repaints only
// the old and the new cell, and drawing it takes only the glyphs that reach
// into the cell.
#pragma once

#include <QObject>
#include <QRect>

class QPainter;

namespace toolkit {
class TextBox;
}

namespace exercise {

class NextCharacterMark : public QObject {
public:
    // The mark belongs to the box and is painted by it.
    explicit NextCharacterMark(toolkit::TextBox *model);

    // Over the character at that position, red after a wrong change.
    void mark(qsizetype position, bool afterWrongChange);
    void hide();

private:
    void moveTo(const QRect &newCell);
    void paint(QPainter &painter) const;

    toolkit::TextBox *model;
    QRect cell; // in the box's viewport; empty while hidden
    int position = 0;
    bool wrong = false;
};

} // namespace exercise
