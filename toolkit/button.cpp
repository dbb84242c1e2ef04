// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace toolkit {

namespace {

constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Enter presses the button with the focus, as Space does.
    setAutoDefault(true);
}

QRect Button::captionArea() const
{
    constexpr int margin = 4;
    return rect().adjusted(margin, margin, -margin, -margin);
}

QFont Button::fontFitting(QFont font) const
{
    // Below this no letter can be read: a caption that needs less stays cut.
    constexpr double smallest = 4;
    const QRect area = captionArea();
    while (font.pointSizeF() > smallest
           && !area.contains(QFontMetrics(font, this).boundingRect(area, captionFlags, text())))
        font.setPointSizeF(std::max(smallest, font.pointSizeF() * 0.95));
    return font;
}

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionArea(), captionFlags, text());
}

} // namespace toolkit
