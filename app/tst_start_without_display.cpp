// The real program started where there is no display to show it on.
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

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

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LETTRIVE_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(30000));

    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(errors.endsWith(u'\n') && errors.count(u'\n') == 1, qPrintable(errors));
    QVERIFY2(errors.contains(u"schermo"_s) && errors.contains(u"display"_s), qPrintable(errors));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestStartWithoutDisplay)
#include "tst_start_without_display.moc"
