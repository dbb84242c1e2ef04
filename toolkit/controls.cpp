#include "controls.h"

#include "button.h"
#include "line_box.h"
#include "text_box.h"
#include "twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace toolkit {
namespace {

template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &place, const Look &look)
{
    control->setObjectName(name);
    control->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
    control->setFont(legacyFont(look.points, look.weight));
    if (look.background)
        setBackground(control, *look.background);
    if (look.text)
        setTextColour(control, *look.text);
    return control;
}

} // namespace

Button *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                   const Look &look)
{
    return placed(new Button(caption, parent), name, place, look);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                  const Look &look)
{
    auto *label = placed(new QLabel(caption, parent), name, place, look);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

TextBox *makeTextBox(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                     const Look &look)
{
    auto *box = placed(new TextBox(parent), name, place, look);
    box->setText(text);
    return box;
}

QLineEdit *makeLineEdit(QWidget *parent, const QString &name, const QString &text,
                        const QRect &place, const Look &look)
{
    return placed(new LineBox(text, parent), name, place, look);
}

QFrame *makeFrame(QWidget *parent, const QString &name, const QRect &place,
                  const QColor &background)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setObjectName(name);
    frame->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
    setBackground(frame, background);
    return frame;
}

QGroupBox *makeCaptionedFrame(QWidget *parent, const QString &name, const QRect &place,
                              const std::optional<QString> &caption)
{
    auto *frame = new QGroupBox(caption.value_or(QString()), parent);
    frame->setObjectName(name);
    frame->setFlat(!caption);
    frame->setAutoFillBackground(true); // it covers the controls beneath it
    frame->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
    return frame;
}

} // namespace toolkit
