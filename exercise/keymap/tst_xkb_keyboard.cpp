// SPDX-License-Identifier: GPL-3.0-or-later
// The help line for each character on the keyboards that Italian-speaking
// classes use, from keymaps that libxkbcommon builds out of the system's
// layout data: no X server is needed.

#include "exercise/keymap/xkb_keyboard.h"

#include "catalogue/collections.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::KeyboardSystem;

namespace {

std::unique_ptr<exercise::KeyboardLayout> layoutNamed(const QString &name)
{
    // "ch fr": the layout, then its variant.
    return exercise::xkbKeyboardLayout(name.section(u' ', 0, 0), name.section(u' ', 1));
}

QString unicodeInput(QChar c, const QString &code)
{
    return u"Questa tastiera non ha un tasto per %1: tieni premuti Ctrl e Maiuscolo, premi U, "
           u"poi scrivi %2 e premi Spazio."_s.arg(QString(c), code);
}

} // namespace

class TestXkbKeyboard : public QObject {
    Q_OBJECT

private slots:
    void hintOnEachLayout_data();
    void hintOnEachLayout();
    void storyCharactersHaveAWay_data();
    void storyCharactersHaveAWay();
    void builtInTableMatchesTheItalianLayout();
    void unknownLayout();
};

void TestXkbKeyboard::hintOnEachLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("hint"); // empty: a plain key, or Shift with it

    // Debian's Italian layout: the accented capitals through the dead grave
    // accent on AltGr and ù, the acute one on AltGr and the comma.
    QTest::newRow("it È") << u"it"_s << u"È"_s
                          << u"Per scrivere È premi AltGr e ù, poi Maiuscolo ed E."_s;
    QTest::newRow("it À") << u"it"_s << u"À"_s
                          << u"Per scrivere À premi AltGr e ù, poi Maiuscolo e A."_s;
    QTest::newRow("it É") << u"it"_s << u"É"_s
                          << u"Per scrivere É premi AltGr e la virgola, poi Maiuscolo ed E."_s;
    QTest::newRow("it í") << u"it"_s << u"í"_s
                          << u"Per scrivere í premi AltGr e la virgola, poi I."_s;
    QTest::newRow("it ’") << u"it"_s << u"’"_s << u"Per scrivere ’ premi AltGr, Maiuscolo e B."_s;
    QTest::newRow("it ´") << u"it"_s << u"´"_s
                          << u"Per scrivere ´ premi AltGr e la virgola, poi AltGr e la virgola."_s;
    QTest::newRow("it `") << u"it"_s << u"`"_s << u"Per scrivere ` premi AltGr e l'apostrofo."_s;
    QTest::newRow("it ×") << u"it"_s << u"×"_s
                          << u"Per scrivere × premi AltGr, Maiuscolo e la virgola."_s;
    QTest::newRow("it €") << u"it"_s << u"€"_s << u"Per scrivere € premi AltGr ed E."_s;
    QTest::newRow("it •") << u"it"_s << u"•"_s << unicodeInput(u'•', u"2022"_s);
    QTest::newRow("it è") << u"it"_s << u"è"_s << QString();
    QTest::newRow("it é") << u"it"_s << u"é"_s << QString();
    QTest::newRow("it ç") << u"it"_s << u"ç"_s << QString();

    // A German keyboard in South Tyrol: the grave accent is Shift with the
    // accent key beside Backspace, the acute that key alone.
    QTest::newRow("de è") << u"de"_s << u"è"_s << u"Per scrivere è premi Maiuscolo e ´, poi E."_s;
    QTest::newRow("de à") << u"de"_s << u"à"_s << u"Per scrivere à premi Maiuscolo e ´, poi A."_s;
    QTest::newRow("de ò") << u"de"_s << u"ò"_s << u"Per scrivere ò premi Maiuscolo e ´, poi O."_s;
    QTest::newRow("de ù") << u"de"_s << u"ù"_s << u"Per scrivere ù premi Maiuscolo e ´, poi U."_s;
    QTest::newRow("de ì") << u"de"_s << u"ì"_s << u"Per scrivere ì premi Maiuscolo e ´, poi I."_s;
    QTest::newRow("de é") << u"de"_s << u"é"_s << u"Per scrivere é premi ´, poi E."_s;
    QTest::newRow("de È") << u"de"_s << u"È"_s
                          << u"Per scrivere È premi Maiuscolo e ´, poi Maiuscolo ed E."_s;
    QTest::newRow("de `") << u"de"_s << u"`"_s
                          << u"Per scrivere ` premi Maiuscolo e ´, poi Spazio."_s;
    QTest::newRow("de ’") << u"de"_s << u"’"_s << u"Per scrivere ’ premi AltGr e #."_s;
    QTest::newRow("de ½") << u"de"_s << u"½"_s << u"Per scrivere ½ premi AltGr e 5."_s;
    QTest::newRow("de ü") << u"de"_s << u"ü"_s << QString();

    // The US layout has no accents at all: the Unicode input of Linux.
    QTest::newRow("us è") << u"us"_s << u"è"_s << unicodeInput(u'è', u"00E8"_s);
    QTest::newRow("us È") << u"us"_s << u"È"_s << unicodeInput(u'È', u"00C8"_s);
    QTest::newRow("us ’") << u"us"_s << u"’"_s << unicodeInput(u'’', u"2019"_s);
    QTest::newRow("us `") << u"us"_s << u"`"_s << QString();

    // Swiss keyboards of Ticino: è, é and à have keys (Shift with ü, ö, ä on
    // the German-Swiss one), ì, ò and ù take the grave accent on Shift and ^.
    QTest::newRow("ch è") << u"ch"_s << u"è"_s << QString();
    QTest::newRow("ch à") << u"ch"_s << u"à"_s << QString();
    QTest::newRow("ch ì") << u"ch"_s << u"ì"_s << u"Per scrivere ì premi Maiuscolo e ^, poi I."_s;
    QTest::newRow("ch fr è") << u"ch fr"_s << u"è"_s << QString();
    QTest::newRow("ch fr ò") << u"ch fr"_s << u"ò"_s
                             << u"Per scrivere ò premi Maiuscolo e ^, poi O."_s;
    QTest::newRow("ch fr È") << u"ch fr"_s << u"È"_s
                             << u"Per scrivere È premi Maiuscolo e ^, poi Maiuscolo ed E."_s;
    QTest::newRow("ch fr •") << u"ch fr"_s << u"•"_s
                             << u"Per scrivere • premi AltGr e la virgola."_s;
}

void TestXkbKeyboard::hintOnEachLayout()
{
    QFETCH(QString, layout);
    QFETCH(QString, character);
    QFETCH(QString, hint);
    const auto keyboard = layoutNamed(layout);
    QVERIFY(keyboard);
    const QChar c = character.front();
    QCOMPARE(exercise::needsHelp(c, *keyboard), !hint.isEmpty());
    QCOMPARE(exercise::typingHint(u"Oggi "_s + c + u" festa"_s, *keyboard, KeyboardSystem::Linux),
             hint);
}

void TestXkbKeyboard::storyCharactersHaveAWay_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("helped"); // the story characters that need help

    QTest::newRow("it") << u"it"_s << u"í’"_s;
    QTest::newRow("de") << u"de"_s << u"àèìòùéí’"_s;
    QTest::newRow("ch") << u"ch"_s << u"ìòùí’"_s;
    QTest::newRow("ch fr") << u"ch fr"_s << u"ìòùí’"_s;
}

// Every built-in story can be typed to its end on these layouts: each of
// its characters has keys, and only those listed need the help line.
void TestXkbKeyboard::storyCharactersHaveAWay()
{
    QFETCH(QString, layout);
    QFETCH(QString, helped);
    const auto keyboard = layoutNamed(layout);
    QVERIFY(keyboard);
    QString found;
    for (const QString &windowName : catalogue::windowNames()) {
        for (const catalogue::Story &story : catalogue::collection(windowName).stories) {
            for (QChar c : story.copyText) {
                QVERIFY2(keyboard->keysFor(c), qPrintable(QString(c)));
                if (exercise::needsHelp(c, *keyboard) && !found.contains(c))
                    found += c;
            }
        }
    }
    std::sort(found.begin(), found.end());
    std::sort(helped.begin(), helped.end());
    QCOMPARE(found, helped);
}

// Where no keymap can be read the built-in table stands in: it tells the
// help as Debian's Italian layout for everything it knows.
void TestXkbKeyboard::builtInTableMatchesTheItalianLayout()
{
    const auto italian = layoutNamed(u"it"_s);
    QVERIFY(italian);
    int known = 0;
    for (char16_t code = 0x20; code < 0x2200; ++code) {
        const QChar c(code);
        const auto builtIn = exercise::italianKeyboard().keysFor(c);
        if (!builtIn)
            continue;
        ++known;
        // The key may differ where Linux has more than one way (@ is AltGr
        // with ò and with Q): whether it takes help may not.
        QVERIFY2(italian->keysFor(c), qPrintable(QString(c)));
        QCOMPARE(exercise::needsHelp(c, *italian),
                 exercise::needsHelp(c, exercise::italianKeyboard()));
    }
    QVERIFY(known > 90);
}

void TestXkbKeyboard::unknownLayout()
{
    QVERIFY(!exercise::xkbKeyboardLayout(u"no-such-layout"_s));
}

QTEST_GUILESS_MAIN(TestXkbKeyboard)
#include "tst_xkb_keyboard.moc"
