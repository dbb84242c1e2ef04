// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/print_font.h"

using namespace Qt::StringLiterals;

namespace output {

QFont printFont(double points)
{
    QFont font(u"Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // Children copy these letters one by one: no ligatures such as "fi"
    // drawn as a single glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    return font;
}

} // namespace output
