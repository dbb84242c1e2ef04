// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/print_font.h"

#include "output/printer.h"

#include <QFontDatabase>
#include <QImage>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace output {

namespace {

// The system's own sans face. Windows has no "Sans Serif" alias: a face
// unknown by name falls back to whatever is installed, even a monospaced
// one. Arial is on every Windows computer; Liberation Sans has its widths.
QString sansFamily()
{
#ifdef Q_OS_WIN
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {u"Arial"_s, u"Liberation Sans"_s})
            if (installed.contains(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
#else
    return u"Sans Serif"_s;
#endif
}

} // namespace

QFont printFont(double points)
{
    QFont font(sansFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // Children copy these letters one by one: no ligatures such as "fi"
    // drawn as a single glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    return font;
}

const QPaintDevice *measuringDevice()
{
    static const QImage image = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = int(std::lround(measuringDpi / cmPerInch * 100));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &image;
}

} // namespace output
