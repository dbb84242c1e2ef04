// SPDX-License-Identifier: GPL-3.0-or-later
// A command button whose caption wraps within its width, as long captions of
// the windows need, and shows its background colour as its face colour.
// Space and Enter press it when it has the focus.
#pragma once

#include <QPushButton>

namespace toolkit {

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(const QString &caption, QWidget *parent = nullptr);

    // Where the caption is drawn: the button less a narrow margin.
    QRect captionArea() const;
    // The font, or a smaller one of its face if the caption would not fit
    // whole in captionArea() at its size.
    QFont fontFitting(QFont font) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace toolkit
