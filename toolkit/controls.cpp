#include "controls.h"

#include "button.h"
#include "label.h"
#include "line_box.h"
#include "text_box.h"
#include "twips.h"

#include <QFrame>
#include <QGroupBox>

namespace toolkit {
namespace {

QWidget *makeWidget(QWidget *parent, const ControlSpec &spec)
{
    switch (spec.kind) {
    case Kind::Button:
        return new Button(spec.caption, parent);
    case Kind::Label:
        return new Label(spec.caption, parent);
    case Kind::TextBox: {
        auto *box = new TextBox(parent);
        box->setText(spec.caption);
        return box;
    }
    case Kind::LineEdit:
        return new LineBox(spec.caption, parent);
    case Kind::Panel: {
        auto *panel = new QFrame(parent);
        panel->setFrameShape(QFrame::Box);
        return panel;
    }
    case Kind::GroupFrame: {
        auto *frame = new QGroupBox(spec.caption, parent);
        frame->setFlat(spec.caption.isEmpty());
        frame->setAutoFillBackground(true); // it covers the controls beneath it
        return frame;
    }
    }
    Q_UNREACHABLE();
}

} // namespace

QWidget *makeControl(QWidget *parent, const ControlSpec &spec)
{
    QWidget *control = makeWidget(parent, spec);
    control->setObjectName(spec.name);
    if (spec.look.background)
        setBackground(control, *spec.look.background);
    if (spec.look.systemBackground) {
        control->setAutoFillBackground(true);
        control->setBackgroundRole(QPalette::Button);
    }
    if (spec.look.text)
        setTextColour(control, *spec.look.text);
    if (!spec.accessibleName.isEmpty())
        control->setAccessibleName(spec.accessibleName);
    if (auto *label = qobject_cast<Label *>(control))
        label->setAnnounced(spec.announced);
    if (!spec.shownAtLoad)
        control->hide();
    return control;
}

void placeControl(QWidget *control, const ControlSpec &spec, double factor, QPoint origin)
{
    control->setGeometry(zoomedRect(spec.place, factor).translated(origin));
    control->setFont(legacyFont(spec.look.points * factor, spec.look.weight));
}

} // namespace toolkit
