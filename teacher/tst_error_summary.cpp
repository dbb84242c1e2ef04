// SPDX-License-Identifier: GPL-3.0-or-later
// A child's and a class's errors counted from rows with known kinds and
// letters: the copied text found again for the program's own stories only,
// the shares of the letters met often enough, the last exercises only, and
// the children each kind concerns most.
#include "teacher/copied_text.h"
#include "teacher/error_summary.h"
#include "teacher/error_tables.h"

#include <QTest>

using namespace Qt::StringLiterals;
using classroom::ExerciseResult;
using teacher::NamedCounts;

namespace {

// Story 2 of PINOCCHIO, "Pinocchio parla": 255 characters, among them 46
// spaces, 8 d, 4 ò and 19 o.
ExerciseResult row(const QString &pupil, const QString &kinds, const QString &letters,
                   int typed = 255)
{
    // Every row shares one moment, one computer and story 2 of PINOCCHIO, and carries no error
    // count of its own. A row counts as finished only when typed equals the story's 255
    // characters. Passing a smaller typed count, such as 6 or 20, makes an unfinished row that
    // covers only that many characters of the story's start.
    return {QDateTime(QDate(2026, 3, 9), QTime(9, 30)),
            u"lab-1"_s,
            pupil,
            u"PINOCCHIO"_s,
            2,
            u"Pinocchio parla"_s,
            classroom::copyExercise(),
            255,
            typed,
            0,
            300,
            typed == 255,
            kinds,
            letters};
}

// The same copy of story 2, moved under the teacher's own collection as story 1. The program holds
// no text for it, so copiedText finds nothing for it and its letters give no counts, while its
// error kinds still add to the totals.
ExerciseResult teachersStory(const QString &pupil, const QString &kinds, const QString &letters)
{
    ExerciseResult result = row(pupil, kinds, letters);
    result.collection = u"Le storie della maestra"_s;
    result.storyNumber = 1;
    result.storyTitle = u"la volpe.txt"_s;
    return result;
}

// A linear search of the child's letter list. It returns null when the letter was never met, which
// lets a test check that a letter is absent. The checks that dereference the result rely on the
// letter being present.
const teacher::LetterErrors *letter(const teacher::ChildErrors &errors, const QString &which)
{
    for (const teacher::LetterErrors &letter : errors.letters)
        if (letter.letter == which)
            return &letter;
    return nullptr;
}

} // namespace

// Each slot builds its rows in memory and calls the summary functions directly, with no files and
// no window.
class TestErrorSummary : public QObject {
    Q_OBJECT

private slots:
    void copiedTextFound_data();
    void copiedTextFound();
    void childErrors();
    void lastExercisesOnly();
    void classErrors();
    void timesInWords();
};

// Each row pairs an exercise with the start of the text it should be recognised as copying. A null
// string means copiedText must return nothing for that row.
void TestErrorSummary::copiedTextFound_data()
{
    QTest::addColumn<ExerciseResult>("row");
    QTest::addColumn<QString>("copied"); // null: not found
    QTest::newRow("the whole story") << row(u"Anna"_s, {}, {}) << u"- Ohi! tu m'hai fatto male!"_s;
    // With six characters typed, the copied text is exactly "- Ohi!": the dash, the space and the
    // four characters that follow.
    QTest::newRow("the part typed") << row(u"Anna"_s, {}, {}, 6) << u"- Ohi!"_s;
    QTest::newRow("a teacher's story") << teachersStory(u"Anna"_s, {}, {}) << QString();
    ExerciseResult renamed = row(u"Anna"_s, {}, {});
    renamed.storyTitle = u"Il grillo parlante"_s;
    // The story number still names story 2, but the title no longer matches it, so the row is not
    // taken for that story.
    QTest::newRow("another title under the number") << renamed << QString();
    ExerciseResult twoLetters = row(u"Anna"_s, {}, {}, 6);
    twoLetters.exercise = classroom::twoLettersExercise(u"A"_s, u"È"_s);
    // An exercise on two letters still copies the same story, so its typed part is found as for a
    // plain copy.
    QTest::newRow("copied without two letters") << twoLetters << u"- Ohi!"_s;
    ExerciseResult noCopy = row(u"Anna"_s, {}, {});
    noCopy.exercise = u"dettato"_s;
    // A dictation is not a copy of the story, so no copied text is sought for it.
    QTest::newRow("no copy of the story") << noCopy << QString();
    ExerciseResult beyond = row(u"Anna"_s, {}, {});
    beyond.storyNumber = 11;
    QTest::newRow("no such number") << beyond << QString();
}

void TestErrorSummary::copiedTextFound()
{
    QFETCH(ExerciseResult, row);
    QFETCH(QString, copied);
    const std::optional<QString> found = teacher::copiedText(row);
    // The text is found exactly when the expected string is not null.
    QCOMPARE(found.has_value(), !copied.isNull());
    // For a whole copy of 255 characters, only the opening words are checked. For a partial copy,
    // the text found must equal the typed part exactly.
    if (found)
        QVERIFY2(found->startsWith(copied) && (row.typedCharacters == 255 || *found == copied),
                 qPrintable(*found));
}

void TestErrorSummary::childErrors()
{
    const teacher::ChildErrors errors
        = teacher::childErrors({row(u"Anna"_s, u"accento 3, lettera simile 2, spazio 1"_s,
                                    u"ò→o 3, d→b 2, spazio→niente 1"_s),
                                row(u"Anna"_s, u"accento 1"_s, u"ò→o 1"_s),
                                teachersStory(u"Anna"_s, u"maiuscola 2"_s, u"A→a 2"_s)});
    // exercises counts all three rows, while lettersKnown counts only the two rows whose story
    // text is known. total sums every kind, the teacher's story included: 3 + 2 + 1 + 1 + 2 = 9.
    QCOMPARE(errors.exercises, 3);
    QCOMPARE(errors.lettersKnown, 2);
    QCOMPARE(errors.total, 9);
    // accento adds its counts across rows: 3 + 1 = 4. maiuscola comes only from the teacher's
    // story.
    QCOMPARE(
        errors.kinds,
        (NamedCounts{
            {u"accento"_s, 4}, {u"lettera simile"_s, 2}, {u"maiuscola"_s, 2}, {u"spazio"_s, 1}}));
    // Met: twice the story's count, and each wrong try.
    const teacher::LetterErrors *o = letter(errors, u"ò"_s);
    QVERIFY(o);
    // Each known copy holds 4 ò, which gives 8 for the two copies. The 3 + 1 tries typed wrong add
    // 4, for 12.
    QCOMPARE(o->met, 2 * 4 + 4);
    QCOMPARE(o->wrong, 4);
    QCOMPARE(o->typedInstead, (NamedCounts{{u"o"_s, 4}}));
    // The four ò typed as o do not add to o's count: o is met only 19 times in each of the two
    // copies.
    QCOMPARE(letter(errors, u"o"_s)->met, 2 * 19);
    QCOMPARE(letter(errors, u"o"_s)->wrong, 0);
    // The teacher's story gives no letter: its text is not known.
    QCOMPARE(letter(errors, u"A"_s)->wrong, 0);

    // Each row gives the times wrong out of the times met. ò is 4 of 12. d is 2 of 2 × 8 + 2 = 18.
    // The space is 1 of 2 × 46 + 1 = 93 and is named "spazio", and the character typed in its
    // place is "niente".
    const output::Table table = teacher::wrongLettersTable(errors);
    QCOMPARE(table.header, (QStringList{u"Lettera"_s, u"Sbagliata"_s, u"Scritto al suo posto"_s}));
    QCOMPARE(table.rows,
             (QList<QStringList>{
                 {u"ò"_s, u"4 volte su 12"_s, u"o 4 volte"_s},
                 {u"d"_s, u"2 volte su 18"_s, u"b 2 volte"_s},
                 {u"spazio"_s, u"1 volta su 93"_s, u"niente 1 volta"_s},
             }));
    // The note appears because one exercise in three was on a story with no known text.
    QCOMPARE(teacher::lettersNote(errors),
             u"Lettere e tastiera contano 2 esercizi su 3: gli altri sono su storie di cui il "
             u"programma non ha il testo."_s);
}

// Only the latest exercises count, and a letter met fewer than ten times
// has no share shown however often it went wrong.
void TestErrorSummary::lastExercisesOnly()
{
    QList<ExerciseResult> rows;
    // Five older rows full of s→a mistakes, added first so that they are the oldest.
    for (int old = 0; old < 5; ++old)
        rows << row(u"Anna"_s, u"tasto vicino 7"_s, u"s→a 7"_s);
    // Then errorExercises clean rows of 20 characters. Only the newest of them is given errors
    // afterwards.
    for (int recent = 0; recent < teacher::errorExercises; ++recent)
        rows << row(u"Anna"_s, {}, {}, 20); // "- Ohi! tu m'hai fatt"
    rows.last().errorKinds = u"spazio 3"_s;
    rows.last().wrongLetters = u"spazio→niente 3"_s;
    const teacher::ChildErrors errors = teacher::childErrors(rows);
    // Only the last errorExercises rows count, so the five older rows and their seven s→a mistakes
    // drop out entirely.
    QCOMPARE(errors.exercises, teacher::errorExercises);
    QCOMPARE(errors.kinds, (NamedCounts{{u"spazio"_s, 3}}));
    // The twenty typed characters hold no s, and the older rows no longer count, so s is not in
    // the list at all.
    QVERIFY(!letter(errors, u"s"_s));
    // t appears three times in "- Ohi! tu m'hai fatt": once in "tu" and twice in "fatt".
    QCOMPARE(letter(errors, u"t"_s)->met, 3 * teacher::errorExercises);
    // Four spaces in the twenty characters.
    QCOMPARE(letter(errors, u" "_s)->met, 4 * teacher::errorExercises + 3);
    // The 83 is 4 × errorExercises + 3 wrong tries, so this expectation holds only while
    // errorExercises is 20.
    QCOMPARE(teacher::wrongLettersTable(errors).rows,
             (QList<QStringList>{{u"spazio"_s, u"3 volte su 83"_s, u"niente 3 volte"_s}}));

    // A single 40-character row holds one ò. That one meeting plus the 3 wrong tries makes met 4.
    const teacher::ChildErrors few = teacher::childErrors(
        {row(u"Anna"_s, u"accento 3"_s, u"ò→o 3"_s, 40)}); // "…gridò una": one ò
    QCOMPARE(letter(few, u"ò"_s)->met, 4);
    // ò was met 4 times, fewer than ten, so it gets no row even though it went wrong three times.
    // The note then says that no letter met at least ten times went wrong.
    QVERIFY(teacher::wrongLettersTable(few).rows.isEmpty());
    QCOMPARE(teacher::lettersNote(few),
             u"Nessuna lettera sbagliata tra quelle scritte almeno 10 volte."_s);
}

void TestErrorSummary::classErrors()
{
    // The rows are added one by one and then finished before classErrors reads them.
    classroom::StoredRows rows;
    QList<ExerciseResult> all{
        row(u"Anna"_s, u"accento 3, lettera simile 2"_s, {}),
        row(u"Bea"_s, u"tasto vicino 5"_s, {}),
        row(u"Carlo"_s, u"accento 1"_s, {}),
        row(u"Dario"_s, u"accento 4"_s, {}),
        row(u"Ezio"_s, u"accento 2"_s, {}),
        row(u"Fabio"_s, {}, {}),
    };
    // Gino's old mistakes are behind his latest exercises.
    QList<ExerciseResult> gino(5, row(u"Gino"_s, u"punteggiatura 1"_s, {}));
    // Gino's five rows with a punteggiatura mistake come first, followed by errorExercises clean
    // rows that are his newest.
    for (int recent = 0; recent < teacher::errorExercises; ++recent)
        gino << row(u"Gino"_s, {}, {});
    all << gino;
    for (int index = 0; index < all.size(); ++index) {
        ExerciseResult one = all[index];
        // Rows later in the list end one minute later, so Gino's clean rows are his latest.
        one.ended = one.ended.addSecs(60 * index); // each row a fact of its own
        rows.add(one, 0);
    }
    rows.finish();
    const teacher::ClassErrors errors = teacher::classErrors(rows);
    // punteggiatura is left out because it lies behind Gino's latest exercises. The total is 3 + 2
    // + 5 + 1 + 4 + 2 = 17.
    QCOMPARE(errors.total, 17);
    // accento adds to 4 + 3 + 2 + 1 = 10. Its children are named from most to fewest, and only
    // three are named here, so Carlo's single one is left out.
    QCOMPARE(
        teacher::classErrorsTable(errors).rows,
        (QList<QStringList>{
            {u"accento"_s, u"10 volte su 17"_s, u"Dario 4 volte, Anna 3 volte, Ezio 2 volte"_s},
            {u"tasto vicino"_s, u"5 volte su 17"_s, u"Bea 5 volte"_s},
            {u"lettera simile"_s, u"2 volte su 17"_s, u"Anna 2 volte"_s},
        }));
}

void TestErrorSummary::timesInWords()
{
    // A count of 1 takes "volta". Any other count, zero included, takes "volte".
    QCOMPARE(teacher::timesText(1, 20), u"1 volta su 20"_s);
    QCOMPARE(teacher::timesText(3, 20), u"3 volte su 20"_s);
    QCOMPARE(teacher::timesText(0, 1), u"0 volte su 1"_s);
}

QTEST_MAIN(TestErrorSummary)
#include "tst_error_summary.moc"
