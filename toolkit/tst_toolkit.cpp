// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/screen_checks.h"
#include "tests/support/widget_controls.h"
#include "toolkit/code_question.h"
#include "toolkit/designed_window.h"
#include "toolkit/focus_ring.h"
#include "toolkit/message_box.h"
#include "toolkit/spoken_text.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"
#include "toolkit/window_slot.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace toolkit;

namespace {

// One way a user may try to change the text of a box.
using EditPath = std::function<void(TextBox &)>;

// Sends an input-method event that carries only a commit string and no preedit, so the text
// reaches the box as a finished insertion at the caret, the way a composed or dictated character
// would arrive.
void commitFromInputMethod(TextBox &box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
}

// The clipboard is filled first and then Ctrl+V goes through the box's own key handling, so the
// paste takes the same route a user's paste takes rather than a direct insert.
void pasteText(TextBox &box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

// Replays a complete drag arrival at the viewport's centre: enter, then move, then drop, all
// offering a copy of plain text. The events go to the viewport, not the box, because that is the
// widget that receives drops in a scrolling text editor.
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

// Registering the function type lets QTest store an EditPath in a data column and hand it back
// through QFETCH.
Q_DECLARE_METATYPE(EditPath)

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void zoomedRect_data();
    void zoomedRect();
    void touchingControlsStayTouching();
    void spokenText_data();
    void spokenText();
    void placeClearOf_data();
    void placeClearOf();
    void setTextRaisesTheChangeInsideTheAssignment();
    void typingRaisesOneChangePerEdit();
    void keyPressHookReplacesTheCharacter_data();
    void keyPressHookReplacesTheCharacter();
    void lockedBoxKeepsItsTextFromTheUser();
    void lockedBoxRefusesEveryEditPath_data();
    void lockedBoxRefusesEveryEditPath();
    void editThatDoesNotFitIsRefused_data();
    void editThatDoesNotFitIsRefused();
    void textIsTheCharactersEntered_data();
    void textIsTheCharactersEntered();
    void caretPlacedByTheChangeStaysAfterUndoAndRedo();
    void messageBoxWaitsForOk();
    void detailedMessageIsClosedByEnter();
    void questionIsAnsweredByKeyboard_data();
    void questionIsAnsweredByKeyboard();
    void questionShowsItsFocusedAnswer();
    void codeIsAskedHidden_data();
    void codeIsAskedHidden();
    void windowSlotLoadsOnceAndReloadsAfterUnload();
    void windowGoesWithItsSlot();
    void designedWindowFromItsLayout();
    void designedWindowZoomFillsTheWindow_data();
    void designedWindowZoomFillsTheWindow();
    void designedWindowKeepsItsPlacesWhenEmpty();
};

void TestToolkit::zoomedRect_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("pixels");
    // 1440 twips giving 96 pixels at factor 1 means 15 twips per pixel; the other rows follow from
    // that scale times the factor.
    QTest::newRow("an inch at factor 1") << QRect(0, 0, 1440, 1440) << 1.0 << QRect(0, 0, 96, 96);
    // The expected rectangle comes from rounding each edge, not the size. Left 120/15 = 8 and top
    // 940/15 = 62.67 → 63. Right edge 8520/15 = 568, so the width is 560. Bottom edge 3835/15 =
    // 255.67 → 256, so the height is 193, not the 2895/15 = 193 of the size alone.
    QTest::newRow("edges rounded") << QRect(120, 940, 8400, 2895) << 1.0 << QRect(8, 63, 560, 193);
    // At factor 2 the top is 1880/15 = 125.33 → 125 and the bottom is 7670/15 = 511.33 → 511, so
    // the height is 386. That is not twice the 193 of the row above.
    QTest::newRow("factor 2") << QRect(120, 940, 8400, 2895) << 2.0 << QRect(16, 125, 1120, 386);
    // Halves round up here. The right edge is 7215·0.5/15 = 240.5 → 241, giving width 89, and the
    // bottom is 172.5 → 173, giving height 37.
    QTest::newRow("shrunk") << QRect(4560, 4080, 2655, 1095) << 0.5 << QRect(152, 136, 89, 37);
}

void TestToolkit::zoomedRect()
{
    QFETCH(QRect, twips);
    QFETCH(double, factor);
    QTEST(toolkit::zoomedRect(twips, factor), "pixels");
}

void TestToolkit::touchingControlsStayTouching()
{
    // Two buttons side by side in the design share an edge at any factor.
    const QRect left(0, 0, 2415, 495);
    // The right button starts exactly where the left one ends, at twip 2415, so both rectangles
    // derive that edge from the same value.
    const QRect right(2415, 0, 2415, 495);
    // QRect::right() is left + width − 1, hence the +1. The shared edge lands on one pixel for
    // each factor only if both rectangles round that same twip value the same way.
    for (double factor : {0.61, 1.0, 1.37, 2.9})
        QCOMPARE(toolkit::zoomedRect(left, factor).right() + 1,
                 toolkit::zoomedRect(right, factor).left());
}

void TestToolkit::spokenText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    // Single letters one space apart, as in the letter-spaced captions, are read as one word, and
    // the spaces around the caption are dropped.
    QTest::newRow("notice") << u" A T T E N Z I O N E "_s << u"ATTENZIONE"_s;
    QTest::newRow("end") << u"F I N E "_s << u"FINE"_s;
    // Here the letters are one space apart and the words two or three apart. Only the single
    // spaces between letters are joined; each wider gap becomes one space between words.
    QTest::newRow("instruction")
        << u"           R i c o p i a  i l   t e s t o  n e l l a  c a s e l l a  g i a l l a"_s
        << u"Ricopia il testo nella casella gialla"_s;
    // A letter-spaced word next to ordinary words: only the spaced run is joined, and "di
    // FERRANDOLI" stays as written.
    QTest::newRow("title") << u"P I N O C C H I O di FERRANDOLI"_s << u"PINOCCHIO di FERRANDOLI"_s;
    QTest::newRow("plain words") << u"togli 1 vocale su 3 "_s << u"togli 1 vocale su 3"_s;
    QTest::newRow("runs of spaces") << u"              giusto"_s << u"giusto"_s;
    // Single letters with three spaces between them, or with other text beside them, are not
    // treated as a spaced word. The wide gap is just reduced to one space.
    QTest::newRow("single letters far apart")
        << u"Mancano le lettere   A (3) e B(2)"_s << u"Mancano le lettere A (3) e B(2)"_s;
    // The one-letter words "a", "e" and "i" always sit between longer words here, so nothing is
    // joined and the sentence comes back unchanged.
    QTest::newRow("prose with one-letter words")
        << u"Un programma per imparare a copiare e a ricostruire i testi"_s
        << u"Un programma per imparare a copiare e a ricostruire i testi"_s;
    // A caption of spaces only yields a null QString, not just an empty one.
    QTest::newRow("blank") << u"  "_s << QString();
}

void TestToolkit::spokenText()
{
    QFETCH(QString, caption);
    QTEST(toolkit::spokenText(caption), "spoken");
}

void TestToolkit::placeClearOf_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QPoint>("placed");
    // A 553×193 box near the middle of the 800×600 area, with 280 px free above it and 127 below.
    const QRect typingBox(8, 280, 553, 193); // in a 800 x 600 area
    // The expected point is centred horizontally on kept: QRect::center().x() = (8+560)/2 = 284,
    // and 284 − 150 = 134. It also sits 8 px above kept, since 152 + 120 = 272 = 280 − 8.
    QTest::newRow("above") << QSize(300, 120) << typingBox << QPoint(134, 152);
    // With only 60 px above kept, a 120 px box does not fit there. The expected top is kept's
    // bottom edge 253 plus 8, which is 261.
    QTest::newRow("below, no room above")
        << QSize(300, 120) << QRect(8, 60, 553, 193) << QPoint(134, 261);
    // Above kept there are 150 px and below it 600 − 450 = 150 px, both too few for a 300 px box.
    // The expected x is 8 + 553 + 8 = 569, and the y centres the box on kept: (150+449)/2 − 150 =
    // 149.
    QTest::newRow("beside, too tall for above or below")
        << QSize(200, 300) << QRect(8, 150, 553, 300) << QPoint(569, 149);
    // When kept covers the whole area, the expected point centres the box on the area: (0+799)/2 −
    // 150 = 249 and (0+599)/2 − 150 = 149.
    QTest::newRow("no room: centred")
        << QSize(300, 300) << QRect(0, 0, 800, 600) << QPoint(249, 149);
}

void TestToolkit::placeClearOf()
{
    QFETCH(QSize, box);
    QFETCH(QRect, kept);
    QFETCH(QPoint, placed);
    const QRect area(0, 0, 800, 600);
    const QPoint topLeft = toolkit::placeClearOf(box, kept, area);
    QCOMPARE(topLeft, placed);
    // When kept fills the area no placement can miss it, so the overlap check applies only to the
    // other rows.
    if (kept != area)
        QVERIFY(!QRect(topLeft, box).intersects(kept));
}

void TestToolkit::setTextRaisesTheChangeInsideTheAssignment()
{
    TextBox box;
    QStringList seen;
    connect(&box, &TextBox::changed, &box, [&] { seen << box.text(); });
    // The handler appends box.text() when it runs, so "ciao" in the list shows the signal fired
    // synchronously, with the new text already stored.
    box.setText(u"ciao"_s);
    QCOMPARE(seen, QStringList{u"ciao"_s}); // already there when setText returns
    box.setText(u"ciao"_s);
    QCOMPARE(seen.size(), 1); // the same text is no change

    // A change made from inside the change handler is reported nested.
    seen.clear();
    // This second handler runs after the recording one, so the list shows "x" first and then the
    // empty text from the nested setText.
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
    // Each typed character counts as its own edit, so three clicks must give exactly three signals
    // rather than one for the burst.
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
    // Return reaches the hook as '\r'. Swallowing it leaves the text untouched and inserts no line
    // break.
    QTest::newRow("Enter is swallowed") << int(Qt::Key_Return) << u"ab"_s;
    QTest::newRow("a becomes b") << int(Qt::Key_A) << u"abb"_s;
    QTest::newRow("c passes") << int(Qt::Key_C) << u"abc"_s;
}

void TestToolkit::keyPressHookReplacesTheCharacter()
{
    QFETCH(int, key);
    TextBox box;
    box.show();
    // setText would not move the caret to the end here, so setSelStart(2) puts it after "ab" and
    // the outcome of the hook is seen as an appended character.
    box.setText(u"ab"_s);
    box.setSelStart(2);
    box.setKeyPressHook([](QChar character) {
        if (character == u'\r')
            return toolkit::KeyAction::swallow();
        if (character == u'a')
            return toolkit::KeyAction::replaceWith(u'b');
        return toolkit::KeyAction::insert();
    });
    QTest::keyClick(&box, Qt::Key(key));
    QTEST(box.text(), "expected");
}

void TestToolkit::lockedBoxKeepsItsTextFromTheUser()
{
    TextBox box;
    box.show();
    // The text is set before locking, so the box holds content that the locked state must then
    // preserve.
    box.setText(u"modello"_s);
    box.setLocked(true);
    QTest::keyClicks(&box, u"xyz"_s);
    QCOMPARE(box.text(), u"modello"_s);
    // Locking blocks user edits only. setText still replaces the content while the box is locked.
    box.setText(u"dal codice"_s); // code can still change it
    QCOMPARE(box.text(), u"dal codice"_s);
    box.setLocked(false);
    // After unlocking, the caret is moved to 0 so the typed 'x' shows up at the front and proves
    // typing works again.
    box.setSelStart(0);
    QTest::keyClicks(&box, u"x"_s);
    QCOMPARE(box.text(), u"xdal codice"_s);
}

void TestToolkit::lockedBoxRefusesEveryEditPath_data()
{
    QTest::addColumn<EditPath>("edit");

    QTest::newRow("keys") << EditPath([](TextBox &box) { QTest::keyClicks(&box, u"xyz"_s); });
    QTest::newRow("composed key") << EditPath([](TextBox &box) {
        // A dead grave followed by the composed "è" checks the two-step accent entry separately
        // from plain key clicks.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Dead_Grave, QString(), Qt::NoModifier);
        testsupport::typeCharacters(&box, u"è"_s);
    });
    QTest::newRow("backspace and delete") << EditPath([](TextBox &box) {
        QTest::keyClick(&box, Qt::Key_Backspace);
        // Backspace runs with the caret at the end and Delete with it at the start, so each key
        // has a character it could remove.
        box.setSelStart(0);
        QTest::keyClick(&box, Qt::Key_Delete);
    });
    QTest::newRow("input method commit")
        << EditPath([](TextBox &box) { commitFromInputMethod(box, u"è"_s); });
    QTest::newRow("input method replacing text") << EditPath([](TextBox &box) {
        QInputMethodEvent event;
        // A commit string with replacement start −1 and length 1 replaces the character before the
        // caret instead of just inserting.
        event.setCommitString(u"é"_s, -1, 1);
        QApplication::sendEvent(&box, &event);
    });
    QTest::newRow("paste") << EditPath([](TextBox &box) { pasteText(box, u"è"_s); });
    QTest::newRow("cut") << EditPath([](TextBox &box) {
        // Ctrl+A selects everything so that Ctrl+X would have the whole text to remove.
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
    // This typing, undo, typing, Backspace and undo sequence leaves "F I N E" with both undo and
    // redo available. The undo and redo rows would therefore change the text if the lock did not
    // stop them.
    QTest::keyClicks(&box, u"F I N"_s);
    QTest::keySequence(&box, QKeySequence::Undo);
    QTest::keyClicks(&box, u"F I N E"_s);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), u"F I N E"_s);
    QVERIFY(box.document()->isUndoAvailable() && box.document()->isRedoAvailable());

    // Changes are counted only from here on, so the signals raised while the setup typed do not
    // count.
    box.setLocked(true);
    QSignalSpy changes(&box, &TextBox::changed);
    edit(box);
    QCOMPARE(box.text(), u"F I N E"_s);
    // The document is checked as well as text(), so no edit path can change the content underneath
    // while text() reports the old value.
    QCOMPARE(box.document()->toRawText(), u"F I N E"_s);
    QCOMPARE(changes.size(), 0);
}

void TestToolkit::editThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<EditPath>("edit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    // The limit is six characters. "abcd" plus "xy" reaches 6, so 'x' and 'y' go in and 'z' is
    // refused, giving two changes.
    QTest::newRow("keys up to the limit")
        << EditPath([](TextBox &box) { QTest::keyClicks(&box, u"xyz"_s); }) << u"abcdxy"_s << 2;
    // The third Enter would make seven characters, so only two line breaks go in.
    QTest::newRow("Enter up to the limit") << EditPath([](TextBox &box) {
        for (int times = 0; times < 3; ++times)
            QTest::keyClick(&box, Qt::Key_Return);
    }) << u"abcd\n\n"_s << 2;
    // "abcd" + "xyz" would be 7 characters, over the limit. The paste is refused whole, not cut
    // down to "xy".
    QTest::newRow("paste that passes it")
        << EditPath([](TextBox &box) { pasteText(box, u"xyz"_s); }) << u"abcd"_s << 0;
    QTest::newRow("paste that fits")
        << EditPath([](TextBox &box) { pasteText(box, u"xy"_s); }) << u"abcdxy"_s << 1;
    // The selection is replaced, not added to, so six new characters replace four old ones and the
    // text stays within the limit at exactly 6.
    QTest::newRow("paste over a selection") << EditPath([](TextBox &box) {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        pasteText(box, u"uvwxyz"_s);
    }) << u"uvwxyz"_s << 1;
    QTest::newRow("input method commit")
        << EditPath([](TextBox &box) { commitFromInputMethod(box, u"xyz"_s); }) << u"abcd"_s << 0;
    // Replacing the 'd' before the caret with "xyz" gives "abc" + "xyz", exactly 6 characters, so
    // it fits.
    QTest::newRow("input method replacing text") << EditPath([](TextBox &box) {
        QInputMethodEvent event;
        event.setCommitString(u"xyz"_s, -1, 1);
        QApplication::sendEvent(&box, &event);
    }) << u"abcxyz"_s << 1;
    QTest::newRow("drop") << EditPath([](TextBox &box) { dropText(box, u"xyz"_s); }) << u"abcd"_s
                          << 0;
    // The paste fits under a limit of 10, making "abcdefgh", and the undo returns "abcd". Once the
    // limit drops to 6, redoing the 8-character paste is refused, and only the paste and its undo
    // count as changes.
    QTest::newRow("redo of a paste made under a longer limit") << EditPath([](TextBox &box) {
        box.setMaxLength(10);
        pasteText(box, u"efgh"_s);
        QTest::keySequence(&box, QKeySequence::Undo);
        box.setMaxLength(6);
        QTest::keySequence(&box, QKeySequence::Redo);
    }) << u"abcd"_s << 2; // the paste and its undo
}

// A box that holds six characters: an edit that would pass that is refused
// whole, with no change reported; one that fits goes in.
void TestToolkit::editThatDoesNotFitIsRefused()
{
    QFETCH(EditPath, edit);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    TextBox box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    // The limit is set before the text, so "abcd" goes in under the same six-character limit that
    // each row tests.
    box.setMaxLength(6);
    box.setText(u"abcd"_s);
    // The caret after "abcd" is where key, paste, commit and drop edits act, unless a row moves
    // it.
    box.setSelStart(4);
    QSignalSpy changed(&box, &TextBox::changed);
    edit(box);
    QCOMPARE(box.text(), expected);
    // In the raw document text a line break is a paragraph separator. It is turned back into '\n'
    // so the Enter row can be compared with "abcd\n\n".
    QCOMPARE(box.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), expected);
    QCOMPARE(changed.size(), changes);
}

void TestToolkit::textIsTheCharactersEntered_data()
{
    QTest::addColumn<EditPath>("enter");
    QTest::addColumn<QString>("expected");

    const QString noBreak = u"Una\u00A0tigre"_s;
    QTest::newRow("typed no-break space") << EditPath([](TextBox &box) {
        QTest::keyClicks(&box, u"Una"_s);
        // QTest::keyClicks alone would not type a no-break space, so a helper types that one
        // character between the two words.
        testsupport::typeCharacters(&box, QString(QChar::Nbsp));
        QTest::keyClicks(&box, u"tigre"_s);
    }) << noBreak;
    QTest::newRow("pasted no-break space")
        << EditPath([noBreak](TextBox &box) { pasteText(box, noBreak); }) << noBreak;
    QTest::newRow("no-break space from code")
        << EditPath([noBreak](TextBox &box) { box.setText(noBreak); }) << noBreak;
    QTest::newRow("committed by an input method")
        << EditPath([](TextBox &box) { commitFromInputMethod(box, u"\u00A0è"_s); }) << u"\u00A0è"_s;
    // U+2028 is a line separator, distinct from '\n'. The box must keep it as that character, and
    // the next row checks '\n' separately.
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
    // The last change handler must already have read the exact characters, so the text handed out
    // at signal time is not normalized either.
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
    // After every change, including those from undo and redo, the handler moves the caret to the
    // end of the text.
    connect(&box, &TextBox::changed, &box, [&] { box.setSelStart(box.text().size()); });

    QTest::keyClicks(&box, u"Unx"_s);
    QTest::keyClick(&box, Qt::Key_Home);
    // Home then Delete removes the 'U' from "Unx". The handler then puts the caret after "nx", at
    // 2, not at 0 where the edit was made.
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), u"nx"_s);
    QCOMPARE(box.selStart(), 2);

    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), u"Unx"_s);
    // The undo brings back "Unx" and fires the change, so the caret ends at 3 and no undo-restored
    // position or selection is left.
    QCOMPARE(box.selStart(), 3);
    QVERIFY(!box.textCursor().hasSelection());

    // The caret is moved away first, so the 2 after the redo can only come from the handler.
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
    // The ticker fires every 10 ms for as long as the box is open. A count above zero means events
    // kept flowing while showMessage waited.
    int ticksWhileOpen = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &window, [&] { ++ticksWhileOpen; });
    ticker.start(10);
    QString shown;
    // The timer is started before showMessage, because that call does not return until the box is
    // closed. The timer itself clicks OK after 200 ms.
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
    // With a responder set, the test expects showMessage to hand the text to the responder instead
    // of waiting for a box that no timer would close.
    setMessageResponder([&](const QString &text) { answered << text; });
    showMessage(&window, u"risposta"_s);
    setMessageResponder(nullptr);
    QCOMPARE(answered, QStringList{u"risposta"_s});
}

// OK has the focus, so Enter closes the box; the details are there to read
// and scroll, not to change.
void TestToolkit::detailedMessageIsClosedByEnter()
{
    QWidget window;
    window.show();
    struct Seen {
        bool opened = false;
        QString summary, details, focused;
        bool readOnly = false;
    } seen;
    // The 200 ms timer reads the dialog and presses Return on whichever widget has the focus.
    // Return closes it only if that widget is the OK button named "ok".
    QTimer::singleShot(200, &window, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        seen.opened = true;
        seen.summary = box->findChild<QLabel *>(u"summary"_s)->text();
        const auto *details = box->findChild<QPlainTextEdit *>(u"details"_s);
        seen.details = details->toPlainText();
        seen.readOnly = details->isReadOnly();
        QWidget *focused = box->focusWidget();
        QVERIFY(focused);
        seen.focused = focused->objectName();
        QTest::keyClick(focused, Qt::Key_Return);
    });
    showDetailedMessage(&window, u"Due righe."_s, u"prima\nseconda"_s);
    QVERIFY(seen.opened);
    QCOMPARE(seen.summary, u"Due righe."_s);
    QCOMPARE(seen.details, u"prima\nseconda"_s);
    QVERIFY(seen.readOnly);
    QCOMPARE(seen.focused, u"ok"_s);

    QStringList answered;
    setMessageResponder([&](const QString &text) { answered << text; });
    showDetailedMessage(&window, u"Due righe."_s, u"prima\nseconda"_s);
    setMessageResponder(nullptr);
    // The responder gets the summary and the details in one string, with a blank line between
    // them.
    QCOMPARE(answered, QStringList{u"Due righe.\n\nprima\nseconda"_s});
}

void TestToolkit::questionIsAnsweredByKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("yes");
    // Esc, Enter and Space all give "no" when nothing was moved first, because the focus starts on
    // "No".
    QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << false;
    QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << false;
    QTest::newRow("Space") << QList<int>{Qt::Key_Space} << false;
    // A single Tab moves the focus to "Sì", so Enter or Space then answers yes.
    QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
    QTest::newRow("Tab, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << true;
    // S and N choose their answers directly. N gives no even after Tab has moved the focus to
    // "Sì".
    QTest::newRow("S") << QList<int>{Qt::Key_S} << true;
    QTest::newRow("N") << QList<int>{Qt::Key_N} << false;
    QTest::newRow("Tab, N") << QList<int>{Qt::Key_Tab, Qt::Key_N} << false;
}

// "No" is where the keyboard starts, so a key pressed by mistake keeps
// things as they are; "Sì" must be chosen.
void TestToolkit::questionIsAnsweredByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, yes);
    QWidget window;
    window.show();
    QStringList buttons;
    QTimer::singleShot(200, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), u"Vuoi lasciare?"_s);
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text().remove(u'&');
        // Each key goes to the widget that has the focus at that moment, so a Tab changes where
        // the next key lands.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    QCOMPARE(askYesNo(&window, u"Vuoi lasciare?"_s), yes);
    // Sorting makes the check independent of the order in which buttons() lists them.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"No"_s, u"Sì"_s}));

    QStringList asked;
    setQuestionResponder([&](const QString &question) {
        asked << question;
        return true;
    });
    QVERIFY(askYesNo(&window, u"risposta"_s));
    setQuestionResponder(nullptr);
    QCOMPARE(asked, QStringList{u"risposta"_s});
}

// The answer with the focus, as the question opens and after Tab: the thick
// ring stands around it, and a screen reader asking the box for its focus is
// told the answer's name.
void TestToolkit::codeIsAskedHidden_data()
{
    QTest::addColumn<int>("endKey");
    QTest::addColumn<bool>("answered");
    QTest::newRow("Enter gives the code") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc gives nothing") << int(Qt::Key_Escape) << false;
}

void TestToolkit::codeIsAskedHidden()
{
    QFETCH(int, endKey);
    QFETCH(bool, answered);
    QWidget window;
    window.setWindowTitle(u"Risultati"_s);
    window.show();
    QTimer::singleShot(200, &window, [&] {
        // The code is asked for in a QInputDialog. Its title is checked against the parent
        // window's "Risultati", and its line edit must hide the text as a password.
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->labelText(), u"Il codice dell'insegnante:"_s);
        QCOMPARE(box->windowTitle(), u"Risultati"_s);
        auto *line = box->findChild<QLineEdit *>();
        QVERIFY(line);
        QCOMPARE(line->echoMode(), QLineEdit::Password);
        // The typed code has a space and a digit, so the result must be the exact characters
        // entered.
        QTest::keyClicks(QApplication::focusWidget(), u"tre 3A"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(endKey));
    });
    const std::optional<QString> code = askCode(&window, u"Il codice dell'insegnante:"_s);
    // Enter gives a value and Esc gives std::nullopt, not an empty string.
    QCOMPARE(code.has_value(), answered);
    if (answered)
        QCOMPARE(*code, u"tre 3A"_s);
}

void TestToolkit::questionShowsItsFocusedAnswer()
{
    DesignedWindow window({{{u"page"_s, Kind::Label, u"pagina"_s, {0, 0, 6000, 4000}}}});
    // At twice the designed size the zoom factor is 2, so the focus band must be wider than at
    // factor 1.
    window.resize(window.designedSize() * 2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int band = FocusRing::bandWidth(window.zoomFactor());
    QVERIFY(band > FocusRing::bandWidth(1));

    struct Seen {
        QString focused, spoken;
        QRect ring, expectedRing;
        bool ringShown = false, focusState = false;
    };
    QList<Seen> seen;
    // Records the focused answer, the ring's geometry and visibility, and what accessibility
    // reports as the box's focus child. If nothing has the focus, no step is recorded and the size
    // check below fails.
    const auto look = [&](QWidget *box) {
        Seen step;
        QWidget *focused = box->focusWidget();
        if (!focused)
            return;
        step.focused = focused->objectName();
        // The expected ring is the focused button's rectangle in the box's coordinates, grown by
        // twice the band on every side.
        step.expectedRing = QRect(focused->mapTo(box, QPoint()), focused->size())
                                .adjusted(-2 * band, -2 * band, 2 * band, 2 * band);
        if (const auto *ring = box->findChild<FocusRing *>()) {
            step.ring = ring->geometry();
            step.ringShown = ring->isVisible();
        }
        if (QAccessibleInterface *answer
            = QAccessible::queryAccessibleInterface(box)->focusChild()) {
            step.spoken = answer->text(QAccessible::Name);
            step.focusState = answer->state().focused;
        }
        seen << step;
    };
    QTimer::singleShot(300, &window, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        look(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        look(box);
        // Esc closes the question with a no, which the askYesNo result below confirms.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(!askYesNo(&window, u"Vuoi cancellare?"_s));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].focused, u"no"_s);
    QCOMPARE(seen[0].spoken, u"No"_s);
    QCOMPARE(seen[1].focused, u"yes"_s);
    QCOMPARE(seen[1].spoken, u"Sì"_s);
    for (const Seen &step : seen) {
        QVERIFY2(step.ringShown, qPrintable(step.focused));
        QCOMPARE(step.ring, step.expectedRing);
        QVERIFY(step.focusState);
    }
}

void TestToolkit::windowSlotLoadsOnceAndReloadsAfterUnload()
{
    int loads = 0;
    // The factory counts its calls, which shows whether a show() loads a new window or reuses the
    // loaded one.
    WindowSlot slot([&] {
        ++loads;
        return new QWidget;
    });
    slot.show();
    QWidget *first = slot.loadedWindow();
    QVERIFY(first && first->isVisible());
    QVERIFY(first->windowState() & Qt::WindowMaximized);
    // A second show() with a window already loaded must not call the factory again.
    slot.show();
    QCOMPARE(loads, 1);
    QCOMPARE(slot.loadedWindow(), first);

    unload(first);
    // QTRY_VERIFY waits, because the window counts as unloaded only once it has actually been
    // destroyed.
    QTRY_VERIFY(!slot.isLoaded()); // destroyed, controls and all
    slot.show();
    QCOMPARE(loads, 2);
    unload(slot.loadedWindow());
    QTRY_VERIFY(!slot.isLoaded());
}

// A loaded window works on what the slot's owner keeps for it, so it must not
// outlive the slot.
void TestToolkit::windowGoesWithItsSlot()
{
    // A QPointer becomes null when its widget is destroyed, so it can watch the window after the
    // slot goes out of scope.
    QPointer<QWidget> window;
    {
        WindowSlot slot([] { return new QWidget; });
        slot.show();
        window = slot.loadedWindow();
        QVERIFY(window);
    }
    QVERIFY(window.isNull());
}

namespace {

// Two buttons in a frame below a label: the frame's are placed within it.
Layout smallDesign()
{
    // The fields used here are: name, kind, caption, rectangle in twips, font, visibility,
    // accessible name and parent frame. The buttons' rectangles are relative to the "box" frame,
    // and "no" is hidden.
    return {{
        {u"title"_s, Kind::Label, u"T i t o l o"_s, {120, 120, 3000, 300}},
        {u"box"_s, Kind::GroupFrame, QString(), {120, 600, 3000, 1500}, {}, true, u"Scelte"_s},
        {u"yes"_s,
         Kind::Button,
         u"Sì"_s,
         {120, 240, 1200, 450},
         {13.5, Weight::Bold},
         true,
         {},
         u"box"_s},
        {u"no"_s, Kind::Button, u"No"_s, {1500, 240, 1200, 450}, {13.5}, false, {}, u"box"_s},
        {u"name"_s, Kind::LineEdit, u"x"_s, {120, 2220, 3000, 300}},
    }};
}

} // namespace

void TestToolkit::designedWindowFromItsLayout()
{
    DesignedWindow window(smallDesign());
    // The widest right edge is 120 + 3000 = 3120 and the lowest bottom is 2220 + 300 = 2520.
    // Adding the 120 margin gives 3240×2640.
    QCOMPARE(window.layout().designSize(), QSize(3240, 2640)); // and the 120 margin
    // At 15 twips per pixel: 3240/15 = 216 and 2640/15 = 176.
    QCOMPARE(window.designedSize(), QSize(216, 176));
    // The factor is min(432/216, 500/176) = min(2, 2.84) = 2. The drawn height is 352, leaving
    // (500 − 352)/2 = 74 above.
    window.resize(432, 500); // twice as wide: factor 2, centred vertically
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.zoomFactor(), 2.0);
    auto *yes = window.control<QPushButton>(u"yes"_s);
    QCOMPARE(yes->parentWidget(), window.control<QWidget>(u"box"_s));
    // In frame coordinates: 120·2/15 = 16, 240·2/15 = 32, 1200·2/15 = 160 and 450·2/15 = 60. There
    // is no 74 offset, because the frame already carries it.
    QCOMPARE(yes->geometry(), QRect(16, 32, 160, 60)); // within the frame, not shifted
    // The title is not in the frame, so it gets the 74-pixel vertical offset plus its own 16.
    QCOMPARE(window.control<QWidget>(u"title"_s)->geometry(), QRect(16, 74 + 16, 400, 40));
    // The designed 13.5 points doubled by the zoom factor gives 27.
    QCOMPARE(yes->font().pointSizeF(), 27.0);
    QVERIFY(yes->font().bold());
    QVERIFY(!window.control<QWidget>(u"no"_s)->isVisible());
    QCOMPARE(window.control<QWidget>(u"box"_s)->accessibleName(), u"Scelte"_s);
    // Tab visits the controls that take the focus, in the layout's order.
    QCOMPARE(yes->nextInFocusChain(), window.control<QWidget>(u"no"_s));
    // The title label and the frame are not in this part of the chain: after "no" comes the line
    // edit "name".
    QCOMPARE(window.control<QWidget>(u"no"_s)->nextInFocusChain(),
             window.control<QWidget>(u"name"_s));
}

void TestToolkit::designedWindowZoomFillsTheWindow_data()
{
    QTest::addColumn<QSize>("client");
    for (QSize client : testsupport::zoomedWindowSizes())
        QTest::addRow("%dx%d", client.width(), client.height()) << client;
}

// The design keeps its proportions, fills the window in one dimension and is
// centred in the other; every control and its text grows with it, and a
// frame's controls keep their places within the frame.
void TestToolkit::designedWindowZoomFillsTheWindow()
{
    QFETCH(QSize, client);
    DesignedWindow window(smallDesign());
    window.resize(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), client);

    const QSize designed = window.designedSize();
    // The factor is the smaller of the two ratios, so the design fits both dimensions and fills at
    // least one of them.
    const double factor = std::min(double(client.width()) / designed.width(),
                                   double(client.height()) / designed.height());
    QVERIFY(qAbs(window.zoomFactor() - factor) < 1e-9);
    const QSize drawn(qRound(designed.width() * factor), qRound(designed.height() * factor));
    // The drawn size comes from rounding, so a 1-pixel tolerance allows for that in the filled
    // dimension.
    QVERIFY(qAbs(drawn.width() - client.width()) <= 1
            || qAbs(drawn.height() - client.height()) <= 1);
    // The leftover space is split evenly, which centres the design in the dimension it does not
    // fill.
    const QPoint origin((client.width() - drawn.width()) / 2,
                        (client.height() - drawn.height()) / 2);

    auto *title = window.control<QWidget>(u"title"_s);
    QVERIFY2(testsupport::standsAt(title->geometry(), {120, 120, 3000, 300}, factor, origin),
             qPrintable(testsupport::describe(title)));
    auto *yes = window.control<QPushButton>(u"yes"_s);
    // The button is checked without the origin, because it is placed within its frame, which
    // already carries the offset.
    QVERIFY2(testsupport::standsAt(yes->geometry(), {120, 240, 1200, 450}, factor),
             qPrintable(testsupport::describe(yes)));
    QVERIFY(qFuzzyCompare(yes->font().pointSizeF(), 13.5 * factor));
    // The remaining controls must lie wholly inside the window at every size tried.
    for (const QString &name : {u"title"_s, u"box"_s, u"name"_s}) {
        auto *control = window.control<QWidget>(name);
        QVERIFY2(window.rect().contains(control->geometry()),
                 qPrintable(testsupport::describe(control)));
    }
}

void TestToolkit::designedWindowKeepsItsPlacesWhenEmpty()
{
    DesignedWindow window(smallDesign());
    window.resize(window.designedSize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.control<QWidget>(u"yes"_s)->geometry();
    // Any warning from here on fails the test, so the shrink to zero must also pass without
    // logging anything.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    // A zero-sized client would give ratios of 0. The window must keep factor 1 and leave its
    // controls where they were instead.
    window.resize(0, 0);
    QCOMPARE(window.zoomFactor(), 1.0);
    QCOMPARE(window.control<QWidget>(u"yes"_s)->geometry(), before);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
