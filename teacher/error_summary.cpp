// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/error_summary.h"

#include "teacher/copied_text.h"
#include "text/letter_pair.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

// Each name once, counts added, in the order first met.
void addCounts(NamedCounts &into, const QString &name, int count)
{
    // A name seen before keeps its place and only its count grows, so the later stable sort in
    // mostFirst leaves equal counts in the order the names were first met.
    const auto found = std::find_if(into.begin(), into.end(),
                                    [&name](const auto &entry) { return entry.first == name; });
    if (found == into.end())
        into.append({name, count});
    else
        found->second += count;
}

// The largest count first; ties keep their order.
void mostFirst(NamedCounts &counts)
{
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
}

QList<classroom::ExerciseResult> latest(const QList<classroom::ExerciseResult> &rows)
{
    // Takes the last errorExercises rows of the list: 35 rows give rows 16 to 35, and 7 rows give
    // all 7. The min stops last() from being asked for more rows than exist, and an empty list
    // gives an empty list.
    return rows.last(std::min<qsizetype>(rows.size(), errorExercises));
}

NamedCounts kindsOf(const QList<classroom::ExerciseResult> &rows)
{
    // Merges every row's kinds through countsOf into one list. A kind found in several rows is
    // summed into a single entry, which is then sorted most first.
    NamedCounts kinds;
    for (const classroom::ExerciseResult &row : rows)
        for (const auto &[kind, count] : classroom::countsOf(row.errorKinds))
            addCounts(kinds, kind, count);
    mostFirst(kinds);
    return kinds;
}

int sum(const NamedCounts &counts)
{
    int total = 0;
    for (const auto &entry : counts)
        total += entry.second;
    return total;
}

} // namespace

ChildErrors childErrors(const QList<classroom::ExerciseResult> &rows)
{
    const QList<classroom::ExerciseResult> recent = latest(rows);
    ChildErrors errors;
    // Counts every recent row, including those whose story is unknown. lettersKnown counts only
    // the rows with a known story.
    errors.exercises = int(recent.size());
    errors.kinds = kindsOf(recent);
    errors.total = sum(errors.kinds);

    QHash<QChar, qsizetype> at; // where each character is in errors.letters
    // Returns a reference into errors.letters and creates the entry on first use. The index stored
    // is the size before the append, so it points at the new entry. A reference must not be kept
    // across a later call, because an append may move the list.
    auto letterFor = [&](const QString &character) -> LetterErrors & {
        const QChar c = character.at(0);
        if (!at.contains(c)) {
            at.insert(c, errors.letters.size());
            errors.letters.append({character, 0, 0, {}});
        }
        return errors.letters[at.value(c)];
    };
    for (const classroom::ExerciseResult &row : recent) {
        const std::optional<QString> copied = copiedText(row);
        // A row without a known story adds nothing to the letters, not even its wrong letters, so
        // it counts in no share.
        if (!copied)
            continue;
        ++errors.lettersKnown;
        // Each character of the typed text counts as met once: "casa" gives c 1, a 2 and s 1.
        for (const QChar c : *copied)
            ++letterFor(QString(c)).met;
        // A wrong try counts both as met and as wrong. For example, 8 correct a's and 2 wrong
        // tries give met 10 and wrong 2, so wrong never exceeds met.
        for (const auto &[name, count] : classroom::countsOf(row.wrongLetters)) {
            const std::optional<text::LetterPair> pair = text::letterPairOf(name);
            if (!pair || pair->expected.isEmpty())
                continue; // typed past the story's end: no letter of it
            LetterErrors &letter = letterFor(pair->expected);
            letter.met += count;
            letter.wrong += count;
            addCounts(letter.typedInstead, text::letterName(pair->typed), count);
        }
    }
    // This sort runs only after all rows are added, so each letter's substitutes are ordered by
    // their totals over every exercise.
    for (LetterErrors &letter : errors.letters)
        mostFirst(letter.typedInstead);
    return errors;
}

QList<LetterErrors> mostWrongLetters(const ChildErrors &errors)
{
    QList<LetterErrors> letters;
    // Keeps only letters with at least one error that were met at least lettersMetAtLeast times,
    // so a letter wrong 1 time in 2 is left out.
    std::copy_if(errors.letters.begin(), errors.letters.end(), std::back_inserter(letters),
                 [](const LetterErrors &letter) {
                     return letter.wrong > 0 && letter.met >= lettersMetAtLeast;
                 });
    // The higher share first (wrong / met, compared without division), then
    // the more errors.
    std::stable_sort(letters.begin(), letters.end(),
                     [](const LetterErrors &a, const LetterErrors &b) {
                         // This is a cross-multiplication in 64 bits. For a at 3/12 against b at
                         // 2/10, 3*10=30 beats 2*12=24, so a comes first. For 2/10 against 3/15
                         // the products tie at 30, and 3/15 goes first because it has more errors.
                         const qint64 left = qint64(a.wrong) * b.met;
                         const qint64 right = qint64(b.wrong) * a.met;
                         return left != right ? left > right : a.wrong > b.wrong;
                     });
    return letters.first(std::min<qsizetype>(letters.size(), wrongLettersShown));
}

ClassErrors classErrors(const classroom::StoredRows &rows)
{
    ClassErrors errors;
    QHash<QString, NamedCounts> childrenOfKind;
    for (const QString &pupil : rows.pupils()) {
        // Each pupil's own latest errorExercises rows are used, not the class's latest rows taken
        // together.
        for (const auto &[kind, count] : kindsOf(rows.latestOf(pupil, errorExercises))) {
            NamedCounts &children = childrenOfKind[kind];
            // A kind's first child adds it to errors.kinds with count 0. The children list is
            // never empty after that, so each kind is added only once, in the order first met.
            if (children.isEmpty())
                errors.kinds.append({kind, 0, {}});
            children.append({pupil, count});
        }
    }
    for (ClassKind &kind : errors.kinds) {
        NamedCounts children = childrenOfKind.value(kind.kind);
        // The count sums every child before the list is cut to childrenPerKind, so the total
        // includes children who are not named.
        kind.count = sum(children);
        mostFirst(children);
        kind.children = children.first(std::min<qsizetype>(children.size(), childrenPerKind));
        errors.total += kind.count;
    }
    std::stable_sort(errors.kinds.begin(), errors.kinds.end(),
                     [](const ClassKind &a, const ClassKind &b) { return a.count > b.count; });
    return errors;
}

QString timesText(int count, int of)
{
    // The singular is used only for 1, so 0 gives "0 volte su 20".
    return count == 1 ? u"1 volta su %1"_s.arg(of) : u"%1 volte su %2"_s.arg(count).arg(of);
}

} // namespace teacher
