// SPDX-License-Identifier: GPL-3.0-or-later
// The scale at which a whole document fits the printable width of its page.
//
// The document is drawn once on a measuring printer that draws nothing and
// notes where each line ends, with the print face at the device's
// resolution; the widest line then gives the one scale for the whole
// document, so no line is wrapped or cut and the page keeps its proportions.
#pragma once

#include "output/printer.h"

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;

namespace output {

// Where the widest line of the document ends, in centimetres from the left
// edge of the printable area (trailing spaces do not count).
double widestLineCm(const std::function<void(Printer &)> &draw, const QPaintDevice &device);

// The largest scale, at most 1, at which the widest line ends inside the
// printable width of the device's page.
double fitScale(const std::function<void(Printer &)> &draw, const QPagedPaintDevice &device);

} // namespace output
