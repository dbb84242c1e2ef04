// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/captions.h"
#include "exercise/core/masking.h"
#include "exercise/core/number_text.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace exercise;

// Qt Test class for the vowel and letter masking, the number text and the captions shown to the
// child.
class TestMaskingAndCaptions : public QObject {
    Q_OBJECT

private slots:
    void maskVowels_data();
    void maskVowels();
    void maskLetters_data();
    void maskLetters();
    void numberText_data();
    void numberText();
    void counterCaption_data();
    void counterCaption();
    void clockCaption_data();
    void clockCaption();
    void errorAndLetterCaptions();
};

void TestMaskingAndCaptions::maskVowels_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("masked");

    QTest::newRow("all vowels") << u"Il gatto e la volpe"_s << 1 << u"Il g_tt_ _ l_ v_lp_"_s;
    // Period 3 masks the 1st small vowel and then every third one (4th, 7th…). In "gatto e la
    // volpe" the vowels a,o,e,a,o,e become _,o,e,_,o,e.
    QTest::newRow("one in three") << u"Il gatto e la volpe"_s << 3 << u"Il g_tto e l_ volpe"_s;
    // Accented vowels are neither masked nor counted.
    QTest::newRow("capital and accents stay") << u"Era già là"_s << 1 << u"Er_ g_à là"_s;
    // The count goes on across word breaks: vowels i,u,o,e,e,u,o,a mask the 1st (i), 4th (e) and
    // 7th (o).
    QTest::newRow("count runs across spaces") << u"Aiuole e uova"_s << 3 << u"A_uol_ e u_va"_s;
    QTest::newRow("no plain small vowel, period 1") << u"ÀÈ più: Sí!"_s << 1 << u"ÀÈ p_ù: Sí!"_s;
    QTest::newRow("nothing to mask, period 1") << u"brr, sì, ò"_s << 1 << u"brr, sì, ò"_s;
    QTest::newRow("nothing to mask, period 3") << u"BRR ÉÌ"_s << 3 << u"BRR ÉÌ"_s;
    // The count goes on across the \r and the indent: the o of "oca" is the 4th small vowel, so it
    // is masked.
    QTest::newRow("count runs across lines") << u"  ciao\r  oca"_s << 3 << u"  c_ao\r  _ca"_s;
    QTest::newRow("empty") << QString() << 3 << QString();
}

void TestMaskingAndCaptions::maskVowels()
{
    QFETCH(QString, source);
    QFETCH(int, period);
    const QString masked = exercise::maskVowels(source, period);
    QTEST(masked, "masked");
    // Each masked character is replaced by one '_', so the length never changes.
    QCOMPARE(masked.size(), source.size());
}

void TestMaskingAndCaptions::maskLetters_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QChar>("first");
    QTest::addColumn<QChar>("second");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<qsizetype>("firstHits");
    QTest::addColumn<qsizetype>("secondHits");

    // Letters given in capitals match only small letters in the text. Counting a: Anna 1, ama 2,
    // la 1, mamma 2, Marta 2, giving 8. Counting m: ama 1, mamma 3, giving 4.
    QTest::newRow("A then M") << u"Anna ama la mamma e Marta"_s << QChar(u'A') << QChar(u'M')
                              << u"Ann_ ___ l_ _____ e M_rt_"_s << qsizetype(8) << qsizetype(4);
    QTest::newRow("E then T") << u"Il gatto e la volpe"_s << QChar(u'E') << QChar(u'T')
                              << u"Il ga__o _ la volp_"_s << qsizetype(2) << qsizetype(2);
    QTest::newRow("accents and capitals stay") << u"È è é e E"_s << QChar(u'E') << QChar(u'Z')
                                               << u"È è é _ E"_s << qsizetype(1) << qsizetype(0);
    QTest::newRow("only as a capital") << u"Ugo e Ada"_s << QChar(u'U') << QChar(u'D')
                                       << u"Ugo e A_a"_s << qsizetype(0) << qsizetype(1);
    QTest::newRow("not in the text")
        << u"ciao"_s << QChar(u'X') << QChar(u'K') << u"ciao"_s << qsizetype(0) << qsizetype(0);
    // A small letter given works the same: s hits rosa 1 and rossa 2, giving 3; r hits 1 in each,
    // giving 2.
    QTest::newRow("given in lower case") << u"rosa rossa"_s << QChar(u's') << QChar(u'r')
                                         << u"_o_a _o__a"_s << qsizetype(3) << qsizetype(2);
    QTest::newRow("line breaks and indents kept")
        << u"  mela\r  lime"_s << QChar(u'M') << QChar(u'L') << u"  _e_a\r  _i_e"_s << qsizetype(2)
        << qsizetype(2);
    // When both letters are the same, every hit goes to the first count.
    QTest::newRow("same letter twice counts once")
        << u"tutto"_s << QChar(u'T') << QChar(u'T') << u"_u__o"_s << qsizetype(3) << qsizetype(0);
    QTest::newRow("empty") << QString() << QChar(u'A') << QChar(u'B') << QString() << qsizetype(0)
                           << qsizetype(0);
}

void TestMaskingAndCaptions::maskLetters()
{
    QFETCH(QString, source);
    QFETCH(QChar, first);
    QFETCH(QChar, second);
    const exercise::LetterMasking masking = exercise::maskLetters(source, first, second);
    QTEST(masking.text, "masked");
    QTEST(masking.firstLetterHits, "firstHits");
    QTEST(masking.secondLetterHits, "secondHits");
    QCOMPARE(masking.text.size(), source.size());
}

void TestMaskingAndCaptions::numberText_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    // Zero and positive numbers get a leading space where a negative one has its minus sign.
    QTest::newRow("zero") << qint64(0) << u" 0"_s;
    QTest::newRow("positive") << qint64(103) << u" 103"_s;
    QTest::newRow("negative") << qint64(-1) << u"-1"_s;
    // A 64-bit value is written whole, not cut to 16 bits.
    QTest::newRow("beyond 16 bits") << qint64(100000) << u" 100000"_s;
}

void TestMaskingAndCaptions::numberText()
{
    QFETCH(qint64, number);
    QTEST(exercise::numberText(number), "text");
}

void TestMaskingAndCaptions::counterCaption_data()
{
    QTest::addColumn<qsizetype>("storyLength");
    QTest::addColumn<qsizetype>("typedLength");
    QTest::addColumn<QString>("caption");
    // Each number keeps numberText's leading space, so "ha  103" has two spaces. What is missing
    // is story length minus typed length: 103−3=100, 8−9=−1, 443−100000=−99557.
    const QString tail
        = u" caratteri. Anche gli spazi sono caratteri. Non battere il tasto a capo."_s;
    QTest::newRow("three typed")
        << qsizetype(103) << qsizetype(3)
        << u"La storia ha  103 caratteri, hai scritto  3 caratteri, mancano   100 "_s + tail;
    QTest::newRow("too long")
        << qsizetype(8) << qsizetype(9)
        << u"La storia ha  8 caratteri, hai scritto  9 caratteri, mancano  -1 "_s + tail;
    QTest::newRow("long paste")
        << qsizetype(443) << qsizetype(100000)
        << u"La storia ha  443 caratteri, hai scritto  100000 caratteri, mancano  -99557 "_s + tail;
}

void TestMaskingAndCaptions::counterCaption()
{
    QFETCH(qsizetype, storyLength);
    QFETCH(qsizetype, typedLength);
    QTEST(exercise::counterCaption(storyLength, typedLength), "caption");
}

void TestMaskingAndCaptions::clockCaption_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1 s") << 0 << 1 << u"TEMPO:  Min.  0  sec.  1"_s;
    QTest::newRow("75 s") << 1 << 15 << u"TEMPO:  Min.  1  sec.  15"_s;
    // Minutes are never turned into hours: 61 stays 61.
    QTest::newRow("61 min 5 s") << 61 << 5 << u"TEMPO:  Min.  61  sec.  5"_s;
}

void TestMaskingAndCaptions::clockCaption()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QTEST(exercise::clockCaption(minutes, seconds), "caption");
}

void TestMaskingAndCaptions::errorAndLetterCaptions()
{
    // The count keeps numberText's space. The spacing around the parentheses differs between the
    // two letters and must stay exactly as written.
    QCOMPARE(errorCountCaption(3), u"Errori N.  3"_s);
    QCOMPARE(errorCountCaption(0), u"Errori N.  0"_s);
    QCOMPARE(removedLettersCaption(u"A"_s, 8, u"M"_s, 4), u"Mancano le lettere   A (8) e M(4)"_s);
    QCOMPARE(removedLettersCaption(u"E"_s, 0, u"Z"_s, 0), u"Mancano le lettere   E (0) e Z(0)"_s);
}

QTEST_GUILESS_MAIN(TestMaskingAndCaptions)
#include "tst_masking_and_captions.moc"
