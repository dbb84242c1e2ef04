// SPDX-License-Identifier: GPL-3.0-or-later
// FittedTable: a read-only table whose columns always share the width it is
// shown at, at whatever size the window's zoom gives its font. The columns
// share the width as on paper (output/column_widths.h): long texts go on
// more lines, a column title is broken between its words where it must be,
// and each row is as tall as its tallest cell, so no text is cut. Only when
// even the longest words cannot stand side by side does the table scroll
// sideways.
#pragma once

#include "output/printed_table.h"

#include <QTableWidget>

namespace exercise {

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
    void fitColumns();

    output::Table shown;
    int fittedWidth = -1; // the viewport width the columns were shared for
};

} // namespace exercise
