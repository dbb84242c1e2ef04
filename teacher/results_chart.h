// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of one child's finished exercises over time: characters per
// minute (blue, its scale on the left) and errors per 100 characters (red,
// its scale on the right), one step to the right for each exercise in time
// order, the first and the last day written below.
//
// drawResultsChart  the one drawing, on the window's painter and the
//                   printer's alike; sizes follow the font, so it reads the
//                   same on screen and on paper.
// layOutChart       where the drawing puts the plot and each point.
// ResultsChart      the widget that shows it in the window `Risultati`.
#pragma once

#include "classroom/exercise_result.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class QFontMetricsF;
class QPainter;

namespace teacher {

inline const QColor speedColour{0, 0, 192};
inline const QColor errorColour{192, 0, 0};

struct ChartLayout {
    QRectF plot; // the lines' area: 0 at its bottom, the scales' tops at its top
    double speedTop = 0; // characters per minute at the plot's top
    double errorTop = 0; // errors per 100 characters at the plot's top
    QList<QPointF> speeds;
    QList<QPointF> errors;
};

ChartLayout layOutChart(const QRectF &area, const QList<classroom::ExerciseResult> &finished,
                        const QFontMetricsF &metrics);

// Draws the chart of the finished exercises, in time order, within area.
void drawResultsChart(QPainter &painter, const QRectF &area,
                      const QList<classroom::ExerciseResult> &finished, const QFont &font);

class ResultsChart : public QWidget {
    Q_OBJECT

public:
    explicit ResultsChart(QWidget *parent = nullptr);

    void setExercises(const QList<classroom::ExerciseResult> &finished);
    const QList<classroom::ExerciseResult> &exercises() const { return finished; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<classroom::ExerciseResult> finished;
};

} // namespace teacher
