// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/message_box.h"

#include "toolkit/appearance.h"
#include "toolkit/designed_window.h"
#include "toolkit/spoken_text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <array>

using namespace Qt::StringLiterals;

namespace toolkit {
namespace {

MessageResponder &responder()
{
    static MessageResponder current;
    return current;
}

QuestionResponder &questionResponder()
{
    static QuestionResponder current;
    return current;
}

// The message box, placed once its size is known, which is when it shows.
// Modal, in the program's title, with its text as large as the parent's zoom.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget *parent, const QString &text, const QWidget *keepUncovered)
        : QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                      QMessageBox::NoButton, parent),
          keepUncovered(keepUncovered)
    {
        setObjectName(u"messageBox"_s);
        setWindowModality(Qt::ApplicationModal);
        setFont(designFont(messagePoints * zoomFactorOf(parent), Weight::Bold));
        // A screen reader reads the words, not the letters of a spaced-out text.
        setAccessibleName(spokenText(text));
        if (auto *message = findChild<QLabel *>(u"qt_msgbox_label"_s))
            message->setAccessibleName(spokenText(text));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!keepUncovered || !keepUncovered->isVisible())
            return;
        const QRect kept(keepUncovered->mapToGlobal(QPoint(0, 0)), keepUncovered->size());
        const QScreen *screen = keepUncovered->screen();
        const QRect frame = frameGeometry();
        const QPoint frameTopLeft = placeClearOf(frame.size(), kept, screen->availableGeometry());
        move(frameTopLeft + (pos() - frame.topLeft()));
    }

private:
    QPointer<const QWidget> keepUncovered;
};

} // namespace

void showMessage(QWidget *parent, const QString &text, const QWidget *keepUncovered)
{
    if (responder()) {
        responder()(text);
        return;
    }
    MessageBox box(parent, text, keepUncovered);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &question)
{
    if (questionResponder())
        return questionResponder()(question);
    MessageBox box(parent, question, nullptr);
    QPushButton *yes = box.addButton(u"Sì"_s, QMessageBox::YesRole);
    QPushButton *no = box.addButton(u"No"_s, QMessageBox::NoRole);
    yes->setObjectName(u"yes"_s);
    no->setObjectName(u"no"_s);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QPoint placeClearOf(QSize box, const QRect &keepUncovered, const QRect &area)
{
    constexpr int gap = 8;
    const int centredLeft = keepUncovered.center().x() - box.width() / 2;
    const int centredTop = keepUncovered.center().y() - box.height() / 2;
    const std::array candidates{
        QPoint(centredLeft, keepUncovered.top() - gap - box.height()),
        QPoint(centredLeft, keepUncovered.bottom() + 1 + gap),
        QPoint(keepUncovered.right() + 1 + gap, centredTop),
        QPoint(keepUncovered.left() - gap - box.width(), centredTop),
    };
    for (QPoint topLeft : candidates) {
        // Slid along the edge it stands by, to stay within the area.
        QRect placed(topLeft, box);
        placed.moveLeft(std::clamp(placed.left(), area.left(),
                                   std::max(area.left(), area.right() + 1 - box.width())));
        placed.moveTop(std::clamp(placed.top(), area.top(),
                                  std::max(area.top(), area.bottom() + 1 - box.height())));
        if (area.contains(placed) && !placed.intersects(keepUncovered))
            return placed.topLeft();
    }
    return area.center() - QPoint(box.width() / 2, box.height() / 2);
}

void setMessageResponder(MessageResponder newResponder)
{
    responder() = std::move(newResponder);
}

void setQuestionResponder(QuestionResponder newResponder)
{
    questionResponder() = std::move(newResponder);
}

} // namespace toolkit
