// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/fit_to_width.h"

#include "output/print_font.h"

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
        : device(device),
          dotsPerCm(device.logicalDpiX() / cmPerInch),
          metrics(printFont(12), &device)
    {
    }

    void ScaleMode(int) override { }
    void CurrentX(double cm) override { penX = cm; }
    void CurrentY(double) override { }
    void FontSize(double points) override { metrics = QFontMetricsF(printFont(points), &device); }
    void Print(const QString &text) override
    {
        for (const QStringView line : QStringView(text).split(QChar(u'\r'))) {
            QStringView visible = line;
            while (!visible.isEmpty() && visible.back().isSpace())
                visible.chop(1);
            if (!visible.isEmpty())
                widestCm = std::max(widestCm, penX + rightEnd(visible.toString()) / dotsPerCm);
            penX = 0;
        }
    }
    void Print() override { penX = 0; }
    void EndDoc() override { }

    double widest() const { return widestCm; }

private:
    // The pen's advance, or further where the last letter's ink reaches past
    // it (only the last letter's outline is looked at: outlines are slow).
    double rightEnd(const QString &line) const
    {
        const double advance = metrics.horizontalAdvance(line);
        const QChar last = line.back();
        const double lastAdvance = metrics.horizontalAdvance(last);
        const double lastInk = metrics.tightBoundingRect(QString(last)).right();
        return advance - lastAdvance + std::max(lastAdvance, lastInk);
    }

    const QPaintDevice &device;
    const double dotsPerCm;
    QFontMetricsF metrics;
    double penX = 0;
    double widestCm = 0;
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
