// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_correction.h"

#include "exercise/core/edit_distance.h"

#include <algorithm>
#include <array>

namespace exercise {

namespace {

// The costs of lining up: the fewest mistakes first, as a teacher counts
// them; of ways with as many, the one whose paired words are most alike. A
// word left out and one added weigh as much as the most different pair, so
// that a word swapped with the next is one left out and one added.
constexpr qint64 perMistake = qint64(1) << 20;
constexpr qint64 missingOrExtraCost = perMistake + 20;
constexpr qint64 splitOrJoinedCost = perMistake + 2;

struct Word {
    QString text; // as written
    QString spelling; // see dictationSpelling
    QString lower;
    // Its letters and digits alone, in lower case without accents, as they
    // run on when the word is joined to the next; and again with every
    // doubled letter single, for "apposto" against "a posto".
    QString letters;
    QString singleLetters;
};

Word wordOf(QStringView text)
{
    Word word{text.toString(), dictationSpelling(text), {}, {}, {}};
    word.lower = word.spelling.toLower();
    for (QChar c : word.lower.normalized(QString::NormalizationForm_D)) {
        if (!c.isLetterOrNumber())
            continue;
        word.letters.append(c);
        if (word.singleLetters.isEmpty() || word.singleLetters.back() != c)
            word.singleLetters.append(c);
    }
    return word;
}

QList<Word> wordsOf(QStringView text)
{
    QList<Word> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text[i].isSpace();
        if (space && start >= 0) {
            words.append(wordOf(text.mid(start, i - start)));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

// 0 for the same word; otherwise one mistake, and from 1 for words apart
// only in case up to 39 for words with nothing alike.
qint64 replaceCost(const Word &right, const Word &written)
{
    if (right.spelling == written.spelling)
        return 0;
    const qsizetype longer = std::max(right.lower.size(), written.lower.size());
    const int distance = editDistance(right.lower, written.lower);
    return perMistake + 1 + 38 * distance / longer;
}

// first + second == both, without building the joined text: this runs for
// every pair of words of a dictation.
bool runsOn(QStringView first, QStringView second, QStringView both)
{
    return first.size() + second.size() == both.size() && both.startsWith(first)
        && both.endsWith(second);
}

// Two words that read as one when their letters run on. A mark standing
// alone joins the word beside it: "casa ," for "casa,", "disse:" for
// "disse: -", one mistake of punctuation.
bool joinable(const Word &first, const Word &second, const Word &both)
{
    if (both.letters.isEmpty())
        return false;
    return runsOn(first.letters, second.letters, both.letters)
        || runsOn(first.singleLetters, second.singleLetters, both.singleLetters);
}

// How the lining up reached a cell of its table.
enum class Step { Start, Replace, Join, Split, Missing, Extra };

MarkedWord marked(WordMark mark, const QString &right, const QString &written)
{
    if (mark == WordMark::Right)
        return {mark, right, written, std::nullopt};
    return {mark, right, written, dictationErrorKind(right, written)};
}

} // namespace

DictationCorrection correctDictation(QStringView story, QStringView written)
{
    const QList<Word> right = wordsOf(story);
    const QList<Word> typed = wordsOf(written);
    const qsizetype rows = right.size() + 1;
    const qsizetype columns = typed.size() + 1;
    // cost[i * columns + j]: the cheapest way to line up the story's first i
    // words with the child's first j words, and its last step.
    QList<qint64> cost(rows * columns);
    QList<Step> step(rows * columns, Step::Start);
    for (qsizetype i = 0; i < rows; ++i) {
        for (qsizetype j = 0; j < columns; ++j) {
            if (i == 0 && j == 0)
                continue;
            qint64 best = 0;
            const auto consider
                = [&](Step candidate, qsizetype fromI, qsizetype fromJ, qint64 price) {
                      const qint64 total = cost[fromI * columns + fromJ] + price;
                      if (step[i * columns + j] == Step::Start || total < best) {
                          best = total;
                          step[i * columns + j] = candidate;
                      }
                  };
            // In this order, so that of equal ways the first is kept.
            if (i > 0 && j > 0)
                consider(Step::Replace, i - 1, j - 1, replaceCost(right[i - 1], typed[j - 1]));
            if (i > 1 && j > 0 && joinable(right[i - 2], right[i - 1], typed[j - 1]))
                consider(Step::Join, i - 2, j - 1, splitOrJoinedCost);
            if (i > 0 && j > 1 && joinable(typed[j - 2], typed[j - 1], right[i - 1]))
                consider(Step::Split, i - 1, j - 2, splitOrJoinedCost);
            if (i > 0)
                consider(Step::Missing, i - 1, j, missingOrExtraCost);
            if (j > 0)
                consider(Step::Extra, i, j - 1, missingOrExtraCost);
            cost[i * columns + j] = best;
        }
    }

    DictationCorrection correction;
    qsizetype i = right.size();
    qsizetype j = typed.size();
    while (i > 0 || j > 0) {
        switch (step[i * columns + j]) {
        case Step::Replace:
            --i;
            --j;
            correction.words.append(
                marked(right[i].spelling == typed[j].spelling ? WordMark::Right : WordMark::Wrong,
                       right[i].text, typed[j].text));
            break;
        case Step::Join:
            i -= 2;
            --j;
            correction.words.append(
                marked(WordMark::Wrong, right[i].text + u' ' + right[i + 1].text, typed[j].text));
            break;
        case Step::Split:
            --i;
            j -= 2;
            correction.words.append(
                marked(WordMark::Wrong, right[i].text, typed[j].text + u' ' + typed[j + 1].text));
            break;
        case Step::Missing:
            --i;
            correction.words.append(marked(WordMark::Missing, right[i].text, QString()));
            break;
        case Step::Extra:
            --j;
            correction.words.append(marked(WordMark::Extra, QString(), typed[j].text));
            break;
        case Step::Start:
            break;
        }
    }
    std::reverse(correction.words.begin(), correction.words.end());
    return correction;
}

int DictationCorrection::errorCount() const
{
    return int(std::count_if(words.begin(), words.end(),
                             [](const MarkedWord &word) { return word.mark != WordMark::Right; }));
}

DictationKindCounts DictationCorrection::kindCounts() const
{
    constexpr int kindCount = int(DictationErrorKind::ExtraWord) + 1;
    std::array<int, kindCount> perKind{};
    for (const MarkedWord &word : words) {
        if (word.kind)
            ++perKind[int(*word.kind)];
    }
    DictationKindCounts counts;
    for (int kind = 0; kind < kindCount; ++kind) {
        if (perKind[kind] > 0)
            counts.append({DictationErrorKind(kind), perKind[kind]});
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    return counts;
}

} // namespace exercise
