// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that work on a window's StoryWindow record alone: the clock, the
// two-letter picker and the three forms of a finished story.

#include "exercise/core/exercise_clock.h"
#include "exercise/core/letter_picker.h"
#include "exercise/core/story_forms.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exercise::LetterPicker;
using exercise::StoryWindow;
using Pick = LetterPicker::Pick;

// Qt Test class; each slot builds a default StoryWindow and checks only the fields the rule under
// test writes.
class TestStoryWindowRules : public QObject {
    Q_OBJECT

private slots:
    void clockTick_data();
    void clockTick();
    void letterPicker_data();
    void letterPicker();
    void letterPickerRestart();
    void storyForms();
};

void TestStoryWindowRules::clockTick_data()
{
    // QTEST checks that a column's type matches the field it is compared with, so these columns
    // stay qint16 like the record's minutes and seconds.
    QTest::addColumn<qint16>("minutes");
    QTest::addColumn<qint16>("seconds");
    QTest::addColumn<qint16>("minutesAfter");
    QTest::addColumn<qint16>("secondsAfter");
    QTest::newRow("a second") << qint16(0) << qint16(0) << qint16(0) << qint16(1);
    QTest::newRow("within the minute") << qint16(3) << qint16(58) << qint16(3) << qint16(59);
    // At 59 seconds the tick carries over: seconds go back to 0 and minutes go up by one.
    QTest::newRow("a minute full") << qint16(0) << qint16(59) << qint16(1) << qint16(0);
    QTest::newRow("past an hour") << qint16(60) << qint16(59) << qint16(61) << qint16(0);
    // At the qint16 limit of 32767 the minutes stay put, while the seconds still go back to 0.
    QTest::newRow("the minutes stop at their limit")
        << qint16(32767) << qint16(59) << qint16(32767) << qint16(0);
}

void TestStoryWindowRules::clockTick()
{
    StoryWindow record;
    QFETCH(qint16, minutes);
    QFETCH(qint16, seconds);
    record.minutes = minutes;
    record.seconds = seconds;
    exercise::clockTick(record);
    QTEST(record.minutes, "minutesAfter");
    QTEST(record.seconds, "secondsAfter");
}

void TestStoryWindowRules::letterPicker_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<qint16>("letterPicks");
    QTest::addColumn<QString>("firstLetter");
    QTest::addColumn<QString>("secondLetter");

    // With one pick the second letter stays an empty QString.
    QTest::newRow("one letter") << QStringList{u"A"_s} << QList{Pick::First} << qint16(1) << u"A"_s
                                << QString();
    QTest::newRow("two letters") << QStringList{u"A"_s, u"R"_s} << QList{Pick::First, Pick::Second}
                                 << qint16(2) << u"A"_s << u"R"_s;
    // Repeating the first letter returns SameAgain and does not add to letterPicks.
    QTest::newRow("the first letter again is no second pick")
        << QStringList{u"E"_s, u"E"_s, u"E"_s, u"T"_s}
        << QList{Pick::First, Pick::SameAgain, Pick::SameAgain, Pick::Second} << qint16(2) << u"E"_s
        << u"T"_s;
    // Once two letters are held, a third returns Ignored and changes nothing in the record.
    QTest::newRow("nothing more after two letters")
        << QStringList{u"A"_s, u"R"_s, u"S"_s} << QList{Pick::First, Pick::Second, Pick::Ignored}
        << qint16(2) << u"A"_s << u"R"_s;
}

void TestStoryWindowRules::letterPicker()
{
    QFETCH(QStringList, letters);
    StoryWindow record;
    // The picker writes straight into record, which the QTEST lines below read.
    LetterPicker picker(record);
    QList<Pick> picks;
    for (const QString &letter : letters)
        picks << picker.pick(letter);
    QTEST(picks, "picks");
    QTEST(record.letterPicks, "letterPicks");
    QTEST(record.firstLetter, "firstLetter");
    QTEST(record.secondLetter, "secondLetter");
}

// After a restart the next letter is a first letter again, whatever was
// picked before.
void TestStoryWindowRules::letterPickerRestart()
{
    StoryWindow record;
    LetterPicker picker(record);
    picker.pick(u"A"_s);
    picker.restart();
    // restart clears letterPicks, so the same A is taken as a first letter again.
    QCOMPARE(record.letterPicks, 0);
    QCOMPARE(picker.pick(u"A"_s), Pick::First);
    QCOMPARE(picker.pick(u"B"_s), Pick::Second);
    picker.restart();
    QCOMPARE(picker.pick(u"B"_s), Pick::First);
    QCOMPARE(record.firstLetter, u"B"_s);
}

void TestStoryWindowRules::storyForms()
{
    StoryWindow record;
    // Every slot is filled with a distinct text so that taking the wrong index would show.
    for (int index = 0; index < exercise::storiesPerWindow; ++index)
        record.outputTexts[index] = u"storia %1"_s.arg(index + 1);
    record.outputTexts[2] = u"C'era una volta\r   un re."_s;
    // storyNumber counts from 1, so 3 selects outputTexts[2].
    record.storyNumber = 3;
    // A stale value, to show that takeStoryForms overwrites this form.
    record.outputOneInThree = u"left by an earlier output"_s;
    exercise::takeStoryForms(record);
    QCOMPARE(record.outputText, u"C'era una volta\r   un re."_s);
    // The same as maskVowels with period 3: small vowels e,a,u,a,o,a,u,e mask the 1st, 4th and
    // 7th. Every small vowel is masked in outputNoVowels.
    QCOMPARE(record.outputOneInThree, u"C'_ra un_ volta\r   _n re."_s);
    QCOMPARE(record.outputNoVowels, u"C'_r_ _n_ v_lt_\r   _n r_."_s);
}

QTEST_GUILESS_MAIN(TestStoryWindowRules)
#include "tst_story_window_rules.moc"
