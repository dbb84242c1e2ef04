#include "appearance.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace toolkit {

QFont legacyFont(double points, Weight weight)
{
    QFont font;
    font.setFamilies({u"MS Sans Serif"_s, u"Liberation Sans"_s, u"Arial"_s, u"DejaVu Sans"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    return font;
}

void setBackground(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    if (qobject_cast<QAbstractButton *>(control)) {
        palette.setColor(QPalette::Button, colour);
    } else if (qobject_cast<QAbstractScrollArea *>(control)) {
        palette.setColor(QPalette::Base, colour);
    } else {
        palette.setColor(QPalette::Window, colour);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

} // namespace toolkit
