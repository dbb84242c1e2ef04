// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/fit_to_width.h"

#include <QFontMetricsF>

#include <algorithm>

namespace output {

namespace {

struct Word {
    qsizetype start = 0;
    qsizetype end = 0;
};

// Only plain spaces separate words: the print texts use no other kind, and a
// no-break space must stay unbroken.
QList<Word> wordsOf(QStringView line)
{
    QList<Word> words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == u' ')
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != u' ')
            ++i;
        if (i > start)
            words.append({start, i});
    }
    return words;
}

// The advances of the letters one by one, added up: close to the width of a
// piece of the line, without measuring each piece.
class AdvanceSums {
public:
    AdvanceSums(const QString &line, const QFontMetricsF &metrics) : sums(line.size() + 1, 0)
    {
        for (qsizetype i = 0; i < line.size(); ++i)
            sums[i + 1] = sums[i] + metrics.horizontalAdvance(line[i]);
    }

    double width(qsizetype from, qsizetype to) const { return sums[to] - sums[from]; }

private:
    QList<double> sums;
};

class RowMeter {
public:
    RowMeter(const QString &line, const QFontMetricsF &metrics, double printableWidth)
        : line(line),
          metrics(metrics),
          width(printableWidth)
    {
    }

    // Whether line[from, to) drawn from x ends inside the printable width.
    // The advance alone rules most pieces out; the last letter's outline,
    // which is slow to get, is looked at only when the advance fits.
    bool fits(double x, qsizetype from, qsizetype to) const
    {
        const QString piece = line.sliced(from, to - from);
        const double advance = metrics.horizontalAdvance(piece);
        return x + advance <= width && x + rightEnd(piece, advance) <= width;
    }

    // The pen's advance, or further where the last letter's ink reaches past
    // it.
    double rightEnd(const QString &piece, double advance) const
    {
        const QChar last = piece.back();
        const double lastAdvance = metrics.horizontalAdvance(last);
        const double lastInk = metrics.tightBoundingRect(QString(last)).right();
        return advance - lastAdvance + std::max(lastAdvance, lastInk);
    }

    // A word that does not fit from x on a row of its own: as close to x as
    // it fits, or smaller at the left edge when it is wider than the page.
    PrintedRow alone(const Word &word) const
    {
        const QString text = line.sliced(word.start, word.end - word.start);
        const double wordWidth = rightEnd(text, metrics.horizontalAdvance(text));
        if (wordWidth <= width)
            return {text, width - wordWidth, 1};
        return {text, 0, width / wordWidth};
    }

private:
    const QString &line;
    const QFontMetricsF &metrics;
    const double width;
};

} // namespace

QList<PrintedRow> fitToWidth(const QString &line, double penX, double printableWidth,
                             const QFontMetricsF &metrics)
{
    const QList<Word> words = wordsOf(line);
    const RowMeter meter(line, metrics, printableWidth);
    if (words.isEmpty() || meter.fits(penX, 0, words.back().end))
        return {{line, penX, 1}};

    // Where the text starts after the indent: the left edge of every row
    // after the first.
    const double textEdge = penX + metrics.horizontalAdvance(line.left(words.front().start));
    const AdvanceSums guess(line, metrics);
    QList<PrintedRow> rows;
    qsizetype next = 0;
    while (next < words.size()) {
        const bool firstRow = rows.isEmpty();
        const double x = firstRow ? penX : textEdge;
        const qsizetype from = firstRow ? 0 : words[next].start;
        // A first guess from the letters' own advances, which is cheap; the
        // real measure, with kerning and the last letter's ink, settles it.
        qsizetype last = next;
        while (last + 1 < words.size()
               && x + guess.width(from, words[last + 1].end) <= printableWidth)
            ++last;
        while (last > next && !meter.fits(x, from, words[last].end))
            --last;
        if (last == next && !meter.fits(x, from, words[next].end)) {
            rows.append(meter.alone(words[next]));
            ++next;
            continue;
        }
        while (last + 1 < words.size() && meter.fits(x, from, words[last + 1].end))
            ++last;
        rows.append({line.sliced(from, words[last].end - from), x, 1});
        next = last + 1;
    }
    return rows;
}

} // namespace output
