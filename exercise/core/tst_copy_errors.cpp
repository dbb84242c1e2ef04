// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/copy_errors.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::CopyError;
using exercise::ErrorKind;

// Lets ErrorKind be the type of a QTest data column and of QFETCH.
Q_DECLARE_METATYPE(ErrorKind)

class TestCopyErrors : public QObject {
    Q_OBJECT

private slots:
    void errorOfATypingBox_data();
    void errorOfATypingBox();
    void kindOfAPair_data();
    void kindOfAPair();
    void tallyAsATeacherReadsIt();
};

void TestCopyErrors::errorOfATypingBox_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typedInstead");

    QTest::newRow("a wrong letter") << u"Il gatto"_s << u"Il gz"_s << u"a"_s << u"z"_s;
    // When the text typed from the mismatch on is a beginning of the story past the expected
    // character, that character counts as left out, with nothing typed instead.
    QTest::newRow("a letter left out") << u"ciao"_s << u"ca"_s << u"i"_s << QString();
    QTest::newRow("an apostrophe left out") << u"l’albero"_s << u"la"_s << u"’"_s << QString();
    QTest::newRow("a space left out") << u"a b"_s << u"ab"_s << u" "_s << QString();
    // Here the typed rest is not a beginning of the story past "b", so the doubled space is kept
    // as typed instead.
    QTest::newRow("a space doubled") << u"a b"_s << u"a  "_s << u"b"_s << u" "_s;
    // typedInstead holds everything typed from the first wrong character on, not just that
    // character.
    QTest::newRow("typing on after a wrong letter") << u"casa"_s << u"cxsa"_s << u"a"_s << u"xsa"_s;
    QTest::newRow("more than the story") << u"fine."_s << u"fine.."_s << QString() << u"."_s;
}

void TestCopyErrors::errorOfATypingBox()
{
    QFETCH(QString, story);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, typedInstead);
    // The extra parentheses keep the comma inside the braces from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE(exercise::copyErrorOf(story, typed), (CopyError{expected, typedInstead}));
}

void TestCopyErrors::kindOfAPair_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ErrorKind>("kind");

    // Row names read "typed for expected", with nothing and the end for empty sides.
    const auto row = [](const QString &expected, const QString &typed, ErrorKind kind) {
        QTest::addRow("%s for %s", qPrintable(typed.isEmpty() ? u"nothing"_s : typed),
                      qPrintable(expected.isEmpty() ? u"the end"_s : expected))
            << expected << typed << kind;
    };
    row(u"è"_s, u"e"_s, ErrorKind::Accent);
    row(u"e"_s, u"è"_s, ErrorKind::Accent);
    row(u"é"_s, u"è"_s, ErrorKind::Accent);
    // An accent difference is reported as Accent even when the case differs too.
    row(u"È"_s, u"e"_s, ErrorKind::Accent);
    row(u"ù"_s, u"u"_s, ErrorKind::Accent);
    row(u"P"_s, u"p"_s, ErrorKind::Capital);
    row(u"a"_s, u"A"_s, ErrorKind::Capital);
    row(u"’"_s, u"'"_s, ErrorKind::Apostrophe);
    row(u"’"_s, QString(), ErrorKind::Apostrophe);
    // A straight apostrophe typed where a letter was expected counts as an apostrophe error, not a
    // wrong letter.
    row(u"l"_s, u"'"_s, ErrorKind::Apostrophe);
    row(u" "_s, QString(), ErrorKind::Space);
    row(u" "_s, u"c"_s, ErrorKind::Space);
    row(u"b"_s, u" "_s, ErrorKind::Space);
    row(u","_s, u"."_s, ErrorKind::Punctuation);
    row(u"."_s, QString(), ErrorKind::Punctuation);
    row(u"«"_s, u"\""_s, ErrorKind::Punctuation);
    // A mark typed for a letter, and a mark typed past the end, both count as punctuation.
    row(u"a"_s, u","_s, ErrorKind::Punctuation);
    row(QString(), u"!"_s, ErrorKind::Punctuation);
    row(u"b"_s, u"d"_s, ErrorKind::LookAlike);
    row(u"d"_s, u"b"_s, ErrorKind::LookAlike);
    row(u"q"_s, u"p"_s, ErrorKind::LookAlike);
    row(u"n"_s, u"m"_s, ErrorKind::LookAlike);
    row(u"u"_s, u"n"_s, ErrorKind::LookAlike);
    row(u"o"_s, u"a"_s, ErrorKind::LookAlike);
    row(u"e"_s, u"a"_s, ErrorKind::LookAlike);
    row(u"T"_s, u"f"_s, ErrorKind::LookAlike);
    row(u"e"_s, u"r"_s, ErrorKind::NeighbourKey);
    row(u"e"_s, u"s"_s, ErrorKind::NeighbourKey);
    // Neighbours come from italianKeyboard and include the number row and the ò key.
    row(u"e"_s, u"3"_s, ErrorKind::NeighbourKey);
    row(u"l"_s, u"ò"_s, ErrorKind::NeighbourKey);
    row(u"G"_s, u"h"_s, ErrorKind::NeighbourKey);
    row(u"c"_s, u"z"_s, ErrorKind::OtherLetter);
    // f is not taken as a neighbour of e on this keyboard.
    row(u"e"_s, u"f"_s, ErrorKind::OtherLetter);
    row(u"r"_s, u"m"_s, ErrorKind::OtherLetter);
    // A left-out letter, or a letter typed past the end, falls through to OtherLetter.
    row(u"i"_s, QString(), ErrorKind::OtherLetter);
    row(QString(), u"x"_s, ErrorKind::OtherLetter);
}

void TestCopyErrors::kindOfAPair()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(ErrorKind, kind);
    const ErrorKind found = exercise::kindOf({expected, typed}, exercise::italianKeyboard());
    // Kinds are compared by their names, so this check holds only while errorKindName gives each
    // kind its own name.
    QCOMPARE(exercise::errorKindName(found), exercise::errorKindName(kind));
}

void TestCopyErrors::tallyAsATeacherReadsIt()
{
    exercise::ErrorTally tally;
    QVERIFY(tally.isEmpty());
    QCOMPARE(tally.kindsText(), QString());
    const QList<CopyError> errors{
        {u"b"_s, u"d"_s}, {u"è"_s, u"e"_s}, {u" "_s, QString()},
        {u"è"_s, u"e"_s}, {u"è"_s, u"é"_s}, {u"b"_s, u"dxy"_s},
    };
    for (const CopyError &error : errors)
        tally.add(error, exercise::kindOf(error, exercise::italianKeyboard()));
    QVERIFY(!tally.isEmpty());
    // Six errors give three accents, two look-alikes and one space, listed from the highest count
    // down.
    QCOMPARE(tally.kindsText(), u"accento 3, lettera simile 2, spazio 1"_s);
    // Only the first typed character names a pair, so {b, dxy} joins b→d; a space shows as spazio
    // and nothing as niente.
    QCOMPARE(tally.lettersText(), u"b→d 2, è→e 2, spazio→niente 1, è→é 1"_s);
}

QTEST_GUILESS_MAIN(TestCopyErrors)
#include "tst_copy_errors.moc"
