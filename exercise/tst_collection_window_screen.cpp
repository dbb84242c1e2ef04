// SPDX-License-Identifier: GPL-3.0-or-later
// The collection window for a child who uses the keyboard or a screen
// reader: where the focus goes, what Tab visits, what the focus ring shows,
// what the accessibility interfaces tell, and the notice at a mismatch.
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "tests/support/message_recorder.h"
#include "tests/support/screen_checks.h"
#include "tests/support/window_driver.h"
#include "toolkit/focus_ring.h"
#include "toolkit/text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace testsupport;
using exercise::CollectionWindow;
using toolkit::TextBox;

namespace {

// Drives the collection window only through real key events and reads it back through Qt's
// accessibility interfaces. It checks where the focus lands on opening, the Tab and Shift+Tab
// cycle in each state, the letter picker by keys, the focus ring's geometry and pixels, roles and
// names, which controls are exposed, the right and wrong alerts, and the modal notice at a
// mismatch. Each test builds a Harness, which opens one active window at a chosen zoom. Pressing
// Space and finishing story 1 then move it from the menu to the exercise and finished states. The
// notice is compared letter-spaced as the box shows it, while its spoken name has no spaces.
const QString notice = u" A T T E N Z I O N E "_s;

// A window of one collection, shown and active, driven by real key events.
struct Harness : WindowDriver {
    // The zoom multiplies the designed size before the window is opened, so it is first shown at
    // that size: zoom 1.6 turns a designed 600x400 into 960x640. Tests read the resulting factor
    // back with zoomFactor() rather than assuming it equals zoom.
    explicit Harness(const QString &windowName, double zoom = 1)
        : collection(catalogue::collection(windowName)),
          window(collection, record)
    {
        window.resize(window.designedSize() * zoom);
        open(&window); // one that never becomes active fails the test
    }

    // The box named "storia2" is the one the child types into; Tab cycles and focus checks refer
    // to it by that name.
    TextBox *typingBox() const { return control<TextBox>(u"storia2"_s); }
    using WindowDriver::type;
    void type(const QString &text) const { type(u"storia2"_s, text); }
    void finishStory() const
    {
        // Cuts the model text by length only, so it assumes what is already typed matches the
        // model: with model "abcdef" and "ab" in the box it types "cdef".
        const QString rest = record.modelText.mid(typingBox()->text().size());
        // Held only while typing the rest; what it records is never looked at.
        const MessageRecorder noticesUnseen;
        type(rest);
    }

    // Members are initialised in declaration order, and window takes collection and record in its
    // constructor, so these two must stay declared above it.
    const catalogue::StoryCollection &collection;
    exercise::StoryWindow record;
    CollectionWindow window;
};

QStringList names(const QStringList &storyButtonNames, qsizetype from, qsizetype count)
{
    // mid clamps to the list, so from 1 and count 9 gives the second to tenth names, or fewer if
    // the list is shorter.
    return storyButtonNames.mid(from, count);
}

// Copied once into a QStringList so that expected lists can be built with +.
const QStringList storyButtons(catalogue::storyButtonNames().begin(),
                               catalogue::storyButtonNames().end());

QString accessibleName(QWidget *control)
{
    // The Name text a screen reader would speak for the control.
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QAccessible::Role accessibleRole(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->role();
}

} // namespace

class TestCollectionWindowScreen : public QObject {
    Q_OBJECT

private slots:
    // Fusion is Qt's built-in style, so widget drawing does not depend on the desktop's theme when
    // pixels are checked.
    void initTestCase() { QApplication::setStyle(u"Fusion"_s); }

    void opensWithTheFocusOnTheFirstStory_data();
    void opensWithTheFocusOnTheFirstStory();
    void tabVisitsTheVisibleControlsInReadingOrder_data();
    void tabVisitsTheVisibleControlsInReadingOrder();
    void backToTheMenuByKeyboard();
    void letterPickerByKeyboard_data();
    void letterPickerByKeyboard();
    void focusRingShowsInEveryState_data();
    void focusRingShowsInEveryState();

    void namesAndRoles_data();
    void namesAndRoles();
    void onlyVisibleControlsAreExposed();
    void rightAndWrongAreAlerts();
    void keyHintIsReadWhereItShows();

    void noticeIsReadableAndLeavesTheTypingBoxInSight_data();
    void noticeIsReadableAndLeavesTheTypingBoxInSight();
};

void TestCollectionWindowScreen::opensWithTheFocusOnTheFirstStory_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("key");
    for (const QString &name : catalogue::windowNames()) {
        // Every window is tried with both Space and Return, since either key should press the
        // focused first story button.
        QTest::addRow("%s Space", qPrintable(name)) << name << int(Qt::Key_Space);
        QTest::addRow("%s Enter", qPrintable(name)) << name << int(Qt::Key_Return);
    }
}

// The child's first key starts story 1 and puts the caret in the typing box;
// it never closes the window.
void TestCollectionWindowScreen::opensWithTheFocusOnTheFirstStory()
{
    QFETCH(QString, windowName);
    QFETCH(int, key);
    Harness harness(windowName);
    // On opening, the focus is already on the first story button, without any click.
    QCOMPARE(focusedName(), u"Command1"_s);
    harness.press(Qt::Key(key));
    QVERIFY(harness.window.isVisible());
    // The key loaded story 1's text to copy and moved the caret into the typing box.
    QCOMPARE(harness.control<TextBox>(u"txtTesto"_s)->text(), harness.collection.story(1).copyText);
    QCOMPARE(focusedName(), u"storia2"_s);
    // Typing right after the focus moved shows the box takes input at once.
    harness.type(harness.collection.story(1).copyText.left(3));
    QCOMPARE(harness.typingBox()->text(), harness.collection.story(1).copyText.left(3));
}

void TestCollectionWindowScreen::tabVisitsTheVisibleControlsInReadingOrder_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("cycle");
    const QStringList topRow{u"vocalino"_s, u"senzavocali"_s, u"cmdDueLettere"_s, u"cambio"_s,
                             u"esco"_s};
    // The menu cycle starts from the second story button because Command1 holds the focus on
    // opening, and it ends back on Command1.
    QTest::newRow("story menu") << u"menu"_s
                                << names(storyButtons, 1, 9)
            + QStringList{u"stampare"_s, u"stampmaius"_s, u"esco"_s, u"Command1"_s};
    // "Dettato", in the bottom row's corner, comes last in reading order.
    QTest::newRow("exercise") << u"exercise"_s
                              << QStringList{u"dettato"_s} + topRow
            + QStringList{u"txtTesto"_s, u"storia2"_s};
    // Once the story is finished, the controls to review errors, name and print or save the text
    // come first, before "Dettato".
    QTest::newRow("finished") << u"finished"_s
                              << QStringList{u"erroricopia"_s, u"TxtNomeFile"_s, u"CmdstampaUNA"_s,
                                             u"CmdFile"_s,     u"altrotesto"_s,  u"dettato"_s}
            + topRow + QStringList{u"txtTesto"_s, u"storia2"_s};
}

void TestCollectionWindowScreen::tabVisitsTheVisibleControlsInReadingOrder()
{
    QFETCH(QString, state);
    Harness harness(u"brumandi"_s);
    if (state != u"menu")
        harness.press(Qt::Key_Space);
    if (state == u"finished")
        harness.finishStory();
    // The cycle is compared with the data column as listed.
    QTEST(harness.tabCycle(), "cycle");
    // Shift+Tab goes back the same way.
    const QStringList forward = harness.tabCycle();
    QStringList backward;
    for (qsizetype step = 0; step < forward.size(); ++step) {
        harness.press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusedName();
    }
    // Trace with forward [a,b,c,s], s being the start: Shift+Tab from s gives c, b, a, then s
    // again, i.e. forward reversed without s, followed by s.
    QStringList forwardReversed(forward.rbegin() + 1, forward.rend());
    forwardReversed << forward.last();
    QCOMPARE(backward, forwardReversed);
}

void TestCollectionWindowScreen::backToTheMenuByKeyboard()
{
    Harness harness(u"voglio"_s);
    harness.press(Qt::Key_Space); // story 1
    // From storia2 the exercise cycle wraps: dettato, vocalino, senzavocali, cmdDueLettere,
    // cambio.
    for (int step = 0; step < 5; ++step) // past "Dettato" to "Ricomincio"
        harness.press(Qt::Key_Tab);
    QCOMPARE(focusedName(), u"cambio"_s);
    // Return on "Ricomincio" brings back the story menu, and the focus goes to its first button.
    harness.press(Qt::Key_Return);
    QVERIFY(harness.control(u"Command1"_s)->isVisible());
    QCOMPARE(focusedName(), u"Command1"_s);
}

void TestCollectionWindowScreen::letterPickerByKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("small letters") << u"an"_s;
    QTest::newRow("capitals") << u"AN"_s;
}

// The picker opens with the focus on its first letter; a letter key picks
// that letter, as a click on it would; the arrows move between the letters.
void TestCollectionWindowScreen::letterPickerByKeyboard()
{
    QFETCH(QString, keys);
    Harness harness(u"brumandi"_s);
    harness.press(Qt::Key_Space); // story 1
    // Tab steps: dettato, vocalino, senzavocali, cmdDueLettere.
    for (int step = 0; step < 4; ++step) // past "Dettato" to "togli 2 lettere"
        harness.press(Qt::Key_Tab);
    QCOMPARE(focusedName(), u"cmdDueLettere"_s);
    // Space opens the picker frame and moves the focus to its first letter button.
    harness.press(Qt::Key_Space);
    QVERIFY(harness.control(u"Frame1"_s)->isVisible());
    QCOMPARE(focusedName(), u"cmdb(0)"_s);
    harness.press(Qt::Key_Right);
    QCOMPARE(focusedName(), u"cmdb(1)"_s);
    harness.press(Qt::Key_Left);
    QCOMPARE(focusedName(), u"cmdb(0)"_s);

    // The key is sent to the window as Latin-1 text, so lower and capital rows must both pick the
    // letter A.
    QTest::keyClick(harness.window.windowHandle(), keys.at(0).toLatin1());
    QCOMPARE(harness.control<QLabel>(u"Label2"_s)->text(),
             u"prima lettera A Scegli la seconda lettera"_s);
    QTest::keyClick(harness.window.windowHandle(), keys.at(1).toLatin1());
    QVERIFY(!harness.control(u"Frame1"_s)->isVisible());
    QVERIFY(
        harness.control<QLabel>(u"lbtolte"_s)->text().startsWith(u"Mancano le lettere   A ("_s));
    QVERIFY(harness.control<QLabel>(u"lbtolte"_s)->text().contains(u") e N("_s));
    const QString masked = harness.control<TextBox>(u"txtTesto"_s)->text();
    // Only lowercase a and n are checked for in the masked text.
    QVERIFY(!masked.contains(u'a') && !masked.contains(u'n'));
    QCOMPARE(focusedName(), u"storia2"_s);
}

void TestCollectionWindowScreen::focusRingShowsInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<double>("zoom");
    QTest::newRow("story button") << u"menu"_s << 1.0;
    QTest::newRow("typing box") << u"exercise"_s << 1.0;
    QTest::newRow("locked typing box") << u"finished"_s << 1.0;
    QTest::newRow("pressed button, zoomed") << u"pressed"_s << 1.6;
}

// A white band outside a black band, both thick, all around the control.
void TestCollectionWindowScreen::focusRingShowsInEveryState()
{
    QFETCH(QString, state);
    QFETCH(double, zoom);
    Harness harness(u"Form2"_s, zoom);
    // The "pressed" state stays on the menu; Space is pressed there but not released, so the
    // focused button is drawn down while the ring is checked.
    if (state != u"menu" && state != u"pressed")
        harness.press(Qt::Key_Space);
    if (state == u"finished")
        harness.finishStory();
    if (state == u"pressed")
        QTest::keyPress(harness.window.windowHandle(), Qt::Key_Space);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    auto *ring = harness.window.findChild<toolkit::FocusRing *>();
    QVERIFY(ring && ring->isVisible());
    // The band width depends on the zoom factor, and the checks below need it to be at least two
    // pixels.
    const int band = toolkit::FocusRing::bandWidth(harness.window.zoomFactor());
    QVERIFY(band >= 2);
    const QRect control(focused->mapTo(&harness.window, QPoint()), focused->size());
    // The ring reaches two bands beyond the control on every side: band 3 and control (100,50
    // 80x20) give ring (94,44 92x32).
    QCOMPARE(ring->geometry(), control.adjusted(-2 * band, -2 * band, 2 * band, 2 * band));

    // Drawn at the screen's own density, not scaled up from fewer pixels.
    const QImage shot = harness.window.grab().toImage();
    // Pixel lookups multiply logical coordinates by this ratio; matching the window's ratio shows
    // the grab was taken at the screen's own density.
    const qreal ratio = shot.devicePixelRatio();
    QCOMPARE(ratio, harness.window.devicePixelRatio());
    auto colourAt = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * ratio); };
    // For inset 0 to band-1, white is checked from 2*band out towards the control on all four
    // sides, black from band out on the top and left. With band 3 and control top 50: white at y
    // 44..46, black at 47..49.
    for (int inset = 0; inset < band; ++inset) {
        for (QPoint side : {QPoint(control.center().x(), control.top() - 2 * band + inset),
                            QPoint(control.left() - 2 * band + inset, control.center().y()),
                            QPoint(control.center().x(), control.bottom() + 2 * band - inset),
                            QPoint(control.right() + 2 * band - inset, control.center().y())}) {
            // Points off the window are skipped, for a control near an edge whose ring would reach
            // outside.
            if (!harness.window.rect().contains(side))
                continue;
            QCOMPARE(colourAt(side.x(), side.y()), QColor(Qt::white));
        }
        QCOMPARE(colourAt(control.center().x(), control.top() - band + inset), QColor(Qt::black));
        QCOMPARE(colourAt(control.left() - band + inset, control.center().y()), QColor(Qt::black));
    }
    if (state == u"pressed")
        QTest::keyRelease(harness.window.windowHandle(), Qt::Key_Space);
}

void TestCollectionWindowScreen::namesAndRoles_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("spokenTitle");
    QTest::newRow("Form2") << u"Form2"_s << u"PINOCCHIO di FERRANDOLI"_s;
    QTest::newRow("brumandi") << u"brumandi"_s << u"LE DUE TIGRI di BRUMANDI"_s;
}

void TestCollectionWindowScreen::namesAndRoles()
{
    QFETCH(QString, windowName);
    Harness harness(windowName);
    QTEST(accessibleName(&harness.window), "spokenTitle");
    QCOMPARE(accessibleRole(&harness.window), QAccessible::Window);

    // Every control, shown or not, says what it is.
    const QList<QWidget *> controls = harness.window.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // The ring and unnamed widgets, such as Qt's own inner parts, are not checked.
        if (qobject_cast<toolkit::FocusRing *>(control) || control->objectName().isEmpty())
            continue;
        const QString name = control->objectName();
        QAccessible::Role expected = QAccessible::NoRole;
        // Order counts: the three alert labels are matched by name before the generic QLabel case,
        // so a QLabel with those names expects AlertMessage.
        if (qobject_cast<QPushButton *>(control))
            expected = QAccessible::PushButton;
        else if (qobject_cast<TextBox *>(control) || qobject_cast<QLineEdit *>(control))
            expected = QAccessible::EditableText;
        else if (name == u"giustolab" || name == u"erroreParolalab" || name == u"avvisoVoce")
            expected = QAccessible::AlertMessage;
        else if (qobject_cast<QCheckBox *>(control))
            expected = QAccessible::CheckBox;
        else if (qobject_cast<QRadioButton *>(control))
            expected = QAccessible::RadioButton;
        else if (qobject_cast<QLabel *>(control))
            expected = QAccessible::StaticText;
        else if (name == u"Frame1")
            expected = QAccessible::Grouping;
        else
            continue; // the parts Qt builds inside its own controls
        QVERIFY2(accessibleRole(control) == expected, qPrintable(name));
        // These controls show nothing until the exercise runs, so an empty name is allowed for
        // them at load.
        const bool blankAtLoad = name == u"ora" || name == u"lunghezzaTesto" || name == u"keyHint"
            || name == u"avvisoVoce" || name == u"errori"; // errori: the correction's count
        if (!blankAtLoad)
            QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(name));
    }
    QCOMPARE(accessibleName(harness.control(u"txtTesto"_s)), u"Testo da copiare"_s);
    QCOMPARE(accessibleName(harness.control(u"storia2"_s)), u"Scrivi qui"_s);
    QCOMPARE(accessibleName(harness.control(u"ricopio"_s)),
             u"Ricopia il testo nella casella gialla"_s);
    QCOMPARE(accessibleName(harness.control(u"giustolab"_s)), u"giusto"_s);
    QCOMPARE(accessibleName(harness.control(u"Command1"_s)),
             harness.collection.story(1).buttonCaption);

    harness.press(Qt::Key_Space);
    harness.finishStory();
    // The label shows the word letter-spaced, but its spoken name is the plain word.
    QCOMPARE(harness.control<QLabel>(u"lunghezzaTesto"_s)->text(), u"F I N E "_s);
    QCOMPARE(accessibleName(harness.control(u"lunghezzaTesto"_s)), u"FINE"_s);
}

void TestCollectionWindowScreen::onlyVisibleControlsAreExposed()
{
    Harness harness(u"TESTIBAMBINI"_s);
    // In the menu only the exit, story and print buttons and two labels are exposed, in that
    // order; the hidden typing box reports invisible.
    QCOMPARE(exposedChildren(&harness.window),
             (QStringList{u"esco"_s} + storyButtons
              + QStringList{u"stampare"_s, u"stampmaius"_s, u"lunghezzaTesto"_s, u"ora"_s}));
    QVERIFY(QAccessible::queryAccessibleInterface(harness.typingBox())->state().invisible);

    harness.press(Qt::Key_Space);
    QCOMPARE(exposedChildren(&harness.window),
             (QStringList{u"vocalino"_s, u"senzavocali"_s, u"cmdDueLettere"_s, u"cambio"_s,
                          u"esco"_s, u"ricopio"_s, u"txtTesto"_s, u"storia2"_s, u"lunghezzaTesto"_s,
                          u"ora"_s, u"dettato"_s}));
    QTest::mouseClick(harness.control<QPushButton>(u"cmdDueLettere"_s), Qt::LeftButton);
    QVERIFY(exposedChildren(&harness.window).contains(u"Frame1"_s));
    QAccessibleInterface *picker
        = QAccessible::queryAccessibleInterface(harness.control(u"Frame1"_s));
    // The picker exposes its 26 letter buttons and its two labels as children.
    QCOMPARE(picker->childCount(), 28); // 26 letters and the two labels
}

// "giusto" and "errore" are alerts: a screen reader's bridge speaks an alert
// when it comes into sight. (Qt sends no accessibility events at all where no
// screen reader listens, as here, so the events themselves cannot be seen.)
void TestCollectionWindowScreen::rightAndWrongAreAlerts()
{
    Harness harness(u"brumandi"_s);
    harness.press(Qt::Key_Space); // "- Sandokan, ..."
    QWidget *right = harness.control(u"giustolab"_s);
    QWidget *wrong = harness.control(u"erroreParolalab"_s);
    QCOMPARE(accessibleRole(right), QAccessible::AlertMessage);
    QCOMPARE(accessibleRole(wrong), QAccessible::AlertMessage);
    QVERIFY(QAccessible::queryAccessibleInterface(right)->state().invisible);

    // The story begins "- Sandokan", so "-" is right and shows "giusto".
    harness.type(u"-"_s);
    QVERIFY(!QAccessible::queryAccessibleInterface(right)->state().invisible);
    QVERIFY(exposedChildren(&harness.window).contains(u"giustolab"_s));
    QCOMPARE(accessibleName(right), u"giusto"_s);

    {
        const MessageRecorder noticeUnseen;
        // The space is right but lowercase "s" against "S" is wrong; the recorder is scoped to
        // this typing only, around the notice the mismatch raises.
        harness.type(u" s"_s);
    }
    QVERIFY(!QAccessible::queryAccessibleInterface(wrong)->state().invisible);
    QVERIFY(exposedChildren(&harness.window).contains(u"erroreParolalab"_s));
    QVERIFY(!exposedChildren(&harness.window).contains(u"giustolab"_s));
    QCOMPARE(accessibleName(wrong), u"errore"_s);
}

// In a story with a character that has no key, the line that tells how to
// type it stands right above the typing box, as wide, and is read out.
void TestCollectionWindowScreen::keyHintIsReadWhereItShows()
{
    // Story 3 is opened at zoom 1.3, where the hint's placement must survive rounding.
    Harness harness(u"brumandi"_s, 1.3);
    QTest::mouseClick(harness.control<QPushButton>(u"c2nome"_s), Qt::LeftButton); // story 3: í
    auto *hint = harness.control<QLabel>(u"keyHint"_s);
    QVERIFY(hint->isVisible());
    QVERIFY(!hint->text().isEmpty());
    const QRect typingBox = harness.typingBox()->geometry();
    // QRect::bottom() is top+height-1, hence the +1; one pixel of slack allows for rounding at
    // this zoom.
    QVERIFY(qAbs(hint->geometry().bottom() + 1 - typingBox.top()) <= 1);
    QCOMPARE(hint->geometry().left(), typingBox.left());
    QCOMPARE(hint->width(), typingBox.width());
    QCOMPARE(accessibleRole(hint), QAccessible::StaticText);
    // The spoken name is the shown text with its whitespace collapsed.
    QCOMPARE(accessibleName(hint), hint->text().simplified());
    QVERIFY(exposedChildren(&harness.window).contains(u"keyHint"_s));
}

// The notice leaves in sight the typing box and, in a story with a
// character that has no key, the line above it that tells how to type it.
void TestCollectionWindowScreen::noticeIsReadableAndLeavesTheTypingBoxInSight_data()
{
    QTest::addColumn<QString>("storyButton");
    QTest::addColumn<double>("zoom");
    for (const double zoom : {1.0, 0.8, 1.2}) {
        // Row names tell the zoom apart: 1 is the designed size, below is smaller, above is
        // larger.
        const QByteArray size = zoom == 1 ? "designed size" : zoom < 1 ? "smaller" : "larger";
        QTest::newRow(size) << u"Command1"_s << zoom;
        QTest::newRow("story with í, " + size) << u"c2nome"_s << zoom;
    }
}

void TestCollectionWindowScreen::noticeIsReadableAndLeavesTheTypingBoxInSight()
{
    QFETCH(QString, storyButton);
    QFETCH(double, zoom);
    Harness harness(u"brumandi"_s, zoom);
    QTest::mouseClick(harness.control<QPushButton>(storyButton), Qt::LeftButton);
    const double factor = harness.window.zoomFactor();
    const auto *hint = harness.control<QLabel>(u"keyHint"_s);
    QCOMPARE(hint->isVisible(), storyButton == u"c2nome"_s);
    // Filled in from inside the timer, because the notice is modal and harness.type does not
    // return until it is closed.
    struct Seen {
        bool opened = false;
        QString text, spoken;
        QAccessible::Role role = QAccessible::NoRole;
        Qt::WindowModality modality = Qt::NonModal;
        double points = 0;
        QList<QMessageBox::StandardButton> buttons;
        QRect frame, typingBox, hint;
    } seen;
    // The timer fires in the modal box's own event loop; if no modal box is active at that moment
    // it leaves seen.opened false and the test fails.
    QTimer::singleShot(300, &harness.window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.opened = true;
        seen.text = box->text();
        seen.spoken = accessibleName(box);
        seen.role = accessibleRole(box);
        seen.modality = box->windowModality();
        seen.points = box->findChild<QLabel *>(u"qt_msgbox_label"_s)->font().pointSizeF();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << box->standardButton(button);
        seen.frame = box->frameGeometry();
        // Global coordinates are used because the box is a separate top-level window.
        seen.typingBox
            = QRect(harness.typingBox()->mapToGlobal(QPoint()), harness.typingBox()->size());
        seen.hint = QRect(hint->mapToGlobal(QPoint()), hint->size());
        box->button(QMessageBox::Ok)->click();
    });
    // "#" at the start of either story does not match the model, which raises the notice.
    harness.type(u"#"_s);
    QVERIFY(seen.opened);
    QCOMPARE(seen.text, notice);
    QCOMPARE(seen.spoken, u"ATTENZIONE"_s);
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.buttons, QList{QMessageBox::Ok});
    // The text must be at least 18 points scaled by the window factor: 14.4 at factor 0.8, with
    // 0.01 of rounding slack.
    QVERIFY(seen.points >= 18 * factor - 0.01);
    QVERIFY2(!seen.frame.intersects(seen.typingBox),
             qPrintable(u"%1 over %2"_s.arg(QDebug::toString(seen.frame),
                                            QDebug::toString(seen.typingBox))));
    if (hint->isVisible())
        QVERIFY2(!seen.frame.intersects(seen.hint),
                 qPrintable(u"%1 over the help line %2"_s.arg(QDebug::toString(seen.frame),
                                                              QDebug::toString(seen.hint))));
    // Exactly one error is counted for the single mismatched character.
    QCOMPARE(harness.record.errorCount, 1);
}

QTEST_MAIN(TestCollectionWindowScreen)
#include "tst_collection_window_screen.moc"
