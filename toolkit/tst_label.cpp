// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using toolkit::Label;

namespace {

// Collects the regions a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    // Events are filtered from construction on, so the recorder must be created after the first
    // paints have been processed, as the test does, or they would be counted too.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    // Each paint region is added to `painted`, whose bounding rectangle then covers everything
    // repainted since the recorder was installed.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false still lets the label paint itself.
        return false;
    }
};

// A counter as the windows show it: bold, wrapped on several lines, on a
// window of another colour.
struct Shown {
    QWidget window;
    Label *label = new Label(QString(), &window);

    explicit Shown(const QString &caption)
    {
        QPalette palette = window.palette();
        // A coloured window background, filled by the window, makes any label area painted with
        // the wrong background show up as a difference between the two images.
        palette.setColor(QPalette::Window, QColor(255, 255, 192));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(240, 260);
        QFont font(u"Liberation Sans"_s);
        font.setPointSizeF(12);
        font.setBold(true);
        label->setFont(font);
        // At 160 pixels wide, the bold 12 pt counter wraps onto several lines.
        label->setGeometry(20, 20, 160, 220);
        label->setText(caption);
        window.show();
    }

    // What the window shows now, where the label is.
    QImage onScreen() const
    {
        // The screen grab keeps whatever stale pixels a partial repaint left behind, while the
        // widget grab renders the label afresh, so comparing the two catches leftovers.
        const QPixmap shot = window.screen()->grabWindow(window.winId());
        return shot.toImage().copy(label->geometry()).convertToFormat(QImage::Format_RGB32);
    }
    // The label drawn afresh, on the window's background.
    QImage drawnAfresh()
    {
        return window.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QString counter(int typed)
{
    // The second number is 443 minus the first: typing 9 gives 434, and typing 10 gives 433.
    return u"La storia ha 443 caratteri, hai scritto %1 caratteri, mancano  %2  caratteri. "
           u"Anche gli spazi sono caratteri."_s.arg(typed)
               .arg(443 - typed);
}

} // namespace

class TestLabel : public QObject {
    Q_OBJECT

private slots:
    void captionChangeShowsTheNewCaption_data();
    void captionChangeShowsTheNewCaption();
    void captionChangeRepaintsOnlyTheChangedLines();
    void captionFollowsTheFont();
};

void TestLabel::captionChangeShowsTheNewCaption_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("a number on one line") << counter(441) << counter(442);
    // Going from 9 to 10 adds a digit to the first number, so later words can shift onto other
    // lines.
    QTest::newRow("a longer number moves words down") << counter(9) << counter(10);
    QTest::newRow("more lines") << u"giusto"_s << counter(1);
    QTest::newRow("fewer lines") << counter(1) << u"F I N E "_s;
    QTest::newRow("emptied") << counter(1) << QString();
    QTest::newRow("from empty") << QString() << counter(1);
}

// Whatever was repainted, the window ends up showing exactly the new caption.
void TestLabel::captionChangeShowsTheNewCaption()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    Shown shown(before);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    // Letting the first paint finish means only the caption change is checked afterwards.
    QApplication::processEvents();

    shown.label->setCaption(after);
    QApplication::processEvents();

    QCOMPARE(shown.label->text(), after);
    QCOMPARE(shown.onScreen(), shown.drawnAfresh());
}

void TestLabel::captionChangeRepaintsOnlyTheChangedLines()
{
    Shown shown(counter(441));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QApplication::processEvents();
    PaintRecorder recorder(shown.label);

    shown.label->setCaption(counter(442));
    QApplication::processEvents();

    const QRect painted = recorder.painted.boundingRect();
    QVERIFY(!painted.isEmpty());
    // Going from 441 to 442 changes only digits on the first lines, so the repainted band should
    // be shorter than half the label; repainting the whole label fails here.
    QVERIFY2(
        painted.height() < shown.label->height() / 2,
        qPrintable(
            u"painted %1 of %2 pixels' height"_s.arg(painted.height()).arg(shown.label->height())));
}

// The windows change the font when they zoom: the caption is laid out again.
void TestLabel::captionFollowsTheFont()
{
    Shown shown(counter(441));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QApplication::processEvents();

    QFont larger = shown.label->font();
    larger.setPointSizeF(16);
    // The font changes first, so the caption set afterwards must be laid out with the larger font
    // for both images to agree.
    shown.label->setFont(larger);
    QApplication::processEvents();
    shown.label->setCaption(counter(442));
    QApplication::processEvents();

    QCOMPARE(shown.onScreen(), shown.drawnAfresh());
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
