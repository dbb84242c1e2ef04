// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts come out in Italian once the translations are installed:
// in the menus our own text boxes open, and on the standard buttons.
#include "toolkit/line_box.h"
#include "toolkit/qt_translations.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    return texts;
}

// The texts of the menu the box opens for the menu key, read while it is
// open, then closed; empty when no menu opens.
QStringList openedMenuTexts(QWidget *box)
{
    QStringList texts;
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, [&texts] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            texts = actionTexts(*menu);
            menu->close();
        }
    });
    reader.start(0);
    const QPoint inside(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &event);
    return texts;
}

using MakeBox = std::function<std::unique_ptr<QWidget>()>;

} // namespace

Q_DECLARE_METATYPE(MakeBox)

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ownBoxMenus_data();
    void ownBoxMenus();
    void standardButtons();
};

void TestQtTranslations::initTestCase()
{
    // English before, so that what follows shows the translations at work.
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
             u"Cancel"_s);
    QVERIFY(toolkit::installItalianQtTranslations());
}

void TestQtTranslations::ownBoxMenus_data()
{
    QTest::addColumn<MakeBox>("makeBox");
    QTest::newRow("text box") << MakeBox([] {
        auto box = std::make_unique<toolkit::TextBox>();
        box->setText(u"ciao"_s);
        return std::unique_ptr<QWidget>(std::move(box));
    });
    QTest::newRow("line box") << MakeBox([] {
        return std::unique_ptr<QWidget>(std::make_unique<toolkit::LineBox>(u"c:\\storia1.txt"_s));
    });
}

void TestQtTranslations::ownBoxMenus()
{
    QFETCH(MakeBox, makeBox);
    const std::unique_ptr<QWidget> box = makeBox();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QStringList texts = openedMenuTexts(box.get());
    QVERIFY2(texts.contains(u"&Incolla"_s), qPrintable(texts.join(u", "_s)));
    QVERIFY2(texts.contains(u"Seleziona tutto"_s), qPrintable(texts.join(u", "_s)));
    QVERIFY(!texts.contains(u"&Paste"_s));
}

void TestQtTranslations::standardButtons()
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Annulla"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), u"Salva"_s);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
