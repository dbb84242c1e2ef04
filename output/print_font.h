// SPDX-License-Identifier: GPL-3.0-or-later
// The face every printout is drawn in, shared by the drawing and by the
// measuring that comes before it, so both see the same widths.
#pragma once

#include <QFont>

class QPaintDevice;

namespace output {

// The printer's default face: the system's sans serif, regular weight, at the
// given size in points.
QFont printFont(double points);

// Printouts are measured at a printer's resolution, where widths grow in
// proportion to the font size and hinting no longer changes them.
constexpr double measuringDpi = 1200;
const QPaintDevice *measuringDevice();

} // namespace output
