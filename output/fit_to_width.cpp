#include "fit_to_width.h"

#include "print_font.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <algorithm>

namespace output {

namespace {

constexpr double cmPerInch = 2.54;

// Follows the pen as PainterPrinter moves it and notes the right end of every
// line; vertical positions do not matter for the width.
class LineMeter : public Printer {
public:
    explicit LineMeter(const QPaintDevice &device)
        : m_device(device),
          m_dotsPerCm(device.logicalDpiX() / cmPerInch),
          m_metrics(printFont(12), &device)
    {
    }

    void ScaleMode(int) override { }
    void CurrentX(double cm) override { m_x = cm; }
    void CurrentY(double) override { }
    void FontSize(double points) override
    {
        m_metrics = QFontMetricsF(printFont(points), &m_device);
    }
    void Print(const QString &text) override
    {
        for (const QStringView line : QStringView(text).split(QChar(u'\r'))) {
            QStringView visible = line;
            while (!visible.isEmpty() && visible.back().isSpace())
                visible.chop(1);
            if (!visible.isEmpty())
                m_widest = std::max(m_widest, m_x + rightEnd(visible.toString()) / m_dotsPerCm);
            m_x = 0;
        }
    }
    void Print() override { m_x = 0; }
    void EndDoc() override { }

    double widest() const { return m_widest; }

private:
    // The pen's advance, or further where the last letter's ink reaches past
    // it (only the last letter's outline is looked at: outlines are slow).
    double rightEnd(const QString &line) const
    {
        const double advance = m_metrics.horizontalAdvance(line);
        const QChar last = line.back();
        const double lastAdvance = m_metrics.horizontalAdvance(last);
        const double lastInk = m_metrics.tightBoundingRect(QString(last)).right();
        return advance - lastAdvance + std::max(lastAdvance, lastInk);
    }

    const QPaintDevice &m_device;
    const double m_dotsPerCm;
    QFontMetricsF m_metrics;
    double m_x = 0;
    double m_widest = 0;
};

} // namespace

double widestLineCm(const std::function<void(Printer &)> &draw, const QPaintDevice &device)
{
    LineMeter meter(device);
    draw(meter);
    return meter.widest();
}

double fitScale(const std::function<void(Printer &)> &draw, const QPagedPaintDevice &device)
{
    const double printableCm = device.pageLayout().paintRect(QPageLayout::Millimeter).width() / 10;
    const double widest = widestLineCm(draw, device);
    return widest > printableCm ? printableCm / widest : 1.0;
}

} // namespace output
