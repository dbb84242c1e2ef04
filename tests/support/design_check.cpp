// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/design_check.h"

#include "tests/support/screen_checks.h"
#include "toolkit/designed_window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// Buttons paint with the Button role, scroll areas with Base, and every other control with Window,
// so each colour is read from the role it actually paints with.
QPalette::ColorRole backgroundRole(const QWidget *control)
{
    if (qobject_cast<const QAbstractButton *>(control))
        return QPalette::Button;
    if (qobject_cast<const QAbstractScrollArea *>(control))
        return QPalette::Base;
    return QPalette::Window;
}

QString colourFault(const QWidget *widget, const DesignedControl &control, UnstatedColours unstated)
{
    // Colours that the design leaves unstated are compared with the application palette.
    const QPalette system = QApplication::palette();
    const bool checkAll = unstated == UnstatedColours::System;
    const QPalette::ColorRole role = backgroundRole(widget);
    const QColor background = widget->palette().color(role);
    // A stated background is always checked; an unstated one is checked only in System mode, where
    // it must equal the palette's colour for that role.
    if ((control.background || checkAll)
        && background != control.background.value_or(system.color(role)))
        return u"%1: background %2"_s.arg(control.name, background.name());
    // In System mode, a label must fill its background exactly when the design states one.
    if (checkAll && qobject_cast<const QLabel *>(widget)
        && widget->autoFillBackground() != control.background.has_value())
        return u"%1: fills its background %2"_s.arg(control.name).arg(widget->autoFillBackground());
    const QColor text = widget->palette().color(QPalette::WindowText);
    if ((control.text || checkAll)
        && text != control.text.value_or(system.color(QPalette::WindowText)))
        return u"%1: text %2"_s.arg(control.name, text.name());
    return QString();
}

} // namespace

QString designFault(const toolkit::DesignedWindow &window, const QList<DesignedControl> &controls,
                    UnstatedColours unstated)
{
    // The design is drawn at its designed size times the zoom and centred; for example, a 1000 px
    // window with 800 px drawn gives an origin x of 100.
    const double factor = window.zoomFactor();
    const QSize drawn = window.designedSize() * factor;
    const QPoint origin((window.width() - drawn.width()) / 2,
                        (window.height() - drawn.height()) / 2);
    for (const DesignedControl &control : controls) {
        const auto *widget = window.findChild<QWidget *>(control.name);
        if (!widget)
            return u"no control %1"_s.arg(control.name);
        // A control with no frame must be a direct child of the window.
        const QString parent = control.frame.isEmpty() ? window.objectName() : control.frame;
        if (widget->parentWidget()->objectName() != parent)
            return u"%1 stands in %2"_s.arg(control.name, widget->parentWidget()->objectName());
        // Controls inside a frame are measured from the frame's corner, not from the centred
        // origin.
        if (!standsAt(widget->geometry(), control.twips, factor,
                      control.frame.isEmpty() ? origin : QPoint()))
            return u"%1 stands elsewhere at factor %2"_s.arg(describe(widget)).arg(factor);
        // Mapping to window coordinates catches a control that its frame holds but that still runs
        // past the window's edge.
        if (!window.rect().contains(QRect(widget->mapTo(&window, QPoint()), widget->size())))
            return u"%1 goes beyond the window"_s.arg(describe(widget));
        // Zero points skips the font check; otherwise the size scales with the factor, so 10
        // points at a factor of 1.5 must be 15.
        if (control.points > 0
            && (!qFuzzyCompare(widget->font().pointSizeF(), control.points * factor)
                || widget->font().bold() != control.bold))
            return u"%1 has another font"_s.arg(describe(widget));
        if (const QString fault = colourFault(widget, control, unstated); !fault.isEmpty())
            return fault;
    }
    // An empty string means every control matched; otherwise the first fault found is returned.
    return QString();
}

} // namespace testsupport
