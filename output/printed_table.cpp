// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/printed_table.h"

#include "output/column_widths.h"
#include "output/print_font.h"
#include "output/print_job.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace output {

namespace {

// Within a row each line takes lineHeight, and rowAir is added once per row, so a cell of three
// lines makes a row 3 × 0.45 + 0.1 = 1.45 cm tall.
constexpr double lineHeight = 0.45; // cm: one line of tableTextPoints with its leading
constexpr double rowAir = 0.1; // cm: shared above and below a row's lines

// The table's font at tableTextPoints; bold is used for the header row, both when measuring and
// when drawing.
QFont tableFont(bool bold)
{
    QFont font = printFont(tableTextPoints);
    font.setBold(bold);
    return font;
}

// Measures text in centimetres as it would print, using the font's metrics on measuringDevice,
// whose resolution is measuringDpi.
class Measure {
public:
    explicit Measure(bool bold) : font(tableFont(bold)), metrics(font, measuringDevice()) { }

    // horizontalAdvance gives device pixels at measuringDpi, and cm() turns them into centimetres.
    double width(const QString &text) const { return cm(metrics.horizontalAdvance(text)); }
    // Room between a cell's text and the next column.
    double gap() const { return cm(metrics.averageCharWidth()); }
    // The text in lines no wider than widthCm, broken between words where
    // it can be.
    QStringList wrap(const QString &text, double widthCm) const
    {
        QStringList lines;
        // Each line of the cell's own text is laid out on its own, so its line breaks are kept and
        // more breaks are added only where a line is too wide.
        for (const QString &paragraph : text.split(u'\n')) {
            QTextLayout layout(paragraph, font, measuringDevice());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // Turns the centimetre width into pixels at measuringDpi, the inverse of cm():
                // 2.54 cm gives exactly measuringDpi pixels.
                line.setLineWidth(widthCm / cmPerInch * measuringDpi);
                // trimmed drops the space left at the end of a line broken between words, so it
                // does not add width or show in the cell.
                lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
        }
        return lines;
    }

private:
    static double cm(double px) { return px / measuringDpi * cmPerInch; }

    QFont font;
    QFontMetricsF metrics;
};

// The columns' needs in centimetres, with room for an average letter between
// columns and a little to spare for the printer's own metrics.
QList<ColumnNeeds> columnNeeds(const Table &table, const Measure &regular, const Measure &bold)
{
    // One entry per header column; growColumnNeeds widens them from every row's texts, with the
    // gap plus a quarter of it to spare.
    QList<ColumnNeeds> needs(table.header.size());
    auto grow = [&needs](const QList<QStringList> &rows, const Measure &font) {
        growColumnNeeds(
            needs, rows, [&font](const QString &text) { return font.width(text); },
            1.25 * font.gap());
    };
    // The header is measured in bold, as it is drawn, so its wider letters are counted.
    grow({table.header}, bold);
    grow(table.rows, regular);
    return needs;
}

// A row with each cell's text already broken into lines, so that the page
// shows exactly the lines its height was planned for.
struct PlannedRow {
    QStringList cells;
    bool header = false;
    double heightCm = 0;
};

double printableWidth()
{
    // The default page's printable width in millimetres, divided by 10 to give centimetres: 180 mm
    // gives 18 cm.
    return defaultPageLayout().paintRect(QPageLayout::Millimeter).width() / 10;
}

void printRow(Printer &printer, const PlannedRow &row, const QList<double> &shares)
{
    const double plannedWidth = printableWidth();
    // The drawing captures row, shares and plannedWidth by value, because the printer may keep it
    // and draw it later on another thread.
    printer.PaintPicture(
        row.heightCm, [row, shares, plannedWidth](QPainter &painter, const QRectF &area) {
            const double dotsPerCm = painter.device()->logicalDpiX() / cmPerInch;
            QFont font = tableFont(row.header);
            // When the area is narrower than the width the row was planned for, the font shrinks
            // in proportion so the planned lines still fit. For example, 15 cm against 18 cm gives
            // 0.83, so 10 pt becomes 8.3 pt. It never grows.
            const double scale = std::min(1.0, area.width() / (plannedWidth * dotsPerCm));
            font.setPointSizeF(font.pointSizeF() * scale);
            painter.setFont(font);
            const QFontMetricsF metrics(font, painter.device());
            const double top = area.top() + rowAir / 2 * dotsPerCm * scale;
            double left = area.left();
            for (qsizetype column = 0; column < row.cells.size(); ++column) {
                // Each column takes its share of the actual area. A cell beyond the shares gets
                // value() 0, so it has no width.
                const double width = area.width() * shares.value(column);
                // One average letter is left free before the next column. TextDontClip lets a line
                // that is slightly too wide show in full rather than be cut.
                const QRectF cell(left, top, width - metrics.averageCharWidth(),
                                  area.bottom() - top);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                 row.cells[column]);
                left += width;
            }
            // Pen width 0 draws a one-pixel line at any resolution, under each row.
            painter.setPen(QPen(Qt::gray, 0));
            painter.drawLine(area.bottomLeft(), area.bottomRight());
        });
}

} // namespace

void printTable(Printer &printer, const Table &table)
{
    const Measure regular(false);
    const Measure bold(true);
    const QList<double> widths = columnWidths(columnNeeds(table, regular, bold), printableWidth());
    // The widths are turned into shares of their sum, so they fit the printable width whatever
    // total columnWidths returned.
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    QList<double> shares;
    QList<double> columnCm;
    for (const double width : widths) {
        shares << width / total;
        // For example, widths 6 and 3 on an 18 cm page give shares 2/3 and 1/3, so the columns are
        // 12 cm and 6 cm.
        columnCm << shares.last() * printableWidth();
    }

    auto plan = [&](const QStringList &cells, bool header) {
        const Measure &font = header ? bold : regular;
        PlannedRow row{{}, header, 0};
        // Starts at one, so a row whose cells are all empty still takes the height of one line.
        qsizetype lines = 1;
        // Cells beyond the header's columns are left out.
        for (qsizetype column = 0; column < cells.size() && column < columnCm.size(); ++column) {
            const QStringList wrapped
                = font.wrap(cells[column], columnCm[column] - 1.25 * font.gap());
            // The wrapped lines are joined with line breaks, so drawText shows exactly the lines
            // counted for the height.
            row.cells << wrapped.join(u'\n');
            lines = std::max(lines, wrapped.size());
        }
        row.heightCm = double(lines) * lineHeight + rowAir;
        return row;
    };
    // The header row is printed first, then every row in order, each as a picture of its own.
    printRow(printer, plan(table.header, true), shares);
    for (const QStringList &cells : table.rows)
        printRow(printer, plan(cells, false), shares);
}

} // namespace output
