// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/typing_help.h"

#include "catalogue/collections.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;
using exercise::KeyboardSystem;
using exercise::KeyPress;
using exercise::KeySequence;

namespace {

// A layout with a few fixed ways, to read the wording of each kind.
class FixedLayout : public exercise::KeyboardLayout {
public:
    std::optional<KeySequence> keysFor(QChar c) const override
    {
        static const QHash<QChar, KeySequence> ways{
            {u'a', {{false, false, u"a"_s}}},
            {u'A', {{false, true, u"a"_s}}},
            {u'È', {{true, false, u"ù"_s}, {false, true, u"e"_s}}},
            {u'ĕ', {{true, true, u"ù"_s}, {false, false, u"e"_s}}},
            {u'`', {{true, false, u"'"_s}, {false, false, u" "_s}}},
            {u'~', {{true, false, u"."_s}, {true, false, u"-"_s}}},
            {u'¸', {{true, false, u","_s}, {false, false, u"´"_s}}},
        };
        const auto found = ways.constFind(c);
        return found == ways.constEnd() ? std::nullopt : std::optional(*found);
    }
};

} // namespace

class TestTypingHelp : public QObject {
    Q_OBJECT

private slots:
    void wording_data();
    void wording();
    void italianKeyboard_data();
    void italianKeyboard();
    void positionsAndOrder();
    void builtInStoriesOnTheItalianTable();
};

void TestTypingHelp::wording_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("hint");

    QTest::newRow("plain key") << u"a"_s << QString();
    QTest::newRow("Shift") << u"A"_s << QString();
    QTest::newRow("dead key, then Shift")
        << u"È"_s << u"Per scrivere È premi AltGr e ù, poi Maiuscolo ed E."_s;
    QTest::newRow("three keys together")
        << u"ĕ"_s << u"Per scrivere ĕ premi AltGr, Maiuscolo e ù, poi E."_s;
    QTest::newRow("marks by name")
        << u"`"_s << u"Per scrivere ` premi AltGr e l'apostrofo, poi Spazio."_s;
    QTest::newRow("more marks by name")
        << u"~"_s << u"Per scrivere ~ premi AltGr e il punto, poi AltGr e il trattino."_s;
    QTest::newRow("comma, accent key")
        << u"¸"_s << u"Per scrivere ¸ premi AltGr e la virgola, poi ´."_s;
    QTest::newRow("no way on Linux")
        << u"•"_s
        << u"Questa tastiera non ha un tasto per •: tieni premuti Ctrl e Maiuscolo, premi U, "
           u"poi scrivi 2022 e premi Spazio."_s;
}

void TestTypingHelp::wording()
{
    QFETCH(QString, character);
    QFETCH(QString, hint);
    const FixedLayout layout;
    QCOMPARE(exercise::needsHelp(character.front(), layout), !hint.isEmpty());
    QCOMPARE(exercise::typingHint(character, layout, KeyboardSystem::Linux), hint);
}

void TestTypingHelp::italianKeyboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyboardSystem>("system");
    QTest::addColumn<QString>("hint");

    const QString windowsAcute
        = u"Per scrivere í tieni premuto Alt e batti 0237 sul tastierino numerico."_s;
    const QString windowsQuote
        = u"Per scrivere ’ tieni premuto Alt e batti 0146 sul tastierino numerico."_s;
    QTest::newRow("í on Windows") << u"- Sí, sí"_s << KeyboardSystem::Windows << windowsAcute;
    QTest::newRow("’ on Windows") << u"l’orso"_s << KeyboardSystem::Windows << windowsQuote;
    QTest::newRow("both, in the order they come")
        << u"l’orso disse sí"_s << KeyboardSystem::Windows << windowsQuote + u'\n' + windowsAcute;
    QTest::newRow("È on Windows")
        << u"È arrivata la primavera"_s << KeyboardSystem::Windows
        << u"Per scrivere È tieni premuto Alt e batti 0200 sul tastierino numerico."_s;
    QTest::newRow("• on Windows")
        << u"• il pane"_s << KeyboardSystem::Windows
        << u"Per scrivere • tieni premuto Alt e batti 0149 sul tastierino numerico."_s;
    QTest::newRow("€ has its key")
        << u"costa 5 €"_s << KeyboardSystem::Windows << u"Per scrivere € premi AltGr ed E."_s;
    QTest::newRow("@ has its key")
        << u"a@b"_s << KeyboardSystem::Linux << u"Per scrivere @ premi AltGr e ò."_s;
    QTest::newRow("Linux without a keymap")
        << u"È qui"_s << KeyboardSystem::Linux
        << u"Questa tastiera non ha un tasto per È: tieni premuti Ctrl e Maiuscolo, premi U, "
           u"poi scrivi 00C8 e premi Spazio."_s;
    QTest::newRow("outside Windows-1252")
        << u"ĕ"_s << KeyboardSystem::Windows << u"Questa tastiera non ha un modo per scrivere ĕ."_s;
    QTest::newRow("nothing to help")
        << u"Sì, è là, perché ç e § e °."_s << KeyboardSystem::Windows << QString();
    QTest::newRow("empty") << QString() << KeyboardSystem::Windows << QString();
}

void TestTypingHelp::italianKeyboard()
{
    QFETCH(QString, text);
    QFETCH(KeyboardSystem, system);
    QTEST(exercise::typingHint(text, exercise::italianKeyboard(), system), "hint");
}

void TestTypingHelp::positionsAndOrder()
{
    const auto &italian = exercise::italianKeyboard();
    QCOMPARE(exercise::positionsNeedingHelp(u"- Sí, l’orso È sí."_s, italian),
             QList<qsizetype>({3, 7, 13, 16}));
    QCOMPARE(exercise::positionsNeedingHelp(u"Sì, l'orso è qui: «no»?"_s, italian).size(), 2);
    QCOMPARE(exercise::positionsNeedingHelp(u"Sì, l'orso è qui!"_s, italian), QList<qsizetype>());
}

void TestTypingHelp::builtInStoriesOnTheItalianTable()
{
    QStringList helped;
    for (const QString &windowName : catalogue::windowNames())
        for (const catalogue::Story &story : catalogue::collection(windowName).stories)
            if (!exercise::typingHint(story.copyText, exercise::italianKeyboard(),
                                      KeyboardSystem::Windows)
                     .isEmpty())
                helped << u"%1 %2"_s.arg(windowName).arg(story.storyNumber);
    QCOMPARE(helped, QStringList({u"brumandi 3"_s, u"brumandi 6"_s, u"TESTIBAMBINI 3"_s}));
}

QTEST_GUILESS_MAIN(TestTypingHelp)
#include "tst_typing_help.moc"
