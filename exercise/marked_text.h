// SPDX-License-Identifier: GPL-3.0-or-later
// A corrected dictation drawn as a teacher marks it, the same on the screen
// and on paper:
//   a right word    in black, as the child wrote it
//   a wrong word    in red and underlined, the story's word above it in green
//   a missing word  a green insertion mark on the line, the word above it
//   an extra word   in red and struck through
// The underline, the insertion mark and the stroke tell the words apart on a
// black and white printer too.
//
// Every line keeps a band above its text for the green words, so all lines
// are equally high: a page or a scroll holds a whole number of them.
//
// MarkedText            lays the words out at a width and paints them
// PlacedWord            where a word, or a piece of one too wide for a line,
//                       was put
// correctionCountsText  the line under the text: "3 errori: 2 doppie, 1 accento"
#pragma once

#include "exercise/core/dictation_correction.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

namespace exercise {

struct PlacedWord {
    qsizetype word = 0; // its index among the correction's words
    WordMark mark = WordMark::Right;
    QString text; // on the line: what the child wrote; empty for a missing word
    QString above; // in green over it: the story's word, for wrong and missing ones
    int line = 0;
    // In the layout's pixels, the top of the first line at 0. The text box
    // of a missing word is its insertion mark; a word without a green word
    // has an empty above box.
    QRectF textBox;
    QRectF aboveBox;
};

class MarkedText {
public:
    // Measured in font on device (the widget that shows it, or a printer's
    // resolution; never null); the green words are a size smaller.
    MarkedText(const QList<MarkedWord> &words, const QFont &font, const QPaintDevice *device);

    // Lines no wider than width, in the device's pixels. A word wider than a
    // line goes on in pieces on the lines below. Only this measures: the
    // painting of a laid out text may happen later, on another thread.
    void layOut(double width);

    const QList<PlacedWord> &placedWords() const { return placed; }
    int lineCount() const { return lines; }
    double lineHeight() const { return geometry.aboveBand + lineSpacing; }
    double height() const { return lines * lineHeight(); }
    // The widest a line became: no more than the width laid out at.
    double usedWidth() const;

    // count lines from firstLine on (all the rest when negative), the top of
    // the first at topLeft. The painter's device may have another resolution
    // than the one measured on: the drawing keeps its size in inches.
    void paint(QPainter &painter, QPointF topLeft, int firstLine = 0, int count = -1) const;

private:
    // Where the next word goes.
    struct Pen {
        double x = 0;
        int line = 0;
    };
    // Where the painting of a line stands, measured with the words: the
    // painting itself measures nothing.
    struct LineGeometry {
        double aboveBand = 0; // the green words' band over the text
        double aboveAscent = 0;
        double ascent = 0; // of the text, below the band
        double underline = 0; // below the baseline
        double strikeOut = 0; // above the baseline
        double stroke = 0; // the pens' lines
    };

    void place(qsizetype index, const QString &text, const QString &above, bool first, double width,
               Pen &pen);

    QList<MarkedWord> words;
    QFont font;
    QFont aboveFont;
    QFontMetricsF metrics;
    QFontMetricsF aboveMetrics;
    LineGeometry geometry;
    double lineSpacing;
    double dotsPerInch;
    QList<PlacedWord> placed;
    int lines = 0;
};

QString correctionCountsText(const DictationCorrection &correction);

} // namespace exercise
