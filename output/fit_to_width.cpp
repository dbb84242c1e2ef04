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
          m_dotsPerCm(device.logicalDpiX() / cmPerInch)
    {
    }

    void ScaleMode(int) override { }
    void CurrentX(double cm) override { m_x = cm; }
    void CurrentY(double) override { }
    void FontSize(double points) override { m_points = points; }
    void Print(const QString &text) override
    {
        const QFontMetricsF metrics(printFont(m_points), &m_device);
        for (const QStringView line : QStringView(text).split(QChar(u'\r'))) {
            QString visible = line.toString();
            while (!visible.isEmpty() && visible.back().isSpace())
                visible.chop(1);
            if (!visible.isEmpty()) {
                // The ink of a last letter may reach a little past its advance.
                const double right = std::max(metrics.horizontalAdvance(visible),
                                              metrics.tightBoundingRect(visible).right());
                m_widest = std::max(m_widest, m_x + right / m_dotsPerCm);
            }
            m_x = 0;
        }
    }
    void Print() override { m_x = 0; }
    void EndDoc() override { }

    double widest() const { return m_widest; }

private:
    const QPaintDevice &m_device;
    const double m_dotsPerCm;
    double m_x = 0;
    double m_points = 12;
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
