// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/designed_window.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/focus_ring.h"
#include "toolkit/twips.h"

#include <QResizeEvent>

namespace toolkit {

DesignedWindow::DesignedWindow(Layout layout, QWidget *parent)
    : QWidget(parent),
      design(std::move(layout))
{
    installAccessibility();
    QWidget *previousInTabOrder = nullptr;
    for (const ControlDesign &row : design.controls) {
        QWidget *parentControl = row.container.isEmpty() ? this : controlNamed(row.container);
        QWidget *made = makeControl(parentControl, row);
        controls.push_back(made);
        if (made->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder)
                setTabOrder(previousInTabOrder, made);
            previousInTabOrder = made;
        }
    }
    focusRing = new FocusRing(this);
    // The controls are placed by the resize event that comes with showing the
    // window, at the size it is shown at: placing them here too would load
    // every font twice.
    resize(designedSize());
}

QSize DesignedWindow::designedSize() const
{
    return zoomedRect(QRect(QPoint(0, 0), design.designSize()), 1).size();
}

QWidget *DesignedWindow::controlNamed(const QString &name) const
{
    for (std::size_t index = 0; index < controls.size(); ++index)
        if (design.controls[index].name == name)
            return controls[index];
    return nullptr;
}

void DesignedWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The widget's own size, not the event's: when the window manager's
    // answers come in a batch (the restored size, then the maximised one),
    // Qt delivers one event that carries the older size while the widget
    // already has the newer, and no event follows for the newer.
    zoomTo(size());
}

void DesignedWindow::zoomTo(QSize clientSize)
{
    // Nothing to draw in an empty window, and no font can be zero points;
    // the size the controls stand at already needs no work.
    if (clientSize.isEmpty() || clientSize == placedFor)
        return;
    placedFor = clientSize;
    const QSize designTwips = design.designSize();
    factor = std::min(double(clientSize.width()) * twipsPerPixel / designTwips.width(),
                      double(clientSize.height()) * twipsPerPixel / designTwips.height());
    const QSize drawn = zoomedRect(QRect(QPoint(0, 0), designTwips), factor).size();
    const QPoint origin((clientSize.width() - drawn.width()) / 2,
                        (clientSize.height() - drawn.height()) / 2);
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const ControlDesign &row = design.controls[index];
        placeControl(controls[index], row, factor, row.container.isEmpty() ? origin : QPoint());
    }
    focusRing->setZoomFactor(factor);
}

double zoomFactorOf(const QWidget *widget)
{
    const auto *window = widget ? qobject_cast<const DesignedWindow *>(widget->window()) : nullptr;
    return window ? window->zoomFactor() : 1;
}

} // namespace toolkit
