#include "message_box.h"
#include "text_box.h"
#include "twips.h"
#include "window_slot.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace toolkit;

namespace {

// One way a user may try to change the text of a box.
using EditPath = std::function<void(TextBox &)>;

void typeCharacter(TextBox &box, const QString &character)
{
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, character, Qt::NoModifier);
}

void commitFromInputMethod(TextBox &box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
}

void pasteText(TextBox &box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

void dropText(TextBox &box, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint inside = box.viewport()->rect().center();
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    QDragMoveEvent move(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
}

} // namespace

Q_DECLARE_METATYPE(EditPath)

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void twipsToPixels();
    void setTextRaisesTheChangeInsideTheAssignment();
    void typingRaisesOneChangePerEdit();
    void keyPressHookReplacesTheCharacter_data();
    void keyPressHookReplacesTheCharacter();
    void lockedBoxKeepsItsTextFromTheUser();
    void lockedBoxRefusesEveryEditPath_data();
    void lockedBoxRefusesEveryEditPath();
    void textIsTheCharactersEntered_data();
    void textIsTheCharactersEntered();
    void caretPlacedByTheChangeStaysAfterUndoAndRedo();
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

void TestToolkit::lockedBoxRefusesEveryEditPath_data()
{
    QTest::addColumn<EditPath>("edit");

    QTest::newRow("keys") << EditPath([](TextBox &box) { QTest::keyClicks(&box, u"xyz"_s); });
    QTest::newRow("composed key") << EditPath([](TextBox &box) {
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Dead_Grave, QString(), Qt::NoModifier);
        typeCharacter(box, u"è"_s);
    });
    QTest::newRow("backspace and delete") << EditPath([](TextBox &box) {
        QTest::keyClick(&box, Qt::Key_Backspace);
        box.setSelStart(0);
        QTest::keyClick(&box, Qt::Key_Delete);
    });
    QTest::newRow("input method commit")
        << EditPath([](TextBox &box) { commitFromInputMethod(box, u"è"_s); });
    QTest::newRow("input method replacing text") << EditPath([](TextBox &box) {
        QInputMethodEvent event;
        event.setCommitString(u"é"_s, -1, 1);
        QApplication::sendEvent(&box, &event);
    });
    QTest::newRow("paste") << EditPath([](TextBox &box) { pasteText(box, u"è"_s); });
    QTest::newRow("cut") << EditPath([](TextBox &box) {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    });
    QTest::newRow("drop") << EditPath([](TextBox &box) { dropText(box, u"è"_s); });
    QTest::newRow("undo") << EditPath(
        [](TextBox &box) { QTest::keySequence(&box, QKeySequence::Undo); });
    QTest::newRow("redo") << EditPath(
        [](TextBox &box) { QTest::keySequence(&box, QKeySequence::Redo); });
}

// The finished box: whatever the child tries, the text stays and no change
// is reported, while undo and redo would have something to do.
void TestToolkit::lockedBoxRefusesEveryEditPath()
{
    QFETCH(EditPath, edit);

    TextBox box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QTest::keyClicks(&box, u"F I N"_s);
    QTest::keySequence(&box, QKeySequence::Undo);
    QTest::keyClicks(&box, u"F I N E"_s);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), u"F I N E"_s);
    QVERIFY(box.document()->isUndoAvailable() && box.document()->isRedoAvailable());

    box.setLocked(true);
    QSignalSpy changes(&box, &TextBox::changed);
    edit(box);
    QCOMPARE(box.text(), u"F I N E"_s);
    QCOMPARE(box.document()->toRawText(), u"F I N E"_s);
    QCOMPARE(changes.size(), 0);
}

void TestToolkit::textIsTheCharactersEntered_data()
{
    QTest::addColumn<EditPath>("enter");
    QTest::addColumn<QString>("expected");

    const QString noBreak = u"Una\u00A0tigre"_s;
    QTest::newRow("typed no-break space") << EditPath([](TextBox &box) {
        QTest::keyClicks(&box, u"Una"_s);
        typeCharacter(box, QString(QChar::Nbsp));
        QTest::keyClicks(&box, u"tigre"_s);
    }) << noBreak;
    QTest::newRow("pasted no-break space")
        << EditPath([noBreak](TextBox &box) { pasteText(box, noBreak); }) << noBreak;
    QTest::newRow("no-break space from code")
        << EditPath([noBreak](TextBox &box) { box.setText(noBreak); }) << noBreak;
    QTest::newRow("committed by an input method")
        << EditPath([](TextBox &box) { commitFromInputMethod(box, u"\u00A0è"_s); }) << u"\u00A0è"_s;
    QTest::newRow("pasted line separator")
        << EditPath([](TextBox &box) { pasteText(box, u"a\u2028b"_s); }) << u"a\u2028b"_s;
    QTest::newRow("pasted line break")
        << EditPath([](TextBox &box) { pasteText(box, u"a\nb"_s); }) << u"a\nb"_s;
}

// The text of the box is what was entered, character for character: a
// no-break space is not read back as a space.
void TestToolkit::textIsTheCharactersEntered()
{
    QFETCH(EditPath, enter);
    QFETCH(QString, expected);

    TextBox box;
    box.show();
    QStringList seen;
    connect(&box, &TextBox::changed, &box, [&] { seen << box.text(); });
    enter(box);
    QCOMPARE(box.text(), expected);
    QCOMPARE(seen.last(), expected);
}

// The change handler puts the caret where it wants it, as the copy check does
// after a mismatch; an undo or a redo keeps it there, nothing selected.
void TestToolkit::caretPlacedByTheChangeStaysAfterUndoAndRedo()
{
    TextBox box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    connect(&box, &TextBox::changed, &box, [&] { box.setSelStart(box.text().size()); });

    QTest::keyClicks(&box, u"Unx"_s);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), u"nx"_s);
    QCOMPARE(box.selStart(), 2);

    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), u"Unx"_s);
    QCOMPARE(box.selStart(), 3);
    QVERIFY(!box.textCursor().hasSelection());

    box.setSelStart(0);
    QTest::keySequence(&box, QKeySequence::Redo);
    QCOMPARE(box.text(), u"nx"_s);
    QCOMPARE(box.selStart(), 2);
    QVERIFY(!box.textCursor().hasSelection());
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
