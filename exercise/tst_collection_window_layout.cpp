// SPDX-License-Identifier: GPL-3.0-or-later
// The collection window's design on screen: every control where the design
// puts it, with its font and colours, at the designed size and zoomed to the
// screens children use.
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "tests/support/design_check.h"
#include "tests/support/message_recorder.h"
#include "tests/support/recording_voice.h"
#include "tests/support/screen_checks.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exercise::CollectionWindow;
using testsupport::DesignedControl;

namespace {

// The design of brumandi, TESTIBAMBINI and voglio.
QList<DesignedControl> designedControls()
{
    // Two colours shared by many controls below, named once so that every control meant to match
    // really does.
    const QColor pink(255, 192, 192);
    const QColor mint(192, 255, 192);
    // clang-format off
    QList<DesignedControl> controls{
        {u"vocalino"_s, {0, 0, 2415, 495}, 12, true},
        {u"senzavocali"_s, {2520, 0, 2415, 495}, 13.5, false},
        {u"cmdDueLettere"_s, {5040, 0, 2055, 495}, 13.5, true},
        {u"cambio"_s, {7200, 0, 1815, 495}, 13.5, true, QColor(255, 224, 192)},
        {u"esco"_s, {9120, 0, 1815, 495}, 13.5, true, QColor(192, 192, 255)},
        {u"ricopio"_s, {120, 495, 8295, 375}, 12, true, mint, QColor(0, 0, 255)},
        {u"txtTesto"_s, {120, 940, 8400, 2895}, 13.5, false},
        {u"storia2"_s, {120, 4200, 8295, 2895}, 13.5, false, QColor(255, 255, 128)},
        {u"Command1"_s, {100, 720, 2175, 1095}, 13.5, true, pink},
        {u"c1parla"_s, {100, 1680, 2175, 975}, 13.5, true, mint},
        {u"c2nome"_s, {100, 2640, 2175, 975}, 13.5, false, pink},
        {u"c3grillo"_s, {100, 3600, 2175, 1095}, 13.5, true, mint},
        {u"c4pulcino"_s, {100, 4680, 2175, 1095}, 13.5, true, pink},
        {u"c5colombo"_s, {4320, 720, 2415, 975}, 13.5, true, mint},
        {u"c6mangia"_s, {4320, 1680, 2415, 975}, 13.5, true, pink},
        {u"c7medicina"_s, {4320, 2640, 2415, 975}, 13.5, true, mint},
        {u"c8faine"_s, {4320, 3600, 2415, 1095}, 13.5, true, pink},
        {u"c9bambino"_s, {4320, 4680, 2415, 1215}, 13.5, true, mint},
        {u"Frame1"_s, {480, 2280, 6975, 4455}},
        {u"Label1"_s, {240, 3360, 6015, 855}, 13.5, true, std::nullopt, std::nullopt, u"Frame1"_s},
        {u"Label2"_s, {4320, 600, 2295, 1935}, 13.5, true, pink, std::nullopt, u"Frame1"_s},
        {u"stampare"_s, {8520, 600, 3135, 615}, 12, true, QColor(192, 255, 255)},
        {u"stampmaius"_s, {8520, 1200, 3135, 615}, 12, true, QColor(192, 192, 0)},
        {u"lbtolte"_s, {8520, 600, 2400, 1000}, 13.5, false, QColor(128, 255, 128)},
        {u"giustolab"_s, {8520, 1800, 3135, 495}, 13.5, false, QColor(255, 255, 255)},
        {u"erroreParolalab"_s, {8520, 2280, 3135, 615}, 13.5, false, QColor(255, 128, 128)},
        {u"errorinumero"_s, {8520, 2880, 2655, 855}, 13.5, false},
        {u"erroricopia"_s, {8640, 2880, 2535, 615}, 12, false},
        {u"TxtNomeFile"_s, {6720, 3600, 4335, 495}, 12, true},
        {u"lunghezzaTesto"_s, {8880, 4200, 2535, 2655}, 12, true, std::nullopt,
         QColor(64, 64, 64)},
        {u"CmdstampaUNA"_s, {8520, 4560, 2655, 975}, 12, true},
        {u"CmdFile"_s, {8520, 5880, 2655, 1215}, 12, false},
        {u"cmdFileStampa"_s, {8520, 5880, 2655, 1455}, 13.5, false},
        {u"altrotesto"_s, {600, 7200, 3255, 615}, 12, false, QColor(255, 192, 128)},
        {u"ora"_s, {4320, 7200, 3015, 615}, 12, false},
        {u"avvisoVoce"_s, {120, 495, 8295, 445}, 0, true, pink},
        {u"correzioneDettato"_s, {120, 940, 8400, 2895}, 13.5, false, QColor(255, 255, 255)},
        {u"dettato"_s, {8520, 7200, 3135, 615}, 13.5, true, QColor(192, 224, 255)},
        {u"ripeti"_s, {8520, 600, 3135, 615}, 13.5, true, mint},
        {u"avanti"_s, {8520, 1320, 3135, 615}, 13.5, true, mint},
        {u"indietro"_s, {8520, 2040, 3135, 615}, 13.5, true, mint},
        {u"lento"_s, {8520, 2760, 1455, 495}, 13.5, false},
        {u"normale"_s, {10080, 2760, 1575, 495}, 13.5, false},
        {u"avantiDaSolo"_s, {8520, 3360, 3135, 495}, 13.5, false},
        {u"hoFinito"_s, {8520, 4200, 3135, 735}, 13.5, true, QColor(255, 224, 192)},
        {u"stampaDettato"_s, {8520, 4200, 3135, 735}, 13.5, true, QColor(192, 255, 255)},
    };
    // clang-format on
    for (int index = 0; index < 26; ++index)
        controls.append({u"cmdb(%1)"_s.arg(index),
                         {240 + 720 * (index / 8), 240 + 360 * (index % 8), 735, 375},
                         12,
                         true,
                         std::nullopt,
                         std::nullopt,
                         u"Frame1"_s});
    // The list holds the table's entries first, then the cmdb buttons, all 26 of them tied to
    // Frame1; nothing after this depends on their order.
    return controls;
}

// The same control in the named window, after the table of differences.
DesignedControl inWindow(DesignedControl control, const QString &windowName)
{
    // c6mangia is drawn at 12 points in brumandi and TESTIBAMBINI. It keeps its 13.5 in voglio and
    // Form2. This rule comes before the Form2 test, so it applies whatever window is also shifted.
    if (control.name == u"c6mangia" && (windowName == u"brumandi" || windowName == u"TESTIBAMBINI"))
        control.points = 12;
    // Every window but Form2 uses the design unchanged. So does any control with a named frame,
    // such as Label1, Label2 and every cmdb button, even in Form2; their twips are never moved
    // here.
    if (windowName != u"Form2" || !control.frame.isEmpty())
        return control;
    // These two get a fixed rectangle rather than a shift. Their left goes from 120 to 240, the
    // same as a shift would give, but their width also narrows from 8400 to 8295.
    if (control.name == u"txtTesto" || control.name == u"correzioneDettato") // in the model's place
        control.twips = {240, 940, 8295, 2895};
    else if (control.twips.left() == 100) // the left column of story buttons
        control.twips.moveLeft(120);
    else
        control.twips.translate(120, 0);
    // In Form2, the story buttons at left 100 (Command1 to c4pulcino) end up at 120 with their
    // widths kept. Everything else moves 120 twips right; for example, esco's left goes from 9120
    // to 9240.
    return control;
}

// The design of the named window, at whatever zoom it is drawn.
QString designFault(const CollectionWindow &window, const QString &windowName)
{
    // The design is rebuilt for each call, so an adjustment made for one window never leaks into
    // the next.
    QList<DesignedControl> controls;
    for (const DesignedControl &control : designedControls())
        controls << inWindow(control, windowName);
    // The check gets the window's controls together with the adjusted design, and it returns an
    // empty string when every control matches. The callers rely on that and put any other text
    // into the failure message. Controls listed with no colour are passed along with the System
    // option for unstated colours.
    return testsupport::designFault(window, controls, testsupport::UnstatedColours::System);
}

} // namespace

// Three data-driven checks of the collection window's layout. The first is at the designed size in
// every catalogued window. The second is zoomed to each size from zoomedWindowSizes, for Form2 and
// voglio. The third checks that the dictation controls overlap nothing in four states of the
// exercise. Each test row builds its own StoryWindow record and window, so no state is carried
// from one row to the next.
class TestCollectionWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // Setting one style for the whole run keeps the widget metrics from depending on the
    // platform's default style. The designed sizes are compared against those metrics.
    void initTestCase() { QApplication::setStyle(u"Fusion"_s); }
    void everyControlAsDesigned_data();
    void everyControlAsDesigned();
    void zoomFillsTheScreen_data();
    void zoomFillsTheScreen();
    void dictationControlsStandClear_data();
    void dictationControlsStandClear();
};

void TestCollectionWindowLayout::everyControlAsDesigned_data()
{
    QTest::addColumn<QString>("windowName");
    // Each window in the catalogue gets one row, named after the window, so a failure names the
    // window whose design broke.
    for (const QString &name : catalogue::windowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCollectionWindowLayout::everyControlAsDesigned()
{
    QFETCH(QString, windowName);
    exercise::StoryWindow record;
    CollectionWindow window(catalogue::collection(windowName), record);
    // The window is sized to its design, and the zoom must come out at exactly 1.0 before the
    // check. Otherwise any mismatch could come from scaling instead of from the design.
    window.resize(window.designedSize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.zoomFactor(), 1.0);
    const QString fault = designFault(window, windowName);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCollectionWindowLayout::zoomFillsTheScreen_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QSize>("client");
    // Only Form2 and voglio are zoomed. Form2 stands for the shifted layout and voglio for the
    // shared one. Each row is named like "voglio 1024x768", using the window name and the client
    // size.
    for (const QString &name : {u"Form2"_s, u"voglio"_s})
        for (QSize client : testsupport::zoomedWindowSizes())
            QTest::addRow("%s %dx%d", qPrintable(name), client.width(), client.height())
                << name << client;
}

// Zoomed to the screens children use, every control and its text grows with
// the design (the zoom rule itself is the toolkit's, tested there).
void TestCollectionWindowLayout::zoomFillsTheScreen()
{
    QFETCH(QString, windowName);
    QFETCH(QSize, client);
    exercise::StoryWindow record;
    CollectionWindow window(catalogue::collection(windowName), record);
    window.resize(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The requested size must actually have been taken. If the window ended up at another size,
    // the zoom would not be the one the row names, and the design check would test the wrong case.
    QCOMPARE(window.size(), client);
    const QString fault = designFault(window, windowName);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCollectionWindowLayout::dictationControlsStandClear_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("state");
    for (const QString &name : {u"Form2"_s, u"voglio"_s}) {
        exercise::StoryWindow record;
        // A throwaway window, with its own record, is built only to read the designed size. That
        // size goes first in the list, followed by every zoomed size. Each size is then crossed
        // with four states, so each window gets four times as many rows as it has sizes.
        QList<QSize> sizes{CollectionWindow(catalogue::collection(name), record).designedSize()};
        sizes += testsupport::zoomedWindowSizes();
        for (QSize client : sizes)
            for (const QString &state :
                 {u"exercise"_s, u"finished"_s, u"dictation"_s, u"corrected"_s})
                QTest::addRow("%s %dx%d %s", qPrintable(name), client.width(), client.height(),
                              qPrintable(state))
                    << name << client << state;
    }
}

// The controls of the dictation, and "Dettato" in the copy, cover no other
// control shown with them and stay inside the window, at every size.
void TestCollectionWindowLayout::dictationControlsStandClear()
{
    QFETCH(QString, windowName);
    QFETCH(QSize, client);
    QFETCH(QString, state);
    exercise::StoryWindow record;
    CollectionWindow window(catalogue::collection(windowName), record);
    // The recording voice is installed before the window is shown, so that voice->fail() later
    // acts on this window's voice.
    auto *voice = new testsupport::RecordingVoice;
    window.useVoice(voice);
    window.resize(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each click first requires the button to exist and be visible. This is why the clicks below
    // must come in order: hoFinito can be clicked only after dettato has brought it up.
    auto click = [&window](const QString &name) {
        auto *button = window.findChild<QPushButton *>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        button->click();
    };
    // Every state starts from the exercise opened by Command1.
    click(u"Command1"_s);
    if (state == u"finished") {
        // The recorder exists only for this block, around putting the model text into storia2 to
        // reach the finished state.
        const testsupport::MessageRecorder noNotices;
        window.findChild<toolkit::TextBox *>(u"storia2"_s)->setText(record.modelText);
    }
    if (state == u"dictation" || state == u"corrected")
        click(u"dettato"_s);
    if (state == u"corrected")
        click(u"hoFinito"_s);

    const QStringList dictationControls{
        u"dettato"_s,       u"ripeti"_s,     u"avanti"_s,           u"indietro"_s,
        u"lento"_s,         u"normale"_s,    u"avantiDaSolo"_s,     u"hoFinito"_s,
        u"stampaDettato"_s, u"avvisoVoce"_s, u"correzioneDettato"_s};
    // The failure is triggered after the clicks but before the visible controls are collected.
    // That way avvisoVoce is part of the shown set that the other controls are compared against.
    if (state == u"dictation")
        voice->fail(); // shows avvisoVoce
    QList<QWidget *> shown;
    // Only direct children are taken, so their geometry is in the window's own coordinates and can
    // be compared with window.rect(). Unnamed widgets and focusRing are left out of the overlap
    // check.
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !control->objectName().isEmpty()
            && control->objectName() != u"focusRing")
            shown << control;
    }
    int dictationShown = 0;
    for (QWidget *control : shown) {
        if (!dictationControls.contains(control->objectName()))
            continue;
        ++dictationShown;
        QVERIFY2(window.rect().contains(control->geometry()),
                 qPrintable(testsupport::describe(control)));
        // Every pair of shown dictation controls is tested from both sides. Any other shown
        // control is tested against each dictation control.
        for (QWidget *other : shown) {
            if (other != control)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(testsupport::describe(control) + u" covers "_s
                                    + testsupport::describe(other)));
        }
    }
    // At least one dictation control has to be on screen. Without this, a state that showed none
    // would pass with nothing checked.
    QVERIFY(dictationShown > 0);
}

// Creates the application and runs every slot and every data row of the class.
QTEST_MAIN(TestCollectionWindowLayout)
#include "tst_collection_window_layout.moc"
