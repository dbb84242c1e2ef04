// SPDX-License-Identifier: GPL-3.0-or-later
// PainterPrinter: the printer operations drawn through QPainter on a paged
// device (a PDF writer, or a QPrinter).
//
// Positions are centimetres from the top-left corner of the printable area;
// a line is as high as the font's line spacing on the device. A line wider
// than the printable width goes on in rows below at its own size
// (fit_to_width.h); nothing is trimmed or cut off.
//
// Pages break where a teacher would break them: the text of one Print (a
// block of the story page, a story of the collection) that does not fit the
// rest of the page starts on a new one, unless it is taller than a whole
// page; such a text fills page after page, and never leaves its last row
// alone on a page. Empty lines past the bottom are not carried over, so a
// document never ends with a blank page.
//
// Neighbouring underscores, the blanks of the masked texts, are drawn with a
// small gap between them, so that a child can count the missing letters.
#pragma once

#include "output/fit_to_width.h"
#include "output/printer.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

namespace output {

class PainterPrinter : public Printer {
public:
    // The device must outlive this object; its settings (file, page layout)
    // are taken as they are when a document begins.
    explicit PainterPrinter(QPagedPaintDevice &device);
    ~PainterPrinter() override;

    PainterPrinter(const PainterPrinter &) = delete;
    PainterPrinter &operator=(const PainterPrinter &) = delete;

    // Only centimetres is supported; other modes are ignored with a warning.
    void ScaleMode(int mode) override;
    void CurrentX(double cm) override;
    void CurrentY(double cm) override;
    void FontSize(double points) override;
    void Print(const QString &text) override;
    void Print() override;
    void PaintPicture(double heightCm, const Picture &draw) override;
    void EndDoc() override;

    // Whether the current (or last ended) document failed: the device could
    // not begin it, start a page or finish it. Operations after a failure do
    // nothing until EndDoc; the next document tries again.
    bool failed() const { return !error.isEmpty(); }
    // Why, in Italian, as a part of a sentence for the user.
    QString errorString() const { return error; }

    // Pages begun in the current (or last ended) document.
    int pageCount() const { return pages; }

private:
    bool beginIfNeeded();
    bool turnPage();
    void drawRow(const PrintedRow &row);
    void clipBetweenBlanks(const QString &text);
    double lineHeight() const;

    QPagedPaintDevice &device;
    QPainter painter;
    QFont font;
    bool documentOpen = false;
    double dotsPerCm = 0;
    // The printable area, in device pixels.
    double pageWidth = 0;
    double pageHeight = 0;
    // Position in device pixels.
    double penX = 0;
    double penY = 0;
    int pages = 0;
    QString error;
};

} // namespace output
