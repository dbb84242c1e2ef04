// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_correction.h"
#include "exercise/core/dictation_phrases.h"

#include "catalogue/collections.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using exercise::DictationErrorKind;
using exercise::WordMark;

// Every built-in story, dictated and corrected.
class TestDictationStories : public QObject {
    Q_OBJECT

private slots:
    void phrases_data();
    void phrases();
    void correction_data();
    void correction();
};

namespace {

// Adds one row per story of every window's collection, named by window and story number and
// carrying the story's copy text, so both tests run over the same stories.
void addStoryRows()
{
    QTest::addColumn<QString>("story");
    for (const QString &windowName : catalogue::windowNames()) {
        for (const catalogue::Story &story : catalogue::collection(windowName).stories)
            QTest::addRow("%s %d", qPrintable(windowName), int(story.storyNumber))
                << story.copyText;
    }
}

int wordCount(const QString &text)
{
    // A word starts with a letter or digit and goes on with letters, digits, marks and either
    // apostrophe, so a lone dash counts as no word: "- disse" counts 1.
    static const QRegularExpression word(u"[\\p{L}\\p{N}][\\p{L}\\p{N}\\p{M}'’]*"_s);
    int words = 0;
    for (auto match = word.globalMatch(text); match.hasNext(); match.next())
        ++words;
    return words;
}

} // namespace

void TestDictationStories::phrases_data()
{
    addStoryRows();
}

void TestDictationStories::phrases()
{
    QFETCH(QString, story);
    // Anything but letters, digits, marks, apostrophes, spaces, commas and full stops.
    static const QRegularExpression markLeftInSpeech(u"[^\\p{L}\\p{N}\\p{M}' ,.]"_s);
    static const QRegularExpression pause(u"[,.]"_s);
    static const QRegularExpression namedPause(
        u"(virgola|due punti|punto|a capo|esclamativo|interrogativo|sospensione)[,.]( |$)"_s);
    QStringList texts;
    for (const exercise::DictationPhrase &phrase : exercise::dictationPhrases(story)) {
        texts.append(phrase.text);
        const int words = wordCount(phrase.text);
        QVERIFY2(words >= 1 && words <= exercise::longestPhraseWords, qPrintable(phrase.text));
        // Every mark is said by its name; the only marks left are the
        // voice's pauses after those names.
        QVERIFY2(!markLeftInSpeech.match(phrase.spoken).hasMatch(), qPrintable(phrase.spoken));
        // Each comma or full stop must come right after a mark's name and before a space or the
        // end: "Il sole tramonta punto." has one pause and one named pause.
        QCOMPARE(phrase.spoken.count(pause), phrase.spoken.count(namedPause));
    }
    // Joined with spaces, the phrases rebuild the story with its whitespace collapsed, so no word
    // is lost, doubled or moved.
    QCOMPARE(texts.join(u' '), story.simplified());
}

void TestDictationStories::correction_data()
{
    addStoryRows();
}

void TestDictationStories::correction()
{
    QFETCH(QString, story);
    QCOMPARE(exercise::correctDictation(story, story).errorCount(), 0);

    // One word left out in the middle is one mistake; the words after it
    // stay right. (A dash standing alone goes with the word beside it.)
    QStringList words = story.simplified().split(u' ');
    // Starts at the middle word and skips ahead past words with no letter or digit, such as a lone
    // dash.
    qsizetype middle = words.size() / 2;
    while (wordCount(words[middle]) == 0)
        ++middle;
    const QString leftOut = words.takeAt(middle);
    const exercise::DictationCorrection withoutOne
        = exercise::correctDictation(story, words.join(u' '));
    QCOMPARE(withoutOne.errorCount(), 1);
    // The first word not marked Right must be the one left out.
    const auto missing = std::find_if(
        withoutOne.words.begin(), withoutOne.words.end(),
        [](const exercise::MarkedWord &word) { return word.mark != WordMark::Right; });
    QCOMPARE(missing->right, leftOut);
    QCOMPARE(missing->mark, WordMark::Missing);

    // All in small letters: one mistake for each word with a capital.
    const exercise::DictationCorrection small = exercise::correctDictation(story, story.toLower());
    // Counts every word of the story, the remaining ones plus the one left out, once for each word
    // with any capital: "Il" differs from "il" and counts 1.
    const int capitals
        = int(std::count_if(words.begin(), words.end(),
                            [](const QString &word) { return word != word.toLower(); })
              + (leftOut != leftOut.toLower() ? 1 : 0));
    QCOMPARE(small.errorCount(), capitals);
    exercise::DictationKindCounts kinds;
    // With no capitals the expected kind counts stay empty.
    if (capitals > 0)
        kinds.append({DictationErrorKind::Capital, capitals});
    QCOMPARE(small.kindCounts(), kinds);
}

QTEST_GUILESS_MAIN(TestDictationStories)
#include "tst_dictation_stories.moc"
