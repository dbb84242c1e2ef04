// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/typing_help.h"

#include "catalogue/collections.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::KeyboardSystem;

class TestTypingHelp : public QObject {
    Q_OBJECT

private slots:
    void keylessCharacters();
    void hintsFollowTheKeyboard_data();
    void hintsFollowTheKeyboard();
    void onlyTheStoriesThatNeedItHaveAHint();
};

void TestTypingHelp::keylessCharacters()
{
    QVERIFY(exercise::hasNoKey(u'í'));
    QVERIFY(exercise::hasNoKey(u'’'));
    // The rest of the stories' characters have a key, directly or with Shift.
    for (QChar c : u"aeiouàèéìòùAZ09 !',-./:;?"_s)
        QVERIFY2(!exercise::hasNoKey(c), qPrintable(QString(c)));
    // Positions are zero-based indexes into the text, one for each keyless character: in "- Sí,
    // l’orso sí." the first í is at 3, ’ at 7 and the second í at 14.
    QCOMPARE(exercise::positionsWithoutAKey(u"- Sí, l’orso sí."_s), QList<qsizetype>({3, 7, 14}));
    // The grave ì and the straight apostrophe have keys, so no position is listed.
    QCOMPARE(exercise::positionsWithoutAKey(u"Sì, l'orso"_s), QList<qsizetype>());
}

void TestTypingHelp::hintsFollowTheKeyboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyboardSystem>("system");
    QTest::addColumn<QString>("hint");

    const QString linuxAcute = u"Per scrivere í premi AltGr e la virgola, poi la i."_s;
    const QString linuxQuote = u"Per scrivere ’ premi insieme AltGr, Maiusc e B."_s;
    const QString windowsAcute
        = u"Per scrivere í tieni premuto Alt e batti 0237 sul tastierino numerico."_s;
    const QString windowsQuote
        = u"Per scrivere ’ tieni premuto Alt e batti 0146 sul tastierino numerico."_s;
    // The text holds í twice, yet the expected hint is a single sentence, so each keyless
    // character is explained only once.
    QTest::newRow("í on Linux") << u"- Sí, sí"_s << KeyboardSystem::Linux << linuxAcute;
    QTest::newRow("í on Windows") << u"- Sí, sí"_s << KeyboardSystem::Windows << windowsAcute;
    QTest::newRow("’ on Linux") << u"l’orso"_s << KeyboardSystem::Linux << linuxQuote;
    QTest::newRow("’ on Windows") << u"l’orso"_s << KeyboardSystem::Windows << windowsQuote;
    // Hints are joined with '\n' in the order the characters first appear: ’ (index 1) comes
    // before í.
    QTest::newRow("both, in the order they come")
        << u"l’orso disse sí"_s << KeyboardSystem::Linux << linuxQuote + u'\n' + linuxAcute;
    // Accented letters with their own keys give an empty hint, and so does empty text in the next
    // row.
    QTest::newRow("nothing to help") << u"Sì, è là"_s << KeyboardSystem::Linux << QString();
    QTest::newRow("empty") << QString() << KeyboardSystem::Windows << QString();
}

void TestTypingHelp::hintsFollowTheKeyboard()
{
    QFETCH(QString, text);
    QFETCH(KeyboardSystem, system);
    // QTEST compares the hint built for this row's text and keyboard with the row's "hint" column.
    QTEST(exercise::typingHint(text, system), "hint");
}

void TestTypingHelp::onlyTheStoriesThatNeedItHaveAHint()
{
    QStringList helped;
    for (const QString &windowName : catalogue::windowNames())
        for (const catalogue::Story &story : catalogue::collection(windowName).stories)
            if (!exercise::typingHint(story.copyText, KeyboardSystem::Linux).isEmpty())
                helped << u"%1 %2"_s.arg(windowName).arg(story.storyNumber);
    // Every story of every window is checked with the Linux keyboard, and the list must match
    // exactly and in walking order, so a story that gains or loses a keyless character fails here.
    QCOMPARE(helped, QStringList({u"brumandi 3"_s, u"brumandi 6"_s, u"TESTIBAMBINI 3"_s}));
}

// Nothing here shows a widget, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTypingHelp)
#include "tst_typing_help.moc"
