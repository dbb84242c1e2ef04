// Layout units: the windows are designed in twips, 1440 to the inch, which
// is 15 twips to a device-independent pixel.
#pragma once

#include <QRect>

namespace toolkit {

constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace toolkit
