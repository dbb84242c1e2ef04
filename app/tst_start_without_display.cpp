// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started where there is no display to show it on.
#include "tests/support/process_run.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace testsupport;

class TestStartWithoutDisplay : public QObject {
    Q_OBJECT

private slots:
    void saysSoAndEndsWithStatusOne_data();
    void saysSoAndEndsWithStatusOne();
};

void TestStartWithoutDisplay::saysSoAndEndsWithStatusOne_data()
{
    QTest::addColumn<QString>("platform"); // empty: Qt's own choice
    QTest::addColumn<QString>("display"); // empty: none set

    QTest::newRow("no display set") << u"xcb"_s << QString();
    QTest::newRow("default platform, no display set") << QString() << QString();
    QTest::newRow("display that is not there") << u"xcb"_s << u":97531"_s;
}

// One line, in Italian and English, and exit status 1: no abort, no core.
void TestStartWithoutDisplay::saysSoAndEndsWithStatusOne()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);

    QProcessEnvironment environment = environmentWithoutDisplay();
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);

    const ProcessRun program = runProcess(QString::fromUtf8(LETTRIVE_EXECUTABLE), {}, environment);
    QVERIFY(program.finished);

    QCOMPARE(program.exitStatus, QProcess::NormalExit);
    QCOMPARE(program.exitCode, 1);
    QVERIFY2(program.errors.endsWith(u'\n') && program.errors.count(u'\n') == 1,
             qPrintable(program.errors));
    QVERIFY2(program.errors.contains(u"schermo"_s) && program.errors.contains(u"display"_s),
             qPrintable(program.errors));
    QCOMPARE(program.output, QString());
}

QTEST_GUILESS_MAIN(TestStartWithoutDisplay)
#include "tst_start_without_display.moc"
