// SPDX-License-Identifier: GPL-3.0-or-later
// The windows zoom their design to any screen, so the design's face must
// draw every size asked of it, on the system's own fonts. Windows has an
// "MS Sans Serif" made of a few fixed bitmap sizes, which draws nothing
// above 20 pixels: a window zoomed past that would keep its small letters.

#include "toolkit/appearance.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDesignFont : public QObject {
    Q_OBJECT

private slots:
    void faceDrawsEverySize_data();
    void faceDrawsEverySize();
};

void TestDesignFont::faceDrawsEverySize_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<toolkit::Weight>("weight");
    // From a small screen's smallest label to a 4K screen's titles.
    for (const double points : {8.0, 12.0, 13.5, 18.0, 27.0, 40.0, 72.0}) {
        QTest::addRow("%g pt", points) << points << toolkit::Weight::Regular;
        QTest::addRow("%g pt bold", points) << points << toolkit::Weight::Bold;
    }
}

void TestDesignFont::faceDrawsEverySize()
{
    QFETCH(double, points);
    QFETCH(toolkit::Weight, weight);
    const QFontInfo drawn(toolkit::designFont(points, weight));
    const double pixels = points * QApplication::primaryScreen()->logicalDotsPerInchY() / 72;
    QVERIFY2(qAbs(drawn.pixelSize() - pixels) <= 1,
             qPrintable(u"%1 draws %2 pt at %3 px instead of %4"_s.arg(drawn.family())
                            .arg(points)
                            .arg(drawn.pixelSize())
                            .arg(pixels)));
}

QTEST_MAIN(TestDesignFont)
#include "tst_design_font.moc"
