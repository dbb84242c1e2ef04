// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_correction.h"
#include "exercise/core/edit_distance.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using exercise::MarkedWord;
using exercise::WordMark;

// Checks editDistance and correctDictation, the second both against fixed rows and against random
// text pairs that must keep every word.
class TestDictationCorrection : public QObject {
    Q_OBJECT

private slots:
    void editDistance_data();
    void editDistance();
    void correction_data();
    void correction();
    void markedWordsKeepBothTexts();
    void everyWordOnceInOrder();
};

void TestDictationCorrection::editDistance_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("distance");

    // Insertions, deletions and changes each cost one; an accented letter is one character, so
    // perché to perchè costs 1.
    QTest::newRow("the same") << u"gatto"_s << u"gatto"_s << 0;
    QTest::newRow("from nothing") << QString() << u"gatto"_s << 5;
    QTest::newRow("to nothing") << u"gatto"_s << QString() << 5;
    QTest::newRow("one letter less") << u"palla"_s << u"pala"_s << 1;
    QTest::newRow("one letter more") << u"casa"_s << u"cassa"_s << 1;
    QTest::newRow("one letter changed") << u"cane"_s << u"cani"_s << 1;
    QTest::newRow("an accent") << u"perché"_s << u"perchè"_s << 1;
    QTest::newRow("two changes apart") << u"gatto"_s << u"fatti"_s << 2;
    // Swapping two neighbouring letters costs 2, as a deletion and an insertion, not 1.
    QTest::newRow("a letter left out and one added") << u"orso"_s << u"roso"_s << 2;
    QTest::newRow("nothing alike") << u"sole"_s << u"nave"_s << 3;
}

void TestDictationCorrection::editDistance()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTEST(exercise::editDistance(from, to), "distance");
}

// The correction written out as in the table below: a right word as the
// story has it; [written→right (kind)] for a wrong one; [+right (kind)] for
// one left out; [-written (kind)] for one too many.
QString shown(const QList<MarkedWord> &words)
{
    QStringList shown;
    for (const MarkedWord &word : words) {
        // Writing none for a missing kind lets a mark without a kind show up in the compared text.
        const QString kind = word.kind ? exercise::dictationKindName(*word.kind) : u"none"_s;
        switch (word.mark) {
        case WordMark::Right:
            // A right word that carries a kind prints a marker that no expected row contains, so
            // the row fails.
            shown.append(word.kind ? u"[kind on a right word]"_s : word.right);
            break;
        case WordMark::Wrong:
            shown.append(u"[%1→%2 (%3)]"_s.arg(word.written, word.right, kind));
            break;
        case WordMark::Missing:
            shown.append(u"[+%1 (%2)]"_s.arg(word.right, kind));
            break;
        case WordMark::Extra:
            shown.append(u"[-%1 (%2)]"_s.arg(word.written, kind));
            break;
        }
    }
    // Words are joined by one space, so the marked column holds no line breaks or runs of spaces
    // whatever the inputs had.
    return shown.join(u' ');
}

void TestDictationCorrection::correction_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("kinds");

    QTest::newRow("all right") << u"Il gatto dorme sul divano."_s << u"Il gatto dorme sul divano."_s
                               << u"Il gatto dorme sul divano."_s << 0 << QString();
    // Line breaks and extra spaces only separate words and are not errors.
    QTest::newRow("line breaks and spaces do not count")
        << u"Piove sul tetto,\npiove sul prato."_s << u"  Piove sul tetto,   piove sul prato. "_s
        << u"Piove sul tetto, piove sul prato."_s << 0 << QString();
    // The typed quotes, apostrophe and dash are taken as matching, and the marked text keeps the
    // story's own signs.
    QTest::newRow("any quotation mark, apostrophe or dash")
        << u"«Andiamo!» gridò Marco. – C’è il sole!"_s
        << u"\"Andiamo!\" gridò Marco. - C'è il sole!"_s
        << u"«Andiamo!» gridò Marco. – C’è il sole!"_s << 0 << QString();
    QTest::newRow("a missing word")
        << u"Il gatto nero dorme sul divano."_s << u"Il gatto dorme sul divano."_s
        << u"Il gatto [+nero (parola mancante)] dorme sul divano."_s << 1 << u"1 parola mancante"_s;
    // core, with its double missing, pairs with corre, and veloce is marked missing: two errors.
    QTest::newRow("a missing word beside a wrong one")
        << u"Il cane corre veloce nel prato verde."_s << u"Il cane core nel prato verde."_s
        << u"Il cane [core→corre (doppia)] [+veloce (parola mancante)] nel prato verde."_s << 2
        << u"1 doppia, 1 parola mancante"_s;
    // A swapped pair is marked as one extra and one missing word, not as two wrong ones.
    QTest::newRow("two words swapped")
        << u"Il gatto nero dorme sul divano."_s << u"Il gatto dorme nero sul divano."_s
        << u"Il gatto [-dorme (parola in più)] nero [+dorme (parola mancante)] sul divano."_s << 2
        << u"1 parola mancante, 1 parola in più"_s;
    // Written words may pair with unlike story words: posto, against the dash is marked as a wrong
    // pair yet given the extra-word kind.
    QTest::newRow("nothing alike")
        << u"Casa. Ha -"_s << u"e posto,"_s
        << u"[+Casa. (parola mancante)] [e→Ha (lettera sbagliata)] [posto,→- (parola in più)]"_s
        << 3 << u"1 lettera sbagliata, 1 parola mancante, 1 parola in più"_s;
    QTest::newRow("an extra word")
        << u"La mamma prepara la torta."_s << u"La mamma prepara molto la torta."_s
        << u"La mamma prepara [-molto (parola in più)] la torta."_s << 1 << u"1 parola in più"_s;
    QTest::newRow("two words joined over an apostrophe")
        << u"Sotto l’albero c’è un regalo."_s << u"Sotto lalbero c'è un regalo."_s
        << u"Sotto [lalbero→l’albero (parola staccata o unita)] c’è un regalo."_s << 1
        << u"1 parola staccata o unita"_s;
    // One written word can stand for two story words; the pair counts as one error.
    QTest::newRow("two words joined over a space")
        << u"Metti a posto i giochi."_s << u"Metti apposto i giochi."_s
        << u"Metti [apposto→a posto (parola staccata o unita)] i giochi."_s << 1
        << u"1 parola staccata o unita"_s;
    // Two written words for one story word, the other way round.
    QTest::newRow("one word split") << u"Oggi invece piove."_s << u"Oggi in vece piove."_s
                                    << u"Oggi [in vece→invece (parola staccata o unita)] piove."_s
                                    << 1 << u"1 parola staccata o unita"_s;
    QTest::newRow("a space for the apostrophe")
        << u"Un’amica mi aspetta."_s << u"Un amica mi aspetta."_s
        << u"[Un amica→Un’amica (apostrofo)] mi aspetta."_s << 1 << u"1 apostrofo"_s;
    // A mark written apart from its word is folded into that word and counted as punctuation.
    QTest::newRow("a word said with its mark apart")
        << u"Arriva il treno, saliamo."_s << u"Arriva il treno , saliamo."_s
        << u"Arriva il [treno ,→treno, (punteggiatura)] saliamo."_s << 1
        << u"1 segno di punteggiatura"_s;
    // A left-out dash joins the word before it, so Disse: is marked wrong rather than a word being
    // missing.
    QTest::newRow("a dash left out")
        << u"Disse: - Ciao!"_s << u"Disse: Ciao!"_s << u"[Disse:→Disse: - (punteggiatura)] Ciao!"_s
        << 1 << u"1 segno di punteggiatura"_s;
    // In these rows kinds are listed by count, larger first.
    QTest::newRow("kinds in one sentence")
        << u"La palla è più rossa della mela."_s << u"La pala e piu rossa della mela"_s
        << u"La [pala→palla (doppia)] [e→è (accento)] [piu→più (accento)] rossa della "
           u"[mela→mela. (punteggiatura)]"_s
        << 4 << u"2 accenti, 1 doppia, 1 segno di punteggiatura"_s;
    QTest::newRow("the h and a capital")
        << u"Luca ha un cane e io ho un gatto."_s << u"luca a un cane e io o un gatto."_s
        << u"[luca→Luca (maiuscola)] [a→ha (h)] un cane e io [o→ho (h)] un gatto."_s << 3
        << u"2 h, 1 maiuscola"_s;
    QTest::newRow("another word") << u"Il gatto mangia il pesce."_s << u"Il gatto beve il pesce."_s
                                  << u"Il gatto [beve→mangia (lettera sbagliata)] il pesce."_s << 1
                                  << u"1 lettera sbagliata"_s;
    // Each word left unwritten is a separate error.
    QTest::newRow("stopped halfway")
        << u"Il sole splende e il prato è verde."_s << u"Il sole splende"_s
        << u"Il sole splende [+e (parola mancante)] [+il (parola mancante)] "
           u"[+prato (parola mancante)] [+è (parola mancante)] [+verde. (parola mancante)]"_s
        << 5 << u"5 parole mancanti"_s;
    QTest::newRow("an empty text")
        << u"Il sole splende."_s << QString()
        << u"[+Il (parola mancante)] [+sole (parola mancante)] [+splende. (parola mancante)]"_s << 3
        << u"3 parole mancanti"_s;
    // A text of spaces counts as no words at all.
    QTest::newRow("only spaces") << u"Ciao."_s << u"   "_s << u"[+Ciao. (parola mancante)]"_s << 1
                                 << u"1 parola mancante"_s;
    // With no story every written word is extra.
    QTest::newRow("an empty story")
        << QString() << u"Ciao"_s << u"[-Ciao (parola in più)]"_s << 1 << u"1 parola in più"_s;
}

void TestDictationCorrection::correction()
{
    QFETCH(QString, story);
    QFETCH(QString, written);
    const exercise::DictationCorrection correction = exercise::correctDictation(story, written);
    QTEST(shown(correction.words), "marked");
    // The error count matches the number of bracketed words in each row.
    QTEST(correction.errorCount(), "errors");
    QTEST(exercise::kindCountsText(correction.kindCounts()), "kinds");
}

// The marked words carry the texts as written on each side, for the window
// to show them.
void TestDictationCorrection::markedWordsKeepBothTexts()
{
    using enum exercise::DictationErrorKind;
    // The story uses guillemets and a curly apostrophe, the written text straight quotes, a
    // straight apostrophe and one word more.
    const QList<MarkedWord> words
        = exercise::correctDictation(u"«Vieni» disse l’orso."_s, u"\"Vieni\" dise l'orso. no"_s)
              .words;
    // Fields go mark, right, written, kind; a right word keeps both forms, and the extra word has
    // an empty right text.
    const QList<MarkedWord> expected{
        {WordMark::Right, u"«Vieni»"_s, u"\"Vieni\""_s, std::nullopt},
        {WordMark::Wrong, u"disse"_s, u"dise"_s, Double},
        {WordMark::Right, u"l’orso."_s, u"l'orso."_s, std::nullopt},
        {WordMark::Extra, QString(), u"no"_s, ExtraWord},
    };
    QCOMPARE(words, expected);
}

// Whatever the two texts, the marked words hold each word of the story and
// each word the child wrote once, in their order.
void TestDictationCorrection::everyWordOnceInOrder()
{
    // Words picked to cross the cases above: doubles, accents, the h, apostrophes, joined and
    // split words, a dash and a capital.
    const QStringList vocabulary{u"il"_s,     u"gatto"_s,  u"gato"_s,   u"l’albero"_s, u"lalbero"_s,
                                 u"l"_s,      u"albero"_s, u"è"_s,      u"e"_s,        u"ha"_s,
                                 u"a"_s,      u"-"_s,      u"posto,"_s, u"in"_s,       u"vece"_s,
                                 u"invece"_s, u"Casa."_s,  u"casa"_s};
    // A fixed seed makes the 500 rounds the same on every run, so a failure can be repeated.
    QRandomGenerator random(30);
    const auto text = [&] {
        QStringList words;
        // bounded(12) gives 0 to 11 words, so empty stories and empty written texts are drawn too.
        const int count = random.bounded(12);
        for (int i = 0; i < count; ++i)
            words.append(vocabulary[random.bounded(int(vocabulary.size()))]);
        return words;
    };
    for (int round = 0; round < 500; ++round) {
        const QStringList story = text();
        const QStringList written = text();
        const exercise::DictationCorrection correction
            = exercise::correctDictation(story.join(u' '), written.join(u' '));
        QStringList storyAgain;
        QStringList writtenAgain;
        int errors = 0;
        for (const MarkedWord &word : correction.words) {
            // Missing words have no written text and extra ones no right text, so skipping empties
            // rebuilds each side from the marks alone.
            if (!word.right.isEmpty())
                storyAgain.append(word.right);
            if (!word.written.isEmpty())
                writtenAgain.append(word.written);
            // A word carries a kind exactly when it is not marked right.
            QCOMPARE(word.mark == WordMark::Right, !word.kind.has_value());
            errors += word.mark == WordMark::Right ? 0 : 1;
        }
        // Printed on failure, so the failing pair can be read off.
        const QString pair = story.join(u' ') + u" / "_s + written.join(u' ');
        // A wrong word may hold several story words, as in a posto; joining with spaces still
        // gives the story back.
        QVERIFY2(storyAgain.join(u' ') == story.join(u' '), qPrintable(pair));
        QVERIFY2(writtenAgain.join(u' ') == written.join(u' '), qPrintable(pair));
        QCOMPARE(correction.errorCount(), errors);
        // Errors may not exceed the word count of the longer text; a pair that covers several
        // words still counts once.
        QVERIFY2(errors <= std::max(story.size(), written.size()), qPrintable(pair));
    }
}

QTEST_GUILESS_MAIN(TestDictationCorrection)
#include "tst_dictation_correction.moc"
