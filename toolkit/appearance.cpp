// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/appearance.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

// The face is chosen once, from the installed families: asking for a missing
// face by name makes the font configuration resolve aliases and fallbacks,
// which costs more at start than everything else the main menu draws. Only
// a face that draws every size will do: Windows' own "MS Sans Serif" is a
// bitmap font that stops at 20 pixels, whatever the zoom asks of it.
const QString &designFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {u"MS Sans Serif"_s, u"Liberation Sans"_s, u"Arial"_s})
            if (installed.contains(candidate) && QFontDatabase::isSmoothlyScalable(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

QFont designFont(double points, Weight weight)
{
    QFont font(designFamily());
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
