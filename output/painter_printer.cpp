#include "painter_printer.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QtDebug>

namespace output {

namespace {

constexpr double cmPerInch = 2.54;
constexpr double defaultPointSize = 12;

// The printer's default face: the system's sans serif, regular weight.
QFont defaultFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // Children copy these letters one by one: no ligatures such as "fi"
    // drawn as a single glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(defaultPointSize);
    return font;
}

} // namespace

PainterPrinter::PainterPrinter(QPrinter &printer) : m_printer(printer), m_font(defaultFont())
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
    m_font = defaultFont();
    if (!m_painter.begin(&m_printer)) {
        m_error = m_printer.outputFileName().isEmpty()
            ? QStringLiteral("la stampante non ha accettato il documento")
            : QStringLiteral("il file «%1» non si può scrivere").arg(m_printer.outputFileName());
        return false;
    }
    m_pages = 1;
    m_dotsPerCm = m_printer.resolution() / cmPerInch;
    m_pageHeight = m_printer.pageRect(QPrinter::DevicePixel).height();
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
    return QFontMetricsF(m_font, &m_printer).lineSpacing();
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
        if (!m_printer.newPage()) {
            m_error = QStringLiteral("la stampante non ha potuto cominciare una nuova pagina");
            return;
        }
        ++m_pages;
        m_y = 0;
    }
    if (!line.isEmpty()) {
        // Drawn at a point, not in a rectangle: leading spaces stay and
        // nothing is wrapped or clipped.
        const double baseline = m_y + QFontMetricsF(m_font, &m_printer).ascent();
        m_painter.drawText(QPointF(m_x, baseline), line);
    }
    m_x = 0;
    m_y += height;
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
    if ((!ended || m_printer.printerState() == QPrinter::Error) && m_error.isEmpty())
        m_error = QStringLiteral("la stampante non ha potuto finire il documento");
}

} // namespace output
