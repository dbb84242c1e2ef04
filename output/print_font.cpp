#include "print_font.h"

namespace output {

QFont printFont(double points)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // Children copy these letters one by one: no ligatures such as "fi"
    // drawn as a single glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    return font;
}

} // namespace output
