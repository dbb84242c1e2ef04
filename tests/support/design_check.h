// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a designed window checked against its design, control by
// control, at whatever zoom factor it is drawn.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace toolkit {
class DesignedWindow;
}

namespace testsupport {

// One control as the design gives it.
struct DesignedControl {
    QString name;
    QRect twips;
    double points = 0; // 0: no font of its own
    bool bold = false;
    std::optional<QColor> background = std::nullopt;
    std::optional<QColor> text = std::nullopt;
    QString frame = {}; // the frame it stands in; empty: the window itself
};

// What a colour the design leaves out must be.
enum class UnstatedColours {
    Unchecked,
    // The system's: a label without a background of its own fills none.
    System,
};

// The first way the window's controls differ from their design at the
// window's zoom factor, as a failure message; empty when there is none. Each
// control stands where its twips put it (from the window's centred origin,
// or within its frame), wholly inside the window, in its own font grown by
// the factor and in its colours.
QString designFault(const toolkit::DesignedWindow &window, const QList<DesignedControl> &controls,
                    UnstatedColours unstated);

} // namespace testsupport
