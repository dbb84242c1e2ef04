// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/focus_ring.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace toolkit {

FocusRing::FocusRing(QWidget *window) : QWidget(window)
{
    setObjectName(u"focusRing"_s);
    // Clicks pass through to the control beneath, and isCovered also ignores the ring, so it never
    // hides a control from a screen reader.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // focusChanged fires for focus moves in every window; with the ring as the context object, the
    // connection ends when the ring is destroyed.
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
}

int FocusRing::bandWidth(double zoomFactor)
{
    // Two pixels at factor 1. At 1.6 it is lround(3.2), so 3. At 0.5 it is 1, raised to the
    // minimum of 2.
    return std::max(2, int(std::lround(2 * zoomFactor)));
}

void FocusRing::setZoomFactor(double zoomFactor)
{
    band = bandWidth(zoomFactor);
    follow();
}

void FocusRing::follow()
{
    // The window's focus control, kept while another window is active.
    QWidget *target = parentWidget()->focusWidget();
    // Hidden when the window has no focus control, when the window itself holds the focus, or when
    // that control is not visible.
    if (!target || target == parentWidget() || !target->isVisibleTo(parentWidget())) {
        hide();
        return;
    }
    // mapTo gives the control's corner in window coordinates, even for a control inside a
    // container.
    const QRect around(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    // The ring reaches two bands beyond the control on every side: with band 2, a 100×30 control
    // gets a 108×38 ring.
    setGeometry(around.adjusted(-2 * band, -2 * band, 2 * band, 2 * band));
    // Raised above every sibling so no control is drawn over it.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(band, band, -band, -band);
    // The hole is exactly the control's rectangle. It is left unpainted so the control shows
    // through, with only the white and black bands drawn around it.
    const QRect hole = inner.adjusted(band, band, -band, -band);
    const QRegion whiteBand = QRegion(outer).subtracted(inner);
    const QRegion blackBand = QRegion(inner).subtracted(hole);
    for (const QRect &piece : whiteBand)
        painter.fillRect(piece, Qt::white);
    for (const QRect &piece : blackBand)
        painter.fillRect(piece, Qt::black);
}

} // namespace toolkit
