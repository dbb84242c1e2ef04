// SPDX-License-Identifier: GPL-3.0-or-later
// A label of the windows: no border, wraps its caption within its width.
// A screen reader reads its caption without letter spacing ("F I N E " is
// read "FINE"); an announced label is an alert, told when it appears.
//
// The label keeps its wrapped caption laid out between paints, and
// setCaption repaints only the lines that changed: a counter whose numbers
// change at every key redraws one or two lines, not the whole paragraph.
#pragma once

#include <QLabel>
#include <QTextLayout>

#include <optional>

namespace toolkit {

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString &caption, QWidget *parent = nullptr);

    bool isAnnounced() const { return announced; }
    void setAnnounced(bool on) { announced = on; }

    // As setText, repainting only the part of the label that changes.
    void setCaption(const QString &caption);

    // For a caption that must show whole whatever it holds (a child's
    // name): the letters of `largest`, made smaller where need be, now and
    // at each caption set through setCaption.
    void setLargestFont(const QFont &largest);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays out the caption again when the text, the font or the width changed.
    void layOutCaption();
    QRegion changedLines(const QTextLayout &before) const;

    void fitFont();

    bool announced = false;
    std::optional<QFont> largestFont;
    QTextLayout wrapped;
    QFont wrappedFont;
    QRect wrappedArea;
};

} // namespace toolkit
