// Builders for the named controls of a window, laid out in twips. Every
// control gets its name as its objectName.
#pragma once

#include "appearance.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace toolkit {

class Button;
class TextBox;

struct Look {
    double points = 12;
    Weight weight = Weight::Regular;
    std::optional<QColor> background = std::nullopt;
    std::optional<QColor> text = std::nullopt;
};

// `place` is in twips: left, top, width, height.
Button *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                   const Look &look);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                  const Look &look);
TextBox *makeTextBox(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                     const Look &look);
QLineEdit *makeLineEdit(QWidget *parent, const QString &name, const QString &text,
                        const QRect &place, const Look &look);
QFrame *makeFrame(QWidget *parent, const QString &name, const QRect &place,
                  const QColor &background);
// A frame with a caption line in its border when `caption` is given.
QGroupBox *makeCaptionedFrame(QWidget *parent, const QString &name, const QRect &place,
                              const std::optional<QString> &caption);

} // namespace toolkit
