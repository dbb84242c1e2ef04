// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/painter_printer.h"

#include "output/print_font.h"
#include "text/quoted_text.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPrinter>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace output {

namespace {

constexpr double defaultPointSize = 12;
// Each of two touching underscores gives up this share of its width at the
// side where they meet.
constexpr double blankGapShare = 0.15;

// The file a QPrinter writes to, for messages; other devices do not say.
QString outputFileOf(const QPagedPaintDevice &device)
{
    const auto *printer = dynamic_cast<const QPrinter *>(&device);
    return printer ? printer->outputFileName() : QString();
}

bool deviceReportsError(const QPagedPaintDevice &device)
{
    const auto *printer = dynamic_cast<const QPrinter *>(&device);
    return printer && printer->printerState() == QPrinter::Error;
}

} // namespace

PainterPrinter::PainterPrinter(QPagedPaintDevice &device)
    : device(device),
      font(printFont(defaultPointSize))
{
}

PainterPrinter::~PainterPrinter()
{
    if (documentOpen)
        EndDoc();
}

bool PainterPrinter::beginIfNeeded()
{
    if (documentOpen)
        return !failed();

    documentOpen = true;
    error.clear();
    pages = 0;
    penX = 0;
    penY = 0;
    font = printFont(defaultPointSize);
    if (!painter.begin(&device)) {
        const QString file = outputFileOf(device);
        error = file.isEmpty() ? u"la stampante non ha accettato il documento"_s
                               : u"il file %1 non si può scrivere"_s.arg(text::quotedPath(file));
        return false;
    }
    pages = 1;
    dotsPerCm = device.logicalDpiY() / cmPerInch;
    const QRect printable = device.pageLayout().paintRectPixels(device.logicalDpiY());
    pageWidth = printable.width();
    pageHeight = printable.height();
    painter.setFont(font);
    painter.setPen(Qt::black);
    return true;
}

void PainterPrinter::ScaleMode(int mode)
{
    if (!beginIfNeeded())
        return;
    if (mode != centimetres)
        qWarning("PainterPrinter: scale mode %d is not supported, positions stay in centimetres",
                 mode);
}

void PainterPrinter::CurrentX(double cm)
{
    if (beginIfNeeded())
        penX = cm * dotsPerCm;
}

void PainterPrinter::CurrentY(double cm)
{
    if (beginIfNeeded())
        penY = cm * dotsPerCm;
}

void PainterPrinter::FontSize(double points)
{
    if (!beginIfNeeded())
        return;
    font.setPointSizeF(points);
    painter.setFont(font);
}

double PainterPrinter::lineHeight() const
{
    return QFontMetricsF(font, &device).lineSpacing();
}

void PainterPrinter::Print(const QString &text)
{
    if (!beginIfNeeded())
        return;
    const QFontMetricsF metrics(font, &device);
    QList<PrintedRow> rows;
    for (const QStringView line : QStringView(text).split(QChar(u'\r'))) {
        rows += fitToWidth(line.toString(), penX, pageWidth, metrics);
        penX = 0;
    }

    const double height = lineHeight();
    const qsizetype count = rows.size();
    const bool fitsOnAPage = count * height <= pageHeight;
    if (penY > 0 && penY + count * height > pageHeight && fitsOnAPage && !turnPage())
        return;
    for (qsizetype i = 0; i < count && !failed(); ++i) {
        // A line taller than the whole page is drawn where it is rather than
        // turning pages for ever.
        const bool overBottom = penY > 0 && penY + height > pageHeight;
        // Of a text longer than a page, the last row never goes alone.
        const bool lastAlone
            = i > 0 && i == count - 2 && penY > 0 && penY + 2 * height > pageHeight;
        if (!rows[i].text.isEmpty() && (overBottom || lastAlone) && !turnPage())
            return;
        drawRow(rows[i]);
        penY += height;
    }
}

void PainterPrinter::Print()
{
    if (!beginIfNeeded())
        return;
    penX = 0;
    penY += lineHeight();
}

void PainterPrinter::PaintPicture(double heightCm, const Picture &draw)
{
    if (!beginIfNeeded())
        return;
    const double height = heightCm * dotsPerCm;
    if (penY > 0 && penY + height > pageHeight && !turnPage())
        return;
    painter.save();
    draw(painter, QRectF(penX, penY, pageWidth - penX, height));
    painter.restore();
    painter.setFont(font);
    penX = 0;
    penY += height;
}

bool PainterPrinter::turnPage()
{
    if (!device.newPage()) {
        error = u"la stampante non ha potuto cominciare una nuova pagina"_s;
        return false;
    }
    ++pages;
    penY = 0;
    return true;
}

void PainterPrinter::drawRow(const PrintedRow &row)
{
    if (row.text.isEmpty())
        return;
    // Drawn at a point, not in a rectangle: leading spaces stay and nothing
    // is wrapped by the painter.
    painter.save();
    painter.translate(row.x, penY + QFontMetricsF(font, &device).ascent());
    painter.scale(row.shrink, row.shrink);
    clipBetweenBlanks(row.text);
    painter.drawText(QPointF(0, 0), row.text);
    painter.restore();
}

// Where two underscores touch, a thin strip around the stroke is left out of
// the drawing, so "__" reads as two blanks. The characters themselves stay
// as they are, so the document's text still says "__". Coordinates are the
// row's own: the pen at 0, the baseline at 0.
void PainterPrinter::clipBetweenBlanks(const QString &text)
{
    if (!text.contains(u"__"_s))
        return;
    const QFontMetricsF metrics(font, &device);
    const QRectF stroke = metrics.boundingRect(QChar(u'_'));
    const double gap = blankGapShare * metrics.horizontalAdvance(QChar(u'_'));
    const double height = metrics.lineSpacing();

    QPainterPath visible;
    visible.setFillRule(Qt::OddEvenFill);
    visible.addRect(
        QRectF(-height, -2 * height, metrics.horizontalAdvance(text) + 2 * height, 4 * height));
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'_' || text[i - 1] != u'_')
            continue;
        const double between = metrics.horizontalAdvance(text.left(i));
        // The stroke and as much again above and below it.
        visible.addRect(
            QRectF(between - gap, stroke.top() - stroke.height(), 2 * gap, 3 * stroke.height()));
    }
    painter.setClipPath(visible);
}

void PainterPrinter::EndDoc()
{
    // Nothing was printed since the last EndDoc: there is no document to end.
    if (!documentOpen)
        return;
    documentOpen = false;
    if (!painter.isActive())
        return; // it never began; the reason is already set
    const bool ended = painter.end();
    if ((!ended || deviceReportsError(device)) && error.isEmpty())
        error = u"la stampante non ha potuto finire il documento"_s;
}

} // namespace output
