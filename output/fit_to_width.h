// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting one printed line into the printable width of the page.
//
// A line that fits at its font size is drawn as it is, from the pen. A wider
// one is broken at the last space that fits, and the rest goes on in rows
// below, each starting where the line's text starts (after its indent), so a
// child reads it as one paragraph. Letters keep their size: only a single
// word that alone is wider than the printable width is drawn smaller, on a
// row of its own, and a word that fits the width but not from that left edge
// moves left just as far as it must. Nothing is ever broken inside a word,
// so the blanks of a masked word stay together.
#pragma once

#include <QList>
#include <QString>

class QFontMetricsF;

namespace output {

struct PrintedRow {
    // A piece of the line: the first row keeps the line's indent, the others
    // start with a word. Spaces between words are kept as they are.
    QString text;
    // Where the row starts, from the left edge of the printable area, in the
    // units of the metrics (device pixels).
    double x = 0;
    // The size the row is drawn at, as a share of the font's own: below 1 only
    // for a word wider than the printable width.
    double shrink = 1;
};

// The rows of one line (no carriage return inside) that starts at penX,
// measured with the metrics of the font on the device it is drawn on. The
// right end of a row counts the ink of its last letter; trailing spaces do
// not count.
QList<PrintedRow> fitToWidth(const QString &line, double penX, double printableWidth,
                             const QFontMetricsF &metrics);

} // namespace output
