// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/font_fitting.h"

#include <QFontMetrics>

#include <algorithm>

namespace toolkit {

QFont fontFitting(QFont font, const QRect &area, int flags, const QString &caption,
                  QPaintDevice *device)
{
    // Below this no letter can be read: a caption that needs less stays cut.
    constexpr double smallest = 4;
    while (font.pointSizeF() > smallest
           && !area.contains(QFontMetrics(font, device).boundingRect(area, flags, caption)))
        font.setPointSizeF(std::max(smallest, font.pointSizeF() * 0.95));
    return font;
}

} // namespace toolkit
