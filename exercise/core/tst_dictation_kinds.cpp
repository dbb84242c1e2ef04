// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_kinds.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::DictationErrorKind;
using exercise::DictationKindCounts;

// Lets both types be QTest column types; the counts are built below from {kind, count} pairs.
Q_DECLARE_METATYPE(DictationErrorKind)
Q_DECLARE_METATYPE(DictationKindCounts)

class TestDictationKinds : public QObject {
    Q_OBJECT

private slots:
    void kindOfAPair_data();
    void kindOfAPair();
    void kindInWords_data();
    void kindInWords();
    void countsAsAChildReadsThem_data();
    void countsAsAChildReadsThem();
    void errorCountText_data();
    void errorCountText();
};

void TestDictationKinds::kindOfAPair_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("written");
    QTest::addColumn<DictationErrorKind>("kind");

    // Row names read "written for right", with nothing for an empty side.
    const auto row = [](const QString &right, const QString &written, DictationErrorKind kind) {
        QTest::addRow("%s for %s", qPrintable(written.isEmpty() ? u"nothing"_s : written),
                      qPrintable(right.isEmpty() ? u"nothing"_s : right))
            << right << written << kind;
    };
    using enum DictationErrorKind;
    row(u"palla"_s, u"pala"_s, Double);
    row(u"casa"_s, u"cassa"_s, Double);
    row(u"mattina"_s, u"matina"_s, Double);
    row(u"abbiamo"_s, u"abiamo"_s, Double);
    row(u"ragazzo,"_s, u"ragazo"_s, Double);
    // When a word differs in more than one way, these rows fix which kind wins: a double over a
    // capital here, an accent over a capital in Perchè.
    row(u"Palla"_s, u"pala"_s, Double);
    row(u"è"_s, u"e"_s, Accent);
    row(u"e"_s, u"è"_s, Accent);
    row(u"perché"_s, u"perchè"_s, Accent);
    row(u"più"_s, u"piu"_s, Accent);
    row(u"città."_s, u"citta."_s, Accent);
    row(u"perché"_s, u"Perchè"_s, Accent);
    // The keyboard's apostrophe for an accent it could not type.
    row(u"perché"_s, u"perche'"_s, Accent);
    // The straight apostrophe also stands for a dropped accent before a comma.
    row(u"però,"_s, u"pero',"_s, Accent);
    // An accent written where the story has an apostrophe counts as Apostrophe, not Accent.
    row(u"po’"_s, u"pò"_s, Apostrophe);
    row(u"po'"_s, u"po"_s, Apostrophe);
    row(u"l'albero"_s, u"l albero"_s, Apostrophe);
    row(u"un’amica"_s, u"un amica"_s, Apostrophe);
    // An apostrophe written where the story has a space is an Apostrophe error too.
    row(u"un albero"_s, u"un'albero"_s, Apostrophe);
    row(u"qual è"_s, u"qual'è"_s, Apostrophe);
    row(u"ha"_s, u"a"_s, H);
    row(u"hanno"_s, u"anno"_s, H);
    row(u"anno"_s, u"hanno"_s, H);
    row(u"ho"_s, u"o"_s, H);
    row(u"hai"_s, u"ai"_s, H);
    // A missing h inside a word is H as well.
    row(u"chiesa"_s, u"ciesa"_s, H);
    row(u"Ha"_s, u"a"_s, H);
    // ano for hanno lacks both the h and a double letter and is marked H.
    row(u"hanno"_s, u"ano"_s, H);
    row(u"Luca"_s, u"luca"_s, Capital);
    row(u"il"_s, u"Il"_s, Capital);
    // roma for Roma. lacks a capital and the full stop and is marked Capital.
    row(u"Roma."_s, u"roma"_s, Capital);
    row(u"casa,"_s, u"casa"_s, Punctuation);
    row(u"casa."_s, u"casa,"_s, Punctuation);
    row(u"«Ciao»"_s, u"Ciao"_s, Punctuation);
    row(u"fine!"_s, u"fine?"_s, Punctuation);
    // A space before the comma counts as punctuation, as does a dropped hyphen in nordest.
    row(u"casa,"_s, u"casa ,"_s, Punctuation);
    row(u"disse: -"_s, u"disse:"_s, Punctuation);
    row(u"nord-est"_s, u"nordest"_s, Punctuation);
    // A dash with nothing written is Punctuation, while a word with nothing written is
    // MissingWord.
    row(u"-"_s, QString(), Punctuation);
    row(u"-"_s, u"."_s, Punctuation);
    // A lone mark written where nothing is expected is Punctuation; a word there is ExtraWord.
    row(QString(), u"!"_s, Punctuation);
    row(u"invece"_s, u"in vece"_s, SplitOrJoined);
    row(u"a posto"_s, u"aposto"_s, SplitOrJoined);
    row(u"per favore"_s, u"perfavore"_s, SplitOrJoined);
    row(u"l’albero"_s, u"lalbero"_s, SplitOrJoined);
    row(u"dell'acqua"_s, u"dellacqua"_s, SplitOrJoined);
    // The joined form wins over the lost capital.
    row(u"L'albero"_s, u"lalbero"_s, SplitOrJoined);
    row(u"cane"_s, u"cani"_s, WrongLetter);
    // Writing q for c, or n for m, is WrongLetter, as is k for C in Cane, despite the capital and
    // comma.
    row(u"scuola"_s, u"squola"_s, WrongLetter);
    row(u"cuore"_s, u"quore"_s, WrongLetter);
    row(u"bambino"_s, u"banbino"_s, WrongLetter);
    row(u"mangia"_s, u"beve"_s, WrongLetter);
    row(u"Cane,"_s, u"kane"_s, WrongLetter);
    row(u"cane"_s, u"can"_s, MissingOrExtraLetter);
    row(u"gnomo"_s, u"gniomo"_s, MissingOrExtraLetter);
    row(u"cielo"_s, u"celo"_s, MissingOrExtraLetter);
    // fragla drops a letter and the full stop and is marked MissingOrExtraLetter.
    row(u"fragola."_s, u"fragla"_s, MissingOrExtraLetter);
    row(u"nero"_s, QString(), MissingWord);
    // A lone mark written for a word still counts as the word missing.
    row(u"nero"_s, u"."_s, MissingWord);
    row(QString(), u"molto"_s, ExtraWord);
    // A word written for a lone dash is ExtraWord.
    row(u"-"_s, u"posto"_s, ExtraWord);
}

void TestDictationKinds::kindOfAPair()
{
    QFETCH(QString, right);
    QFETCH(QString, written);
    QFETCH(DictationErrorKind, kind);
    // Kinds are compared through their names, so the check holds only while each kind's name
    // differs.
    QCOMPARE(exercise::dictationKindName(exercise::dictationErrorKind(right, written)),
             exercise::dictationKindName(kind));
}

void TestDictationKinds::kindInWords_data()
{
    QTest::addColumn<DictationErrorKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");

    using enum DictationErrorKind;
    QTest::newRow("doppia") << Double << u"doppia"_s << u"1 doppia"_s << u"2 doppie"_s;
    QTest::newRow("accento") << Accent << u"accento"_s << u"1 accento"_s << u"2 accenti"_s;
    QTest::newRow("apostrofo") << Apostrophe << u"apostrofo"_s << u"1 apostrofo"_s
                               << u"2 apostrofi"_s;
    // h stays the same in the plural.
    QTest::newRow("h") << H << u"h"_s << u"1 h"_s << u"2 h"_s;
    QTest::newRow("maiuscola") << Capital << u"maiuscola"_s << u"1 maiuscola"_s << u"2 maiuscole"_s;
    // The count form says segno di punteggiatura, not just the name.
    QTest::newRow("punteggiatura")
        << Punctuation << u"punteggiatura"_s << u"1 segno di punteggiatura"_s
        << u"2 segni di punteggiatura"_s;
    QTest::newRow("parola staccata o unita")
        << SplitOrJoined << u"parola staccata o unita"_s << u"1 parola staccata o unita"_s
        << u"2 parole staccate o unite"_s;
    QTest::newRow("lettera sbagliata") << WrongLetter << u"lettera sbagliata"_s
                                       << u"1 lettera sbagliata"_s << u"2 lettere sbagliate"_s;
    QTest::newRow("lettera mancante o in più")
        << MissingOrExtraLetter << u"lettera mancante o in più"_s
        << u"1 lettera mancante o in più"_s << u"2 lettere mancanti o in più"_s;
    QTest::newRow("parola mancante")
        << MissingWord << u"parola mancante"_s << u"1 parola mancante"_s << u"2 parole mancanti"_s;
    QTest::newRow("parola in più")
        << ExtraWord << u"parola in più"_s << u"1 parola in più"_s << u"2 parole in più"_s;
}

void TestDictationKinds::kindInWords()
{
    QFETCH(DictationErrorKind, kind);
    QTEST(exercise::dictationKindName(kind), "name");
    // Each count string is built from a single-entry DictationKindCounts.
    QTEST(exercise::kindCountsText({{kind, 1}}), "one");
    QTEST(exercise::kindCountsText({{kind, 2}}), "two");
}

void TestDictationKinds::countsAsAChildReadsThem_data()
{
    QTest::addColumn<DictationKindCounts>("counts");
    QTest::addColumn<QString>("text");

    using enum DictationErrorKind;
    // No counts give an empty text, not nessun errore.
    QTest::newRow("none") << DictationKindCounts() << QString();
    // Several kinds are joined by a comma and a space.
    QTest::newRow("two kinds") << DictationKindCounts{{Double, 2}, {Accent, 1}}
                               << u"2 doppie, 1 accento"_s;
    QTest::newRow("three kinds") << DictationKindCounts{{H, 3}, {Capital, 1}, {MissingWord, 1}}
                                 << u"3 h, 1 maiuscola, 1 parola mancante"_s;
}

void TestDictationKinds::countsAsAChildReadsThem()
{
    QFETCH(DictationKindCounts, counts);
    QTEST(exercise::kindCountsText(counts), "text");
}

void TestDictationKinds::errorCountText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    // Zero is written in words, unlike the counts.
    QTest::newRow("none") << 0 << u"nessun errore"_s;
    QTest::newRow("one") << 1 << u"1 errore"_s;
    QTest::newRow("two") << 2 << u"2 errori"_s;
    QTest::newRow("eleven") << 11 << u"11 errori"_s;
}

void TestDictationKinds::errorCountText()
{
    QFETCH(int, count);
    QTEST(exercise::errorCountText(count), "text");
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication.
QTEST_GUILESS_MAIN(TestDictationKinds)
#include "tst_dictation_kinds.moc"
