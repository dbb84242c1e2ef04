#include "painter_printer.h"

#include "print_font.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPrinter>
#include <QtDebug>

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
    : m_device(device),
      m_scale(scale > 0 && scale < 1 ? scale : 1),
      m_font(printFont(defaultPointSize))
{
}

PainterPrinter::~PainterPrinter()
{
    if (m_documentOpen)
        EndDoc();
}

bool PainterPrinter::beginIfNeeded()
{
    if (m_documentOpen)
        return !failed();

    m_documentOpen = true;
    m_error.clear();
    m_pages = 0;
    m_x = 0;
    m_y = 0;
    m_font = printFont(defaultPointSize);
    if (!m_painter.begin(&m_device)) {
        const QString file = outputFileOf(m_device);
        m_error = file.isEmpty() ? QStringLiteral("la stampante non ha accettato il documento")
                                 : QStringLiteral("il file «%1» non si può scrivere").arg(file);
        return false;
    }
    m_pages = 1;
    m_dotsPerCm = m_device.logicalDpiY() / cmPerInch;
    m_pageHeight = m_device.pageLayout().paintRectPixels(m_device.logicalDpiY()).height() / m_scale;
    m_painter.setTransform(QTransform::fromScale(m_scale, m_scale));
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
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
        m_x = cm * m_dotsPerCm;
}

void PainterPrinter::CurrentY(double cm)
{
    if (beginIfNeeded())
        m_y = cm * m_dotsPerCm;
}

void PainterPrinter::FontSize(double points)
{
    if (!beginIfNeeded())
        return;
    m_font.setPointSizeF(points);
    m_painter.setFont(m_font);
}

double PainterPrinter::lineHeight() const
{
    return QFontMetricsF(m_font, &m_device).lineSpacing();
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
    m_x = 0;
    m_y += lineHeight();
}

void PainterPrinter::drawLine(const QString &line)
{
    if (failed())
        return;
    const double height = lineHeight();
    // A line taller than the whole page is drawn where it is rather than
    // turning pages for ever.
    if (!line.isEmpty() && m_y > 0 && m_y + height > m_pageHeight) {
        if (!m_device.newPage()) {
            m_error = QStringLiteral("la stampante non ha potuto cominciare una nuova pagina");
            return;
        }
        ++m_pages;
        m_y = 0;
        m_painter.setTransform(QTransform::fromScale(m_scale, m_scale));
    }
    if (!line.isEmpty()) {
        // Drawn at a point, not in a rectangle: leading spaces stay and
        // nothing is wrapped.
        const double baseline = m_y + QFontMetricsF(m_font, &m_device).ascent();
        clipBetweenBlanks(line, baseline);
        m_painter.drawText(QPointF(m_x, baseline), line);
        m_painter.setClipping(false);
    }
    m_x = 0;
    m_y += height;
}

// Where two underscores touch, a thin strip around the stroke is left out of
// the drawing, so "__" reads as two blanks. The characters themselves stay
// as they are, so the document's text still says "__".
void PainterPrinter::clipBetweenBlanks(const QString &line, double baseline)
{
    if (!line.contains(QStringLiteral("__")))
        return;
    const QFontMetricsF metrics(m_font, &m_device);
    const QRectF stroke = metrics.boundingRect(QChar(u'_'));
    const double gap = blankGapShare * metrics.horizontalAdvance(QChar(u'_'));
    const double height = metrics.lineSpacing();

    QPainterPath visible;
    visible.setFillRule(Qt::OddEvenFill);
    visible.addRect(QRectF(m_x - height, baseline - 2 * height,
                           metrics.horizontalAdvance(line) + 2 * height, 4 * height));
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] != u'_' || line[i - 1] != u'_')
            continue;
        const double between = m_x + metrics.horizontalAdvance(line.left(i));
        // The stroke and as much again above and below it.
        visible.addRect(QRectF(between - gap, baseline + stroke.top() - stroke.height(), 2 * gap,
                               3 * stroke.height()));
    }
    m_painter.setClipPath(visible);
}

void PainterPrinter::EndDoc()
{
    // Nothing was printed since the last EndDoc: there is no document to end.
    if (!m_documentOpen)
        return;
    m_documentOpen = false;
    if (!m_painter.isActive())
        return; // it never began; the reason is already set
    const bool ended = m_painter.end();
    if ((!ended || deviceReportsError(m_device)) && m_error.isEmpty())
        m_error = QStringLiteral("la stampante non ha potuto finire il documento");
}

} // namespace output
