// SPDX-License-Identifier: GPL-3.0-or-later
// The face every printout is drawn in, shared by the drawing and by the
// measuring that comes before it, so both see the same widths.
#pragma once

#include <QFont>

namespace output {

// The printer's default face: the system's sans serif, regular weight, at the
// given size in points.
QFont printFont(double points);

} // namespace output
