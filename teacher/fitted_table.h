// SPDX-License-Identifier: GPL-3.0-or-later
// FittedTable: a table whose columns always share the width it is shown
// at, at whatever size the window's zoom gives its font. The columns
// share the width as on paper (output/column_widths.h): long texts go on
// more lines, a column title is broken between its words where it must be,
// and each row is as tall as its tallest cell, so no text is cut. Only when
// even the longest words cannot stand side by side does the table scroll
// sideways.
#pragma once

#include "output/column_widths.h"
#include "output/printed_table.h"

#include <QTableWidget>

#include <optional>

namespace teacher {

class FittedTable : public QTableWidget {
    Q_OBJECT

public:
    explicit FittedTable(QWidget *parent = nullptr);

    // Column titles and rows; a title's lines are kept, and broken further
    // where the column is narrower.
    void setTable(const output::Table &table);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What sharing the width needs to know of the texts, in the current font.
    struct Measures {
        QList<output::ColumnNeeds> needs;
        double padding = 0; // added to a text's width in a cell
        int titlePadding = 0;
        int rowHeight = 0; // of a row whose cells take one line
        QList<double> oneLineWidths; // row by row; infinite for a cell of more lines
    };

    Measures measure() const;
    void fitColumns();

    output::Table shown;
    std::optional<Measures> measures; // none: to be measured again
    int fittedWidth = -1; // the viewport width the columns were shared for
};

} // namespace teacher
