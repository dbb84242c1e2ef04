#include "label.h"

#include <QAccessible>

namespace toolkit {

Label::Label(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
