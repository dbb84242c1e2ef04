// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and colours of the controls.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace toolkit {

enum class Weight { Regular, Bold };

// The face the windows are designed in: "MS Sans Serif" at the given size,
// falling back to a clean sans-serif face where that one is not installed or
// comes only in a few fixed sizes, as on Windows.
QFont designFont(double points, Weight weight = Weight::Regular);

// Face of a button, background of a label or a text box.
void setBackground(QWidget *control, const QColor &colour);
void setTextColour(QWidget *control, const QColor &colour);

} // namespace toolkit
