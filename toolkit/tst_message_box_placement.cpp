// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager, message boxes and questions asked as their
// window opens maximised, before the window manager has placed it: once the
// window is drawn, each box stands over the middle of it.
#include "toolkit/designed_window.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace toolkit;

namespace {

constexpr int openings = 12; // the fault showed about twice in a hundred

enum class Box { Notice, Question, Details };

void open(Box box, QWidget *window)
{
    switch (box) {
    case Box::Notice:
        showMessage(window, u"Il file è stato salvato."_s);
        break;
    case Box::Question:
        askYesNo(window, u"La storia non è finita. Vuoi cancellare quello che hai scritto?"_s);
        break;
    case Box::Details:
        showDetailedMessage(window, u"Due file sono stati lasciati fuori."_s,
                            u"- «Ciao.txt»: è vuoto.\n- «Foto.txt»: è un'immagine."_s);
        break;
    }
}

struct Geometries {
    QRect box, boxInside, window, windowInside;
    bool operator==(const Geometries &) const = default;
};

Geometries geometriesOf(const QWidget &box, const QWidget &window)
{
    return {box.frameGeometry(), box.geometry(), window.frameGeometry(), window.geometry()};
}

bool isFramed(const Geometries &seen)
{
    return seen.box.height() > seen.boxInside.height()
        && seen.window.height() > seen.windowInside.height();
}

// True once the box and the maximised window are framed and have kept their
// places for a quarter of a second; false after ten seconds.
bool waitUntilSettled(const QWidget &box, const QWidget &window)
{
    constexpr int step = 25, still = 250, longest = 10000;
    Geometries last;
    int unchanged = 0;
    for (int waited = 0; waited < longest; waited += step) {
        QTest::qWait(step);
        const Geometries now = geometriesOf(box, window);
        const bool ready = window.isMaximized() && isFramed(now);
        unchanged = ready && now == last ? unchanged + step : 0;
        if (unchanged >= still)
            return true;
        last = now;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Box)

class TestMessageBoxPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(u"Fusion"_s);
        QVERIFY2(QGuiApplication::platformName() == u"xcb"_s,
                 "needs an X server with a window manager");
    }
    void boxStandsOverTheMiddleOfItsDrawnWindow_data();
    void boxStandsOverTheMiddleOfItsDrawnWindow();
};

void TestMessageBoxPlacement::boxStandsOverTheMiddleOfItsDrawnWindow_data()
{
    QTest::addColumn<Box>("box");
    QTest::newRow("notice") << Box::Notice;
    QTest::newRow("question") << Box::Question;
    QTest::newRow("details") << Box::Details;
}

void TestMessageBoxPlacement::boxStandsOverTheMiddleOfItsDrawnWindow()
{
    QFETCH(Box, box);
    for (int opening = 1; opening <= openings; ++opening) {
        DesignedWindow window({{{u"page"_s, Kind::Label, QString(), {0, 0, 6000, 4000}}}});
        bool opened = false;
        Geometries seen;
        QTimer look;
        connect(&look, &QTimer::timeout, &window, [&] {
            QWidget *shownBox = QApplication::activeModalWidget();
            if (!shownBox || !shownBox->isVisible())
                return;
            look.stop();
            opened = true;
            // The window manager frames the box and maximises the window a
            // little after the box shows, later on a busy machine: look once
            // both stand framed and nothing has moved for a while.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(waitUntilSettled(*shownBox, window));
            seen = geometriesOf(*shownBox, window);
            shownBox->close();
        });
        look.start(5);
        window.showMaximized();
        open(box, &window); // at once, as a window that tells something as it opens
        QVERIFY(opened);
        const QString shown
            = u"opening %1: box %2 (inside %3) over the window %4 (inside %5)"_s.arg(
                QString::number(opening), QDebug::toString(seen.box),
                QDebug::toString(seen.boxInside), QDebug::toString(seen.window),
                QDebug::toString(seen.windowInside));
        // Qt may not know the frames yet, but the window manager draws the
        // same title bar on both: their insides share a centre, but for the
        // few pixels of the box's lower border.
        const QPoint offCentre = seen.boxInside.center() - seen.windowInside.center();
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 4, qPrintable(shown));
    }
}

QTEST_MAIN(TestMessageBoxPlacement)
#include "tst_message_box_placement.moc"
