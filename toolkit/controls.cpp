// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/line_box.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

namespace toolkit {
namespace {

// Builds only the bare widget for the row's kind; makeControl applies the name, colours and
// visibility.
QWidget *makeWidget(QWidget *parent, const ControlDesign &row)
{
    switch (row.kind) {
    case Kind::Button:
        return new Button(row.caption, parent);
    case Kind::Label:
        return new Label(row.caption, parent);
    case Kind::TextBox: {
        // For a text box, the caption is its starting text.
        auto *box = new TextBox(parent);
        box->setText(row.caption);
        return box;
    }
    case Kind::LineEdit:
        return new LineBox(row.caption, parent);
    case Kind::Panel: {
        auto *panel = new QFrame(parent);
        panel->setFrameShape(QFrame::Box);
        return panel;
    }
    case Kind::GroupFrame: {
        auto *frame = new QGroupBox(row.caption, parent);
        // A group frame without a caption is drawn flat.
        frame->setFlat(row.caption.isEmpty());
        frame->setAutoFillBackground(true); // it covers the controls beneath it
        return frame;
    }
    case Kind::CheckBox:
        return new QCheckBox(row.caption, parent);
    case Kind::RadioButton:
        return new QRadioButton(row.caption, parent);
    }
    // Every enumerator returns above, so this line is reached only by a value outside the
    // enumeration.
    Q_UNREACHABLE();
}

} // namespace

QWidget *makeControl(QWidget *parent, const ControlDesign &row)
{
    QWidget *control = makeWidget(parent, row);
    control->setObjectName(row.name);
    // If a row sets both, systemBackground runs last and switches a plain widget's role to Button,
    // so the palette's Button colour shows instead of the Window colour set here.
    if (row.look.background)
        setBackground(control, *row.look.background);
    if (row.look.systemBackground) {
        control->setAutoFillBackground(true);
        control->setBackgroundRole(QPalette::Button);
    }
    if (row.look.text)
        setTextColour(control, *row.look.text);
    // An empty name leaves the name to the interfaces: a label's spoken text, a window's title.
    if (!row.accessibleName.isEmpty())
        control->setAccessibleName(row.accessibleName);
    // Only labels carry the announced flag.
    if (auto *label = qobject_cast<Label *>(control))
        label->setAnnounced(row.announced);
    // Hidden before its window is shown, so showing the window leaves it hidden until code shows
    // it.
    if (!row.shownAtLoad)
        control->hide();
    return control;
}

void placeControl(QWidget *control, const ControlDesign &row, double factor, QPoint origin)
{
    // The twips are zoomed first and then shifted. A control inside a container gets QPoint() from
    // zoomTo, so its place stays relative to that container.
    control->setGeometry(zoomedRect(row.place, factor).translated(origin));
    // The points scale with the factor: 8 points at factor 1.5 become 12.
    QFont font = designFont(row.look.points * factor, row.look.weight);
    // A shrinking label takes this font as the largest it may use and sizes its text itself, so
    // setFont below is skipped for it.
    if (auto *label = qobject_cast<Label *>(control); label && row.look.shrinkToFit) {
        label->setLargestFont(font);
        return;
    }
    if (auto *button = qobject_cast<Button *>(control); button && row.look.shrinkToFit)
        font = button->fontFitting(font);
    control->setFont(font);
}

} // namespace toolkit
