// SPDX-License-Identifier: GPL-3.0-or-later
// The named controls of a window, made from their ControlDesign. Every control
// gets its name as its objectName.
#pragma once

#include "toolkit/layout.h"

class QWidget;

namespace toolkit {

// Made with its caption, colours, accessible name and visibility at load;
// its place and font follow with placeControl.
QWidget *makeControl(QWidget *parent, const ControlDesign &row);

// Puts the control where the design says at that zoom factor, `origin`
// being where the design's top left corner falls in the parent; the font
// grows with the factor.
void placeControl(QWidget *control, const ControlDesign &row, double factor, QPoint origin);

} // namespace toolkit
