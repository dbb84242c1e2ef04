// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/layout.h"

#include <algorithm>

namespace toolkit {

QSize Layout::designSize() const
{
    constexpr int margin = 120; // as the designs leave on their left
    int right = 0;
    int bottom = 0;
    for (const ControlDesign &row : controls) {
        if (!row.container.isEmpty())
            continue;
        right = std::max(right, row.place.x() + row.place.width());
        bottom = std::max(bottom, row.place.y() + row.place.height());
    }
    return QSize(right + margin, bottom + margin);
}

} // namespace toolkit
