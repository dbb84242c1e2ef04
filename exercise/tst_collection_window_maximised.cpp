// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager: every collection window, opened and closed
// again and again from its slot as the main menu does, is drawn at the size
// the window manager maximised it to, whatever order its answers come in.
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "tests/support/screen_checks.h"
#include "toolkit/twips.h"
#include "toolkit/window_slot.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using exercise::CollectionWindow;

namespace {

constexpr int openings = 15; // the fault showed about once in ten to fifteen

// The zoom factor at which the whole design fits that client size.
double fittingFactor(const toolkit::DesignedWindow &window, QSize clientSize)
{
    const QSize design = window.layout().designSize();
    return std::min(double(clientSize.width()) * toolkit::twipsPerPixel / design.width(),
                    double(clientSize.height()) * toolkit::twipsPerPixel / design.height());
}

} // namespace

class TestCollectionWindowMaximised : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(u"Fusion"_s);
        QVERIFY2(QGuiApplication::platformName() == u"xcb"_s,
                 "needs an X server with a window manager");
    }

    void drawnAtTheMaximisedSizeEveryTime_data();
    void drawnAtTheMaximisedSizeEveryTime();
};

void TestCollectionWindowMaximised::drawnAtTheMaximisedSizeEveryTime_data()
{
    QTest::addColumn<QString>("windowName");
    for (const QString &name : catalogue::windowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCollectionWindowMaximised::drawnAtTheMaximisedSizeEveryTime()
{
    QFETCH(QString, windowName);
    exercise::StoryWindow record;
    toolkit::WindowSlot slot(
        [&] { return new CollectionWindow(catalogue::collection(windowName), record); });
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (int opening = 1; opening <= openings; ++opening) {
        slot.show();
        auto *window = qobject_cast<CollectionWindow *>(slot.loadedWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window manager has maximised the frame over the whole work area.
        QTRY_COMPARE(window->frameGeometry().width(), available.width());
        QVERIFY(window->isMaximized());
        QVERIFY2(
            window->height() > available.height() / 2,
            qPrintable(
                u"opening %1: %2x%3"_s.arg(opening).arg(window->width()).arg(window->height())));
        // The design is drawn for that size: as large as fits, centred.
        const double expected = fittingFactor(*window, window->size());
        QTRY_VERIFY2(
            qAbs(window->zoomFactor() - expected) < 1e-9,
            qPrintable(u"opening %1: drawn at factor %2 in %3x%4, fitting %5"_s.arg(opening)
                           .arg(window->zoomFactor())
                           .arg(window->width())
                           .arg(window->height())
                           .arg(expected)));
        const QWidget *esco = window->findChild<QWidget *>(u"esco"_s);
        const auto escoRow = std::ranges::find(window->layout().controls, u"esco"_s,
                                               &toolkit::ControlDesign::name);
        const QRect escoTwips = escoRow->place;
        const QSize drawn
            = toolkit::zoomedRect(QRect(QPoint(), window->layout().designSize()), expected).size();
        const QPoint origin((window->width() - drawn.width()) / 2,
                            (window->height() - drawn.height()) / 2);
        QVERIFY2(testsupport::standsAt(esco->geometry(), escoTwips, expected, origin),
                 qPrintable(u"opening %1: "_s.arg(opening) + testsupport::describe(esco)));
        toolkit::unload(window);
        QTRY_VERIFY(!slot.isLoaded());
    }
}

QTEST_MAIN(TestCollectionWindowMaximised)
#include "tst_collection_window_maximised.moc"
