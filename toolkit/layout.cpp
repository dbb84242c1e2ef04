#include "layout.h"

#include <algorithm>

namespace toolkit {

QSize Layout::designSize() const
{
    constexpr int margin = 120; // as the designs leave on their left
    int right = 0;
    int bottom = 0;
    for (const ControlSpec &spec : controls) {
        if (!spec.container.isEmpty())
            continue;
        right = std::max(right, spec.place.x() + spec.place.width());
        bottom = std::max(bottom, spec.place.y() + spec.place.height());
    }
    return QSize(right + margin, bottom + margin);
}

} // namespace toolkit
