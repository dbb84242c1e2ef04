// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Enter presses the button with the focus, as Space does.
    setAutoDefault(true);
}

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    constexpr int margin = 4;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace toolkit
