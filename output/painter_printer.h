// PainterPrinter: the printer operations drawn through QPainter on a
// QPrinter (a system printer or a PDF file).
//
// Positions are centimetres from the top-left corner of the printable area;
// a line is as high as the font's line spacing on the printer. A line that
// would run past the bottom of the page goes to the top of a new page. Empty
// lines past the bottom are not carried over, so a document never ends with
// a blank page. Nothing is wrapped, trimmed or clipped.
#pragma once

#include "printer.h"

#include <QFont>
#include <QPainter>

class QPrinter;

namespace output {

class PainterPrinter : public Printer {
public:
    // The printer must outlive this object; its settings (format, file,
    // page size) are taken as they are when a document begins.
    explicit PainterPrinter(QPrinter &printer);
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
    void EndDoc() override;

    // Whether the current (or last ended) document failed: the printer could
    // not begin it, start a page or finish it. Operations after a failure do
    // nothing until EndDoc; the next document tries again.
    bool failed() const { return !m_error.isEmpty(); }
    // Why, in Italian, as a part of a sentence for the user.
    QString errorString() const { return m_error; }

    // Pages begun in the current (or last ended) document.
    int pageCount() const { return m_pages; }

private:
    bool beginIfNeeded();
    void drawLine(const QString &line);
    double lineHeight() const;

    QPrinter &m_printer;
    QPainter m_painter;
    QFont m_font;
    bool m_documentOpen = false;
    double m_dotsPerCm = 0;
    double m_pageHeight = 0;
    // Position in device pixels.
    double m_x = 0;
    double m_y = 0;
    int m_pages = 0;
    QString m_error;
};

} // namespace output
