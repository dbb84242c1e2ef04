#include "message_box.h"
#include "text_box.h"
#include "twips.h"
#include "window_slot.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace toolkit;

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void twipsToPixels();
    void setTextRaisesTheChangeInsideTheAssignment();
    void typingRaisesOneChangePerEdit();
    void keyPressHookReplacesTheCharacter_data();
    void keyPressHookReplacesTheCharacter();
    void lockedBoxKeepsItsTextFromTheUser();
    void messageBoxWaitsForOk();
    void windowSlotLoadsOnceAndReloadsAfterUnload();
};

void TestToolkit::twipsToPixels()
{
    QCOMPARE(toolkit::twipsToPixels(1440), 96);
    QCOMPARE(twipsRect(120, 940, 8400, 2895), QRect(8, 62, 560, 193));
}

void TestToolkit::setTextRaisesTheChangeInsideTheAssignment()
{
    TextBox box;
    QStringList seen;
    connect(&box, &TextBox::changed, &box, [&] { seen << box.text(); });
    box.setText(u"ciao"_s);
    QCOMPARE(seen, QStringList{u"ciao"_s}); // already there when setText returns
    box.setText(u"ciao"_s);
    QCOMPARE(seen.size(), 1); // the same text is no change

    // A change made from inside the change handler is reported nested.
    seen.clear();
    connect(&box, &TextBox::changed, &box, [&] {
        if (box.text() == u"x")
            box.setText(QString());
    });
    box.setText(u"x"_s);
    QCOMPARE(seen, (QStringList{u"x"_s, QString()}));
    QCOMPARE(box.text(), QString());
}

void TestToolkit::typingRaisesOneChangePerEdit()
{
    TextBox box;
    box.show();
    QSignalSpy changes(&box, &TextBox::changed);
    QTest::keyClicks(&box, u"abc"_s);
    QCOMPARE(changes.size(), 3);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), u"ab"_s);
    QCOMPARE(changes.size(), 4);
}

void TestToolkit::keyPressHookReplacesTheCharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Enter becomes the copy command") << int(Qt::Key_Return) << u"ab"_s;
    QTest::newRow("a becomes b") << int(Qt::Key_A) << u"abb"_s;
    QTest::newRow("c passes") << int(Qt::Key_C) << u"abc"_s;
}

void TestToolkit::keyPressHookReplacesTheCharacter()
{
    QFETCH(int, key);
    TextBox box;
    box.show();
    box.setText(u"ab"_s);
    box.setSelStart(2);
    box.setKeyPressHook([](qint16 &code) {
        if (code == 13)
            code = TextBox::copyCommand;
        else if (code == 'a')
            code = 'b';
    });
    QTest::keyClick(&box, Qt::Key(key));
    QTEST(box.text(), "expected");
}

void TestToolkit::lockedBoxKeepsItsTextFromTheUser()
{
    TextBox box;
    box.show();
    box.setText(u"modello"_s);
    box.setLocked(true);
    QTest::keyClicks(&box, u"xyz"_s);
    QCOMPARE(box.text(), u"modello"_s);
    box.setText(u"dal codice"_s); // code can still change it
    QCOMPARE(box.text(), u"dal codice"_s);
    box.setLocked(false);
    box.setSelStart(0);
    QTest::keyClicks(&box, u"x"_s);
    QCOMPARE(box.text(), u"xdal codice"_s);
}

void TestToolkit::messageBoxWaitsForOk()
{
    QWidget window;
    window.show();
    int ticksWhileOpen = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &window, [&] { ++ticksWhileOpen; });
    ticker.start(10);
    QString shown;
    QTimer::singleShot(200, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    showMessage(&window, u" A T T E N Z I O N E "_s);
    QCOMPARE(shown, u" A T T E N Z I O N E "_s);
    QVERIFY(ticksWhileOpen > 0); // timers kept running while it waited

    QStringList answered;
    setMessageResponder([&](const QString &text) { answered << text; });
    showMessage(&window, u"risposta"_s);
    setMessageResponder(nullptr);
    QCOMPARE(answered, QStringList{u"risposta"_s});
}

void TestToolkit::windowSlotLoadsOnceAndReloadsAfterUnload()
{
    int loads = 0;
    WindowSlot slot([&] {
        ++loads;
        return new QWidget;
    });
    slot.show();
    QWidget *first = slot.loadedWindow();
    QVERIFY(first && first->isVisible());
    QVERIFY(first->windowState() & Qt::WindowMaximized);
    slot.show();
    QCOMPARE(loads, 1);
    QCOMPARE(slot.loadedWindow(), first);

    unload(first);
    QTRY_VERIFY(!slot.isLoaded()); // destroyed, controls and all
    slot.show();
    QCOMPARE(loads, 2);
    unload(slot.loadedWindow());
    QTRY_VERIFY(!slot.isLoaded());
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
