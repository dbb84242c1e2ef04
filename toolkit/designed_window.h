// SPDX-License-Identifier: GPL-3.0-or-later
// DesignedWindow: a window whose controls are made from its Layout and drawn
// at one zoom factor, the largest at which the whole design fits the client
// area (proportions kept, the design centred in the room left over); the
// factor is worked out again whenever the window is resized. At factor 1 a
// control stands where its twips say, at 15 twips to a pixel.
//
// It also sets the Tab order to the layout's reading order, draws a focus
// ring around the control with the focus, and tells a screen reader only
// about the controls that can be seen.
#pragma once

#include "toolkit/layout.h"

#include <QWidget>

#include <vector>

namespace toolkit {

class FocusRing;

class DesignedWindow : public QWidget {
    Q_OBJECT

public:
    explicit DesignedWindow(Layout layout, QWidget *parent = nullptr);

    double zoomFactor() const { return factor; }
    // The client size at which the design is drawn at factor 1.
    QSize designedSize() const;
    const Layout &layout() const { return design; }

    // The control of that name; the name must be in the layout.
    template <typename Control> Control *control(const QString &name) const
    {
        auto *found = qobject_cast<Control *>(controlNamed(name));
        Q_ASSERT_X(found, "DesignedWindow::control", qPrintable(name));
        return found;
    }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *controlNamed(const QString &name) const;
    void zoomTo(QSize clientSize);

    Layout design;
    std::vector<QWidget *> controls; // in the layout's order
    FocusRing *focusRing = nullptr;
    double factor = 1;
    QSize placedFor; // the client size the controls stand at
};

// The zoom factor of the designed window holding `widget`; 1 elsewhere.
double zoomFactorOf(const QWidget *widget);

} // namespace toolkit
