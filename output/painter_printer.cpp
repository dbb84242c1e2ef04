// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/painter_printer.h"

#include "output/print_font.h"
#include "output/quoted_path.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPrinter>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace output {

namespace {

constexpr double cmPerInch = 2.54;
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

PainterPrinter::PainterPrinter(QPagedPaintDevice &device, double scale)
    : device(device),
      scale(scale > 0 && scale < 1 ? scale : 1),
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
                               : u"il file %1 non si può scrivere"_s.arg(quotedPath(file));
        return false;
    }
    pages = 1;
    dotsPerCm = device.logicalDpiY() / cmPerInch;
    pageHeight = device.pageLayout().paintRectPixels(device.logicalDpiY()).height() / scale;
    painter.setTransform(QTransform::fromScale(scale, scale));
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
    for (const QStringView line : QStringView(text).split(QChar(u'\r')))
        drawLine(line.toString());
}

void PainterPrinter::Print()
{
    if (!beginIfNeeded())
        return;
    penX = 0;
    penY += lineHeight();
}

void PainterPrinter::drawLine(const QString &line)
{
    if (failed())
        return;
    const double height = lineHeight();
    // A line taller than the whole page is drawn where it is rather than
    // turning pages for ever.
    if (!line.isEmpty() && penY > 0 && penY + height > pageHeight) {
        if (!device.newPage()) {
            error = u"la stampante non ha potuto cominciare una nuova pagina"_s;
            return;
        }
        ++pages;
        penY = 0;
        painter.setTransform(QTransform::fromScale(scale, scale));
    }
    if (!line.isEmpty()) {
        // Drawn at a point, not in a rectangle: leading spaces stay and
        // nothing is wrapped.
        const double baseline = penY + QFontMetricsF(font, &device).ascent();
        clipBetweenBlanks(line, baseline);
        painter.drawText(QPointF(penX, baseline), line);
        painter.setClipping(false);
    }
    penX = 0;
    penY += height;
}

// Where two underscores touch, a thin strip around the stroke is left out of
// the drawing, so "__" reads as two blanks. The characters themselves stay
// as they are, so the document's text still says "__".
void PainterPrinter::clipBetweenBlanks(const QString &line, double baseline)
{
    if (!line.contains(u"__"_s))
        return;
    const QFontMetricsF metrics(font, &device);
    const QRectF stroke = metrics.boundingRect(QChar(u'_'));
    const double gap = blankGapShare * metrics.horizontalAdvance(QChar(u'_'));
    const double height = metrics.lineSpacing();

    QPainterPath visible;
    visible.setFillRule(Qt::OddEvenFill);
    visible.addRect(QRectF(penX - height, baseline - 2 * height,
                           metrics.horizontalAdvance(line) + 2 * height, 4 * height));
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] != u'_' || line[i - 1] != u'_')
            continue;
        const double between = penX + metrics.horizontalAdvance(line.left(i));
        // The stroke and as much again above and below it.
        visible.addRect(QRectF(between - gap, baseline + stroke.top() - stroke.height(), 2 * gap,
                               3 * stroke.height()));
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
