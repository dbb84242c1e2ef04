// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results read back from real files: lines parsed as a
// spreadsheet writes them, every computer's file merged, faults told in one
// line each, and each child's medians.
#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "classroom/class_folder.h"
#include "classroom/results_file.h"
#include "classroom/results_reader.h"
#include "classroom/waiting_rows.h"
#include "tests/support/file_contents.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

// Builds one row in which only the pupil, end instant, characters typed, errors, seconds, finished
// flag and story vary. The computer is always "lab", the collection PINOCCHIO, the story 306
// characters long and the exercise copyExercise(). The two trailing empty braces leave the last
// two members empty, so resultsLine of such a row ends in two empty fields;
// earlierFileTakesLaterRows relies on that when it chops them off.
ExerciseResult result(const QString &pupil, const QDateTime &ended, int typed, int errors,
                      int seconds, bool finished = true, int story = 1)
{
    return {ended,
            u"lab"_s,
            pupil,
            u"PINOCCHIO"_s,
            story,
            u"C'era una volta"_s,
            copyExercise(),
            306,
            typed,
            errors,
            seconds,
            finished,
            {},
            {}};
}

// A local time on a day of March 2026, always on the hour: at(3, 8) is 2026-03-03 08:00. Rows use
// it as their end instant, and the tests sort rows by it.
QDateTime at(int day, int hour = 9)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

// The column names of the header the program writes.
QStringList writtenColumns()
{
    // Reads the program's own header back as a list of names. chopped(2) drops the line end, which
    // parseResultsLine does not take. The result is dereferenced without a check, so this relies
    // on the header always parsing.
    return *parseResultsLine(decodeLine(resultsHeader()).chopped(2));
}

} // namespace

// Qt Test runs each private slot as a test function. Each slot ending in _data fills the table for
// the slot of the same name, through addColumn and newRow, and that slot reads one row at a time
// with QFETCH.
class TestResultsReader : public QObject {
    Q_OBJECT

private slots:
    void parseLine_data();
    void parseLine();
    void everyComputerMerged();
    void noResultsYet();
    void clockChanges();
    void copiesCountOnce();
    void spreadsheetForms_data();
    void spreadsheetForms();
    void columnsByName_data();
    void columnsByName();
    void earlierFileTakesLaterRows();
    void unreadableLinesNamed();
    void rowsWaitingHere();
    void titleSaysTheStory();
    void countsReadBack_data();
    void countsReadBack();
    void summaries_data();
    void summaries();
};

// Covers the quoting rules. A field in double quotes may hold the separator, and inside it each
// doubled quote stands for a single one.
void TestResultsReader::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields"); // empty: not a line

    QTest::newRow("plain") << u"a;b;c"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("empty fields") << u"x;;"_s << QStringList{u"x"_s, QString(), QString()};
    QTest::newRow("semicolon quoted") << u"\"Anna; B\";x"_s << QStringList{u"Anna; B"_s, u"x"_s};
    // The outer quotes open and close the field, and each inner pair gives one quote, so the text
    // reads as "Bea" N.
    QTest::newRow("quotes doubled")
        << u"\"\"\"Bea\"\" N\";x"_s << QStringList{u"\"Bea\" N"_s, u"x"_s};
    // One unclosed quote refuses the whole line, not only its field, so no fields are expected.
    QTest::newRow("quote never closed") << u"\"Anna; B;x"_s << QStringList();
}

void TestResultsReader::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    const auto parsed = parseResultsLine(line);
    // value_or maps a refused line to the empty list, which is how the data marks "not a line".
    QCOMPARE(parsed.value_or(QStringList()), fields);
    // What the writer writes, the reader reads.
    if (!fields.isEmpty()) {
        // Uses the first expected field as the pupil's name, so names holding separators or quotes
        // go through resultsLine and come back. chopped(2) drops the line end that resultsLine
        // adds.
        ExerciseResult row = result(u"x"_s, at(1), 1, 0, 1);
        row.pupil = fields.front();
        const QString written = QString::fromUtf8(resultsLine(row)).chopped(2);
        // Comparing against std::optional(row) checks both that the fields make a row at all and
        // that every field comes back equal.
        QCOMPARE(resultFromFields(*parseResultsLine(written)), std::optional(row));
    }
}

// Files from two computers are read as one list, ordered by end time and not by file: third sits
// in lab-02 and still comes last. Bea is not in the class list, yet her row is read.
void TestResultsReader::everyComputerMerged()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(classListPath(folder.path()), "Anna\n"));
    const ExerciseResult first = result(u"Anna; \"la piccola\""_s, at(2), 306, 3, 300);
    const ExerciseResult second = result(u"Bea"_s, at(3), 20, 1, 60, false);
    const ExerciseResult third = result(u"Anna; \"la piccola\""_s, at(4), 306, 0, 200);
    QVERIFY(appendResultLines(folder.path(), u"lab-02.csv"_s, resultsLine(third)));
    // In lab-01.csv, after first, come a line with "uno" where the story number goes, a second
    // header, Bea's row, and the first 30 bytes of that row with no line end. Only the bad story
    // line and the cut-off row are counted, so the expected notice says 2 lines. The header in the
    // middle adds nothing to that count.
    QVERIFY(appendResultLines(folder.path(), u"lab-01.csv"_s,
                              resultsLine(first)
                                  + "2026-03-05;10:00;lab;Bea;PINOCCHIO;uno;x;"
                                    "copia;306;1;0;1;no\r\n"
                                  + resultsHeader() + resultsLine(second)
                                  + resultsLine(second).left(30)));
    const QString results = resultsFolder(folder.path());
    // A file with another header, a file of raw bytes and a subfolder. The two files are each
    // named as not being results, and the subfolder is never mentioned.
    QVERIFY(writeFile(results + u"/voti.csv"_s, "nome;voto\r\nAnna;9\r\n"));
    QVERIFY(writeFile(results + u"/foto.jpg"_s, QByteArray("\xFF\xD8\xFF\xE0", 4)));
    QVERIFY(QDir(results).mkdir(u"vecchi"_s));

    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.rows.all(), (QList<ExerciseResult>{first, second, third}));
    // Notices come in the order of the file names.
    QCOMPARE(read.notices,
             (QStringList{u"«foto.jpg» non è un file di risultati: non l'ho letto."_s,
                          u"«lab-01.csv»: 2 righe non sono leggibili e non contano."_s,
                          u"«voti.csv» non è un file di risultati: non l'ho letto."_s}));
}

// The folder has neither a class list nor a results folder. The result is no rows and a single
// notice.
void TestResultsReader::noResultsYet()
{
    QTemporaryDir folder;
    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.rows.size(), 0);
    QCOMPARE(read.notices, QStringList{u"Non ci sono ancora risultati."_s});
}

// Rows keep their instants and their written day and time across the nights
// the clocks change, read in one file whatever their order.
void TestResultsReader::clockChanges()
{
#ifdef Q_OS_WIN
    // Needs TZ because the day and time in a file must be read in a zone that changes its clocks.
    QSKIP("the local time zone is set here through TZ, which Windows does not read");
#endif
    // isNull tells an unset TZ from one set to empty, so the guard restores exactly what was
    // there. tzset makes the C library read the variable again.
    const QByteArray zoneBefore = qgetenv("TZ");
    qputenv("TZ", "Europe/Rome");
    tzset();
    // The guard also runs when a failed QCOMPARE returns from the function early, so later tests
    // see the original zone.
    const auto restoreZone = qScopeGuard([&] {
        zoneBefore.isNull() ? qunsetenv("TZ") : qputenv("TZ", zoneBefore);
        tzset();
    });
    QTemporaryDir folder;
    QVERIFY(writeFile(classListPath(folder.path()), "Anna\n"));
    const QDate spring(2026, 3, 29); // 02:00 becomes 03:00
    const QDate autumn(2026, 10, 25); // 03:00 becomes 02:00 again
    // Written out of order on purpose. There are times just before and after the skipped spring
    // hour, times inside the autumn hour that happens twice (2:30) and at its edges, and the next
    // day's 2:30, which exists only once.
    const QList<QDateTime> times{
        QDateTime(spring, QTime(3, 10)), QDateTime(autumn, QTime(2, 30)),
        QDateTime(spring, QTime(1, 50)), QDateTime(autumn, QTime(3, 0)),
        QDateTime(autumn, QTime(1, 59)), QDateTime(spring.addDays(1), QTime(2, 30)),
    };
    QByteArray lines;
    QList<ExerciseResult> expected;
    for (const QDateTime &time : times) {
        expected << result(u"Anna"_s, time, 306, 0, 60);
        lines += resultsLine(expected.back());
    }
    // A time the clocks skip is no time at all.
    lines += "2026-03-29;02:30;lab;Anna;PINOCCHIO;1;x;copia;306;306;0;60;sì\r\n";
    QVERIFY(appendResultLines(folder.path(), u"lab.csv"_s, lines));
    // Rows are expected back sorted by instant, not by written clock time. The sort is stable, so
    // rows with equal instants keep the order they were written in.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto &a, const auto &b) { return a.ended < b.ended; });

    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.rows.all(), expected);
    // Writing each read row again must give the same bytes, so the written day and time survive
    // the zone round trip.
    for (qsizetype row = 0; row < expected.size(); ++row)
        QCOMPARE(resultsLine(read.rows.all()[row]), resultsLine(expected[row]));
    QCOMPARE(read.notices, QStringList{u"«lab.csv»: una riga non è leggibile e non conta."_s});
}

// A teacher's backup copies and a row delivered twice: each row counts once,
// and the notices say which file is a copy of which.
void TestResultsReader::copiesCountOnce()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(classListPath(folder.path()), "Anna\nBea\n"));
    // Takes the row by value, so each call returns a changed copy with its own computer name.
    auto on = [](const QString &computer, ExerciseResult row) {
        row.computer = computer;
        return row;
    };
    const ExerciseResult a = on(u"PC-01"_s, result(u"Anna"_s, at(2), 306, 3, 300));
    const ExerciseResult b = on(u"PC-01"_s, result(u"Bea"_s, at(3), 306, 1, 200));
    const ExerciseResult c = on(u"PC-01"_s, result(u"Anna"_s, at(5), 306, 0, 100));
    const ExerciseResult d = on(u"PC-02"_s, result(u"Bea"_s, at(4), 100, 2, 60, false));
    // The same exercise again a minute later is another row.
    ExerciseResult e = d;
    e.ended = e.ended.addSecs(60);
    const QString results = resultsFolder(folder.path());
    // b delivered again after a confirmation that failed.
    QVERIFY(appendResultLines(folder.path(), u"PC-01.csv"_s,
                              resultsLine(a) + resultsLine(b) + resultsLine(b)));
    // Keeps PC-01.csv while it holds a, b, b, before c is added, so the backup is an exact prefix
    // of the later file.
    const QByteArray older = readFile(results + u"/PC-01.csv"_s);
    QVERIFY(appendResultLines(folder.path(), u"PC-01.csv"_s, resultsLine(c)));
    QVERIFY(writeFile(results + u"/PC-01 - Copia.csv"_s, older)); // an older backup
    QVERIFY(appendResultLines(folder.path(), u"PC-02.csv"_s, resultsLine(d) + resultsLine(e)));
    // This backup is a full copy of PC-02.csv, both d and e included.
    QVERIFY(writeFile(results + u"/Copia di PC-02.csv"_s, readFile(results + u"/PC-02.csv"_s)));

    const ClassResults read = readResults(folder.path());
    // Sorted by end time: a on day 2, b on day 3, d on day 4, e a minute later, c on day 5. b
    // comes once, despite its second line and the backup that repeats it.
    QCOMPARE(read.rows.all(), (QList<ExerciseResult>{a, b, d, e, c}));
    QCOMPARE(read.notices,
             (QStringList{u"«Copia di PC-02.csv» è una copia di «PC-02.csv»: le sue righe "
                          u"contano una volta sola."_s,
                          u"«PC-01 - Copia.csv» è una copia di «PC-01.csv»: le sue righe "
                          u"contano una volta sola."_s}));
    // summarize keeps the class order given, so value(1) is Bea. Her last day is the 4th, from d
    // and e. d is unfinished, but unfinished rows still set the day.
    QCOMPARE(summarize(read.rows, {u"Anna"_s, u"Bea"_s}).value(1).lastExercise, QDate(2026, 3, 4));
}

// A results file as LibreOffice Calc or Excel save it back for an Italian
// teacher: every row read, whatever the separator, encoding, date, time and
// number forms.
void TestResultsReader::spreadsheetForms_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Holds 13 names, without the two error columns at the end of what the program writes. Every
    // form below is therefore read as an earlier file, with empty error fields.
    const QByteArray header = "data;ora;computer;alunno;raccolta;storia;titolo;esercizio;"
                              "caratteri della storia;caratteri scritti;errori;secondi;finita";
    // Replaces every semicolon, so the same header works for each separator. It takes the text by
    // value, so the caller's bytes stay as they were.
    auto with = [](QByteArray text, char separator) {
        text.replace(';', separator);
        return text;
    };
    QTest::newRow("as the program writes it") << resultsHeader()
            + "2026-12-13;17:06;lab;Niccolò;PINOCCHIO;1;C'era una volta;copia;"
              "306;306;3;125;sì\r\n"
              "2026-12-14;08:05;lab;Bea;PINOCCHIO;1;C'era una volta;copia;"
              "306;40;0;30;no\r\n";
    // Dates come as day/month/year, times carry seconds, and lines end in a bare line feed.
    QTest::newRow("Calc: commas, no mark, days and seconds, LF") << with(header, ',')
            + "\n13/12/2026,17:06:00,lab,Niccolò,PINOCCHIO,1,C'era una volta,"
              "copia,306,306,3,125,sì\n"
              "14/12/2026,08:05:00,lab,Bea,PINOCCHIO,1,C'era una volta,copia,"
              "306,40,0,30,no\n";
    // Semicolons separate the fields here while commas stand inside the numbers, so "306,00" must
    // read as 306 and not split the line. "26" is the year 2026, and "8:05" has one digit for the
    // hour.
    QTest::newRow("Excel: Windows-1252, two-digit years, decimal commas") << header
            + "\r\n13/12/26;17:06;lab;Niccol\xF2;PINOCCHIO;1;C'era una volta;copia;"
              "306,00;306,00;3,00;125,00;s\xEC\r\n"
              "14/12/26;8:05;lab;Bea;PINOCCHIO;1;C'era una volta;copia;"
              "306,00;40,00;0,00;30,00;no\r\n";
    // replace puts quotes only around the first header name, so quoted and unquoted names meet in
    // one header. Each line ends in a carriage return alone.
    QTest::newRow("tabs, every text quoted, a mark, CR alone") << "\xEF\xBB\xBF"
            + with(header, '\t').replace("data", "\"data\"")
            + "\r\"13/12/2026\"\t17:06\t\"lab\"\t\"Niccolò\"\t\"PINOCCHIO\"\t1\t"
              "\"C'era una volta\"\t\"copia\"\t306\t306\t3\t125\t\"sì\"\r"
              "\"14/12/2026\"\t08:05\t\"lab\"\t\"Bea\"\t\"PINOCCHIO\"\t1\t"
              "\"C'era una volta\"\t\"copia\"\t306\t40\t0\t30\t\"no\"\r";
    // Trailing empty fields, a line of separators only and a blank line must pass without any
    // notice.
    QTest::newRow("empty columns and lines a spreadsheet adds") << with(header, ',')
            + ",,\n13/12/2026,17:06,lab,Niccolò,PINOCCHIO,1,C'era una volta,"
              "copia,306,306,3,125,sì,,\n,,,,,,,,,,,,,,\n\n"
              "14/12/2026,08:05,lab,Bea,PINOCCHIO,1,C'era una volta,copia,"
              "306,40,0,30,no,,\n";
}

// There is no class list here. Every form must give the same two rows, in order, with an empty
// notice list.
void TestResultsReader::spreadsheetForms()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    QVERIFY(writeFile(resultsFolder(folder.path()) + u"/lab.csv"_s, bytes));
    const QList<ExerciseResult> expected{
        result(u"Niccolò"_s, QDateTime(QDate(2026, 12, 13), QTime(17, 6)), 306, 3, 125),
        result(u"Bea"_s, QDateTime(QDate(2026, 12, 14), QTime(8, 5)), 40, 0, 30, false),
    };
    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.notices, QStringList());
    QCOMPARE(read.rows.all(), expected);
}

// Columns are found by their header names: a file with a column this copy
// of the program does not know, or whose columns a spreadsheet moved, reads
// to the same rows, and a later column never makes an older file unreadable.
void TestResultsReader::columnsByName_data()
{
    QTest::addColumn<QList<int>>("order"); // the written columns by number, -1 another column

    // Lists the written columns by position, 0 to n−1, so a row of the table is a permutation,
    // with −1 marking a column the program does not know.
    QList<int> written;
    for (int column = 0; column < writtenColumns().size(); ++column)
        written << column;
    const QList<int> reversed(written.crbegin(), written.crend());
    QList<int> inTheMiddle = written;
    // Puts the unknown column between the fourth and fifth written columns.
    inTheMiddle.insert(4, -1);

    QTest::newRow("as written") << written;
    QTest::newRow("another column at the end") << (written + QList<int>{-1});
    QTest::newRow("another column in the middle") << inTheMiddle;
    QTest::newRow("in reverse order") << reversed;
    QTest::newRow("reversed, with two more") << (QList<int>{-1} + reversed + QList<int>{-1});
}

void TestResultsReader::columnsByName()
{
    QFETCH(QList<int>, order);
    QList<ExerciseResult> expected{
        result(u"Niccolò"_s, at(2), 306, 3, 125),
        result(u"Bea"_s, at(3), 40, 0, 30, false),
    };
    // Writes a line with the fields in the row's order and puts `other` wherever the order has −1.
    // With the reversed order, the header starts with the last column's name and each row with its
    // last field.
    auto arranged = [&order](const QStringList &fields, const QString &other) {
        QStringList line;
        for (const int column : order)
            line << (column < 0 ? other : fields[column]);
        return line.join(u';') + u"\r\n"_s;
    };
    // The header carries the unknown column's name, and each row carries a value for it.
    QString text = arranged(writtenColumns(), u"nota"_s);
    for (const ExerciseResult &row : expected)
        text += arranged(*parseResultsLine(QString::fromUtf8(resultsLine(row)).chopped(2)),
                         u"da rivedere"_s);
    // Another copy's file after it, with its own header: read by that one.
    expected << result(u"Anna"_s, at(4), 306, 0, 60);
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    // The program's own header appears a second time, after the arranged rows. Anna's row follows
    // it and must be read by its order, not by the arranged one.
    QVERIFY(writeFile(resultsFolder(folder.path()) + u"/lab.csv"_s,
                      text.toUtf8() + resultsHeader() + resultsLine(expected.back())));
    const ClassResults read = readResults(folder.path());
    // The unknown column and the moved columns add no line to the details.
    QCOMPARE(read.details, QStringList());
    QCOMPARE(read.rows.all(), expected);
}

// A file made before the error columns, with rows added since by this
// version: every row reads, the later ones with their errors.
void TestResultsReader::earlierFileTakesLaterRows()
{
    // The last two written columns are the error columns. Taking them off leaves the header of a
    // file made before them.
    QStringList earlierHeader = writtenColumns();
    QCOMPARE(earlierHeader.takeLast(), u"lettere sbagliate"_s);
    QCOMPARE(earlierHeader.takeLast(), u"tipi di errore"_s);
    const ExerciseResult earlier = result(u"Anna"_s, at(2), 306, 3, 125);
    ExerciseResult later = result(u"Bea"_s, at(3), 306, 2, 100);
    later.errorKinds = u"accento 1, maiuscola 1"_s;
    later.wrongLetters = u"è→e 1, A→a 1"_s;
    // resultsLine ends in two empty fields and the line end. Chopping four characters removes both
    // separators and the line end, and the line end then goes back on, leaving 13 fields to match
    // the earlier header.
    const QString earlierLine = QString::fromUtf8(resultsLine(earlier)).chopped(4) + u"\r\n"_s;
    QVERIFY(earlierLine.endsWith(u"sì\r\n"_s)); // the two empty error fields left out
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    // Bea's line has 15 fields under a 13-name header. The expected rows show that her two extra
    // fields still reach errorKinds and wrongLetters.
    QVERIFY(writeFile(resultsFolder(folder.path()) + u"/lab.csv"_s,
                      "\xEF\xBB\xBF" + earlierHeader.join(u';').toUtf8() + "\r\n"
                          + earlierLine.toUtf8() + resultsLine(later)));
    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.details, QStringList());
    QCOMPARE(read.rows.all(), (QList<ExerciseResult>{earlier, later}));
}

// Every line not read is named in the details with its number and why.
void TestResultsReader::unreadableLinesNamed()
{
    QTemporaryDir folder;
    const QByteArray good = resultsLine(result(u"Anna"_s, at(2), 306, 3, 300));
    QVERIFY(QDir().mkpath(resultsFolder(folder.path())));
    QVERIFY(writeFile(resultsFolder(folder.path()) + u"/lab.csv"_s,
                      resultsHeader() + good
                          + "2026-03-05;10:00;lab;Bea;PINOCCHIO;uno;x;copia;306;1;0;1;no\r\n"
                          + good.left(30) + "\r\n\r\n" + "2026-03-05;10:00;lab;\"Bea;PINOCCHIO\r\n"
                          + "31/02/2026;10:00;lab;Bea;PINOCCHIO;1;x;copia;306;1;0;1;no\r\n"
                          + "05/03/2026;25:00;lab;Bea;PINOCCHIO;1;x;copia;306;1;0;1;no\r\n"
                          + "05/03/2026;10:00;lab;;PINOCCHIO;1;x;copia;306;1;0;1;no\r\n"
                          + "05/03/2026;10:00;lab;Bea;PINOCCHIO;1;x;copia;306;1;0;1;forse\r\n"
                          + QByteArray(longestResultsLine + 1, 'x') + "\r\n" + good));
    const ClassResults read = readResults(folder.path());
    QCOMPARE(read.rows.size(), 1);
    QCOMPARE(read.notices, QStringList{u"«lab.csv»: 8 righe non sono leggibili e non contano."_s});
    // The details repeat the notice, then give one line per refused line, in file order, and end
    // with the repeated row, which is not among the 8.
    QCOMPARE(read.details,
             (QStringList{
                 u"«lab.csv»: 8 righe non sono leggibili e non contano."_s,
                 u"«lab.csv», riga 3: nella colonna «storia», «uno» non è un numero intero."_s,
                 u"«lab.csv», riga 4: ha 5 colonne invece di 15."_s,
                 u"«lab.csv», riga 6: le virgolette non si chiudono."_s,
                 u"«lab.csv», riga 7: la data «31/02/2026» non si legge."_s,
                 u"«lab.csv», riga 8: l'ora «25:00» non si legge."_s,
                 u"«lab.csv», riga 9: manca il nome dell'alunno."_s,
                 u"«lab.csv», riga 10: nella colonna «finita», «forse» non è né «sì» né «no»."_s,
                 u"«lab.csv», riga 11: la riga è troppo lunga."_s,
                 u"«lab.csv»: una riga vi è scritta più di una volta e conta una volta sola."_s,
             }));
}

// The local queue: every line a row that waits, the oldest by its time.
void TestResultsReader::rowsWaitingHere()
{
    QTemporaryDir data;
    const QString queue = data.filePath(u"risultati-in-attesa.csv"_s);
    // A queue file that does not exist counts zero rows and has no valid oldest time.
    QCOMPARE(waitingRows(queue).count, 0);
    QVERIFY(!waitingRows(queue).oldest.isValid());
    // Three lines carry text: two whole rows and Anna's row cut to 40 bytes. The blank lines
    // between them do not count.
    QVERIFY(writeFile(queue,
                      resultsLine(result(u"Anna"_s, at(5), 306, 0, 60))
                          + resultsLine(result(u"Bea"_s, at(3, 8), 306, 0, 60)) + "\r\n"
                          + resultsLine(result(u"Anna"_s, at(4), 306, 0, 60)).left(40) + "\r\n"));
    const WaitingRows waiting = waitingRows(queue);
    // The cut-off line is counted too: every line with text is a row that waits.
    QCOMPARE(waiting.count, 3);
    // The oldest is Bea's, on the 3rd at 08:00, even though her line is not the first. The oldest
    // is found by time, not by position in the file.
    QCOMPARE(waiting.oldest, at(3, 8));
}

// The title column says which story a row was, whole, and for a teacher's
// story which file, whatever the button shows and whatever its number.
void TestResultsReader::titleSaysTheStory()
{
    // A story from a built-in collection gives its title as it stands.
    QCOMPARE(resultsTitle(catalogue::collection(catalogue::childrenWindow).story(1)),
             u"GRANDE PUFFO"_s);
    QTemporaryDir folder;
    // This file's first line, followed by a blank line, is a title; the other file is a single
    // line of text.
    QVERIFY(writeFile(folder.filePath(u"poesia.txt"_s),
                      "Il lunghissimo viaggio della tartaruga Serafina verso il mare\n\n"
                      "La tartaruga Serafina cammina piano sulla sabbia e guarda le onde.\n"));
    QVERIFY(writeFile(folder.filePath(u"la volpe.txt"_s),
                      "La volpe rossa corre nel bosco e cerca un posto per dormire.\n"));
    const catalogue::TeacherStories stories = catalogue::loadTeacherStories(folder.path());
    QCOMPARE(stories.storyCount, 2);
    // The story numbers follow the files' names here: "la volpe" is 1 and "poesia" is 2. A story
    // without a separate title gives the file name alone.
    QCOMPARE(resultsTitle(stories.collection.story(1)), u"la volpe.txt"_s);
    // A story with a title gives the whole title, not a shortened one, followed by its file name
    // in parentheses.
    QCOMPARE(resultsTitle(stories.collection.story(2)),
             u"Il lunghissimo viaggio della tartaruga Serafina verso il mare (poesia.txt)"_s);
}

using Counts = QList<std::pair<QString, int>>;

void TestResultsReader::countsReadBack_data()
{
    QTest::addColumn<Counts>("counts");
    QTest::newRow("none") << Counts{};
    QTest::newRow("kinds") << Counts{{u"tasto vicino"_s, 12}, {u"accento"_s, 1}};
    QTest::newRow("letters") << Counts{{u"è→e"_s, 2}, {u"spazio→niente"_s, 1}};
    // countsText writes text such as "è→e 1, A→a 1", a name and a count joined by commas. Names
    // that hold a comma or digits test that reading back splits only where the writer did.
    QTest::newRow("a comma and digits among the letters")
        << Counts{{u"a→,"_s, 2}, {u",→spazio"_s, 3}, {u"1→2"_s, 4}, {u"b→1"_s, 5}};
}

// What countsText writes reads back whole, whatever characters the names hold.
void TestResultsReader::countsReadBack()
{
    QFETCH(Counts, counts);
    // Reading the text back must return the same pairs in the same order.
    QCOMPARE(countsOf(countsText(counts)), counts);
}

void TestResultsReader::summaries_data()
{
    QTest::addColumn<QList<ExerciseResult>>("rows");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QStringList>("expected"); // pupil|stories|last day|errors|speed

    // A pupil in the class with no rows still gets a summary, with 0 stories and empty day, errors
    // and speed.
    QTest::newRow("nobody has worked yet")
        << QList<ExerciseResult>() << QStringList{u"Anna"_s} << QStringList{u"Anna|0|||"_s};
    // 6 errors over 300 characters is 2 per 100. 300 characters in 600 seconds is 30 a minute.
    QTest::newRow("one finished exercise")
        << QList<ExerciseResult>{result(u"Anna"_s, at(2), 300, 6, 600)} << QStringList{u"Anna"_s}
        << QStringList{u"Anna|1|2026-03-02|2|30"_s};
    // The unfinished row moves the last day to the 6th, but its 9 errors and its speed count for
    // nothing, so the figures stay 2 and 30.
    QTest::newRow("unfinished rows give the day only")
        << QList<ExerciseResult>{result(u"Anna"_s, at(2), 300, 6, 600),
                                 result(u"Anna"_s, at(6), 10, 9, 5, false)}
        << QStringList{u"Anna"_s} << QStringList{u"Anna|1|2026-03-06|2|30"_s};
    // Errors per 100: 10, 1, 2, 3, 4, 5 percent; the first falls out of the
    // last five, whose median is 3. Speeds 10, then 60, 120, 150, 240, 300 a
    // minute: median 150.
    QList<ExerciseResult> six;
    six << result(u"Anna"_s, at(1), 100, 10, 600, true, 1);
    const int seconds[] = {100, 50, 40, 25, 20};
    for (int day = 2; day <= 6; ++day)
        six << result(u"Anna"_s, at(day), 100, day - 1, seconds[day - 2], true, day % 2 + 1);
    QTest::newRow("median of the last five")
        << six << QStringList{u"Anna"_s} << QStringList{u"Anna|2|2026-03-06|3|150"_s};
    // Errors of 1 and 4 give a median of (1 + 4) / 2 = 2.5. Both speeds are 100 a minute, and both
    // rows are story 1.
    QTest::newRow("an even count takes the middle two")
        << QList<ExerciseResult>{result(u"Anna"_s, at(2), 100, 1, 60),
                                 result(u"Anna"_s, at(3), 100, 4, 60)}
        << QStringList{u"Anna"_s} << QStringList{u"Anna|1|2026-03-03|2.5|100"_s};
    // Marta has no rows but comes first, as she is first in the class list. Pupils outside the
    // class follow alphabetically, with Èlia before Zeno, an order that plain character codes
    // would not give.
    QTest::newRow("the class in its order, then others alphabetically")
        << QList<ExerciseResult>{result(u"Zeno"_s, at(2), 100, 0, 60),
                                 result(u"Èlia"_s, at(2), 100, 0, 60),
                                 result(u"Bea"_s, at(2), 100, 0, 60)}
        << QStringList{u"Marta"_s, u"Bea"_s}
        << QStringList{u"Marta|0|||"_s, u"Bea|1|2026-03-02|0|100"_s, u"Èlia|1|2026-03-02|0|100"_s,
                       u"Zeno|1|2026-03-02|0|100"_s};
}

void TestResultsReader::summaries()
{
    QFETCH(QList<ExerciseResult>, rows);
    QFETCH(QStringList, pupils);
    QFETCH(QStringList, expected);
    QStringList actual;
    for (const PupilSummary &summary : summarize(rows, pupils)) {
        // A missing figure becomes empty text. QString::number writes 2.5 as "2.5" and 30 as "30",
        // which is what the expected strings hold.
        auto figure = [](std::optional<double> value) {
            return value ? QString::number(*value) : QString();
        };
        // An invalid date, when a pupil has no rows, turns into empty text, which gives the "||"
        // in the expected strings.
        actual << QStringList{summary.pupil, QString::number(summary.storiesFinished),
                              summary.lastExercise.toString(Qt::ISODate),
                              figure(summary.errorsPer100), figure(summary.charactersPerMinute)}
                      .join(u'|');
    }
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestResultsReader)
#include "tst_results_reader.moc"
