// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts come out in Italian once the translations are installed.
#include "toolkit/qt_translations.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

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

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textBoxContextMenu();
    void lineEditContextMenu();
    void standardButtons();
};

void TestQtTranslations::initTestCase()
{
    // English before, so that what follows shows the translations at work.
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
             u"Cancel"_s);
    QVERIFY(toolkit::installItalianQtTranslations());
}

void TestQtTranslations::textBoxContextMenu()
{
    toolkit::TextBox box;
    box.setText(u"ciao"_s);
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QStringList texts = actionTexts(*menu);
    QVERIFY2(texts.contains(u"&Incolla"_s), qPrintable(texts.join(u", "_s)));
    QVERIFY2(texts.contains(u"Seleziona tutto"_s), qPrintable(texts.join(u", "_s)));
    QVERIFY(!texts.contains(u"&Paste"_s));
}

void TestQtTranslations::lineEditContextMenu()
{
    QLineEdit path(u"c:\\storia1.txt"_s);
    const std::unique_ptr<QMenu> menu(path.createStandardContextMenu());
    const QStringList texts = actionTexts(*menu);
    QVERIFY2(texts.contains(u"&Incolla"_s), qPrintable(texts.join(u", "_s)));
}

void TestQtTranslations::standardButtons()
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Annulla"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), u"Salva"_s);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
