// SPDX-License-Identifier: GPL-3.0-or-later
// The collection window driven as a child would: real buttons clicked, real
// keys typed into the real boxes, and what the controls show read back.
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "exercise/core/captions.h"
#include "exercise/core/masking.h"
#include "exercise/core/number_text.h"
#include "exercise/core/typing_help.h"
#include "exercise/keymap/keyboard_in_use.h"
#ifdef LETTRIVE_XKB
#include "exercise/keymap/xkb_keyboard.h"
#endif
#include "output/recording_printer.h"
#include "output/story_file.h"
#include "output/story_printouts.h"
#include "tests/support/message_recorder.h"
#include "tests/support/print_recorder.h"
#include "tests/support/temporary_home.h"
#include "tests/support/window_driver.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using catalogue::StoryCollection;
using exercise::CollectionWindow;
using exercise::StoryWindow;
using toolkit::TextBox;

namespace {

// The notice text that a change leaving the typing wrong brings up, as the recorder collects it.
const QString notice = u" A T T E N Z I O N E "_s;

// The contrast ratio of two colours as the accessibility guidelines define it.
double contrast(const QColor &one, const QColor &other)
{
    // Relative luminance: each sRGB channel is made linear, then weighted by how bright the eye
    // finds red, green and blue.
    auto luminance = [](const QColor &colour) {
        auto linear = [](double channel) {
            // Channel values at or under 0.04045 lie on the straight part of the sRGB curve; above
            // it the 2.4 power applies.
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    // Ordered by luminance, so the ratio is never below 1 whichever colour is passed first.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    // Worked: black on white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio possible; two
    // equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

// A window of one collection with its record; notices, questions and printer
// documents are recorded instead of shown. A question is answered with
// `recorder.answer`.
class Harness : public testsupport::WindowDriver {
public:
    // The window is given the record and the printer's route, so whatever it stores or prints
    // lands in this harness, and the driver then opens it.
    explicit Harness(const StoryCollection &collection) : collection(collection)
    {
        // Built in the body, after the record and the printer exist; declared last, it is also
        // destroyed first, before the members it was given.
        window = std::make_unique<CollectionWindow>(collection, record, printer.route());
        open(window.get());
    }

    // storia2 is the box the child types in; txtTesto shows the story to copy.
    TextBox *typingBox() const { return control<TextBox>(u"storia2"_s); }
    TextBox *modelBox() const { return control<TextBox>(u"txtTesto"_s); }
    // The characters that the model box marks as having no key.
    QList<qsizetype> keylessMarks() const
    {
        // Each extra selection of the model box is read as one keyless mark, in the order the box
        // holds them.
        QList<qsizetype> positions;
        for (const QTextEdit::ExtraSelection &mark : modelBox()->extraSelections()) {
            // selectedText counts UTF-16 units, so a character outside the Basic Multilingual
            // Plane would have a size of two here.
            if (mark.cursor.selectedText().size() != 1)
                QTest::qFail("a mark that covers no single character", __FILE__, __LINE__);
            positions << mark.cursor.selectionStart();
        }
        return positions;
    }
    // Where the model box shows the next-character mark: the smallest
    // rectangle that holds every pixel of a strong blue or red, colours that
    // neither the page, its text nor the keyless marks take; empty when the
    // box shows no mark.
    QRect markArea() const { return markIn(modelBox()->viewport()->grab().toImage()); }
    // The same on the screen, as the window last painted it: no trace is left
    // where the mark was before.
    QRect markAreaOnScreen() const
    {
        // Lets the pending repaints of the old and the new cell reach the screen before it is
        // grabbed.
        QApplication::processEvents();
        const QWidget *viewport = modelBox()->viewport();
        // The viewport's top left in window coordinates, since grabWindow takes a rectangle of the
        // whole window.
        const QPoint at = viewport->mapTo(window.get(), QPoint(0, 0));
        // Unlike a widget grab, which paints afresh, this reads what is on screen, so a stale cell
        // left behind would widen the area found.
        return markIn(
            window->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), viewport->width(), viewport->height())
                .toImage());
    }
    static QRect markIn(const QImage &shown)
    {
        // A marked pixel is strongly saturated and either blue (hue 200 to 250) or red (hue 0 to
        // 10).
        auto marked = [](const QColor &colour) {
            const int hue = colour.hsvHue();
            // Grey, white and black have hsvHue -1, which passes the red test, so only the
            // saturation test keeps them out. Worked: the blue cell (70, 130, 235) has hue about
            // 218 and saturation about 179; the red one (180, 0, 0) has hue 0 and saturation 255.
            return colour.hsvSaturation() > 128 && ((hue >= 200 && hue <= 250) || hue <= 10);
        };
        // Uniting one-pixel rectangles grows the area into the bounding box; when no pixel
        // matches, it stays an empty QRect.
        QRect area;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (marked(shown.pixelColor(x, y)))
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }
    // The character under the next-character mark; -1 when there is none.
    qsizetype nextCharacterMark() const
    {
        // -1: no mark drawn at all, as in the story menu or once the story is finished.
        const QRect mark = markArea();
        if (mark.isEmpty())
            return -1;
        // The character whose cell holds the mark's middle; the mark covers
        // that whole cell.
        QTextCursor under(modelBox()->document());
        // Walks the characters in order; a character's cell runs from its caret rectangle to the
        // next one's, or to the line's end when the next caret is on another line.
        for (; !under.atEnd(); under.movePosition(QTextCursor::NextCharacter)) {
            QTextCursor after = under;
            after.movePosition(QTextCursor::NextCharacter);
            const QRect left = modelBox()->cursorRect(under);
            const QRect right = modelBox()->cursorRect(after);
            // The mark's top equals the caret's top, as mark() builds the cell from the caret
            // rectangle; the first character on that row whose cell holds the mark's middle is
            // taken.
            if (left.top() == mark.y() && left.left() <= mark.center().x()
                && (right.top() != left.top() || mark.center().x() < right.left()))
                break;
        }
        // -2 matches no expected position, so a mark over no character fails the comparison that
        // follows.
        if (under.atEnd())
            return -2;
        QTextCursor after = under;
        after.movePosition(QTextCursor::NextCharacter);
        const QRect right = modelBox()->cursorRect(after);
        // The last character of a line has no next caret on its row, so the mark's own right edge
        // is taken as the cell's end.
        const int cellEnd = right.top() == mark.y() ? right.left() : mark.right();
        // The mark must cover the whole cell: a character starting left of the mark, or a cell
        // ending past it, gives -2.
        if (modelBox()->cursorRect(under).left() < mark.x() || cellEnd > mark.x() + mark.width())
            return -2;
        return under.position();
    }
    // What the next-character mark looks like on the screen.
    struct MarkLook {
        QColor page; // of the model box around the mark
        QColor mark; // the mark's own colour, at its corner
        QColor ink; // the mark's pixel that stands out most from it
        int width = 0;
    };
    MarkLook markLook() const
    {
        const QRect area = markArea();
        const QImage shown = modelBox()->viewport()->grab(area).toImage();
        MarkLook look;
        // Taken from the palette's Base role rather than from a pixel.
        look.page = modelBox()->palette().color(QPalette::Base);
        // The grab covers only the mark area, so its first pixel is the mark's top left corner.
        look.mark = shown.pixelColor(0, 0);
        look.ink = look.mark;
        // On a narrow letter this is the mark's width, which the cell widens to at least an
        // average letter.
        look.width = area.width();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Keeps the pixel with the highest contrast to the mark's colour; when every pixel
                // matches the mark, the ink stays the mark colour itself.
                if (contrast(shown.pixelColor(x, y), look.mark) > contrast(look.ink, look.mark))
                    look.ink = shown.pixelColor(x, y);
            }
        }
        return look;
    }
    // Story numbers start at 1: story(1) is stories[0], the one withFirstStory replaces.
    void startStory(int number) const { click(collection.story(number).buttonName); }

    using WindowDriver::type;
    // The using line keeps the driver's two-argument type visible beside this one, which a
    // same-named member would otherwise hide.
    void type(const QString &text) const { type(u"storia2"_s, text); }
    void paste(const QString &text) const
    {
        // Through the system clipboard and Ctrl+V, so the box receives the text as one change
        // instead of key by key.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(typingBox(), Qt::Key_V, Qt::ControlModifier);
    }
    // Replaces whatever was typed by the whole story.
    void finishStory() const
    {
        // Ctrl+A selects what was typed, so the paste replaces it whole and the box checks the
        // complete story in one change.
        QTest::keyClick(typingBox(), Qt::Key_A, Qt::ControlModifier);
        paste(record.modelText);
    }

    void pickLetters(const QString &letters) const
    {
        // Letter buttons are named by their offset from A: A is cmdb(0), Z is cmdb(25).
        for (QChar letter : letters)
            click(u"cmdb(%1)"_s.arg(letter.unicode() - u'A'));
    }

    const StoryCollection &collection;
    // Collects the notices and questions the window shows; its answer field decides what a
    // question returns.
    testsupport::MessageRecorder recorder;
    // Records each printed document and its name; its fails flag makes a print fail.
    testsupport::PrintRecorder printer;
    // The window's record, which the tests read and sometimes preset, such as the error count or
    // the clock's minutes.
    StoryWindow record;
    std::unique_ptr<CollectionWindow> window;
};

// Looks a collection up by the window name the catalogue gives it.
const StoryCollection &collectionNamed(const QString &name)
{
    return catalogue::collection(name);
}

// A copy of a collection whose first story is the given short text, for the
// cases that are clearest on a few characters.
StoryCollection withFirstStory(const QString &copyText)
{
    // brumandi is taken for its other stories and layout; only the first story's copy text
    // changes.
    StoryCollection fixture = collectionNamed(u"brumandi"_s);
    // stories[0] is the story that the menu numbers 1.
    fixture.stories[0].copyText = copyText;
    return fixture;
}

// What the story menu hides, whether just loaded or come back to.
const QStringList hiddenInTheStoryMenu{u"vocalino"_s,    u"senzavocali"_s,     u"cmdDueLettere"_s,
                                       u"cambio"_s,      u"ricopio"_s,         u"txtTesto"_s,
                                       u"storia2"_s,     u"Frame1"_s,          u"lbtolte"_s,
                                       u"giustolab"_s,   u"erroreParolalab"_s, u"errorinumero"_s,
                                       u"erroricopia"_s, u"TxtNomeFile"_s,     u"CmdstampaUNA"_s,
                                       u"CmdFile"_s,     u"cmdFileStampa"_s,   u"altrotesto"_s};

} // namespace

class TestCollectionWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Each story-menu test runs once for every collection window the catalogue names.
    void storyMenuAtLoad_data() { addWindowRows(); }
    void storyMenuAtLoad();
    void storyStart_data();
    void storyStart();
    void backToTheMenu_data();
    void backToTheMenu();
    void clock_data();
    void clock();
    void clockRestartsOnlyWithAStory();
    void countersStopAtTheirLimit();
    void unfinishedTypingIsThrownAwayOnlyOnAYes_data();
    void unfinishedTypingIsThrownAwayOnlyOnAYes();
    void finishingStepsKeepTheFocusInTheStory_data();
    void finishingStepsKeepTheFocusInTheStory();

    void workedExample();
    void noticeIsModalWhileTheClockRuns();
    void oneWrongCharacterIsTakenAway();
    void textLongerThanTheStory();
    void storyEndingWithASpace();
    void pasteOfTheWholeStoryFinishesAtOnce();
    void enterInsertsNothing();
    void typingOverASelectionIsOneChange();
    void badPastes_data();
    void badPastes();
    void typingBoxHoldsAFewTimesTheStory();
    void errorCountAfterAClearCopy();
    void finishedBoxTakesNoInputMethodText();
    void undoBringingBackAMismatchIsChecked();

    void maskingKeepsTheWholeStoryAsTarget();
    void vowelMaskingsReplaceEachOther();
    void vowelMaskingInTheFinishedState();
    void letterPicker_data();
    void letterPicker();
    void letterRemovalInTheFinishedState();
    void reopeningThePickerStartsAgain();

    void nextCharacterMark_data();
    void nextCharacterMark();
    void nextCharacterMarkStandsOut_data();
    void nextCharacterMarkStandsOut();
    void keyHint_data();
    void keyHint();
    void keyHintFollowsTheTyping();

    void singleStoryPrintout();
    void failedPrintoutKeepsTheButton();
    void collectionPrintout_data();
    void collectionPrintout();
    void savesTheStoryFile();
    void failedSaveKeepsThePathBox();
    void savedPlaceIsToldWhenItDiffersFromTheBox_data();
    void savedPlaceIsToldWhenItDiffersFromTheBox();

private:
    static void addWindowRows();
};

void TestCollectionWindow::initTestCase()
{
    // Fusion looks the same on every platform, which keeps the grabbed pixels and control sizes
    // alike from one machine to another.
    QApplication::setStyle(u"Fusion"_s);
    // Test mode points QStandardPaths at test locations, so saved files and settings stay out of
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
#ifdef LETTRIVE_XKB
    // Debian's Italian layout, whatever keyboard the machine has.
    exercise::useKeyboardLayout(exercise::xkbKeyboardLayout(u"it"_s));
#endif
}

void TestCollectionWindow::addWindowRows()
{
    QTest::addColumn<QString>("windowName");
    // Each row is named after its window, so a failure names the collection.
    for (const QString &name : catalogue::windowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCollectionWindow::storyMenuAtLoad()
{
    QFETCH(QString, windowName);
    Harness harness(collectionNamed(windowName));
    // The window takes the collection's name as its object name.
    QCOMPARE(harness.window->objectName(), windowName);
    QCOMPARE(harness.window->windowTitle(), harness.collection.windowCaption);
    // All ten story buttons show, each with its story's caption, in order.
    for (int index = 0; index < 10; ++index) {
        const QString &name = catalogue::storyButtonNames()[index];
        QVERIFY2(harness.visible(name), qPrintable(name));
        QCOMPARE(harness.control<QPushButton>(name)->text(),
                 harness.collection.stories[index].buttonCaption);
    }
    for (const QString &shown :
         {u"stampare"_s, u"stampmaius"_s, u"esco"_s, u"ora"_s, u"lunghezzaTesto"_s})
        QVERIFY2(harness.visible(shown), qPrintable(shown));
    for (const QString &hidden : hiddenInTheStoryMenu)
        QVERIFY2(!harness.visible(hidden), qPrintable(hidden));
    // The clock label starts as two spaces, before its first tick.
    QCOMPARE(harness.caption(u"ora"_s), u"  "_s);
    // Timer1 ticks once a second from the moment the window loads.
    auto *clock = harness.window->findChild<QTimer *>(u"Timer1"_s);
    QVERIFY(clock && clock->isActive());
    QCOMPARE(clock->interval(), 1000);
    // A fresh typing box holds one space, not empty text; starting a story clears it.
    QCOMPARE(harness.typingBox()->text(), u" "_s);
    QCOMPARE(harness.control<QLineEdit>(u"TxtNomeFile"_s)->text(), u" "_s);
    // The letter buttons run from A to Z, the last at offset 25.
    QCOMPARE(harness.control<QPushButton>(u"cmdb(25)"_s)->text(), u"Z"_s);
    // Only the voglio window has a letter picker frame without a title.
    QCOMPARE(harness.control<QGroupBox>(u"Frame1"_s)->title().isEmpty(), windowName == u"voglio");
}

void TestCollectionWindow::storyStart_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("storyNumber");
    for (const QString &name : catalogue::windowNames()) {
        QTest::addRow("%s 1", qPrintable(name)) << name << 1;
        QTest::addRow("%s 10", qPrintable(name)) << name << 10;
    }
}

void TestCollectionWindow::storyStart()
{
    QFETCH(QString, windowName);
    QFETCH(int, storyNumber);
    Harness harness(collectionNamed(windowName));
    const catalogue::Story &story = harness.collection.story(storyNumber);
    // A leftover error count, which starting the story must set back to 0.
    harness.record.errorCount = 5;
    harness.startStory(storyNumber);

    QVERIFY(harness.modelBox()->isVisible());
    // The model box is locked, while the typing box below stays open.
    QVERIFY(harness.modelBox()->isLocked());
    QCOMPARE(harness.modelBox()->text(), story.copyText);
    QCOMPARE(harness.record.modelText, story.copyText);
    QVERIFY(harness.typingBox()->isVisible());
    QVERIFY(!harness.typingBox()->isLocked());
    QCOMPARE(harness.typingBox()->text(), QString());
    // The focus moves through the event loop, so it is polled rather than checked once.
    QTRY_VERIFY(harness.typingBox()->hasFocus());
    QCOMPARE(harness.record.errorCount, 0);
    QCOMPARE(harness.record.storyNumber, storyNumber);
    // The file name starts as the story's default, ready for the save step.
    QCOMPARE(harness.record.fileName, story.defaultFileName);
    // Clearing the " " of a fresh box was a change: the counter shows 0 typed.
    QVERIFY(harness.caption(u"lunghezzaTesto"_s).contains(u"hai scritto  0 caratteri"_s));
    for (const QString &name : catalogue::storyButtonNames())
        QVERIFY(!harness.visible(name));
    for (const QString &shown :
         {u"ricopio"_s, u"cambio"_s, u"vocalino"_s, u"senzavocali"_s, u"cmdDueLettere"_s})
        QVERIFY2(harness.visible(shown), qPrintable(shown));
    // Both whole-collection printouts are hidden while a story is open.
    QVERIFY(!harness.visible(u"stampare"_s) && !harness.visible(u"stampmaius"_s));
    QVERIFY(harness.recorder.messages.isEmpty());

    // A click in the model box puts the caret in the typing box.
    harness.control(u"esco"_s)->setFocus();
    QTest::mouseClick(harness.modelBox()->viewport(), Qt::LeftButton);
    QTRY_VERIFY(harness.typingBox()->hasFocus());
}

void TestCollectionWindow::backToTheMenu_data()
{
    // how names a button, after the word finished when the story is first finished, its errors
    // shown and its file step opened.
    QTest::addColumn<QString>("how");
    QTest::newRow("Ricomincio after a mismatch") << u"cambio"_s;
    QTest::newRow("Ricomincio when finished, after CmdFile") << u"finished cambio"_s;
    QTest::newRow("Copio un altro pezzo after CmdFile") << u"finished altrotesto"_s;
}

void TestCollectionWindow::backToTheMenu()
{
    QFETCH(QString, how);
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(4);
    if (how.startsWith(u"finished")) {
        harness.finishStory();
        harness.click(u"erroricopia"_s);
        harness.click(u"CmdFile"_s);
        QVERIFY(harness.visible(u"cmdFileStampa"_s));
        // section takes the button name after the space, so finished cambio clicks cambio.
        harness.click(how.section(u' ', 1));
    } else {
        // A text the story does not start with, as the wrong-word label checked next confirms.
        harness.type(u"- Qx"_s);
        QVERIFY(harness.visible(u"erroreParolalab"_s));
        harness.click(how);
    }

    for (const QString &name : catalogue::storyButtonNames())
        QVERIFY(harness.visible(name));
    for (const QString &shown : {u"stampare"_s, u"stampmaius"_s, u"esco"_s, u"ora"_s})
        QVERIFY2(harness.visible(shown), qPrintable(shown));
    for (const QString &hidden : hiddenInTheStoryMenu)
        QVERIFY2(!harness.visible(hidden), qPrintable(hidden));
    // The character counter goes away with the story.
    QVERIFY(!harness.visible(u"lunghezzaTesto"_s));
    // The model box is emptied and the error count label cleared.
    QCOMPARE(harness.modelBox()->text(), QString());
    QCOMPARE(harness.caption(u"errorinumero"_s), QString());
    // The path box goes back to story 4's default, hidden in the menu.
    QCOMPARE(harness.control<QLineEdit>(u"TxtNomeFile"_s)->text(), u"c:\\tigri_storia4.txt"_s);
    QVERIFY(!harness.typingBox()->text().isEmpty()); // the typed text stays, hidden
    // letterPicks goes back to 0, so the next picker starts with the first letter.
    QCOMPARE(harness.record.letterPicks, 0);

    // The next story starts clean.
    harness.startStory(2);
    // Starting story 2 clears the hidden text left from story 4.
    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(!harness.typingBox()->isLocked());
    QCOMPARE(harness.record.errorCount, 0);
    QVERIFY(!harness.visible(u"errorinumero"_s));
    QCOMPARE(harness.modelBox()->text(), harness.collection.story(2).copyText);
}

void TestCollectionWindow::unfinishedTypingIsThrownAwayOnlyOnAYes_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("answer");
    // Six ways out, each tried with a yes and a no on a half typed story, and once each on an
    // empty box and on a finished one.
    for (const QString &way :
         {u"cambio"_s, u"esco"_s, u"close"_s, u"vocalino"_s, u"senzavocali"_s, u"letters"_s}) {
        QTest::addRow("%s unfinished, Sì", qPrintable(way)) << way << u"unfinished"_s << true;
        QTest::addRow("%s unfinished, No", qPrintable(way)) << way << u"unfinished"_s << false;
        // Nothing to lose: no question, and a No would show it was asked.
        QTest::addRow("%s empty", qPrintable(way)) << way << u"empty"_s << false;
        QTest::addRow("%s finished", qPrintable(way)) << way << u"finished"_s << false;
    }
    // A finished story masked by two letters is typed again while "Copio un
    // altro pezzo" stays on screen.
    for (const QString &way : {u"altrotesto"_s, u"cambio"_s, u"esco"_s, u"vocalino"_s}) {
        QTest::addRow("%s retyped after a letter removal, Sì", qPrintable(way))
            << way << u"retyped"_s << true;
        QTest::addRow("%s retyped after a letter removal, No", qPrintable(way))
            << way << u"retyped"_s << false;
    }
    // altrotesto on a finished story, with nothing typed again, leaves without a question.
    QTest::newRow("altrotesto finished") << u"altrotesto"_s << u"finished"_s << false;
}

// One key by mistake ("Ricomincio", "Esco", the title bar, a masking button,
// the letter picker) never throws away a story half typed: the child is asked,
// and a No leaves everything as it was.
void TestCollectionWindow::unfinishedTypingIsThrownAwayOnlyOnAYes()
{
    QFETCH(QString, way);
    QFETCH(QString, state);
    QFETCH(bool, answer);
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    // A correct start of story 1, so the only reason to ask is that the copy is unfinished.
    if (state == u"unfinished")
        harness.type(u"- San"_s);
    if (state == u"finished" || state == u"retyped")
        harness.finishStory();
    if (state == u"retyped") {
        harness.click(u"cmdDueLettere"_s);
        // Removing T and R masks the finished story and reopens the box for the retyping below.
        harness.pickLetters(u"TR"_s);
        QVERIFY(harness.visible(u"altrotesto"_s));
        harness.type(u"- San"_s);
    }
    // What the recorder answers if a question is asked.
    harness.recorder.answer = answer;
    const QString typed = harness.typingBox()->text();
    const QString model = harness.modelBox()->text();
    // Counts the signal that the window sends when an unfinished story is thrown away.
    QSignalSpy unfinishedLeft(harness.window.get(), &CollectionWindow::unfinishedStoryLeft);

    if (way == u"close")
        harness.window->close(); // the title bar's button, Alt+F4
    else if (way == u"letters") {
        harness.click(u"cmdDueLettere"_s);
        // A and M: the second letter is the click that would remask the model.
        harness.pickLetters(u"AM"_s);
    } else
        harness.click(way);

    // Only typing that is neither empty nor the whole story is asked about; the empty and the
    // finished box lose nothing.
    const bool asked = state == u"unfinished" || state == u"retyped";
    // Sì can only mean that the typing goes.
    QCOMPARE(harness.recorder.questions,
             asked ? QStringList{u"La storia non è finita. Vuoi cancellare quello che hai scritto "
                                 u"nella casella gialla?"_s}
                   : QStringList());
    // The signal comes only after a yes.
    QCOMPARE(unfinishedLeft.count(), asked && answer ? 1 : 0);
    if (asked && !answer) {
        QVERIFY(harness.window->isVisible());
        QVERIFY(harness.visible(u"storia2"_s));
        QCOMPARE(harness.typingBox()->text(), typed);
        QCOMPARE(harness.modelBox()->text(), model);
        QVERIFY(!harness.visible(u"Frame1"_s)); // the picker no longer covers the typing
        // The picker's pending first letter is dropped along with it.
        QCOMPARE(harness.record.letterPicks, 0);
        harness.type(u"d"_s); // and the child goes on
        QCOMPARE(harness.typingBox()->text(), typed + u'd');
        return;
    }
    // After a yes: cambio and altrotesto go back to the story menu, esco and close hide the
    // window, and a masking empties the typing box and changes the model.
    if (way == u"cambio" || way == u"altrotesto")
        QVERIFY(!harness.visible(u"storia2"_s) && harness.visible(u"Command1"_s));
    else if (way == u"esco" || way == u"close")
        QVERIFY(!harness.window->isVisible());
    else
        QVERIFY(harness.typingBox()->text().isEmpty() && harness.modelBox()->text() != model);
}

void TestCollectionWindow::finishingStepsKeepTheFocusInTheStory_data()
{
    // steps are buttons pressed in that order; focused is the control that must hold the focus
    // after the last one.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focused");
    QTest::newRow("errors") << QStringList{u"erroricopia"_s} << u"CmdstampaUNA"_s;
    QTest::newRow("print") << QStringList{u"CmdstampaUNA"_s} << u"CmdFile"_s;
    QTest::newRow("errors, print")
        << QStringList{u"erroricopia"_s, u"CmdstampaUNA"_s} << u"CmdFile"_s;
    QTest::newRow("file") << QStringList{u"CmdFile"_s} << u"TxtNomeFile"_s;
    QTest::newRow("file, errors") << QStringList{u"CmdFile"_s, u"erroricopia"_s}
                                  << u"TxtNomeFile"_s;
    QTest::newRow("print, file, errors")
        << QStringList{u"CmdstampaUNA"_s, u"CmdFile"_s, u"erroricopia"_s} << u"TxtNomeFile"_s;
    QTest::newRow("file, saved") << QStringList{u"CmdFile"_s, u"cmdFileStampa"_s}
                                 << u"erroricopia"_s;
    // After every step is done, the focus goes back to the typing box.
    QTest::newRow("all done") << QStringList{u"erroricopia"_s, u"CmdstampaUNA"_s, u"CmdFile"_s,
                                             u"cmdFileStampa"_s}
                              << u"storia2"_s;
}

// After each finishing step the focus is on the next one: neither the next
// Enter nor the next letter loses the story, its printout or its file name.
void TestCollectionWindow::finishingStepsKeepTheFocusInTheStory()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focused);
    // The temporary folder receives the file that a save among these steps writes.
    QTemporaryDir folder;
    Harness harness(collectionNamed(u"voglio"_s));
    // The keys below go to the window handle, which needs the window shown and active.
    QVERIFY(testsupport::showActive(harness.window.get()));
    harness.startStory(2);
    harness.finishStory();
    auto *pathBox = harness.control<QLineEdit>(u"TxtNomeFile"_s);
    // A writable path in place of the default one on drive c.
    pathBox->setText(folder.filePath(u"storia.txt"_s));
    const QString path = pathBox->text();
    for (const QString &step : steps) {
        QVERIFY(harness.visible(step));
        // By keyboard, as a child without a mouse: the focus to it, then Space.
        harness.control(step)->setFocus(Qt::TabFocusReason);
        // Space presses the focused button, as a child without a mouse would.
        QTest::keyClick(harness.window->windowHandle(), Qt::Key_Space);
    }
    QCOMPARE(testsupport::focusedName(), focused);
    // A selected path would be replaced whole by the next letter typed.
    QVERIFY(!pathBox->hasSelectedText());

    // A letter by mistake overwrites nothing, Enter leaves nothing.
    QTest::keyClick(harness.window->windowHandle(), Qt::Key_X);
    QTest::keyClick(harness.window->windowHandle(), Qt::Key_Return);
    QVERIFY(harness.visible(u"altrotesto"_s));
    QVERIFY(harness.visible(u"storia2"_s));
    QCOMPARE(harness.typingBox()->text(), harness.record.modelText);
    // With the path box focused, the x above went into the path, so the saved name ends with it.
    if (focused == u"TxtNomeFile") {
        // There Enter saves, to the path as typed.
        QCOMPARE(harness.record.fileName, path + u'x');
        QVERIFY(QFile::exists(path + u'x'));
    }
}

void TestCollectionWindow::clock_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("caption");
    // Each tick is one second; the minutes carry at 60.
    QTest::newRow("1 s") << 1 << u"TEMPO:  Min.  0  sec.  1"_s;
    QTest::newRow("60 s") << 60 << u"TEMPO:  Min.  1  sec.  0"_s;
    // Worked: 75 ticks give 1 minute and 15 seconds.
    QTest::newRow("75 s") << 75 << u"TEMPO:  Min.  1  sec.  15"_s;
    // The minutes go past 60 without turning into hours.
    QTest::newRow("61 min 5 s") << 61 * 60 + 5 << u"TEMPO:  Min.  61  sec.  5"_s;
}

void TestCollectionWindow::clock()
{
    QFETCH(int, ticks);
    Harness harness(collectionNamed(u"voglio"_s));
    // Timer1_Timer is called directly, one call per second, so no real time passes.
    for (int tick = 0; tick < ticks; ++tick)
        harness.window->Timer1_Timer();
    QTEST(harness.caption(u"ora"_s), "caption");
}

void TestCollectionWindow::clockRestartsOnlyWithAStory()
{
    Harness harness(collectionNamed(u"voglio"_s));
    // 65 ticks in the story menu: 1 minute 5 seconds.
    for (int tick = 0; tick < 65; ++tick)
        harness.window->Timer1_Timer();
    // Starting a story resets the clock, so one tick later it reads 0 minutes 1 second.
    harness.startStory(3);
    harness.window->Timer1_Timer();
    QCOMPARE(harness.caption(u"ora"_s), u"TEMPO:  Min.  0  sec.  1"_s);
    // Going back to the menu does not reset it: the next tick reads 2 seconds.
    harness.click(u"cambio"_s);
    harness.window->Timer1_Timer();
    QCOMPARE(harness.caption(u"ora"_s), u"TEMPO:  Min.  0  sec.  2"_s);
}

void TestCollectionWindow::countersStopAtTheirLimit()
{
    Harness harness(collectionNamed(u"voglio"_s));
    harness.record.minutes = 32767;
    harness.record.seconds = 59;
    // At 32767 minutes and 59 seconds, the next tick wraps only the seconds to 0; the minutes stay
    // at 32767.
    harness.window->Timer1_Timer();
    QCOMPARE(harness.caption(u"ora"_s), u"TEMPO:  Min.  32767  sec.  0"_s);

    harness.startStory(1);
    harness.record.errorCount = 32767;
    harness.type(u"Ix"_s);
    QCOMPARE(harness.record.errorCount, 32767);
    harness.click(u"cambio"_s);
}

void TestCollectionWindow::workedExample()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    const StoryWindow &record = harness.record;
    auto counter = [&] { return harness.caption(u"lunghezzaTesto"_s); };
    // 103 is the length of brumandi's story 1, as its caption says; mancano is 103 minus what was
    // typed.
    auto counterFor = [](int typed) {
        return u"La storia ha  103 caratteri, hai scritto  %1 caratteri, mancano   %2  caratteri. "
               u"Anche gli spazi sono caratteri. Non battere il tasto a capo."_s.arg(typed)
                   .arg(103 - typed);
    };

    // 1. The story starts.
    harness.startStory(1);
    QCOMPARE(counter(), counterFor(0));
    QVERIFY(!harness.visible(u"giustolab"_s) && !harness.visible(u"erroreParolalab"_s));

    // 2-3. Two correct characters.
    harness.type(u"-"_s);
    QVERIFY(harness.visible(u"giustolab"_s));
    QCOMPARE(counter(), counterFor(1));
    harness.type(u" "_s);
    QCOMPARE(counter(), counterFor(2));

    // 4. A small "s" where "S" is expected: the notice opens over the new counter.
    QString counterDuringNotice;
    bool labelsHiddenDuringNotice = false;
    // This responder runs while the notice is up and records what the window shows at that moment.
    toolkit::setMessageResponder([&](const QString &text) {
        harness.recorder.messages << text;
        counterDuringNotice = counter();
        labelsHiddenDuringNotice
            = !harness.visible(u"giustolab"_s) && !harness.visible(u"erroreParolalab"_s);
    });
    harness.type(u"s"_s);
    QCOMPARE(harness.recorder.messages, QStringList{notice});
    QCOMPARE(record.errorCount, 1);
    // The counter already counts the wrong s: 3 typed while the notice is open.
    QCOMPARE(counterDuringNotice, counterFor(3));
    QVERIFY(labelsHiddenDuringNotice);
    QVERIFY(harness.visible(u"erroreParolalab"_s));
    QVERIFY(!harness.visible(u"giustolab"_s));
    // The caret stays after the wrong character, at 3.
    QCOMPARE(harness.typingBox()->selStart(), 3);

    // 5-7. Another wrong character, then two deletions.
    harness.type(u"a"_s);
    QCOMPARE(record.errorCount, 2);
    // Deleting back to - s is a change that still leaves the typing wrong, so it counts a third
    // error with its notice.
    QTest::keyClick(harness.typingBox(), Qt::Key_Backspace);
    QCOMPARE(harness.typingBox()->text(), u"- s"_s);
    QCOMPARE(record.errorCount, 3);
    // Deleting back to "- " leaves a right beginning: no error, and the right-word label returns.
    QTest::keyClick(harness.typingBox(), Qt::Key_Backspace);
    QCOMPARE(harness.typingBox()->text(), u"- "_s);
    QCOMPARE(record.errorCount, 3);
    QVERIFY(!harness.visible(u"erroreParolalab"_s));
    QVERIFY(harness.visible(u"giustolab"_s));
    // One notice for each of the three errors.
    QCOMPARE(harness.recorder.messages.size(), 3);

    // 8. The rest of the story, typed correctly.
    harness.type(record.modelText.mid(2, 100));
    QVERIFY(!harness.visible(u"altrotesto"_s));
    // The last character finishes the story: the box locks and the counter shows F I N E.
    harness.type(record.modelText.right(1));
    QCOMPARE(harness.recorder.messages.size(), 3);
    QVERIFY(harness.typingBox()->isLocked());
    QCOMPARE(counter(), u"F I N E "_s);
    QVERIFY(harness.visible(u"giustolab"_s));
    for (const QString &shown :
         {u"altrotesto"_s, u"erroricopia"_s, u"CmdstampaUNA"_s, u"CmdFile"_s, u"TxtNomeFile"_s})
        QVERIFY2(harness.visible(shown), qPrintable(shown));
    // The path box now shows story 1's default file name.
    QCOMPARE(harness.control<QLineEdit>(u"TxtNomeFile"_s)->text(), u"c:\\tigri_storia1.txt"_s);
    harness.type(u"x"_s); // the locked box takes no more typing
    QCOMPARE(harness.typingBox()->text(), record.modelText);

    // 9. The error count.
    harness.click(u"erroricopia"_s);
    QVERIFY(!harness.visible(u"erroricopia"_s));
    QVERIFY(harness.visible(u"errorinumero"_s));
    // The count keeps all three errors, the ones whose text was later deleted included.
    QCOMPARE(harness.caption(u"errorinumero"_s), u"Errori N.  3"_s);
}

void TestCollectionWindow::noticeIsModalWhileTheClockRuns()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    toolkit::setMessageResponder(nullptr); // the real box this time
    QString shown, typedWhileOpen, clockWhileOpen;
    int errorsWhileOpen = 0;
    // 1.2 seconds later, while the notice waits inside type, this timer inspects the open box and
    // presses its OK.
    QTimer::singleShot(1200, harness.window.get(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        // A key from the window system does not get past the notice.
        QTest::keyClick(harness.window->windowHandle(), Qt::Key_Z);
        // The x stays in the box while the notice is open; it is taken away after OK.
        typedWhileOpen = harness.typingBox()->text();
        errorsWhileOpen = harness.record.errorCount;
        // The clock went on ticking behind the notice: one second had passed.
        clockWhileOpen = harness.caption(u"ora"_s);
        box->button(QMessageBox::Ok)->click();
    });
    harness.type(u"x"_s); // returns when OK has been pressed
    QCOMPARE(shown, notice);
    QCOMPARE(typedWhileOpen, u"x"_s);
    QCOMPARE(errorsWhileOpen, 1);
    QCOMPARE(clockWhileOpen, u"TEMPO:  Min.  0  sec.  1"_s);
    // After OK the wrong x is gone and the box is empty.
    QCOMPARE(harness.typingBox()->text(), QString());
    QCOMPARE(harness.record.errorCount, 1);
    // The same key reaches the box once the notice is closed.
    QTest::keyClick(harness.window->windowHandle(), Qt::Key_Minus);
    QCOMPARE(harness.typingBox()->text(), u"-"_s);
}

void TestCollectionWindow::oneWrongCharacterIsTakenAway()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    // A wrong first character leaves no right beginning: it is removed, and neither label shows.
    harness.type(u"x"_s);
    QCOMPARE(harness.recorder.messages, QStringList{notice});
    QCOMPARE(harness.record.errorCount, 1);
    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(!harness.visible(u"erroreParolalab"_s));
    QVERIFY(!harness.visible(u"giustolab"_s));
    QVERIFY(harness.caption(u"lunghezzaTesto"_s).contains(u"hai scritto  0 caratteri"_s));
    // With the box empty, the caret is back at 0.
    QCOMPARE(harness.typingBox()->selStart(), 0);

    // A wrong first character left after deleting the rest goes the same way.
    harness.type(u"-x"_s);
    QCOMPARE(harness.record.errorCount, 2);
    QTest::keyClick(harness.typingBox(), Qt::Key_Home);
    // Deleting the - leaves x alone at the start, a third error, and it is removed as above.
    QTest::keyClick(harness.typingBox(), Qt::Key_Delete);
    QCOMPARE(harness.record.errorCount, 3);
    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(!harness.visible(u"erroreParolalab"_s));
}

void TestCollectionWindow::textLongerThanTheStory()
{
    const StoryCollection fixture = withFirstStory(u"Il gatto"_s);
    Harness harness(fixture);
    harness.startStory(1);
    // An 8 character story, wrong at its last character.
    harness.type(u"Il gattx"_s);
    QCOMPARE(harness.record.errorCount, 1);
    QVERIFY(!harness.visible(u"altrotesto"_s));
    // o makes 9 characters, one more than the story: the counter shows -1 left, and it is a second
    // error.
    harness.type(u"o"_s);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s),
             u"La storia ha  8 caratteri, hai scritto  9 caratteri, mancano  -1  caratteri. Anche "
             u"gli spazi sono caratteri. Non battere il tasto a capo."_s);
    QCOMPARE(harness.record.errorCount, 2);
    // The caret is at 8, the story's length, not after the ninth character.
    QCOMPARE(harness.typingBox()->selStart(), 8);
}

void TestCollectionWindow::storyEndingWithASpace()
{
    Harness harness(collectionNamed(u"TESTIBAMBINI"_s));
    harness.startStory(1);
    // Story 1 of TESTIBAMBINI has 272 characters, the last a space.
    QCOMPARE(harness.record.modelText.size(), 272);
    // All but the final space: one character still left, and the box stays open.
    harness.paste(harness.record.modelText.chopped(1));
    QVERIFY(harness.caption(u"lunghezzaTesto"_s).contains(u"mancano   1  caratteri"_s));
    QVERIFY(!harness.typingBox()->isLocked());
    // The final space alone finishes the story, without a notice.
    harness.type(u" "_s);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);
    // The path box shows this collection's default for story 1.
    QCOMPARE(harness.control<QLineEdit>(u"TxtNomeFile"_s)->text(), u"c:\\MAT_storia1.txt"_s);
    QVERIFY(harness.recorder.messages.isEmpty());
}

void TestCollectionWindow::pasteOfTheWholeStoryFinishesAtOnce()
{
    Harness harness(collectionNamed(u"Form2"_s));
    harness.startStory(9);
    // changed is counted to show that the paste is checked once, not once per character.
    QSignalSpy checks(harness.typingBox(), &TextBox::changed);
    harness.paste(harness.record.modelText);
    QCOMPARE(checks.size(), 1);
    QVERIFY(harness.typingBox()->isLocked());
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);
    QCOMPARE(harness.record.errorCount, 0);
}

void TestCollectionWindow::enterInsertsNothing()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    harness.type(u"- "_s);
    const QString counter = harness.caption(u"lunghezzaTesto"_s);
    QSignalSpy checks(harness.typingBox(), &TextBox::changed);
    // Both Return and the keypad's Enter are swallowed: no change signal, no text, no error.
    QTest::keyClick(harness.typingBox(), Qt::Key_Return);
    QTest::keyClick(harness.typingBox(), Qt::Key_Enter);
    QCOMPARE(checks.size(), 0);
    QCOMPARE(harness.typingBox()->text(), u"- "_s);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), counter);
    QCOMPARE(harness.record.errorCount, 0);
}

void TestCollectionWindow::typingOverASelectionIsOneChange()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    harness.type(u"- Sa"_s);
    QCOMPARE(harness.record.errorCount, 0);
    // Two Shift+Left select the Sa just typed.
    QTest::keyClick(harness.typingBox(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(harness.typingBox(), Qt::Key_Left, Qt::ShiftModifier);
    QSignalSpy checks(harness.typingBox(), &TextBox::changed);
    // Typing over the selection replaces it in one change, checked once: - x, which is wrong.
    harness.type(u"x"_s);
    QCOMPARE(harness.typingBox()->text(), u"- x"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(harness.record.errorCount, 1);
}

void TestCollectionWindow::badPastes_data()
{
    QTest::addColumn<QString>("pasted");
    // 309 a's: exactly three times story 1's 103 characters, the most the box holds.
    QTest::newRow("as much as the box holds") << QString(3 * 103, u'a');
    // Line breaks, in both the bare and the carriage-return form.
    QTest::newRow("line breaks") << u"- Sandokan,\n- gli\r\nchiese:"_s;
    // A tab where the story has a space.
    QTest::newRow("tab") << u"-\tSandokan"_s;
    // A CJK character and an emoji, neither in the Windows-1252 set.
    QTest::newRow("outside Windows-1252") << u"- Sandokan \u4e16\U0001F600"_s;
    // The whole story with every space turned into a no-break space: it looks the same but does
    // not match.
    QTest::newRow("no-break spaces for spaces")
        << QString(collectionNamed(u"brumandi"_s).story(1).copyText).replace(u' ', QChar::Nbsp);
}

void TestCollectionWindow::badPastes()
{
    QFETCH(QString, pasted);
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    QSignalSpy checks(harness.typingBox(), &TextBox::changed);
    harness.paste(pasted);
    // Every bad paste is one change and one error; none is refused, and none finishes the story.
    QCOMPARE(checks.size(), 1);
    QCOMPARE(harness.record.errorCount, 1);
    QCOMPARE(harness.recorder.messages, QStringList{notice});
    QVERIFY(harness.visible(u"erroreParolalab"_s));
    QVERIFY(!harness.visible(u"giustolab"_s));
    QVERIFY(!harness.typingBox()->isLocked());
    const qsizetype typed = harness.typingBox()->text().size();
    // numberText formats the count left, which goes negative when more than 103 characters were
    // pasted.
    QVERIFY(harness.caption(u"lunghezzaTesto"_s)
                .contains(u"hai scritto  %1 caratteri, mancano  %2 "_s.arg(typed).arg(
                    exercise::numberText(103 - typed))));
    // The caret goes after the typed text, but never past the story's 103 characters.
    QCOMPARE(harness.typingBox()->selStart(), qMin<qsizetype>(typed, 103));
}

// A paste of a whole book would stall the box's layout: the box holds three
// times its story, and a paste or a key that would pass that is refused
// whole, with no check and no error, while the copy goes on.
void TestCollectionWindow::typingBoxHoldsAFewTimesTheStory()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    harness.type(u"- S"_s);
    QSignalSpy checks(harness.typingBox(), &TextBox::changed);
    // 100000 characters pass three times the story: the paste is refused, and text, caret and
    // error count stay as they were.
    harness.paste(QString(100000, u'a'));
    QCOMPARE(harness.typingBox()->text(), u"- S"_s);
    QCOMPARE(checks.size(), 0);
    QCOMPARE(harness.record.errorCount, 0);
    QVERIFY(harness.recorder.messages.isEmpty());
    QCOMPARE(harness.typingBox()->selStart(), 3);
    QTest::keyClick(harness.typingBox(), Qt::Key_PageUp);
    QTest::keyClick(harness.typingBox(), Qt::Key_End);
    // The rest of the story still finishes it in the usual way.
    harness.type(harness.record.modelText.mid(3));
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);

    // Another story: the room follows its length.
    harness.click(u"altrotesto"_s);
    harness.startStory(2);
    // Three times story 2's length.
    const qsizetype room = 3 * harness.record.modelText.size();
    // One character short of the room: accepted whole, and it counts one error.
    harness.paste(QString(room - 1, u'a'));
    QCOMPARE(harness.record.errorCount, 1);
    checks.clear();
    // The check left the caret at the story's end.
    QTest::keyClick(harness.typingBox(), Qt::Key_End, Qt::ControlModifier);
    // b fills the room exactly and is checked; c would pass it and is refused, so only one change
    // is seen.
    harness.type(u"bc"_s);
    QCOMPARE(harness.typingBox()->text(), QString(room - 1, u'a') + u'b');
    QCOMPARE(checks.size(), 1);
    QCOMPARE(harness.record.errorCount, 2);
}

// A dead key or an input method commits its text as an event of its own:
// the finished box takes it no more than a key.
void TestCollectionWindow::finishedBoxTakesNoInputMethodText()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    harness.finishStory();
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);

    // An input method commit carries text without any key press.
    QInputMethodEvent commit;
    commit.setCommitString(u"è"_s);
    // Sent straight to the box, as a dead key committing è would be.
    QApplication::sendEvent(harness.typingBox(), &commit);
    QCOMPARE(harness.typingBox()->text(), harness.record.modelText);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);
    QCOMPARE(harness.record.errorCount, 0);
    QVERIFY(harness.recorder.messages.isEmpty());
}

// Ctrl+Z is one more change: a wrong text it brings back counts an error, and
// the caret goes where the check puts it, after the typed text.
void TestCollectionWindow::undoBringingBackAMismatchIsChecked()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    // - Sx: one error.
    harness.type(u"- Sx"_s);
    QCOMPARE(harness.record.errorCount, 1);
    QTest::keyClick(harness.typingBox(), Qt::Key_Home);
    // Deleting the - leaves " Sx", still wrong: a second error.
    QTest::keyClick(harness.typingBox(), Qt::Key_Delete);
    QCOMPARE(harness.typingBox()->text(), u" Sx"_s);
    QCOMPARE(harness.record.errorCount, 2);

    // Undo brings - Sx back, and the check counts it as a third error.
    QTest::keySequence(harness.typingBox(), QKeySequence::Undo);
    QCOMPARE(harness.typingBox()->text(), u"- Sx"_s);
    QCOMPARE(harness.record.errorCount, 3);
    QVERIFY(harness.visible(u"erroreParolalab"_s));
    // The caret is put at 4, after the text, with nothing selected.
    QCOMPARE(harness.typingBox()->selStart(), 4);
    QVERIFY(!harness.typingBox()->textCursor().hasSelection());
}

void TestCollectionWindow::errorCountAfterAClearCopy()
{
    Harness harness(collectionNamed(u"voglio"_s));
    harness.startStory(6);
    // All of story 6, typed without a mistake.
    harness.type(harness.record.modelText);
    harness.click(u"erroricopia"_s);
    QCOMPARE(harness.caption(u"errorinumero"_s), u"Errori N.  0"_s);
}

void TestCollectionWindow::maskingKeepsTheWholeStoryAsTarget()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(1);
    const QString story = harness.record.modelText;
    // x, then y after it: two wrong changes.
    harness.type(u"- Sx"_s);
    harness.type(u"y"_s);
    QCOMPARE(harness.record.errorCount, 2);

    // vocalino masks every vowel of the model and clears the typing, keeping the errors made so
    // far.
    harness.click(u"vocalino"_s);
    QCOMPARE(harness.modelBox()->text(), exercise::maskVowels(story, 1));
    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(harness.caption(u"lunghezzaTesto"_s).contains(u"hai scritto  0 caratteri"_s));
    QCOMPARE(harness.record.errorCount, 2);
    // The record keeps the unmasked story as the text the copy must match.
    QCOMPARE(harness.record.modelText, story);

    // Typing the masked text as shown is a mismatch at the first "_".
    const QString masked = harness.modelBox()->text();
    const qsizetype firstMask = masked.indexOf(u'_');
    // Typed up to and including the first _, which does not match the vowel the story has there.
    harness.type(masked.left(firstMask + 1));
    QCOMPARE(harness.record.errorCount, 3);

    // senzavocali remasks with period 3 and clears the typing again.
    harness.click(u"senzavocali"_s);
    // The plain story still finishes the copy.
    harness.type(story);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);
    harness.click(u"erroricopia"_s);
    // Three errors: two before the masking, one for the _.
    QCOMPARE(harness.caption(u"errorinumero"_s), u"Errori N.  3"_s);
}

void TestCollectionWindow::vowelMaskingsReplaceEachOther()
{
    Harness harness(collectionNamed(u"Form2"_s));
    harness.startStory(7);
    const QString story = harness.record.modelText;
    harness.click(u"vocalino"_s);
    harness.click(u"senzavocali"_s);
    // The second vowel masking replaces the first instead of adding to it.
    QCOMPARE(harness.modelBox()->text(), exercise::maskVowels(story, 3));

    harness.click(u"cmdDueLettere"_s);
    // A letter removal replaces the vowel masking and shows lbtolte.
    harness.pickLetters(u"AS"_s);
    QVERIFY(harness.visible(u"lbtolte"_s));
    // A vowel masking in turn replaces the letter removal and hides its label.
    harness.click(u"vocalino"_s);
    QCOMPARE(harness.modelBox()->text(), exercise::maskVowels(story, 1));
    QVERIFY(!harness.visible(u"lbtolte"_s));
}

void TestCollectionWindow::vowelMaskingInTheFinishedState()
{
    Harness harness(collectionNamed(u"voglio"_s));
    harness.startStory(2);
    harness.finishStory();
    // Masking a finished story empties the box but leaves it locked, and every finishing control
    // stays.
    harness.click(u"vocalino"_s);
    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(harness.typingBox()->isLocked());
    QVERIFY(harness.caption(u"lunghezzaTesto"_s).contains(u"hai scritto  0 caratteri"_s));
    for (const QString &shown :
         {u"altrotesto"_s, u"erroricopia"_s, u"CmdstampaUNA"_s, u"CmdFile"_s, u"TxtNomeFile"_s})
        QVERIFY2(harness.visible(shown), qPrintable(shown));
}

void TestCollectionWindow::letterPicker_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("picks");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("removed");
    // The second A is not taken as the second letter, so M is. Only lower-case letters go and are
    // counted: capital A and M stay, 8 a's and 4 m's are masked.
    QTest::newRow("A, A again, then M")
        << u"Anna ama la mamma e Marta"_s << u"AAM"_s << u"Ann_ ___ l_ _____ e M_rt_"_s
        << u"Mancano le lettere   A (8) e M(4)"_s;
    // Worked: gatto has two t's, and the story two e's, in e and volpe.
    QTest::newRow("E then T") << u"Il gatto e la volpe"_s << u"ET"_s << u"Il ga__o _ la volp_"_s
                              << u"Mancano le lettere   E (2) e T(2)"_s;
    QTest::newRow("absent letters")
        << u"Il gatto e la volpe"_s << u"IZ"_s << u"Il gatto e la volpe"_s
        << u"Mancano le lettere   I (0) e Z(0)"_s;
}

void TestCollectionWindow::letterPicker()
{
    QFETCH(QString, story);
    QFETCH(QString, picks);
    const StoryCollection fixture = withFirstStory(story);
    Harness harness(fixture);
    harness.startStory(1);
    harness.type(story.left(3));
    harness.click(u"cmdDueLettere"_s);
    QVERIFY(harness.visible(u"Frame1"_s));
    QCOMPARE(harness.caption(u"Label2"_s), u"SCEGLI LA PRIMA   LETTERA DA TOGLIERE"_s);

    // All picks but the last: the picker must still be asking for the second letter.
    harness.pickLetters(picks.chopped(1));
    const QString firstPrompt = u"prima lettera %1 Scegli la seconda lettera"_s.arg(picks.front());
    QCOMPARE(harness.caption(u"Label2"_s), firstPrompt);
    QVERIFY(harness.visible(u"Frame1"_s));
    harness.pickLetters(picks.right(1));

    QVERIFY(!harness.visible(u"Frame1"_s));
    QTEST(harness.modelBox()->text(), "model");
    QTEST(harness.caption(u"lbtolte"_s), "removed");
    QVERIFY(harness.visible(u"lbtolte"_s));
    QCOMPARE(harness.typingBox()->text(), QString());
    // Both pick counters go back to 0 once two letters are picked.
    QCOMPARE(harness.record.letterPicks, 0);
    QCOMPARE(harness.record.firstLetterHits, 0);
    QCOMPARE(harness.record.modelText, story);
    // Typing the unmasked story finishes the copy.
    harness.type(story);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);
}

void TestCollectionWindow::letterRemovalInTheFinishedState()
{
    Harness harness(collectionNamed(u"TESTIBAMBINI"_s));
    harness.startStory(6);
    harness.finishStory();
    harness.click(u"erroricopia"_s);
    harness.click(u"CmdFile"_s);
    harness.click(u"cmdDueLettere"_s);
    // Removing L and R from a finished, counted and saved story starts a new copy: the box opens
    // empty and the finishing outputs hide.
    harness.pickLetters(u"LR"_s);

    QCOMPARE(harness.typingBox()->text(), QString());
    QVERIFY(!harness.typingBox()->isLocked());
    QVERIFY(harness.typingBox()->isVisible());
    for (const QString &hidden :
         {u"errorinumero"_s, u"TxtNomeFile"_s, u"cmdFileStampa"_s, u"CmdstampaUNA"_s, u"CmdFile"_s})
        QVERIFY2(!harness.visible(hidden), qPrintable(hidden));
    QVERIFY(harness.visible(u"altrotesto"_s));

    harness.finishStory(); // a later finishing offers the outputs again
    for (const QString &shown :
         {u"CmdstampaUNA"_s, u"CmdFile"_s, u"TxtNomeFile"_s, u"erroricopia"_s})
        QVERIFY2(harness.visible(shown), qPrintable(shown));
}

void TestCollectionWindow::reopeningThePickerStartsAgain()
{
    const StoryCollection fixture = withFirstStory(u"Il gatto e la volpe"_s);
    Harness harness(fixture);
    harness.startStory(1);
    harness.click(u"cmdDueLettere"_s);
    // One letter only, then the picker is opened again.
    harness.pickLetters(u"E"_s);
    harness.click(u"cmdDueLettere"_s);
    QCOMPARE(harness.caption(u"Label2"_s), u"SCEGLI LA PRIMA   LETTERA DA TOGLIERE"_s);
    harness.pickLetters(u"T"_s); // asked for the first letter, so it counts as the first
    QVERIFY(harness.visible(u"Frame1"_s));
    QCOMPARE(harness.caption(u"Label2"_s), u"prima lettera T Scegli la seconda lettera"_s);
    harness.pickLetters(u"O"_s);
    // Worked: T in gatto twice, O in gatto and volpe.
    QCOMPARE(harness.caption(u"lbtolte"_s), u"Mancano le lettere   T (2) e O(2)"_s);
}

void TestCollectionWindow::nextCharacterMark_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("storyNumber");
    QTest::addColumn<QString>("keyless");
    // keyless is the character each story marks as having no key, empty for none.
    QTest::newRow("Form2 1") << u"Form2"_s << 1 << QString();
    QTest::newRow("brumandi 3") << u"brumandi"_s << 3 << u"í"_s;
    QTest::newRow("TESTIBAMBINI 3") << u"TESTIBAMBINI"_s << 3 << u"’"_s;
}

void TestCollectionWindow::nextCharacterMark()
{
    QFETCH(QString, windowName);
    QFETCH(int, storyNumber);
    QFETCH(QString, keyless);
    Harness harness(collectionNamed(windowName));
    const QString story = harness.collection.story(storyNumber).copyText;
    QList<qsizetype> keylessPositions;
    // Every position of that character in the story; an empty one gives none.
    for (qsizetype at = story.indexOf(keyless); !keyless.isEmpty() && at >= 0;
         at = story.indexOf(keyless, at + 1))
        keylessPositions << at;
    // Guards the data: a row with a keyless character must find it in its story.
    QCOMPARE(keylessPositions.isEmpty(), keyless.isEmpty());
    auto counterFor
        = [&](qsizetype typed) { return exercise::counterCaption(story.size(), typed); };

    QCOMPARE(harness.nextCharacterMark(), -1); // the story menu
    harness.startStory(storyNumber);
    QCOMPARE(harness.keylessMarks(), keylessPositions);
    // On a fresh story the mark is on the first character.
    QCOMPARE(harness.nextCharacterMark(), 0);

    harness.type(story.left(3));
    QCOMPARE(harness.nextCharacterMark(), 3);
    // The mark moves on the screen too, leaving no trace behind.
    QCOMPARE(harness.markAreaOnScreen(), harness.markArea());
    // The mark tints the character's cell, and the character shows through;
    // the mark may reach past a narrow cell, onto its neighbours.
    QTextCursor character(harness.modelBox()->document());
    // The character's cell runs from its caret at 3 to the caret at 4.
    character.setPosition(3);
    const QRect before = harness.modelBox()->cursorRect(character);
    character.setPosition(4);
    const QRect after = harness.modelBox()->cursorRect(character);
    const QRect markArea = harness.markArea();
    // Only the part of the mark over that character's own cell is grabbed.
    const QImage cell = harness.modelBox()
                            ->viewport()
                            ->grab(QRect(QPoint(before.left(), markArea.top()),
                                         QPoint(after.left() - 1, markArea.bottom())))
                            .toImage();
    bool tinted = false;
    bool inked = false;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QColor colour = cell.pixelColor(x, y);
            // A pixel clearly more blue than red is the tint; one with lightness under 100 is the
            // character's ink.
            tinted |= colour.blue() > colour.red() + 30;
            inked |= colour.lightness() < 100;
        }
    }
    QVERIFY(tinted);
    // A space has no ink to show through.
    QCOMPARE(inked, story[3] != u' ');

    // A wrong character: the mark stays on the one expected there.
    harness.type(u"#"_s);
    QCOMPARE(harness.record.errorCount, 1);
    QCOMPARE(harness.recorder.messages, QStringList{notice});
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), counterFor(4));
    QCOMPARE(harness.nextCharacterMark(), 3);
    QCOMPARE(harness.markAreaOnScreen(), harness.markArea());
    QTest::keyClick(harness.typingBox(), Qt::Key_Backspace);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), counterFor(3));
    QCOMPARE(harness.markAreaOnScreen(), harness.markArea());
    // 60 more right characters bring the copy to 63, whose mark is on a later line.
    harness.type(story.mid(3, 60));
    QCOMPARE(harness.nextCharacterMark(), 63); // on a later line
    QCOMPARE(harness.markAreaOnScreen(), harness.markArea());
    QCOMPARE(harness.record.errorCount, 1);

    // The marks are formatting only.
    QCOMPARE(harness.modelBox()->text(), story);
    // The plain text equals the story: the marks add no characters.
    QCOMPARE(harness.modelBox()->toPlainText(), story);
    QCOMPARE(harness.typingBox()->text(), story.left(63));
    QCOMPARE(harness.keylessMarks(), keylessPositions);

    // A masking starts the copy again from the first character.
    harness.click(u"vocalino"_s);
    QCOMPARE(harness.nextCharacterMark(), 0);
    QCOMPARE(harness.markAreaOnScreen(), harness.markArea());
    QCOMPARE(harness.keylessMarks(), keylessPositions);

    // Once the whole story is typed nothing is left to copy.
    harness.type(story);
    QCOMPARE(harness.caption(u"lunghezzaTesto"_s), u"F I N E "_s);
    QCOMPARE(harness.nextCharacterMark(), -1);
    QCOMPARE(harness.markAreaOnScreen(), harness.markArea());
    // Still only the single error from the #.
    QCOMPARE(harness.record.errorCount, 1);

    // Clicks on the model still reach it and move the caret to the typing box.
    harness.click(u"cambio"_s);
    harness.startStory(storyNumber);
    // Without focus, so the click must give it back to the typing box.
    harness.typingBox()->clearFocus();
    // Clicked on the mark itself, which must not take the click.
    QTest::mouseClick(harness.modelBox()->viewport(), Qt::LeftButton, {},
                      harness.markArea().center());
    QTRY_VERIFY(harness.typingBox()->hasFocus());
    QCOMPARE(harness.nextCharacterMark(), 0);
    QCOMPARE(harness.keylessMarks(), keylessPositions);
}

void TestCollectionWindow::nextCharacterMarkStandsOut_data()
{
    QTest::addColumn<QString>("character");
    // A narrow letter, a wide one and a space, since the cell is at least an average letter wide.
    QTest::newRow("a narrow letter") << u"l"_s;
    QTest::newRow("a wide letter") << u"m"_s;
    QTest::newRow("a space") << u" "_s;
}

// The mark is found at a glance on any character, and after a wrong key it
// shows the character expected there in another colour until the copy is
// right again.
void TestCollectionWindow::nextCharacterMarkStandsOut()
{
    QFETCH(QString, character);
    Harness harness(collectionNamed(u"Form2"_s));
    const QString story = harness.collection.story(1).copyText;
    // Searched from position 1, so the mark is not on the story's first character.
    const qsizetype at = story.indexOf(character, 1);
    QVERIFY(at > 0);
    // A space has no ink, so the text contrast is not checked for it.
    const bool inked = character != u" "_s;
    harness.startStory(1);
    harness.type(story.left(at));
    QCOMPARE(harness.nextCharacterMark(), at);

    const Harness::MarkLook plain = harness.markLook();
    // 3:1 for the cell against the page and 4.5:1 for text on it, the accessibility guidelines'
    // figures.
    QVERIFY2(contrast(plain.mark, plain.page) >= 3,
             qPrintable(u"mark on page %1:1"_s.arg(contrast(plain.mark, plain.page))));
    if (inked)
        QVERIFY2(contrast(plain.ink, plain.mark) >= 4.5,
                 qPrintable(u"text on mark %1:1"_s.arg(contrast(plain.ink, plain.mark))));
    // At least the font's average character width, so a narrow l is as easy to find as an m.
    const int letterWidth = QFontMetrics(harness.modelBox()->font()).averageCharWidth();
    QVERIFY2(plain.width >= letterWidth,
             qPrintable(u"mark %1 px, a letter %2 px"_s.arg(plain.width).arg(letterWidth)));

    // A wrong key: the mark stays on the same character but turns another colour.
    harness.type(u"#"_s);
    QCOMPARE(harness.recorder.messages, QStringList{notice});
    QCOMPARE(harness.nextCharacterMark(), at);
    const Harness::MarkLook wrong = harness.markLook();
    QVERIFY(contrast(wrong.mark, wrong.page) >= 3);
    QVERIFY(wrong.mark != plain.mark);
    if (inked) {
        QVERIFY2(contrast(wrong.ink, wrong.mark) >= 4.5,
                 qPrintable(u"text on mark %1:1"_s.arg(contrast(wrong.ink, wrong.mark))));
        // The expected character's new colour differs from the plain ink by at least 3:1.
        QVERIFY(contrast(wrong.ink, plain.ink) >= 3);
    }
    // A change that is still wrong keeps the warning.
    harness.type(u"#"_s);
    QCOMPARE(harness.markLook().mark, wrong.mark);

    // One Backspace leaves one # still wrong: the warning colour stays.
    QTest::keyClick(harness.typingBox(), Qt::Key_Backspace);
    QCOMPARE(harness.markLook().mark, wrong.mark);
    // The second brings back the right text, and the plain colours return.
    QTest::keyClick(harness.typingBox(), Qt::Key_Backspace);
    QCOMPARE(harness.typingBox()->text(), story.left(at));
    QCOMPARE(harness.nextCharacterMark(), at);
    QCOMPARE(harness.markLook().mark, plain.mark);
    QCOMPARE(harness.markLook().ink, plain.ink);
}

void TestCollectionWindow::keyHint_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("storyNumber");
    QTest::addColumn<bool>("helped");
    // helped says whether the story has a character that needs help to type, which shows the key
    // hint.
    QTest::newRow("brumandi 3") << u"brumandi"_s << 3 << true;
    QTest::newRow("brumandi 6") << u"brumandi"_s << 6 << true;
    QTest::newRow("TESTIBAMBINI 3") << u"TESTIBAMBINI"_s << 3 << true;
    QTest::newRow("brumandi 1") << u"brumandi"_s << 1 << false;
    QTest::newRow("TESTIBAMBINI 4") << u"TESTIBAMBINI"_s << 4 << false;
    QTest::newRow("Form2 4") << u"Form2"_s << 4 << false;
}

void TestCollectionWindow::keyHint()
{
    QFETCH(QString, windowName);
    QFETCH(int, storyNumber);
    QFETCH(bool, helped);
    Harness harness(collectionNamed(windowName));
    auto *hint = harness.control<QLabel>(u"keyHint"_s);
    QVERIFY(!hint->isVisible());

    harness.startStory(storyNumber);
    const QString story = harness.record.modelText;
    QCOMPARE(hint->isVisible(), helped);
    if (helped) {
        const auto &keyboard = exercise::keyboardInUse();
        // The hint tells the keys of the first position needing help.
        const qsizetype first = exercise::positionsNeedingHelp(story, keyboard).front();
        QCOMPARE(hint->text(),
                 exercise::keysHint(story[first], keyboard, exercise::thisKeyboardSystem()));
        // Every line this system may show fits on the label, between the
        // model and the typing box.
        const QString lines = exercise::typingHint(story, keyboard, exercise::thisKeyboardSystem());
        // Each line of the full hint is measured against the label's content width.
        for (const QString &line : lines.split(u'\n'))
            QVERIFY2(hint->fontMetrics().horizontalAdvance(line) <= hint->contentsRect().width(),
                     qPrintable(line));
        QVERIFY(hint->geometry().bottom() < harness.typingBox()->geometry().top());
        QVERIFY(hint->geometry().top() > harness.modelBox()->geometry().bottom());
    }
    // A masking leaves the hint as it was.
    harness.click(u"vocalino"_s);
    QCOMPARE(hint->isVisible(), helped);

    // The letter picker covers the line as it covers the boxes.
    harness.click(u"cmdDueLettere"_s);
    auto *picker = harness.control(u"Frame1"_s);
    // Whatever widget is at the hint's centre must be the picker or lie inside it.
    QWidget *onTop = harness.window->childAt(hint->geometry().center());
    QVERIFY(onTop == picker || picker->isAncestorOf(onTop));
    harness.pickLetters(u"AE"_s);
    QCOMPARE(hint->isVisible(), helped);

    // Back in the story menu, the hint hides.
    harness.click(u"cambio"_s);
    QVERIFY(!hint->isVisible());
}

// A teacher's capital È and typographic apostrophe: each is marked, and the
// line tells the keys of the one the child comes to next.
void TestCollectionWindow::keyHintFollowsTheTyping()
{
    const QString story = u"È arrivata la primavera e l’orso si sveglia."_s;
    Harness harness(withFirstStory(story));
    harness.startStory(1);
    // È at 0 and ’ at 27 are both marked as having no key.
    QCOMPARE(harness.keylessMarks(), QList<qsizetype>({0, 27}));
    auto *hint = harness.control<QLabel>(u"keyHint"_s);
    QVERIFY(hint->isVisible());
#ifdef LETTRIVE_XKB
    // With the Italian xkb layout, the hint names a key combination.
    const QString capitalE = u"Per scrivere È premi AltGr e ù, poi Maiuscolo ed E."_s;
    const QString apostrophe = u"Per scrivere ’ premi AltGr, Maiuscolo e B."_s;
#else
    // Without it, the hint gives a numeric code typed on the keypad while Alt is held.
    const QString capitalE
        = u"Per scrivere È tieni premuto Alt e batti 0200 sul tastierino numerico."_s;
    const QString apostrophe
        = u"Per scrivere ’ tieni premuto Alt e batti 0146 sul tastierino numerico."_s;
#endif
    QCOMPARE(hint->text(), capitalE);
    // Once È is typed, the hint moves on to the next character needing help, the ’.
    harness.type(u"È"_s);
    QCOMPARE(hint->text(), apostrophe);
    // mid(1, 27) types positions 1 to 27, the ’ included.
    harness.type(story.mid(1, 27)); // up to the ’ and past it
    // No character needing help comes after it, so the hint keeps naming the ’.
    QCOMPARE(hint->text(), apostrophe);
    harness.type(u"orso"_s);
    QCOMPARE(hint->text(), apostrophe);
    QVERIFY(hint->isVisible());
}

void TestCollectionWindow::singleStoryPrintout()
{
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(8);
    harness.type(u"Ix"_s); // printing does not depend on the typing
    harness.finishStory();
    harness.click(u"CmdstampaUNA"_s);

    const QString stored = harness.collection.story(8).printVersion;
    output::RecordingPrinter expected;
    // The expected document: the print version, then masked with period 3, then with period 1. The
    // title has two spaces before di.
    output::printStoryPage(expected, u"LE DUE TIGRI  di BRUMANDI"_s, stored,
                           exercise::maskVowels(stored, 3), exercise::maskVowels(stored, 1));
    // The recorded operations must match exactly, in order.
    QCOMPARE(harness.printer.documents, QList<QStringList>{expected.operations()});
    QVERIFY(!harness.visible(u"CmdstampaUNA"_s));
    QVERIFY(harness.visible(u"CmdFile"_s));
    // The record keeps what was printed, and its masked text is the one with every vowel masked.
    QCOMPARE(harness.record.outputText, stored);
    QCOMPARE(harness.record.maskedText, harness.record.outputNoVowels);
    // Only the notice for the x.
    QVERIFY(harness.recorder.messages.size() == 1); // only the notice of the "x"
}

void TestCollectionWindow::failedPrintoutKeepsTheButton()
{
    Harness harness(collectionNamed(u"voglio"_s));
    harness.startStory(5);
    harness.finishStory();
    // fails makes the recorder report a failed print.
    harness.printer.fails = true;
    harness.click(u"CmdstampaUNA"_s);
    QCOMPARE(harness.recorder.messages, QStringList{u"La stampa non è riuscita."_s});
    // The button stays, so the child can try again.
    QVERIFY(harness.visible(u"CmdstampaUNA"_s));
    harness.printer.fails = false;
    harness.click(u"CmdstampaUNA"_s);
    // The second try prints once, and the button then hides.
    QCOMPARE(harness.printer.documents.size(), 1);
    QVERIFY(!harness.visible(u"CmdstampaUNA"_s));
}

void TestCollectionWindow::collectionPrintout_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("capitals");
    // The two PDFs of a collection say which is which.
    QTest::addColumn<QString>("documentName");
    // stampare prints the stories as stored, stampmaius in capitals; each printout has its own
    // document name.
    QTest::newRow("as stored") << u"stampare"_s << false
                               << u"LE DUE TIGRI di BRUMANDI - tutte le storie in minuscolo"_s;
    QTest::newRow("in capitals") << u"stampmaius"_s << true
                                 << u"LE DUE TIGRI di BRUMANDI - tutte le storie in maiuscolo"_s;
}

void TestCollectionWindow::collectionPrintout()
{
    QFETCH(QString, button);
    QFETCH(bool, capitals);
    QFETCH(QString, documentName);
    Harness harness(collectionNamed(u"brumandi"_s));
    harness.startStory(3);
    harness.click(u"cambio"_s); // the last story chosen does not matter
    harness.click(button);

    // The collection version of all ten stories, put into capitals for stampmaius.
    std::array<QString, 10> stories;
    for (int index = 0; index < 10; ++index) {
        const QString &stored = harness.collection.stories[index].collectionVersion;
        stories[index] = capitals ? output::capitals(stored) : stored;
    }
    output::RecordingPrinter expected;
    output::printStoryCollection(expected, u"LE DUE TIGRI di BRUMANDI"_s, stories);
    QCOMPARE(harness.printer.documents, QList<QStringList>{expected.operations()});
    QCOMPARE(harness.printer.documentNames, QStringList{documentName});
    QCOMPARE(harness.record.printUpperCase,
             capitals ? exercise::PrintCase::UpperCase : exercise::PrintCase::AsWritten);
    // The button stays, so the collection can be printed again.
    QVERIFY(harness.visible(button)); // it can print again at once

    // A later single-story printout is in its normal case.
    harness.startStory(3);
    harness.finishStory();
    harness.click(u"CmdstampaUNA"_s);
    // A single story printed after a capitals printout has its print version unchanged.
    QVERIFY(harness.printer.documents.last().contains(u"Print "_s
                                                      + harness.collection.story(3).printVersion));
    // The single story's document name has two spaces before di and ends with its number.
    QCOMPARE(harness.printer.documentNames.last(), u"LE DUE TIGRI  di BRUMANDI - storia 3"_s);
}

void TestCollectionWindow::savesTheStoryFile()
{
    QTemporaryDir folder;
    Harness harness(collectionNamed(u"TESTIBAMBINI"_s));
    harness.startStory(8);
    harness.finishStory();
    // CmdFile swaps itself and the print button for the path box and the save button.
    harness.click(u"CmdFile"_s);
    QVERIFY(!harness.visible(u"CmdstampaUNA"_s) && !harness.visible(u"CmdFile"_s));
    QVERIFY(harness.visible(u"cmdFileStampa"_s) && harness.visible(u"TxtNomeFile"_s));

    auto *pathBox = harness.control<QLineEdit>(u"TxtNomeFile"_s);
    const QString path = folder.filePath(u"gatti.txt"_s);
    // selectAll first, so the typed path replaces the default one on drive c.
    pathBox->selectAll();
    QTest::keyClicks(pathBox, path);
    harness.click(u"cmdFileStampa"_s);

    const QString stored = harness.collection.story(8).fileVersion;
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The file holds the stored file version, then masked with period 3, then with period 1.
    QCOMPARE(bytes,
             output::storyFileContents(stored, exercise::maskVowels(stored, 3),
                                       exercise::maskVowels(stored, 1)));
    // The byte count is pinned exactly.
    QCOMPARE(bytes.size(), 4 * 357 + 32);
    QCOMPARE(harness.record.fileName, path);
    QVERIFY(!harness.visible(u"cmdFileStampa"_s) && !harness.visible(u"TxtNomeFile"_s));
    QVERIFY(harness.recorder.messages.isEmpty());

    // Choosing the story again brings its default path back at the next finish.
    harness.click(u"altrotesto"_s);
    harness.startStory(8);
    harness.finishStory();
    QCOMPARE(pathBox->text(), u"c:\\MAT_storia8.txt"_s);
}

void TestCollectionWindow::failedSaveKeepsThePathBox()
{
    QTemporaryDir folder;
    Harness harness(collectionNamed(u"Form2"_s));
    harness.startStory(1);
    harness.finishStory();
    harness.click(u"CmdFile"_s);
    auto *pathBox = harness.control<QLineEdit>(u"TxtNomeFile"_s);
    // A file in a folder that does not exist cannot be written.
    const QString missingFolder = folder.filePath(u"manca/storia1.txt"_s);
    pathBox->setText(missingFolder);
    harness.click(u"cmdFileStampa"_s);
    QCOMPARE(harness.recorder.messages.size(), 1);
    // The message names the path with the platform's native separators.
    QVERIFY2(harness.recorder.messages.first().contains(QDir::toNativeSeparators(missingFolder)),
             qPrintable(harness.recorder.messages.first()));
    QVERIFY(harness.visible(u"cmdFileStampa"_s) && harness.visible(u"TxtNomeFile"_s));
    QVERIFY(!QFile::exists(missingFolder));

    // A good path then saves, and the path box hides.
    pathBox->setText(folder.filePath(u"storia1.txt"_s));
    harness.click(u"cmdFileStampa"_s);
    // The byte count is pinned exactly.
    QCOMPARE(QFileInfo(folder.filePath(u"storia1.txt"_s)).size(), 4 * 313 + 32);
    QVERIFY(!harness.visible(u"cmdFileStampa"_s));
}

void TestCollectionWindow::savedPlaceIsToldWhenItDiffersFromTheBox_data()
{
    QTest::addColumn<QString>("typed"); // "<documents>" stands for the Documents folder
    QTest::addColumn<QString>("inDocuments");
    QTest::addColumn<bool>("told");

    // A relative path goes into Documents, and the child is told where.
    QTest::newRow("relative path") << u"gatti.txt"_s << u"gatti.txt"_s << true;
#ifdef Q_OS_WIN
    // A drive letter is a real place there: the file goes where it was
    // typed, which needs no telling.
    QTest::newRow("drive letter") << u"<documents>\\classe\\gatti.txt"_s << u"classe/gatti.txt"_s
                                  << false;
#else
    // Off Windows, a drive letter leads nowhere, so the file goes to classe in Documents and the
    // child is told.
    QTest::newRow("drive letter") << u"c:\\classe\\gatti.txt"_s << u"classe/gatti.txt"_s << true;
#endif
}

// A path that does not say where it leads is saved in Documents, and the
// child is told the full path once the file is there.
void TestCollectionWindow::savedPlaceIsToldWhenItDiffersFromTheBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, inDocuments);
    QFETCH(bool, told);

    // A temporary home keeps Documents inside a throwaway folder, as the check below confirms.
    const testsupport::TemporaryHome home;
    QVERIFY(home.isValid());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(home.path()));
    // classe must exist first, since a save into a missing folder fails.
    QVERIFY(QDir().mkpath(documents + u"/classe"_s));
    // On Windows the row's placeholder becomes the real Documents path, with native separators.
    typed.replace(u"<documents>"_s, QDir::toNativeSeparators(documents));

    Harness harness(collectionNamed(u"voglio"_s));
    harness.startStory(2);
    harness.finishStory();
    harness.click(u"CmdFile"_s);
    harness.control<QLineEdit>(u"TxtNomeFile"_s)->setText(typed);
    harness.click(u"cmdFileStampa"_s);

    // Where the file must have been written, with forward slashes.
    const QString written = documents + u'/' + inDocuments;
    QCOMPARE(QFileInfo(written).size(), 4 * 223 + 32);
    QCOMPARE(harness.recorder.messages.size(), told ? 1 : 0);
    // The message quotes the full native path between « and ».
    if (told)
        QVERIFY2(harness.recorder.messages.first().contains(
                     u"«%1»"_s.arg(QDir::toNativeSeparators(written))),
                 qPrintable(harness.recorder.messages.first()));
    // The record keeps the path as typed, not the place the file went.
    QCOMPARE(harness.record.fileName, typed);
    QVERIFY(!harness.visible(u"cmdFileStampa"_s) && !harness.visible(u"TxtNomeFile"_s));
}

// QTEST_MAIN builds the QApplication that the widgets need and runs every private slot.
QTEST_MAIN(TestCollectionWindow)
#include "tst_collection_window.moc"
