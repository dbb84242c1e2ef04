// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/fitted_table.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace teacher {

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
    measures.reset();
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
        measures.reset();
        fitColumns();
    }
}

FittedTable::Measures FittedTable::measure() const
{
    Measures measured;
    const QHeaderView *header = horizontalHeader();
    // The cells lay out their text to the fraction of a pixel; the titles
    // are drawn in the whole pixels of their text's box. The same texts
    // come back in many rows: each is measured once.
    const QFontMetricsF cellMetrics(font(), this);
    QHash<QString, double> advances;
    auto advance = [&cellMetrics, &advances](const QString &text) {
        auto known = advances.constFind(text);
        if (known == advances.cend())
            known = advances.insert(text, cellMetrics.horizontalAdvance(text));
        return *known;
    };
    const QFontMetrics titleMetrics = header->fontMetrics();

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QString sample = u"x"_s;
    const QSize oneLine = oneLineCell(*this, option, sample);
    measured.rowHeight = oneLine.height();
    // The style leaves a few pixels at any zoom: half a letter more keeps
    // the columns apart.
    measured.padding = oneLine.width() - advance(sample) + cellMetrics.averageCharWidth() / 2;
    measured.titlePadding = headerPadding(*header);
    measured.needs.resize(shown.header.size());
    output::growColumnNeeds(
        measured.needs, {shown.header},
        [&titleMetrics](const QString &text) { return titleMetrics.size(0, text).width(); },
        measured.titlePadding);
    output::growColumnNeeds(measured.needs, shown.rows, advance, measured.padding);

    const qsizetype columns = shown.header.size();
    measured.oneLineWidths.reserve(shown.rows.size() * columns);
    for (const QStringList &cells : shown.rows)
        for (qsizetype column = 0; column < columns; ++column) {
            const QString cell = cells.value(column);
            measured.oneLineWidths
                << (cell.contains(u'\n') ? std::numeric_limits<double>::infinity() : advance(cell));
        }
    return measured;
}

void FittedTable::fitColumns()
{
    const int room = viewport()->width();
    if (room <= 0 || (measures && room == fittedWidth))
        return;
    if (!measures)
        measures = measure();
    fittedWidth = room;
    const qsizetype columns = shown.header.size();
    // Whole pixels: each column may round up by one.
    const QList<double> widths = output::columnWidths(measures->needs, double(room - int(columns)));

    QHeaderView *header = horizontalHeader();
    QStringList titles;
    QList<int> pixels;
    for (qsizetype column = 0; column < columns; ++column) {
        pixels << int(std::ceil(widths[column]));
        header->resizeSection(int(column), pixels.last());
        titles << wrapTitle(shown.header[column], pixels.last() - measures->titlePadding,
                            header->fontMetrics());
    }
    setHorizontalHeaderLabels(titles);

    // Most rows hold one line in each cell and share its height; only the
    // others are laid out, so that a child's thousand exercises stay quick.
    verticalHeader()->setDefaultSectionSize(measures->rowHeight);
    for (int row = 0; row < shown.rows.size(); ++row) {
        for (qsizetype column = 0; column < columns; ++column) {
            if (measures->oneLineWidths[row * columns + column] + measures->padding
                > pixels[column]) {
                resizeRowToContents(row);
                break;
            }
        }
    }
}

} // namespace teacher
