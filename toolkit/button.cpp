// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/button.h"

#include "toolkit/font_fitting.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

namespace {

// Shared by fontFitting and paintEvent, so a caption is measured wrapped and aligned exactly as it
// is drawn.
constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Enter presses the button with the focus, as Space does.
    setAutoDefault(true);
}

QRect Button::captionArea() const
{
    // 4 pixels on each side: a 100×30 button gets a 92×22 caption area.
    constexpr int margin = 4;
    return rect().adjusted(margin, margin, -margin, -margin);
}

QFont Button::fontFitting(QFont font) const
{
    return toolkit::fontFitting(font, captionArea(), captionFlags, text(),
                                const_cast<Button *>(this));
}

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the frame and face without a caption; the caption is then drawn wrapped,
    // which the style's own text drawing would not do.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The Disabled colour group greys the caption of a disabled button.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionArea(), captionFlags, text());
}

} // namespace toolkit
