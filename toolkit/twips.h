// SPDX-License-Identifier: GPL-3.0-or-later
// Layout units: the windows are designed in twips, 1440 to the inch, which
// is 15 twips to a device-independent pixel when a window is drawn at its
// designed size (zoom factor 1).
#pragma once

#include <QRect>

#include <cmath>

namespace toolkit {

constexpr int twipsPerPixel = 15;

// Each edge is rounded on its own, so controls that touch in the design
// still touch at any zoom factor.
inline QRect zoomedRect(const QRect &twips, double factor)
{
    auto pixels = [factor](int value) { return int(std::lround(value * factor / twipsPerPixel)); };
    const int left = pixels(twips.x());
    const int top = pixels(twips.y());
    return QRect(left, top, pixels(twips.x() + twips.width()) - left,
                 pixels(twips.y() + twips.height()) - top);
}

} // namespace toolkit
