// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian keyboard, each key shaded by how often the child got its
// characters wrong: the redder, the higher its share of errors beside the
// worst key's; a key met but never wrong is pale green, a key never met
// stays plain white. A key's share counts every character it types (A and
// a, è and é, 1 and !; È and the like on the key of their small letter).
//
// layOutKeyboard   where each key goes and its colour, and the legend's
//                  place and words
// drawKeyboard     the one drawing, on the window's painter and the
//                  printer's alike; sizes follow the area and the font
// KeyboardPicture  the widget that shows it in the window `Risultati`
#pragma once

#include "teacher/error_summary.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

class QFontMetricsF;
class QPainter;

namespace teacher {

inline const QColor keyNeverMet{255, 255, 255};
inline const QColor keyNeverWrong{224, 240, 224};
inline const QColor keyLeastWrong{255, 208, 208};
inline const QColor keyMostWrong{192, 0, 0};

struct KeyErrors {
    int met = 0;
    int wrong = 0;
};

struct DrawnKey {
    QString label; // what the key shows
    QRectF place;
    QColor fill;
    KeyErrors errors;
};

struct KeyboardDrawing {
    QRectF legendArea;
    QString legend;
    QList<DrawnKey> keys; // row by row, left to right, the space bar last
};

KeyboardDrawing layOutKeyboard(const QRectF &area, const QList<LetterErrors> &letters,
                               const QFontMetricsF &metrics);

void drawKeyboard(QPainter &painter, const QRectF &area, const QList<LetterErrors> &letters,
                  const QFont &font);

class KeyboardPicture : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardPicture(QWidget *parent = nullptr);

    void setLetters(const QList<LetterErrors> &letters);
    const QList<LetterErrors> &letters() const { return shown; }
    // The area the drawing takes within the widget.
    QRectF drawingArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<LetterErrors> shown;
};

} // namespace teacher
