// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/message_box.h"

#include "toolkit/appearance.h"
#include "toolkit/designed_window.h"
#include "toolkit/focus_ring.h"
#include "toolkit/spoken_text.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

// The rectangle moved the least that puts it within the area, or at its
// top left where it is larger.
QRect slidWithin(QRect placed, const QRect &area)
{
    placed.moveLeft(std::clamp(placed.left(), area.left(),
                               std::max(area.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(),
                              std::max(area.top(), area.bottom() + 1 - placed.height())));
    return placed;
}

// The frame of the window the box belongs to, when that window is on
// screen; else empty.
QRect parentWindowFrame(const QWidget *box)
{
    const QWidget *parent = box->parentWidget();
    return parent && parent->window()->isVisible() ? parent->window()->frameGeometry() : QRect();
}

// None while the window manager's frame is not known to Qt, which then
// may even report a frame smaller than the window.
QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (!frame.contains(inside))
        return {};
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// The box's frame where it stands; until the window manager has framed it,
// as large as its window's, which the same window manager framed. The frame
// comes without moving the box, so it cannot wait for it.
QRect expectedFrame(const QWidget *box)
{
    QMargins margins = frameMarginsOf(box);
    if (margins.isNull() && box->parentWidget())
        margins = frameMarginsOf(box->parentWidget()->window());
    return box->geometry().marginsAdded(margins);
}

// Places the box again when its window moves or resizes, as the window
// manager may still be placing the window when the box opens; when the box
// resizes to its text; and when the window manager has framed the box, whose
// frame was not known before.
class KeepsItsPlace : public QObject {
public:
    KeepsItsPlace(QWidget *box, std::function<void()> place)
        : QObject(box),
          box(box),
          place(std::move(place))
    {
        box->installEventFilter(this);
        if (QWidget *parent = box->parentWidget())
            parent->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool resized = event->type() == QEvent::Resize;
        const bool moved = event->type() == QEvent::Move;
        // The box's own moves are those of its placing, unless its frame came.
        if ((resized || moved) && box->isVisible()
            && (watched != box || resized || frameMarginsOf(box) != placedWithin)) {
            // Queued: a window places its own controls after its filters run.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    placedWithin = frameMarginsOf(box);
                    place();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *box;
    std::function<void()> place;
    QMargins placedWithin;
};

// The room left around a box for the window's frame, which is not known
// before the box first shows.
constexpr int frameRoom = 64;

// A wrapped text's lines hold about this many characters, a comfortable read.
constexpr int lineCharacters = 50;

// The message box, sized to its text and placed once it shows. Modal, in the
// program's title, with its text as large as the parent's zoom.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget *parent, const QString &text, const QList<const QWidget *> &uncovered)
        : QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                      QMessageBox::NoButton, parent)
    {
        for (const QWidget *widget : uncovered)
            keepUncovered << widget;
        setObjectName(u"messageBox"_s);
        setWindowModality(Qt::ApplicationModal);
        setFont(designFont(messagePoints * zoomFactorOf(parent), Weight::Bold));
        // A screen reader reads the words, not the letters of a spaced-out text.
        setAccessibleName(spokenText(text));
        if (auto *message = findChild<QLabel *>(u"qt_msgbox_label"_s))
            message->setAccessibleName(spokenText(text));
        focusRing = new FocusRing(this);
        focusRing->setZoomFactor(zoomFactorOf(parent));
        new KeepsItsPlace(this, [this] { place(); });
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        fitText();
        place();
    }

    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        // Qt sizes the box again at each change of its layout, in its own way.
        if (event->type() == QEvent::LayoutRequest && isVisible())
            fitText();
        return handled;
    }

private:
    // Over the middle of its window, or where it leaves the controls to keep
    // in sight uncovered; within the screen.
    void place()
    {
        const QRect window = parentWindowFrame(this);
        QRect frame = expectedFrame(this);
        if (!window.isEmpty())
            frame.moveCenter(window.center());
        const QRect area = screen()->availableGeometry();
        const QRect kept = keptInSight();
        const QPoint frameTopLeft = kept.isEmpty() ? slidWithin(frame, area).topLeft()
                                                   : placeClearOf(frame.size(), kept, area);
        move(frameTopLeft + (pos() - expectedFrame(this).topLeft()));
        focusRing->follow();
    }

    // On one line where it is of a comfortable length and the screen has
    // room for it; else broken between words into lines of that length,
    // never narrower than the widest word nor wider than the screen. The
    // box is never taller than wide, so that a short text makes no tower.
    void fitText()
    {
        auto *label = findChild<QLabel *>(u"qt_msgbox_label"_s);
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        label->setWordWrap(false);
        layout()->activate();
        const int around = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
        const int widest = screen()->availableGeometry().width() - frameRoom - around;
        const QFontMetrics metrics(label->font());
        const int comfortable = metrics.averageCharWidth() * lineCharacters;
        if (metrics.horizontalAdvance(label->text()) > std::min(comfortable, widest)) {
            label->setWordWrap(true);
            label->setFixedWidth(
                std::min(std::max(comfortable, widestWord(label->text(), metrics)), widest));
        }
        layout()->activate();
        const int width = layout()->totalMinimumSize().width();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(std::max(width, height), height);
        // The changes above asked for a new layout, which is this one.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        focusRing->follow(); // the buttons have moved
    }

    static int widestWord(const QString &text, const QFontMetrics &metrics)
    {
        int widest = 0;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        return widest;
    }

    // In screen coordinates, the part of the screen the box leaves in
    // sight: the visible ones of the widgets to keep uncovered; empty when
    // there are none.
    QRect keptInSight() const
    {
        QRect kept;
        for (const QWidget *widget : keepUncovered) {
            if (widget && widget->isVisible())
                kept |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        }
        return kept;
    }

    QList<QPointer<const QWidget>> keepUncovered;
    FocusRing *focusRing = nullptr;
};

// A summary in the message's large type above details in a read-only text
// area, sized to the parent's screen: what does not fit there scrolls.
class DetailedMessageBox : public QDialog {
public:
    DetailedMessageBox(QWidget *parent, const QString &summary, const QString &details)
        : QDialog(parent),
          area(screenArea(parent))
    {
        setObjectName(u"messageBox"_s);
        setWindowTitle(QGuiApplication::applicationDisplayName());
        setWindowModality(Qt::ApplicationModal);
        const double points = messagePoints * zoomFactorOf(parent);
        setFont(designFont(points, Weight::Bold));
        setAccessibleName(spokenText(summary));

        auto *summaryLabel = new QLabel(summary, this);
        summaryLabel->setObjectName(u"summary"_s);
        summaryLabel->setTextFormat(Qt::PlainText);
        summaryLabel->setWordWrap(true);
        summaryLabel->setAccessibleName(spokenText(summary));
        auto *detailsText = new QPlainTextEdit(details, this);
        detailsText->setObjectName(u"details"_s);
        detailsText->setReadOnly(true);
        detailsText->setFont(designFont(points));
        detailsText->setAccessibleName(u"Dettagli"_s);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        ok->setObjectName(u"ok"_s);
        ok->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        auto *layout = new QVBoxLayout(this);
        layout->addWidget(summaryLabel);
        layout->addWidget(detailsText, 1);
        layout->addWidget(buttons);
        ok->setFocus();

        // Lines of about sixty characters, and the details' whole height
        // where the screen has room for it, frame and all.
        const QMargins margins = layout->contentsMargins();
        const int width = std::min(detailsText->fontMetrics().averageCharWidth() * 60,
                                   area.width() - frameRoom);
        const int inner = width - margins.left() - margins.right();
        const int around = margins.top() + margins.bottom() + 2 * layout->spacing()
            + summaryLabel->heightForWidth(inner) + buttons->sizeHint().height();
        const int fewestLines = detailsText->fontMetrics().lineSpacing() * 3;
        const int detailsHeight
            = std::clamp(contentHeight(*detailsText, inner), fewestLines,
                         std::max(fewestLines, area.height() - frameRoom - around));
        detailsText->setMinimumHeight(fewestLines);
        resize(width, around + detailsHeight);
        new KeepsItsPlace(this, [this] { place(); });
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        place();
    }

private:
    // Over the middle of its window, within the screen's free area, frame
    // and all.
    void place()
    {
        const QRect window = parentWindowFrame(this);
        QRect frame = expectedFrame(this);
        if (!window.isEmpty())
            frame.moveCenter(window.center());
        move(slidWithin(frame, area).topLeft() + (pos() - expectedFrame(this).topLeft()));
    }

    static QRect screenArea(const QWidget *parent)
    {
        const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        return screen->availableGeometry();
    }

    // The height the text takes in the area at that width, with a scroll bar.
    static int contentHeight(const QPlainTextEdit &text, int width)
    {
        QTextDocument measured;
        measured.setDefaultFont(text.font());
        measured.setDocumentMargin(text.document()->documentMargin());
        measured.setPlainText(text.toPlainText());
        const int frame = 2 * text.frameWidth();
        measured.setTextWidth(width - frame
                              - text.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        return int(std::ceil(measured.size().height())) + frame;
    }

    QRect area;
};

} // namespace

void showMessage(QWidget *parent, const QString &text, QList<const QWidget *> keepUncovered)
{
    if (responder()) {
        responder()(text);
        return;
    }
    MessageBox box(parent, text, keepUncovered);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void showDetailedMessage(QWidget *parent, const QString &summary, const QString &details)
{
    if (responder()) {
        responder()(summary + u"\n\n"_s + details);
        return;
    }
    DetailedMessageBox box(parent, summary, details);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &question)
{
    if (questionResponder())
        return questionResponder()(question);
    MessageBox box(parent, question, {});
    // The box answers the underlined letter, S or N, as a click on its button.
    QPushButton *yes = box.addButton(u"&Sì"_s, QMessageBox::YesRole);
    QPushButton *no = box.addButton(u"&No"_s, QMessageBox::NoRole);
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
        const QRect placed = slidWithin(QRect(topLeft, box), area);
        if (area.contains(placed) && !placed.intersects(keepUncovered))
            return placed.topLeft();
    }
    return area.center() - QPoint(box.width() / 2, box.height() / 2);
}

MessageResponder setMessageResponder(MessageResponder newResponder)
{
    return std::exchange(responder(), std::move(newResponder));
}

QuestionResponder setQuestionResponder(QuestionResponder newResponder)
{
    return std::exchange(questionResponder(), std::move(newResponder));
}

} // namespace toolkit
