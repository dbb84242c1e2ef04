// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/copy_check.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::CopyComparison;

class TestCopyCheck : public QObject {
    Q_OBJECT

private slots:
    void compareCopy_data();
    void compareCopy();
    void nextCharacterToCopy_data();
    void nextCharacterToCopy();
};

void TestCopyCheck::compareCopy_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedPrefix");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("complete");

    const QString story = u"- Sandokan, - gli chiese:"_s;
    QTest::newRow("nothing typed") << story << QString() << QString() << true << false;
    QTest::newRow("a correct beginning") << story << u"- S"_s << u"- S"_s << true << false;
    QTest::newRow("case differs") << story << u"- s"_s << u"- S"_s << false << false;
    QTest::newRow("accent differs") << u"è qui"_s << u"e"_s << u"è"_s << false << false;
    QTest::newRow("apostrophe for the quotation mark")
        << u"l’orso"_s << u"l'"_s << u"l’"_s << false << false;
    QTest::newRow("a space is a character") << u"a b"_s << u"ab"_s << u"a "_s << false << false;
    QTest::newRow("the whole story") << story << story << story << true << true;
    QTest::newRow("as long, one character wrong")
        << u"abc"_s << u"abd"_s << u"abc"_s << false << false;
    QTest::newRow("longer than the story") << u"abc"_s << u"abcd"_s << u"abc"_s << false << false;
    QTest::newRow("closing space still missing")
        << u"fine "_s << u"fine"_s << u"fine"_s << true << false;
}

void TestCopyCheck::compareCopy()
{
    QFETCH(QString, story);
    QFETCH(QString, typed);
    const CopyComparison comparison = exercise::compareCopy(story, typed);
    QCOMPARE(comparison.storyLength, story.size());
    QCOMPARE(comparison.typedLength, typed.size());
    QTEST(comparison.expectedPrefix, "expectedPrefix");
    QTEST(comparison.matches, "matches");
    QTEST(comparison.complete(), "complete");
}

void TestCopyCheck::nextCharacterToCopy_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qsizetype>("next");

    QTest::newRow("nothing typed") << u"Il gatto"_s << QString() << qsizetype(0);
    QTest::newRow("right so far") << u"Il gatto"_s << u"Il g"_s << qsizetype(4);
    // The mark stays on the character the child got wrong.
    QTest::newRow("a wrong character") << u"Il gatto"_s << u"Il gx"_s << qsizetype(4);
    QTest::newRow("wrong, then more typed") << u"Il gatto"_s << u"Il gxtt"_s << qsizetype(4);
    QTest::newRow("all typed") << u"Il gatto"_s << u"Il gatto"_s << qsizetype(8);
    QTest::newRow("typed beyond the end") << u"Il gatto"_s << u"Il gatto!"_s << qsizetype(8);
    QTest::newRow("empty story") << QString() << u"a"_s << qsizetype(0);
}

void TestCopyCheck::nextCharacterToCopy()
{
    QFETCH(QString, story);
    QFETCH(QString, typed);
    QTEST(exercise::nextCharacterToCopy(story, typed), "next");
}

QTEST_GUILESS_MAIN(TestCopyCheck)
#include "tst_copy_check.moc"
