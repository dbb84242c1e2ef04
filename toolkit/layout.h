// SPDX-License-Identifier: GPL-3.0-or-later
// A window's design as data: each control with its name, kind, caption, place
// in twips, look, visibility at load and what a screen reader calls it. The
// controls are listed in reading order, which is also the order in which the
// Tab key visits them.
#pragma once

#include "toolkit/appearance.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace toolkit {

enum class Kind {
    Button,
    Label,
    TextBox, // multi-line, see text_box.h
    LineEdit,
    Panel, // a plain frame with a background colour
    GroupFrame, // a frame with its caption in the border; no caption: flat
    CheckBox,
    RadioButton, // those of one container choose one among them
};

struct Look {
    double points = 12;
    Weight weight = Weight::Regular;
    std::optional<QColor> background = std::nullopt;
    std::optional<QColor> text = std::nullopt;
    bool systemBackground = false; // filled with the system's button face
    // A button's or a label's letters made smaller, where need be, so that
    // its caption shows whole at every zoom.
    bool shrinkToFit = false;
};

struct ControlDesign {
    QString name;
    Kind kind = Kind::Label;
    QString caption; // the text of a box; the border caption of a GroupFrame
    QRect place; // twips: left, top, width, height, within `container`
    Look look = {};
    bool shownAtLoad = true;
    QString accessibleName = {}; // empty: the caption, read without letter spacing
    QString container = {}; // the frame holding the control; empty: the window
    bool announced = false; // a screen reader tells when it appears
};

struct Layout {
    std::vector<ControlDesign> controls;

    // The client area the design is drawn in, in twips: the controls and a
    // margin as wide as the one the designs leave on their left.
    QSize designSize() const;
};

} // namespace toolkit
