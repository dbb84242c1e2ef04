// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/dictation_correction_view.h"

#include "exercise/marked_text.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

// How wide the text asks to be, in average letters: a line of a child's
// exercise book.
constexpr int preferredLetters = 40;

} // namespace

// The marked text, at least as tall as its lines need at its width: the
// scroll area makes it as wide as its viewport and lets it grow downwards.
class MarkedTextCanvas : public QWidget {
public:
    explicit MarkedTextCanvas(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"testo"_s);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        keepMargins();
        layOut();
    }

    void setWords(const QList<MarkedWord> &marked)
    {
        words = marked;
        layOut();
        update();
    }

    int heightForWidth(int width) const override { return heightOf(laidOut(width)); }

    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const int width = fontMetrics().averageCharWidth() * preferredLetters + margins.left()
            + margins.right();
        return {width, heightForWidth(width)};
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange) {
            keepMargins();
            layOut();
            updateGeometry();
        }
        QWidget::changeEvent(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        if (event->size().width() != event->oldSize().width())
            layOut();
        QWidget::resizeEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        text->paint(painter, contentsRect().topLeft());
    }

private:
    // A letter's room around the text, so that it never touches the frame.
    void keepMargins()
    {
        const int margin = fontMetrics().averageCharWidth();
        setContentsMargins(margin, margin, margin, margin);
    }

    void layOut()
    {
        text = laidOut(width());
        setMinimumHeight(heightOf(*text));
    }

    int heightOf(const MarkedText &laid) const
    {
        const QMargins margins = contentsMargins();
        return int(std::ceil(laid.height())) + margins.top() + margins.bottom();
    }

    MarkedText laidOut(int width) const
    {
        const QMargins margins = contentsMargins();
        MarkedText laid(words, font(), this);
        laid.layOut(width - margins.left() - margins.right());
        return laid;
    }

    QList<MarkedWord> words;
    std::optional<MarkedText> text; // laid out at the current width and font
};

DictationCorrectionView::DictationCorrectionView(QWidget *parent)
    : QWidget(parent),
      scroll(new QScrollArea(this)),
      testo(new MarkedTextCanvas(scroll)),
      errori(new QLabel(this))
{
    setObjectName(u"correzione"_s);
    scroll->setWidget(testo);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    errori->setObjectName(u"errori"_s);
    errori->setWordWrap(true);
    errori->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(errori);
}

void DictationCorrectionView::showCorrection(const DictationCorrection &correction)
{
    testo->setWords(correction.words);
    errori->setText(correctionCountsText(correction));
    scroll->verticalScrollBar()->setValue(0);
}

} // namespace exercise
