// SPDX-License-Identifier: GPL-3.0-or-later
// A child's session driven through the real windows, with a class list in a
// temporary class folder: every exercise that ends is one row of this
// computer's results file, and nothing is written without a class.
#include "app/main_menu.h"
#include "catalogue/collections.h"
#include "classroom/class_folder.h"
#include "classroom/class_list_cache.h"
#include "classroom/exercise_result.h"
#include "classroom/results_recorder.h"
#include "tests/support/file_contents.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/widget_controls.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using app::MainMenu;
using namespace testsupport;

namespace {

const QString tigers = u"brumandi"_s;

QString copyText(int storyNumber)
{
    return catalogue::collection(tigers).story(qint16(storyNumber)).copyText;
}

// The columns a row's test compares: all but the date, the hour, the
// computer and the seconds, which the clock decides.
QStringList comparedColumns(const QString &line)
{
    QStringList fields = line.split(u';');
    // No error in these exercises: none by kind or by letter.
    if (fields.size() != 15 || !fields[13].isEmpty() || !fields[14].isEmpty())
        return {line};
    fields.resize(13);
    fields.removeAt(11); // secondi
    return fields.mid(3);
}

} // namespace

class TestExerciseResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachEndedExerciseIsOneRow();
    void nothingIsWrittenWithoutAClass();
    void errorsByKindAndLetter();
    void rowsWaitWhileTheFolderIsMissing();

private:
    QString resultsPath() const;
    QWidget *openTigers(MainMenu &menu);
    QWidget *firstTigerStoryAs(MainMenu &menu, const QString &pupilButton);
    void type(QWidget *window, const QString &text);

    // Never the real user's settings, nor the computer's.
    TemporarySettings settings;
    std::unique_ptr<TemporaryHome> home;
    // The child's answer when asked whether to leave a story half typed.
    bool leaveStory = true;
};

void TestExerciseResults::initTestCase()
{
    QApplication::setStyle(u"Fusion"_s);
    QVERIFY(settings.isValid());
}

void TestExerciseResults::init()
{
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
    QVERIFY(QDir().mkpath(classroom::classFolder()));
    leaveStory = true;
    toolkit::setQuestionResponder([this](const QString &) { return leaveStory; });
}

void TestExerciseResults::cleanup()
{
    toolkit::setQuestionResponder(nullptr);
    home.reset();
}

QString TestExerciseResults::resultsPath() const
{
    return classroom::resultsFolder(classroom::classFolder()) + u'/'
        + classroom::resultsFileName(classroom::computerName());
}

QWidget *TestExerciseResults::openTigers(MainMenu &menu)
{
    if (!click(&menu, u"Command1"_s))
        return nullptr;
    return menu.collectionWindow(tigers);
}

// The menu shown, "Avanti", the child's name, BRUMANDI and its first story.
QWidget *TestExerciseResults::firstTigerStoryAs(MainMenu &menu, const QString &pupilButton)
{
    if (!showActive(&menu) || !click(&menu, u"Command4"_s) || !click(&menu, pupilButton))
        return nullptr;
    QWidget *window = openTigers(menu);
    return window && click(window, u"Command1"_s) ? window : nullptr;
}

void TestExerciseResults::type(QWidget *window, const QString &text)
{
    typeCharacters(control<toolkit::TextBox>(window, u"storia2"_s), text);
}

void TestExerciseResults::eachEndedExerciseIsOneRow()
{
    QVERIFY(writeFile(classroom::classListPath(classroom::classFolder()), "Anna\r\nBea\r\n"));
    {
        MainMenu menu;
        QWidget *window = firstTigerStoryAs(menu, u"alunno2"_s);
        QVERIFY(window);

        // Finished, then "Copio un altro pezzo" adds nothing.
        type(window, copyText(1));
        QVERIFY(click(window, u"altrotesto"_s));
        // Left by a masking button, then by "Ricomincio".
        QVERIFY(click(window, u"c1parla"_s));
        type(window, copyText(2).left(5));
        // A child who stays in the story has not ended the exercise.
        leaveStory = false;
        QVERIFY(click(window, u"vocalino"_s));
        type(window, copyText(2).mid(5, 2));
        leaveStory = true;
        QVERIFY(click(window, u"vocalino"_s));
        type(window, copyText(2).left(3));
        QVERIFY(click(window, u"cambio"_s));
        // Nothing typed: no row.
        QVERIFY(click(window, u"c2nome"_s));
        QVERIFY(click(window, u"cambio"_s));
        // One vowel in three, then two letters, then "Esco".
        QVERIFY(click(window, u"c3grillo"_s));
        QVERIFY(click(window, u"senzavocali"_s));
        type(window, copyText(4).left(7));
        QVERIFY(click(window, u"cmdDueLettere"_s));
        QVERIFY(click(window, u"cmdb(0)"_s));
        QVERIFY(click(window, u"cmdb(4)"_s));
        type(window, copyText(4).left(2));
        QVERIFY(click(window, u"esco"_s));
        QTRY_VERIFY(!menu.collectionWindow(tigers));

        // Another child, who leaves the program in the middle of a story.
        QVERIFY(click(&menu, u"cmdCambiaNome"_s));
        QVERIFY(click(&menu, u"alunno1"_s));
        window = openTigers(menu);
        QVERIFY(window);
        QVERIFY(click(window, u"c9bambino"_s));
        type(window, copyText(10).left(1));
    }

    const QByteArray bytes = readFile(resultsPath());
    QVERIFY(bytes.startsWith(classroom::resultsHeader()));
    QStringList lines = QString::fromUtf8(bytes.mid(classroom::resultsHeader().size()))
                            .split(u"\r\n"_s, Qt::SkipEmptyParts);
    QList<QStringList> rows;
    for (const QString &line : std::as_const(lines))
        rows << comparedColumns(line);
    const QString sandokan = classroom::resultsTitle(catalogue::collection(tigers).story(1));
    const QList<QStringList> expected{
        {u"Bea"_s, u"BRUMANDI"_s, u"1"_s, sandokan, u"copia"_s, u"103"_s, u"103"_s, u"0"_s,
         u"sì"_s},
        {u"Bea"_s, u"BRUMANDI"_s, u"2"_s, u"Yanez"_s, u"copia"_s, u"190"_s, u"7"_s, u"0"_s,
         u"no"_s},
        {u"Bea"_s, u"BRUMANDI"_s, u"2"_s, u"Yanez"_s, u"senza vocali"_s, u"190"_s, u"3"_s, u"0"_s,
         u"no"_s},
        {u"Bea"_s, u"BRUMANDI"_s, u"4"_s, u"Calcutta"_s, u"una vocale su tre"_s, u"164"_s, u"7"_s,
         u"0"_s, u"no"_s},
        {u"Bea"_s, u"BRUMANDI"_s, u"4"_s, u"Calcutta"_s, u"senza le lettere A e E"_s, u"164"_s,
         u"2"_s, u"0"_s, u"no"_s},
        {u"Anna"_s, u"BRUMANDI"_s, u"10"_s, u"I Thugs"_s, u"copia"_s, u"252"_s, u"1"_s, u"0"_s,
         u"no"_s},
    };
    QCOMPARE(rows, expected);
    for (const QString &line : std::as_const(lines))
        QCOMPARE(line.section(u';', 2, 2), classroom::computerName());
}

// Each error the child made is in the row, by its kind and by its letter.
void TestExerciseResults::errorsByKindAndLetter()
{
    QVERIFY(writeFile(classroom::classListPath(classroom::classFolder()), "Anna\r\n"));
    {
        MessageRecorder recorder; // "A T T E N Z I O N E"
        MainMenu menu;
        QWidget *window = firstTigerStoryAs(menu, u"alunno1"_s);
        QVERIFY(window); // "- Sandokan, - gli chiese: …"
        auto *box = control<toolkit::TextBox>(window, u"storia2"_s);
        type(window, u"- s"_s); // a small letter for the capital
        QTest::keyClick(box, Qt::Key_Backspace);
        type(window, u"Sanx"_s); // the key beside d
        QTest::keyClick(box, Qt::Key_Backspace);
        type(window, u"dokan"_s);
        QCOMPARE(recorder.messages.size(), 2);
    }
    const QStringList lines = QString::fromUtf8(readFile(resultsPath())).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 3); // the header, the row, nothing after its end
    const QStringList fields = lines[1].split(u';');
    QCOMPARE(fields.value(10), u"2"_s);
    QCOMPARE(fields.mid(13), (QStringList{u"maiuscola 1, tasto vicino 1"_s, u"S→s 1, d→x 1"_s}));
}

void TestExerciseResults::nothingIsWrittenWithoutAClass()
{
    {
        MainMenu menu;
        QVERIFY(showActive(&menu));
        QVERIFY(click(&menu, u"Command4"_s));
        QWidget *window = openTigers(menu);
        QVERIFY(window);
        QVERIFY(click(window, u"Command1"_s));
        type(window, copyText(1));
        QVERIFY(click(window, u"altrotesto"_s));
        QVERIFY(click(window, u"c1parla"_s));
        type(window, copyText(2).left(5));
    }
    QVERIFY(QDir(classroom::classFolder()).isEmpty());
    QVERIFY(!QFileInfo::exists(classroom::defaultQueuePath()));
}

// The share is not there: the child chooses a name from the list kept from
// the last read, and the row waits on this computer, in the queue.
void TestExerciseResults::rowsWaitWhileTheFolderIsMissing()
{
    QVERIFY(QDir(classroom::classFolder()).removeRecursively());
    QVERIFY(classroom::keepClassList(classroom::classListCachePath(classroom::classFolder()),
                                     {u"Anna"_s, u"Bea"_s}));
    {
        MainMenu menu;
        QWidget *window = firstTigerStoryAs(menu, u"alunno2"_s);
        QVERIFY(window);
        type(window, copyText(1));
    }
    QVERIFY(!QFileInfo::exists(classroom::classFolder()));
    const QStringList waiting = QString::fromUtf8(readFile(classroom::defaultQueuePath()))
                                    .split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(waiting.size(), 1);
    const QString sandokan = classroom::resultsTitle(catalogue::collection(tigers).story(1));
    QCOMPARE(comparedColumns(waiting.first()),
             (QStringList{u"Bea"_s, u"BRUMANDI"_s, u"1"_s, sandokan, u"copia"_s, u"103"_s, u"103"_s,
                          u"0"_s, u"sì"_s}));
}

QTEST_MAIN(TestExerciseResults)
#include "tst_exercise_results.moc"
