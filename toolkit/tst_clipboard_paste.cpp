// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into the text boxes under a real X server, where the clipboard may
// have no owner at all or hold no text. Runs on the xcb platform (xvfb-run).
#include "toolkit/line_box.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace toolkit;

namespace {

// Both boxes that take a paste, shown, with a clock ticking as in the
// collection window: a timer makes Qt's faulty paste path likelier to crash.
struct PasteTargets {
    PasteTargets()
    {
        textBox->setGeometry(0, 0, 300, 100);
        lineBox->setGeometry(0, 120, 300, 30);
        window.show();
        clock.start(1);
    }

    QWidget window;
    TextBox *textBox = new TextBox(&window);
    LineBox *lineBox = new LineBox(&window);
    QTimer clock;
};

// What the clipboard holds before a paste.
enum class Clipboard { Empty, ImageOnly, HtmlOnly, HtmlAndText, Text };

void fill(Clipboard contents)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (contents == Clipboard::Empty) {
        clipboard->clear(); // gives up ownership: nobody owns the clipboard
        return;
    }
    auto *data = new QMimeData;
    switch (contents) {
    case Clipboard::ImageOnly:
        data->setData(u"image/png"_s, QByteArray("\x89PNG\r\n\x1a\n", 8));
        break;
    case Clipboard::HtmlOnly:
        data->setHtml(u"<b>tigre</b>"_s);
        break;
    case Clipboard::HtmlAndText:
        data->setHtml(u"<b>tigre</b>"_s);
        data->setText(u"tigre"_s);
        break;
    default:
        data->setText(u"tigre"_s);
        break;
    }
    clipboard->setMimeData(data);
}

} // namespace

Q_DECLARE_METATYPE(Clipboard)

class TestClipboardPaste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void paste_data();
    void paste();
    void middleClickWithNoSelection();
};

void TestClipboardPaste::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
}

void TestClipboardPaste::paste_data()
{
    QTest::addColumn<Clipboard>("contents");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << Clipboard::Empty << false << u"Una "_s;
    QTest::newRow("empty, over a selection") << Clipboard::Empty << true << u"Una "_s;
    QTest::newRow("image only") << Clipboard::ImageOnly << false << u"Una "_s;
    QTest::newRow("image only, over a selection") << Clipboard::ImageOnly << true << u"Una "_s;
    QTest::newRow("html only") << Clipboard::HtmlOnly << false << u"Una "_s;
    QTest::newRow("html and text") << Clipboard::HtmlAndText << false << u"Una tigre"_s;
    QTest::newRow("text") << Clipboard::Text << false << u"Una tigre"_s;
    QTest::newRow("text over a selection") << Clipboard::Text << true << u"tigre"_s;
}

// Ctrl+V and Shift+Insert, with a timer running as the clock does: plain text
// is inserted as one change; anything else inserts nothing and changes nothing.
void TestClipboardPaste::paste()
{
    QFETCH(Clipboard, contents);
    QFETCH(bool, selectAll);
    QFETCH(QString, expected);

    PasteTargets targets;
    QVERIFY(QTest::qWaitForWindowExposed(&targets.window));
    TextBox *textBox = targets.textBox;
    LineBox *lineBox = targets.lineBox;

    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        textBox->setText(u"Una "_s);
        textBox->setSelStart(4);
        lineBox->setText(u"Una "_s);
        QSignalSpy textChanges(textBox, &TextBox::changed);
        QSignalSpy lineChanges(lineBox, &QLineEdit::textChanged);
        fill(contents);
        QTest::qWait(20);

        if (selectAll)
            QTest::keyClick(textBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keySequence(textBox, keys);
        QCOMPARE(textBox->text(), expected);
        QCOMPARE(textChanges.size(), expected == u"Una " ? 0 : 1);

        if (selectAll)
            lineBox->selectAll();
        else
            lineBox->end(false);
        QTest::keySequence(lineBox, keys);
        QCOMPARE(lineBox->text(), expected);
        QCOMPARE(lineChanges.size(), expected == u"Una " ? 0 : 1);
    }
}

// The middle button pastes the X selection; with nothing selected anywhere
// it inserts nothing.
void TestClipboardPaste::middleClickWithNoSelection()
{
    PasteTargets targets;
    QVERIFY(QTest::qWaitForWindowExposed(&targets.window));
    TextBox *textBox = targets.textBox;
    LineBox *lineBox = targets.lineBox;
    textBox->setText(u"Una "_s);
    lineBox->setText(u"Una "_s);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTest::qWait(20);

    QSignalSpy textChanges(textBox, &TextBox::changed);
    QSignalSpy lineChanges(lineBox, &QLineEdit::textChanged);
    QTest::mouseClick(textBox->viewport(), Qt::MiddleButton);
    QTest::mouseClick(lineBox, Qt::MiddleButton);
    QCOMPARE(textBox->text(), u"Una "_s);
    QCOMPARE(lineBox->text(), u"Una "_s);
    QCOMPARE(textChanges.size(), 0);
    QCOMPARE(lineChanges.size(), 0);

    QGuiApplication::clipboard()->setText(u"Una"_s, QClipboard::Selection);
    QTest::qWait(20);
    QTest::mouseClick(textBox->viewport(), Qt::MiddleButton, {}, QPoint(250, 10));
    QCOMPARE(textBox->text(), u"Una Una"_s);
    QCOMPARE(textChanges.size(), 1);
}

QTEST_MAIN(TestClipboardPaste)
#include "tst_clipboard_paste.moc"
