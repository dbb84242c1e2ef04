// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: where a designed control stands on the screen and what a
// screen reader is shown of a window.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// The window sizes a zoomed design is checked at: the screens children use,
// a 4K one, and one smaller than the design.
QList<QSize> zoomedWindowSizes();

// Each edge of `pixels` within a pixel of where `twips` puts it at that zoom
// factor (15 twips to a pixel at factor 1), from `origin`.
bool standsAt(const QRect &pixels, const QRect &twips, double factor, QPoint origin = {});

// The control's name, geometry and font, for a failure message.
QString describe(const QWidget *control);

// The objectNames of the window's children that its accessible interface
// exposes, in its order. A child whose interface does not find it again, or
// does not name the window as its parent, fails the running test.
QStringList exposedChildren(QWidget *window);

} // namespace testsupport
