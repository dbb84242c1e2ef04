// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/copy_check.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::CopyOutcome;

// Checks compareCopy and nextCharacterToCopy against table rows built from short Italian story
// texts, with no widget involved.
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
    QTest::addColumn<bool>("errorCounted");
    QTest::addColumn<bool>("clearsTyping");
    QTest::addColumn<qsizetype>("caretPosition");
    QTest::addColumn<bool>("finished");

    // Shared by most rows; its dashes, commas and capital S supply the case and punctuation rows
    // below.
    const QString story = u"- Sandokan, - gli chiese:"_s;
    QTest::newRow("nothing typed")
        << story << QString() << QString() << false << false << qsizetype(0) << false;
    // A typed text that matches the story's beginning counts no error and leaves the caret after
    // its last character.
    QTest::newRow("a correct beginning")
        << story << u"- S"_s << u"- S"_s << false << false << qsizetype(3) << false;
    QTest::newRow("case differs") << story << u"- s"_s << u"- S"_s << true << false << qsizetype(3)
                                  << false;
    // A wrong character that is the only one typed clears the box and sends the caret back to 0; a
    // wrong character further on, as in the case row, keeps the text and leaves the caret after
    // it.
    QTest::newRow("accent differs, the only character")
        << u"è qui"_s << u"e"_s << u"è"_s << true << true << qsizetype(0) << false;
    QTest::newRow("a wrong first character")
        << story << u"x"_s << u"-"_s << true << true << qsizetype(0) << false;
    QTest::newRow("a right first character")
        << story << u"-"_s << u"-"_s << false << false << qsizetype(1) << false;
    // The keyboard's straight apostrophe does not stand in for the story's curly one.
    QTest::newRow("apostrophe for the quotation mark")
        << u"l’orso"_s << u"l'"_s << u"l’"_s << true << false << qsizetype(2) << false;
    // In every row expectedPrefix is as long as the typed text, up to the story's length, so the
    // missed space shows as a wrong second character.
    QTest::newRow("a space is a character")
        << u"a b"_s << u"ab"_s << u"a "_s << true << false << qsizetype(2) << false;
    QTest::newRow("the whole story")
        << story << story << story << false << false << story.size() << true;
    QTest::newRow("as long, one character wrong")
        << u"abc"_s << u"abd"_s << u"abc"_s << true << false << qsizetype(3) << false;
    // The caret stops after the story's last character.
    QTest::newRow("longer than the story")
        << u"abc"_s << u"abcd"_s << u"abc"_s << true << false << qsizetype(3) << false;
    // A right beginning one character short of the story is neither an error nor finished;
    // finished needs the typed text equal to the whole story.
    QTest::newRow("closing space still missing")
        << u"fine "_s << u"fine"_s << u"fine"_s << false << false << qsizetype(4) << false;
}

void TestCopyCheck::compareCopy()
{
    QFETCH(QString, story);
    QFETCH(QString, typed);
    const CopyOutcome outcome = exercise::compareCopy(story, typed);
    // The two lengths come straight from the inputs, so no column holds them.
    QCOMPARE(outcome.storyLength, story.size());
    QCOMPARE(outcome.typedLength, typed.size());
    QTEST(outcome.expectedPrefix, "expectedPrefix");
    QTEST(outcome.errorCounted, "errorCounted");
    QTEST(outcome.clearsTyping, "clearsTyping");
    QTEST(outcome.caretPosition, "caretPosition");
    QTEST(outcome.finished, "finished");
}

void TestCopyCheck::nextCharacterToCopy_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qsizetype>("next");

    // The index of the first character typed wrong, or of the first one not yet typed, and never
    // past the story's end.
    QTest::newRow("nothing typed") << u"Il gatto"_s << QString() << qsizetype(0);
    QTest::newRow("right so far") << u"Il gatto"_s << u"Il g"_s << qsizetype(4);
    // The mark stays on the character the child got wrong.
    QTest::newRow("a wrong character") << u"Il gatto"_s << u"Il gx"_s << qsizetype(4);
    QTest::newRow("wrong, then more typed") << u"Il gatto"_s << u"Il gxtt"_s << qsizetype(4);
    QTest::newRow("all typed") << u"Il gatto"_s << u"Il gatto"_s << qsizetype(8);
    QTest::newRow("typed beyond the end") << u"Il gatto"_s << u"Il gatto!"_s << qsizetype(8);
    // An empty story gives 0 whatever was typed.
    QTest::newRow("empty story") << QString() << u"a"_s << qsizetype(0);
}

void TestCopyCheck::nextCharacterToCopy()
{
    QFETCH(QString, story);
    QFETCH(QString, typed);
    QTEST(exercise::nextCharacterToCopy(story, typed), "next");
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, as these tests need no widgets.
QTEST_GUILESS_MAIN(TestCopyCheck)
#include "tst_copy_check.moc"
