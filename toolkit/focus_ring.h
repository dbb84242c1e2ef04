// SPDX-License-Identifier: GPL-3.0-or-later
// A thick two-tone outline around the control of its window that has the
// keyboard focus, drawn above every control and whatever its colours or
// state: white outside, black inside, so it shows on dark and light faces.
#pragma once

#include <QPointer>
#include <QWidget>

namespace toolkit {

class FocusRing : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget *window);

    // Width of each of the two bands, in pixels, at the given zoom factor.
    static int bandWidth(double zoomFactor);
    void setZoomFactor(double zoomFactor);
    // Follows the window's focus control: call when controls have moved.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int band = 2;
};

} // namespace toolkit
