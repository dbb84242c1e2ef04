// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_phrases.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using exercise::DictationPhrase;

// Qt Test class: QTEST_GUILESS_MAIN runs each private slot in turn, and a slot with a matching
// _data slot runs once for every row that slot adds.
class TestDictationPhrases : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a story, then the phrases' texts and their spoken forms in the order
    // dictationPhrases must return them.
    void phrasesOfAStory_data();
    void phrasesOfAStory();
    // Property check over random stories rather than fixed rows; its loop is explained further
    // down.
    void anyTextComesBackWhole();
};

void TestDictationPhrases::phrasesOfAStory_data()
{
    // Column names must match the QFETCH names in phrasesOfAStory, and each row's values must
    // follow the column order.
    QTest::addColumn<QString>("story");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("spoken");

    // Guillemets are read aloud as "aperte/chiuse le virgolette", and the curly apostrophe ’ comes
    // out in the spoken form as a plain '. The exclamation mark inside the quote is read before
    // the quote is closed.
    QTest::newRow("dialogue between guillemets")
        << u"«Vieni a vedere», disse Marta al fratello. «C’è un riccio nell’orto!»"_s
        << QStringList{u"«Vieni a vedere», disse Marta al fratello."_s,
                       u"«C’è un riccio nell’orto!»"_s}
        << QStringList{u"aperte le virgolette Vieni a vedere chiuse le virgolette virgola, disse "
                       u"Marta al fratello punto."_s,
                       u"aperte le virgolette C'è un riccio nell'orto punto esclamativo. chiuse "
                       u"le virgolette"_s};
    // Two straight quotes typed on a keyboard: the first is read as opening and the second as
    // closing, as with guillemets.
    QTest::newRow("quotation marks as the keyboard types them")
        << u"La maestra ha scritto \"Bravi tutti\" sulla lavagna."_s
        << QStringList{u"La maestra ha scritto \"Bravi tutti\" sulla lavagna."_s}
        << QStringList{u"La maestra ha scritto aperte le virgolette Bravi tutti chiuse le "
                       u"virgolette sulla lavagna punto."_s};
    // The quotes stand apart with spaces on both sides and are still paired as opening and
    // closing. The colon is read as "due punti," with a comma added for the pause.
    QTest::newRow("a quotation mark standing alone")
        << u"Sul cartello: \" Chiuso per ferie \"."_s
        << QStringList{u"Sul cartello: \" Chiuso per ferie \"."_s}
        << QStringList{u"Sul cartello due punti, aperte le virgolette Chiuso per ferie chiuse le "
                       u"virgolette punto."_s};
    // Short pauses close together are read as one phrase.
    QTest::newRow("a list with commas")
        << u"Nello zaino Luca mette il quaderno, la matita, la gomma, il righello e la merenda."_s
        << QStringList{u"Nello zaino Luca mette il quaderno, la matita,"_s,
                       u"la gomma, il righello e la merenda."_s}
        << QStringList{u"Nello zaino Luca mette il quaderno virgola, la matita virgola,"_s,
                       u"la gomma virgola, il righello e la merenda punto."_s};
    // With no punctuation the sentence is still broken, here into 6, 6 and 8 words. Only the final
    // mark gets a spoken word: no "virgola" is invented at the breaks.
    QTest::newRow("a long sentence without commas")
        << u"Il piccolo gatto della nonna salta sul muretto del giardino per guardare le rondini "
           u"che volano basse sopra il prato."_s
        << QStringList{u"Il piccolo gatto della nonna salta"_s,
                       u"sul muretto del giardino per guardare"_s,
                       u"le rondini che volano basse sopra il prato."_s}
        << QStringList{u"Il piccolo gatto della nonna salta"_s,
                       u"sul muretto del giardino per guardare"_s,
                       u"le rondini che volano basse sopra il prato punto."_s};
    // Commas end phrases, and the stretch between them is split again ("Babbo Natale doveva
    // portare" / "i regali a tutti i bambini,").
    QTest::newRow("a pause, a long stretch, another pause")
        << u"La notte di Natale, Babbo Natale doveva portare i regali a tutti i bambini, ma la "
           u"sua slitta si ruppe."_s
        << QStringList{u"La notte di Natale,"_s, u"Babbo Natale doveva portare"_s,
                       u"i regali a tutti i bambini,"_s, u"ma la sua slitta si ruppe."_s}
        << QStringList{u"La notte di Natale virgola,"_s, u"Babbo Natale doveva portare"_s,
                       u"i regali a tutti i bambini virgola,"_s,
                       u"ma la sua slitta si ruppe punto."_s};
    // Each line break ends a phrase. The blank line makes the full stop before it "punto e a
    // capo". The join check still holds because simplified() turns the newlines into single
    // spaces.
    QTest::newRow("a poem's lines")
        << u"Piove sul tetto,\npiove sul prato,\nil gatto guarda\ndal vetro appannato.\n\n"
           u"Domani c’è il sole."_s
        << QStringList{u"Piove sul tetto,"_s, u"piove sul prato,"_s, u"il gatto guarda"_s,
                       u"dal vetro appannato."_s, u"Domani c’è il sole."_s}
        << QStringList{u"Piove sul tetto virgola,"_s, u"piove sul prato virgola,"_s,
                       u"il gatto guarda"_s, u"dal vetro appannato punto e a capo."_s,
                       u"Domani c'è il sole punto."_s};
    // The last phrase keeps its text as is and gets no spoken "punto".
    QTest::newRow("a story ending without a full stop")
        << u"Il treno parte. Sara saluta la nonna dal finestrino e ride"_s
        << QStringList{u"Il treno parte."_s, u"Sara saluta la nonna dal finestrino e ride"_s}
        << QStringList{u"Il treno parte punto."_s, u"Sara saluta la nonna dal finestrino e ride"_s};
    // A spaced dash opens a phrase and is read as "trattino". The story's trailing space is
    // dropped by simplified(), so the join check still passes.
    QTest::newRow("a dash opens what is said")
        << u"Il nonno entrò in cucina e chiese: - Chi ha mangiato la torta? - Io no! - rispose "
           u"Pietro. "_s
        << QStringList{u"Il nonno entrò in cucina e chiese:"_s, u"- Chi ha mangiato la torta?"_s,
                       u"- Io no!"_s, u"- rispose Pietro."_s}
        << QStringList{u"Il nonno entrò in cucina e chiese due punti,"_s,
                       u"trattino Chi ha mangiato la torta punto interrogativo."_s,
                       u"trattino Io no punto esclamativo."_s, u"trattino rispose Pietro punto."_s};
    // "...-" with no space stays one text piece. Both "..." and the single "…" are read as
    // "puntini di sospensione.".
    QTest::newRow("dots of suspension")
        << u"Aspetta...- disse il topo. Forse… domani."_s
        << QStringList{u"Aspetta...-"_s, u"disse il topo."_s, u"Forse…"_s, u"domani."_s}
        << QStringList{u"Aspetta puntini di sospensione. trattino"_s, u"disse il topo punto."_s,
                       u"Forse puntini di sospensione."_s, u"domani punto."_s};
    // Brackets stay inside one phrase and are read aloud. The semicolon ends the phrase as "punto
    // e virgola,".
    QTest::newRow("brackets and a semicolon")
        << u"Il drago (che era molto vecchio) dormiva; i cavalieri aspettavano."_s
        << QStringList{u"Il drago (che era molto vecchio) dormiva;"_s,
                       u"i cavalieri aspettavano."_s}
        << QStringList{u"Il drago aperta parentesi che era molto vecchio chiusa parentesi dormiva "
                       u"punto e virgola,"_s,
                       u"i cavalieri aspettavano punto."_s};
    // A hyphen inside a word is spoken as "trattino" but never splits the text.
    QTest::newRow("a dash inside a word")
        << u"L’arcobaleno va da nord-ovest a sud-est."_s
        << QStringList{u"L’arcobaleno va da nord-ovest a sud-est."_s}
        << QStringList{u"L'arcobaleno va da nord trattino ovest a sud trattino est punto."_s};
    // The text keeps "mele,Luca" untouched, while the spoken form puts a space after "virgola,".
    QTest::newRow("a mark without a space after it")
        << u"Io ho portato due mele,Luca le fragole."_s
        << QStringList{u"Io ho portato due mele,Luca le fragole."_s}
        << QStringList{u"Io ho portato due mele virgola, Luca le fragole punto."_s};
    // A whitespace-only story gives no phrases. The empty join equals its empty simplified() form.
    QTest::newRow("nothing to dictate") << u" \n "_s << QStringList() << QStringList();
}

void TestDictationPhrases::phrasesOfAStory()
{
    QFETCH(QString, story);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, spoken);
    // Texts and spoken forms are collected separately so that QCOMPARE reports which list differs
    // first.
    const QList<DictationPhrase> phrases = exercise::dictationPhrases(story);
    QStringList foundTexts;
    QStringList foundSpoken;
    for (const DictationPhrase &phrase : phrases) {
        foundTexts.append(phrase.text);
        foundSpoken.append(phrase.spoken);
    }
    QCOMPARE(foundTexts, texts);
    QCOMPARE(foundSpoken, spoken);
    // Nothing of the story is left out or cut inside a word.
    QCOMPARE(foundTexts.join(u' '), story.simplified());
}

// Whatever the text, its phrases give it back whole, each within
// longestPhraseWords words.
void TestDictationPhrases::anyTextComesBackWhole()
{
    // Plain words, words with marks attached, bare marks, and "nord-est", which the word count
    // below treats as two words.
    const QStringList pieces{u"gatto"_s, u"l’albero"_s, u"il"_s,     u"e"_s,          u"casa,"_s,
                             u"fine."_s, u"«Ciao"_s,    u"ciao»"_s,  u"\"Sì\""_s,     u"bene!"_s,
                             u"no?"_s,   u"poi;"_s,     u"disse:"_s, u"Aspetta..."_s, u"-"_s,
                             u"«"_s,     u"»"_s,        u"\""_s,     u"("_s,          u")"_s,
                             u"…"_s,     u"nord-est"_s};
    // The single space is listed three times so it is drawn half the time; the other entries test
    // runs of spaces and newlines.
    const QStringList spaces{u" "_s, u" "_s, u" "_s, u"  "_s, u"\n"_s, u" \n\n"_s};
    // A fixed seed makes all 500 stories the same on every run. A failure therefore repeats, and
    // QVERIFY2 prints the story that caused it.
    QRandomGenerator random(30);
    for (int round = 0; round < 500; ++round) {
        QString story;
        // bounded(40) gives 0 to 39 pieces, so empty stories are tested too.
        const int count = random.bounded(40);
        for (int i = 0; i < count; ++i) {
            story += spaces[random.bounded(int(spaces.size()))];
            story += pieces[random.bounded(int(pieces.size()))];
        }
        QStringList texts;
        for (const DictationPhrase &phrase : exercise::dictationPhrases(story)) {
            texts.append(phrase.text);
            // Every phrase, even one made only of bare marks, must have something to say aloud.
            QVERIFY2(!phrase.spoken.isEmpty(), qPrintable(story));
            int words = 0;
            // Splitting on a single space works because the texts together must equal
            // story.simplified(), which keeps only single spaces.
            for (const QString &piece : phrase.text.split(u' ')) {
                // "nord-est" counts as 2 words, any other piece with a letter counts as 1, and a
                // bare mark counts as 0. For example "«Ciao" is 1 and "«" is 0.
                if (piece == u"nord-est"_s)
                    words += 2;
                else if (std::any_of(piece.begin(), piece.end(),
                                     [](QChar c) { return c.isLetter(); }))
                    words += 1;
            }
            QVERIFY2(words <= exercise::longestPhraseWords, qPrintable(story));
        }
        QVERIFY2(texts.join(u' ') == story.simplified(), qPrintable(story));
    }
}

// Gives the test a main with a QCoreApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDictationPhrases)
#include "tst_dictation_phrases.moc"
