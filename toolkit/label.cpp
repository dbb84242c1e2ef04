// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label.h"

#include "toolkit/font_fitting.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace toolkit {
namespace {

struct LineBox {
    QString text;
    QRectF box;
    bool operator==(const LineBox &) const = default;
};

QList<LineBox> lineBoxes(const QTextLayout &layout, const QRect &area)
{
    QList<LineBox> lines;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const QRectF box = line.rect().translated(layout.position());
        lines.append({layout.text().mid(line.textStart(), line.textLength()),
                      QRectF(area.left(), box.top(), area.width(), box.height())});
    }
    return lines;
}

} // namespace

Label::Label(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    if (!isVisible() || !updatesEnabled() || largestFont) {
        setText(caption);
        fitFont(); // a new font repaints it whole
        return;
    }
    // The lines as last laid out are the lines on screen, or a repaint of
    // them is already due.
    const QList<LineBox> before = lineBoxes(wrapped, wrappedArea);
    // setText would repaint the whole label: the changed lines are enough.
    setAttribute(Qt::WA_UpdatesDisabled);
    setText(caption);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    layOutCaption();
    const QList<LineBox> after = lineBoxes(wrapped, wrappedArea);

    // Accents and descenders may reach a little beyond a line's box.
    const qreal overhang = fontMetrics().height() / 4.0;
    QRegion changed;
    for (qsizetype index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index])
            continue;
        for (const QList<LineBox> *lines : {&before, &after})
            if (index < lines->size())
                changed += (*lines)[index].box.adjusted(0, -overhang, 0, overhang).toAlignedRect();
    }
    update(changed);
}

void Label::setLargestFont(const QFont &largest)
{
    largestFont = largest;
    fitFont();
}

void Label::fitFont()
{
    if (largestFont)
        setFont(fontFitting(*largestFont, contentsRect(), int(alignment()) | Qt::TextWordWrap,
                            text(), this));
}

void Label::layOutCaption()
{
    QString shown = text();
    shown.replace(u'\n', QChar::LineSeparator);
    const QRect area = contentsRect();
    if (wrapped.text() == shown && wrappedFont == font() && wrappedArea == area)
        return;
    wrappedFont = font();
    wrappedArea = area;
    wrapped.setText(shown);
    wrapped.setFont(wrappedFont);
    wrapped.setCacheEnabled(true); // the shaping is kept for the paints that follow
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTextDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    wrapped.setTextOption(option);

    // Lines start on whole pixels, a leading apart, as QPainter::drawText places them.
    const qreal leading = QFontMetricsF(wrappedFont).leading();
    qreal height = 0;
    wrapped.beginLayout();
    for (QTextLine line = wrapped.createLine(); line.isValid(); line = wrapped.createLine()) {
        line.setLineWidth(area.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    wrapped.endLayout();

    qreal top = area.top();
    if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    else if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    wrapped.setPosition(QPointF(area.left(), top));
}

void Label::paintEvent(QPaintEvent *event)
{
    layOutCaption();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    wrapped.draw(&painter, QPointF(), {}, event->rect());
}

void Label::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // Showing an alert is what makes a screen reader speak it; the explicit
    // event serves the platforms that listen for alerts instead.
    if (announced) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

} // namespace toolkit
