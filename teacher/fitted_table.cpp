// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/fitted_table.h"

#include "output/column_widths.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <cmath>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

// A cell of one line, as the style lays it out: its width less the text's
// is the room the style adds around a text, its height that of every row
// whose cells take one line.
QSize oneLineCell(const QTableWidget &table, const QStyleOptionViewItem &base, QString sample)
{
    QStyleOptionViewItem option = base;
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
    option.text = std::move(sample);
    const int grid = table.showGrid() ? 1 : 0;
    return table.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &table)
        + QSize(grid, grid);
}

// What the style leaves around a column's title: a section less the room
// for its label.
int headerPadding(const QHeaderView &header)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.rect = QRect(0, 0, 1000, header.height());
    return option.rect.width()
        - header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
}

// Each line of the title broken between words into lines no wider than
// `width`; a word wider than that keeps a line of its own.
QString wrapTitle(const QString &title, int width, const QFontMetrics &metrics)
{
    QStringList lines;
    for (const QString &given : title.split(u'\n')) {
        QString line;
        for (const QString &word : given.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.size(0, longer).width() > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace

FittedTable::FittedTable(QWidget *parent) : QTableWidget(parent)
{
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // A title drawn bold when its column is selected would grow out of it.
    horizontalHeader()->setHighlightSections(false);
}

void FittedTable::setTable(const output::Table &table)
{
    shown = table;
    clear();
    setColumnCount(int(table.header.size()));
    setRowCount(int(table.rows.size()));
    for (int row = 0; row < table.rows.size(); ++row)
        for (int column = 0; column < table.rows[row].size(); ++column)
            setItem(row, column, new QTableWidgetItem(table.rows[row][column]));
    fittedWidth = -1;
    fitColumns();
}

void FittedTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void FittedTable::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The titles keep the style's own font unless told: they grow with
        // the zoom as the cells do.
        horizontalHeader()->setFont(font());
        fittedWidth = -1;
        fitColumns();
    }
}

void FittedTable::fitColumns()
{
    const int room = viewport()->width();
    if (room <= 0 || room == fittedWidth)
        return;
    fittedWidth = room;

    QHeaderView *header = horizontalHeader();
    // The cells lay out their text to the fraction of a pixel; the titles
    // are drawn in the whole pixels of their text's box.
    const QFontMetricsF cellMetrics(font(), this);
    const QFontMetrics titleMetrics = header->fontMetrics();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QString sample = u"x"_s;
    const QSize oneLine = oneLineCell(*this, option, sample);
    // The style leaves a few pixels at any zoom: half a letter more keeps
    // the columns apart.
    const double padding = oneLine.width() - cellMetrics.horizontalAdvance(sample)
        + cellMetrics.averageCharWidth() / 2;
    const int titlePadding = headerPadding(*header);
    QList<output::ColumnNeeds> needs(shown.header.size());
    output::growColumnNeeds(
        needs, {shown.header},
        [&titleMetrics](const QString &text) { return titleMetrics.size(0, text).width(); },
        titlePadding);
    output::growColumnNeeds(
        needs, shown.rows,
        [&cellMetrics](const QString &text) { return cellMetrics.horizontalAdvance(text); },
        padding);
    // Whole pixels: each column may round up by one.
    const QList<double> widths
        = output::columnWidths(needs, double(room - int(shown.header.size())));

    QStringList titles;
    QList<int> pixels;
    for (qsizetype column = 0; column < widths.size(); ++column) {
        pixels << int(std::ceil(widths[column]));
        header->resizeSection(int(column), pixels.last());
        titles << wrapTitle(shown.header[column], pixels.last() - titlePadding, titleMetrics);
    }
    setHorizontalHeaderLabels(titles);

    // Most rows hold one line in each cell and share its height; only the
    // others are laid out, so that a child's thousand exercises stay quick.
    verticalHeader()->setDefaultSectionSize(oneLine.height());
    for (int row = 0; row < shown.rows.size(); ++row) {
        const QStringList &cells = shown.rows[row];
        for (qsizetype column = 0; column < cells.size() && column < pixels.size(); ++column) {
            if (cells[column].contains(u'\n')
                || cellMetrics.horizontalAdvance(cells[column]) + padding > pixels[column]) {
                resizeRowToContents(row);
                break;
            }
        }
    }
}

} // namespace exercise
