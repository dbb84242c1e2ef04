// SPDX-License-Identifier: GPL-3.0-or-later
// The printer operations that the printouts are written against.
//
// Printer          the seven operations, with positions in the unit chosen by
//                  ScaleMode and font sizes in points, and PaintPicture for
//                  what is drawn rather than written (a chart, a table row).
// RecordingPrinter (recording_printer.h) writes each call down, so tests can
//                  compare exact sequences.
// PainterPrinter   (painter_printer.h) draws them on a PDF writer or a
//                  QPrinter.
#pragma once

#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace output {

// ScaleMode value: positions in centimetres from the top-left corner of the
// printable area.
constexpr int centimetres = 7;

constexpr double cmPerInch = 2.54;

class Printer {
public:
    virtual ~Printer() = default;
    virtual void ScaleMode(int mode) = 0;
    virtual void CurrentX(double cm) = 0;
    virtual void CurrentY(double cm) = 0;
    virtual void FontSize(double points) = 0;
    // Draws the text, then ends the line. A carriage return inside the text
    // ends the line too; what follows it starts at x = 0.
    virtual void Print(const QString &text) = 0;
    // An empty line of the current font size.
    virtual void Print() = 0;
    // Draws a picture heightCm tall from the current x to the right edge of
    // the printable area, on a new page when the rest of this one is too
    // short, then goes on at x = 0 below it. The drawing paints within the
    // area it is given, in the painter's own units, and leaves the painter
    // as it found it. It owns what it draws (captured by value): a printer
    // may keep it and draw it later, on another thread.
    using Picture = std::function<void(QPainter &painter, const QRectF &area)>;
    virtual void PaintPicture(double heightCm, const Picture &draw) = 0;
    // Ends the document; the next operation begins a new one.
    virtual void EndDoc() = 0;
};

} // namespace output
