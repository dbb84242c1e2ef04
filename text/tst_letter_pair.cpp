// SPDX-License-Identifier: GPL-3.0-or-later
// Wrong letters named as the results file writes them, and read back.
#include "text/letter_pair.h"

#include <QTest>

using namespace Qt::StringLiterals;
using text::LetterPair;

// Each namedAndReadBack row is checked both ways: the name made from the pair, then the pair read
// back from that name. Each notAPair row is a name that letterPairOf must refuse.
class TestLetterPair : public QObject {
    Q_OBJECT

private slots:
    void namedAndReadBack_data();
    void namedAndReadBack();
    void notAPair_data();
    void notAPair();
};

void TestLetterPair::namedAndReadBack_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("an accent") << u"è"_s << u"e"_s << u"è→e"_s;
    // An empty QString is the side with no character, which the name writes as "niente".
    QTest::newRow("a space left out") << u" "_s << QString() << u"spazio→niente"_s;
    QTest::newRow("a space typed instead") << u"s"_s << u" "_s << u"s→spazio"_s;
    QTest::newRow("typed past the end") << QString() << u"a"_s << u"niente→a"_s;
    QTest::newRow("the letters of a word") << u"n"_s << u"s"_s << u"n→s"_s;
    QTest::newRow("a comma") << u","_s << u"."_s << u",→."_s;
    // The first arrow in "→→-" is the story's own character, so this row passes only if reading
    // back takes the second arrow as the separator.
    QTest::newRow("an arrow in the story") << u"→"_s << u"-"_s << u"→→-"_s;
}

void TestLetterPair::namedAndReadBack()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(text::letterPairName({expected, typed}), name);
    // Reading back must give the very pair that was named, side by side.
    const std::optional<LetterPair> read = text::letterPairOf(name);
    QVERIFY(read);
    QCOMPARE(read->expected, expected);
    QCOMPARE(read->typed, typed);
}

void TestLetterPair::notAPair_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("no arrow") << u"accento"_s;
    // Each side must be one character or one of the two side names; a longer run of letters is no
    // pair's name.
    QTest::newRow("two characters before the arrow") << u"ab→c"_s;
    QTest::newRow("a word after the arrow") << u"a→parola"_s;
    // An empty side is not read as "niente": only the word itself stands for a missing character.
    QTest::newRow("nothing after the arrow") << u"a→"_s;
}

void TestLetterPair::notAPair()
{
    QFETCH(QString, name);
    QVERIFY(!text::letterPairOf(name));
}

// No GUI application is made, since letter pairs need only Qt Core.
QTEST_GUILESS_MAIN(TestLetterPair)
#include "tst_letter_pair.moc"
