// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes as they open on the screen the test is run on (see
// CMakeLists.txt), over a window drawn at the zoom of a small window and of
// one that fills the screen: the box fits the screen, its text is as large
// as the zoom asks, no word breaks across lines (a letter-spaced word counts
// as one), a short text takes one line, and no box is taller than wide.
#include "toolkit/designed_window.h"
#include "toolkit/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace toolkit;

namespace {

// Drawn at 785x529 pixels at zoom factor 1, as the program's windows are.
Layout windowDesign()
{
    return {{{u"page"_s, Kind::Label, u"p a g i n a"_s, {120, 120, 11535, 7695}}}};
}

// The text with the spaces inside its letter-spaced words (single letters
// one space apart) made unbreakable, so that each such word wraps whole.
QString gluedLetterSpacing(QString text)
{
    static const QRegularExpression spacedLetter(u"(?<=\\b\\w) (?=\\w\\b)"_s);
    return text.replace(spacedLetter, QString(QChar::Nbsp));
}

// How many lines the text takes at that width, broken between words only.
int linesBetweenWords(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(gluedLetterSpacing(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The widest word, a letter-spaced word counting as one.
int widestWord(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &word : gluedLetterSpacing(text).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// How many lines the label shows at its width.
int shownLines(const QLabel &label)
{
    if (!label.wordWrap())
        return int(label.text().count(u'\n')) + 1;
    const int height = label.heightForWidth(label.width()) - label.contentsMargins().top()
        - label.contentsMargins().bottom();
    return int(std::lround(double(height) / label.fontMetrics().height()));
}

} // namespace

class TestMessageBoxScreen : public QObject {
    Q_OBJECT

private slots:
    void boxFitsItsText_data();
    void boxFitsItsText();
};

void TestMessageBoxScreen::boxFitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<double>("screenShare");
    QTest::addColumn<bool>("oneLine");

    const QString notice = u" A T T E N Z I O N E "_s;
    const QString leaving = u"La storia non è finita. Vuoi cancellare quello che hai scritto "
                            u"nella casella gialla?"_s;
    const QString saved = u"Il file è stato salvato in «storia.txt»."_s;
    const QString savedAt = u"Il file è stato salvato in «/home/maestra/Documenti/Lettrive/"
                            u"Le mie storie/La merenda della classe.txt»."_s;
    for (const double share : {0.5, 1.0}) {
        const QByteArray window = share < 1 ? "half-screen window" : "full-screen window";
        QTest::newRow("notice, " + window) << notice << false << share << true;
        QTest::newRow("question, " + window) << leaving << true << share << false;
        QTest::newRow("short message, " + window) << saved << false << share << true;
        QTest::newRow("long path, " + window) << savedAt << false << share << false;
    }
}

void TestMessageBoxScreen::boxFitsItsText()
{
    QFETCH(QString, text);
    QFETCH(bool, question);
    QFETCH(double, screenShare);
    QFETCH(bool, oneLine);

    DesignedWindow window(windowDesign());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(QRect(area.topLeft(), area.size() * screenShare));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const double zoom = window.zoomFactor();

    struct Seen {
        bool opened = false;
        QRect frame;
        QFont font;
        int labelWidth = 0, lines = 0;
        QStringList buttons;
    } seen;
    QTimer::singleShot(300, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.opened = true;
        seen.frame = box->frameGeometry();
        const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        seen.font = label->font();
        seen.labelWidth = label->contentsRect().width();
        seen.lines = shownLines(*label);
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        box->reject();
    });
    if (question)
        askYesNo(&window, text);
    else
        showMessage(&window, text);
    QVERIFY(seen.opened);

    const QString shown = u"zoom %1: box %2 on %3, text %4 px wide in %5 lines"_s.arg(
        QString::number(zoom), QDebug::toString(seen.frame), QDebug::toString(area),
        QString::number(seen.labelWidth), QString::number(seen.lines));
    qInfo("%s", qPrintable(shown));
    QVERIFY2(area.contains(seen.frame), qPrintable(shown));
    QVERIFY(seen.font.pointSizeF() >= messagePoints * zoom - 0.01);
    QVERIFY2(seen.labelWidth >= widestWord(text, seen.font), qPrintable(shown));
    QCOMPARE(seen.lines, linesBetweenWords(text, seen.font, seen.labelWidth));
    if (oneLine)
        QCOMPARE(seen.lines, 1);
    QVERIFY2(seen.frame.width() >= seen.frame.height(), qPrintable(shown));
    QCOMPARE(seen.buttons.size(), question ? 2 : 1);
}

QTEST_MAIN(TestMessageBoxScreen)
#include "tst_message_box_screen.moc"
