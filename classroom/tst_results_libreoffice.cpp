// SPDX-License-Identifier: GPL-3.0-or-later
// A results file opened in LibreOffice Calc by an Italian teacher and saved
// back as CSV, by the real Calc (headless): every row still reads as the
// program wrote it. Skipped, saying why, where Calc is not installed.
#include "classroom/class_folder.h"
#include "classroom/results_file.h"
#include "classroom/results_reader.h"
#include "tests/support/file_contents.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace classroom;
using namespace testsupport;
using namespace Qt::StringLiterals;

class TestResultsLibreOffice : public QObject {
    Q_OBJECT

private slots:
    void savedBackByCalc_data();
    void savedBackByCalc();
};

void TestResultsLibreOffice::savedBackByCalc_data()
{
    QTest::addColumn<QString>("exportOptions"); // separator, quote, character set, first line
    QTest::addColumn<QByteArray>("savedSeparator");
    // What the wrong letters read as once saved: Windows-1252 has no arrow.
    QTest::addColumn<QString>("savedLetters");

    QTest::newRow("commas, Windows-1252") << u"44,34,1,1"_s << QByteArray(",") << u"è?e 2, A?a 1"_s;
    QTest::newRow("tabs, UTF-8") << u"9,34,76,1"_s << QByteArray("\t") << u"è→e 2, A→a 1"_s;
}

void TestResultsLibreOffice::savedBackByCalc()
{
    QFETCH(QString, exportOptions);
    QFETCH(QByteArray, savedSeparator);
    QFETCH(QString, savedLetters);
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty())
        QSKIP("LibreOffice Calc (soffice, Debian's libreoffice-calc-nogui) is not installed: "
              "scripts/install-dependencies.sh installs it");

    QList<ExerciseResult> rows{
        {QDateTime(QDate(2026, 12, 13), QTime(17, 6)), u"PC-01"_s, u"Niccolò"_s, u"PINOCCHIO"_s, 1,
         u"C'era una volta"_s, copyExercise(), 306, 306, 3, 125, true, u"accento 2, maiuscola 1"_s,
         u"è→e 2, A→a 1"_s},
        {QDateTime(QDate(2026, 12, 14), QTime(8, 5)),
         u"PC-01"_s,
         u"Bea; \"la piccola\""_s,
         u"LE MIE STORIE"_s,
         4,
         u"San Martino (san martino.txt)"_s,
         noVowelsExercise(),
         1306,
         40,
         0,
         30,
         false,
         {},
         {}},
    };
    QTemporaryDir written;
    QByteArray lines;
    for (const ExerciseResult &row : rows)
        lines += resultsLine(row);
    QVERIFY(writeFile(classListPath(written.path()), "Bea\n"));
    QVERIFY(appendResultLines(written.path(), u"PC-01.csv"_s, lines));

    // Opened as Calc opens the file for an Italian teacher (";", UTF-8,
    // Italian, special numbers recognised), saved back with the options given.
    QTemporaryDir saved;
    QTemporaryDir profile;
    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANG"_s, u"it_IT.UTF-8"_s);
    environment.insert(u"HOME"_s, profile.path());
    calc.setProcessEnvironment(environment);
    calc.start(
        soffice,
        {u"--headless"_s, u"--norestore"_s,
         u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.filePath(u"calc"_s)).toString(),
         u"--infilter=CSV:59,34,76,1,,1040,false,true"_s, u"--convert-to"_s,
         u"csv:Text - txt - csv (StarCalc):"_s + exportOptions, u"--outdir"_s,
         resultsFolder(saved.path()), resultsFolder(written.path()) + u"/PC-01.csv"_s});
    QVERIFY2(calc.waitForFinished(240000), "Calc did not end in four minutes");
    const QByteArray bytes = readFile(resultsFolder(saved.path()) + u"/PC-01.csv"_s);
    QVERIFY2(!bytes.isEmpty(), calc.readAllStandardError().constData());
    // Calc did change the file: its separator, its seconds.
    QVERIFY2(bytes.contains(savedSeparator) && bytes.contains("17:06:00"), bytes.constData());

    const ClassResults read = readResults(saved.path());
    QCOMPARE(read.details, QStringList());
    rows[0].wrongLetters = savedLetters;
    QCOMPARE(read.rows.all(), rows);
}

QTEST_GUILESS_MAIN(TestResultsLibreOffice)
#include "tst_results_libreoffice.moc"
