// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of a child's errors as horizontal bars, one line each: the
// kind's name, a bar as long as its share of all the errors, and the count
// that share is made of ("3 volte su 20"), the most frequent first.
//
// layOutErrorBars  where each line's name, bar and count go; the font grows
//                  smaller when the lines would not fit the area otherwise
// drawErrorBars    the one drawing, on the window's painter and the
//                  printer's alike
// ErrorBars        the widget that shows it in the window `Risultati`
#pragma once

#include "teacher/error_summary.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace teacher {

struct ErrorBarsDrawing {
    double fontScale = 1; // of the font given, so that every line fits
    QList<QRectF> names;
    QList<QRectF> bars;
    QList<QRectF> counts;
    QStringList countTexts;
};

ErrorBarsDrawing layOutErrorBars(const QRectF &area, const NamedCounts &kinds, int total,
                                 const QFont &font, QPaintDevice *device);

void drawErrorBars(QPainter &painter, const QRectF &area, const NamedCounts &kinds, int total,
                   const QFont &font);

class ErrorBars : public QWidget {
    Q_OBJECT

public:
    explicit ErrorBars(QWidget *parent = nullptr);

    void setKinds(const NamedCounts &kinds, int total);
    const NamedCounts &kinds() const { return shownKinds; }
    int total() const { return shownTotal; }
    // The lines as a screen reader and a test read them: "accento: 3 volte su 20".
    QStringList lines() const;
    QRectF drawingArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NamedCounts shownKinds;
    int shownTotal = 0;
};

} // namespace teacher
