// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window `Risultati` over a real class folder in a temporary
// home: the class table read from the control, a child chosen with the
// keyboard, their exercises, the chart's points and their errors (bars,
// letters, keyboard) on screen, the class's errors, the folder changed and
// opened, each fault told in one line, and the printout read back from its
// PDF.
#include "classroom/class_folder.h"
#include "classroom/results_file.h"
#include "classroom/results_recorder.h"
#include "classroom/teacher_code.h"
#include "output/print_job.h"
#include "output/recording_printer.h"
#include "teacher/error_bars.h"
#include "teacher/keyboard_picture.h"
#include "teacher/results_chart.h"
#include "teacher/results_window.h"
#include "tests/support/file_contents.h"
#include "tests/support/message_recorder.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/print_recorder.h"
#include "tests/support/scripted_spooler.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/widget_controls.h"
#include "text/quoted_text.h"
#include "toolkit/code_question.h"
#include "toolkit/folder_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testsupport;
using classroom::ExerciseResult;
using teacher::ResultsWindow;

namespace {

// Builds a copy of a PINOCCHIO story 300 characters long. The story number comes from the day, so
// different days name different stories: day 2 gives story 3, day 4 gives story 5.
ExerciseResult result(const QString &pupil, int day, int typed, int errors, int seconds,
                      bool finished = true)
{
    return {QDateTime(QDate(2026, 3, day), QTime(9, 30)),
            u"lab-1"_s,
            pupil,
            u"PINOCCHIO"_s,
            day % 10 + 1,
            u"Il grillo parlante"_s,
            classroom::copyExercise(),
            300,
            typed,
            errors,
            seconds,
            finished,
            {},
            {}};
}

// The cells of a table control, row by row, joined by "|".
QStringList cells(const QTableWidget *table)
{
    // A cell with no item reads as an empty string, so a child without exercises gives
    // "Carlo|0|||".
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(u'|');
    }
    return rows;
}

// A name holding a semicolon and quotation marks. It must come through the class list, the results
// file and every table unchanged.
const QString anna = u"Anna; \"la piccola\""_s;

// A row of story 2 of PINOCCHIO, "Pinocchio parla", copied whole: 255
// characters, among them 46 spaces, 22 a, 8 d, 4 ò and 19 o.
ExerciseResult errorsRow(const QString &pupil, int day, const QString &kinds,
                         const QString &letters)
{
    // The row copies story 2 whole in 200 s. Its error count is set to the sum of its kinds, so
    // "accento 3, lettera simile 2, spazio 1" gives 6 and the error columns agree with the kinds.
    ExerciseResult row = result(pupil, day, 255, 0, 200);
    row.storyNumber = 2;
    row.storyTitle = u"Pinocchio parla"_s;
    row.storyCharacters = 255;
    row.errorKinds = kinds;
    row.wrongLetters = letters;
    for (const auto &[kind, count] : classroom::countsOf(kinds))
        row.errors += count;
    return row;
}

// Anna: two copies of the story known to the program, one of a teacher's
// story whose text it does not have; Bea: one copy.
QList<ExerciseResult> errorsClass()
{
    // Still story 2 by number, but under the teacher's collection, so only its kinds count and its
    // letters do not.
    ExerciseResult teachers = errorsRow(u"Anna"_s, 4, u"maiuscola 2"_s, u"A→a 2"_s);
    teachers.collection = u"Le storie della maestra"_s;
    teachers.storyTitle = u"la volpe.txt"_s;
    // Anna's kinds add to 6 + 1 + 2 = 9 and Bea's to 5, so the class has 14 errors in all.
    return {errorsRow(u"Anna"_s, 2, u"accento 3, lettera simile 2, spazio 1"_s,
                      u"ò→o 3, d→b 2, spazio→niente 1"_s),
            errorsRow(u"Bea"_s, 3, u"tasto vicino 5"_s, u"a→s 5"_s),
            errorsRow(u"Anna"_s, 3, u"accento 1"_s, u"ò→o 1"_s), teachers};
}

// Until the window has read the class folder, which it does off its thread.
bool readingDone(const QWidget *window)
{
    // The tests poll this with a timeout of up to a minute, because the folder is read while the
    // window is already on screen.
    return caption(window, u"lbAvvisi"_s) != u"Leggo i risultati della classe…"_s;
}

} // namespace

// Each test writes a class folder into a fresh temporary home, opens a window on it and reads back
// what the controls show.
class TestResultsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void classAndChild();
    void childAndClassErrors();
    void showsAtOnceThenFills();
    void faultsToldInOneLine_data();
    void faultsToldInOneLine();
    void changeAndOpenFolder();
    void teacherSetsTheCode();
    void printedSheet();
    void printedErrors();
    void sheetNotPrintedIsTold();
    void longTextsStayOnThePage();

private:
    // The folder is read anew on each call, so after "Cambia…" it gives the newly chosen folder.
    QString classFolder() const { return classroom::classFolder(); }
    // Presses "Stampa" with the printout going to a PDF on the program's
    // paper; the words read back from it.
    PdfWords printToPdf();
    // Writes the class list and, if there are rows, one results file named lab-1.csv holding a
    // line for each row. With no rows, the results folder is not written here.
    void writeClass(const QByteArray &classList, const QList<ExerciseResult> &rows);

    // settings spans the whole test case, home is rebuilt for each test, and recorder collects the
    // messages and questions the window puts to the teacher.
    TemporarySettings settings;
    std::unique_ptr<TemporaryHome> home;
    MessageRecorder recorder;
};

void TestResultsWindow::initTestCase()
{
    // Fixes the widget style, so the pictures grabbed from the controls don't depend on the
    // platform's own style.
    QApplication::setStyle(u"Fusion"_s);
    QVERIFY(settings.isValid());
}

void TestResultsWindow::init()
{
    // A fresh home for each test, so no test finds another's class folder or printouts.
    home = std::make_unique<TemporaryHome>();
    QVERIFY(home->isValid());
    recorder.messages.clear();
}

void TestResultsWindow::cleanup()
{
    // Removes the folder responder and the saved class folder, so a folder chosen with "Cambia…"
    // does not carry over into the next test.
    toolkit::setFolderResponder(nullptr);
    QSettings(u"lettrive"_s, u"lettrive"_s).remove(QLatin1String(classroom::classFolderKey));
    home.reset();
}

void TestResultsWindow::writeClass(const QByteArray &classList, const QList<ExerciseResult> &rows)
{
    QVERIFY(QDir().mkpath(classFolder()));
    QVERIFY(writeFile(classroom::classListPath(classFolder()), classList));
    QByteArray lines;
    for (const ExerciseResult &row : rows)
        lines += classroom::resultsLine(row);
    if (!rows.isEmpty())
        QVERIFY(classroom::appendResultLines(classFolder(), u"lab-1.csv"_s, lines));
}

void TestResultsWindow::classAndChild()
{
    // Anna: 300 characters in 300 s (60 a minute) with 6 errors (2 in 100),
    // then in 100 s (180 a minute) with 3 (1 in 100); one left unfinished.
    writeClass("Anna; \"la piccola\"\nBea\nCarlo\n",
               {result(anna, 2, 300, 6, 300), result(u"Bea"_s, 3, 300, 0, 150),
                result(anna, 4, 300, 3, 100), result(anna, 5, 40, 9, 30, false)});
    // Built with no arguments, the window uses its default printing and folder opening.
    ResultsWindow window;
    QVERIFY(showActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&window), 60000);
    QCOMPARE(window.objectName(), u"Risultati"_s);
    QVERIFY(caption(&window, u"lbCartella"_s).contains(QDir::toNativeSeparators(classFolder())));
    QCOMPARE(caption(&window, u"lbAvvisi"_s), QString());
    auto *classTable = control<QTableWidget>(&window, u"tabellaClasse"_s);
    // Anna's 1,5 and 120 are the means of her two finished exercises: (2 + 1) / 2 errors per 100
    // and (60 + 180) / 2 characters a minute. Her unfinished row sets only the date of her last
    // exercise, 05/03. Bea: 300 characters in 150 s is 120.
    QCOMPARE(cells(classTable),
             (QStringList{anna + u"|2|05/03/2026|1,5|120"_s, u"Bea|1|03/03/2026|0,0|120"_s,
                          u"Carlo|0|||"_s}));

    // The first child is shown at once; the arrow key chooses the next.
    QCOMPARE(caption(&window, u"lbAlunnoScelto"_s), u"Gli esercizi di "_s + anna);
    auto *pupilTable = control<QTableWidget>(&window, u"tabellaAlunno"_s);
    // The child's table lists every exercise, the unfinished one last with "no". The chart, by
    // contrast, has only the two finished ones.
    QCOMPARE(pupilTable->rowCount(), 3);
    QCOMPARE(cells(pupilTable).last(),
             u"05/03/2026|09:30|PINOCCHIO|Il grillo parlante|copia|40|9|30|no"_s);
    auto *chart = control<teacher::ResultsChart>(&window, u"graficoAlunno"_s);
    QCOMPARE(chart->exercises().size(), 2);

    // The chart's points where its figures say, in their colours: the second
    // exercise faster (higher) and with fewer errors (lower).
    const QImage image = chart->grab().toImage();
    // The chart is laid out again here with half a line of margin on each side. The colour checks
    // below hold only if this is where the chart drew its points.
    const double margin = chart->fontMetrics().lineSpacing() / 2.0;
    const teacher::ChartLayout layout
        = teacher::layOutChart(QRectF(chart->rect()).adjusted(margin, margin, -margin, -margin),
                               chart->exercises(), QFontMetricsF(chart->font(), chart));
    QCOMPARE(layout.speeds.size(), 2);
    // The scales' tops for these points: 200 for speeds of 60 and 180, and 2 for errors of 2 and 1
    // in 100.
    QCOMPARE(layout.speedTop, 200.0);
    QCOMPARE(layout.errorTop, 2.0);
    QVERIFY(layout.speeds[1].y() < layout.speeds[0].y());
    QVERIFY(layout.errors[1].y() > layout.errors[0].y());
    QCOMPARE(layout.errors[0].y(), layout.plot.top()); // 2 in 100, the scale's top
    // The grabbed image is in device pixels, so each logical point is scaled by the ratio before
    // its colour is read.
    const double ratio = image.devicePixelRatio();
    auto colourAt = [&](QPointF point) { return image.pixelColor((point * ratio).toPoint()); };
    for (qsizetype point = 0; point < 2; ++point) {
        QCOMPARE(colourAt(layout.speeds[point]).name(), teacher::speedColour.name());
        QCOMPARE(colourAt(layout.errors[point]).name(), teacher::errorColour.name());
    }

    classTable->setFocus();
    // Down moves the choice to Bea. The second Down reaches Carlo, who has no exercises, so both
    // the table and the chart empty.
    QTest::keyClick(classTable, Qt::Key_Down);
    QCOMPARE(caption(&window, u"lbAlunnoScelto"_s), u"Gli esercizi di Bea"_s);
    QCOMPARE(cells(pupilTable),
             QStringList{u"03/03/2026|09:30|PINOCCHIO|Il grillo parlante|copia|300|0|150|sì"_s});
    QCOMPARE(chart->exercises().size(), 1);
    QTest::keyClick(classTable, Qt::Key_Down);
    QCOMPARE(pupilTable->rowCount(), 0);
    QCOMPARE(chart->exercises().size(), 0);
}

// The errors read from the controls: the class's kinds, and the chosen
// child's bars, letters and keyboard as they are drawn.
void TestResultsWindow::childAndClassErrors()
{
    writeClass("Anna\nBea\n", errorsClass());
    ResultsWindow window;
    QVERIFY(showActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&window), 60000);
    // The class's kinds include the teacher's story's maiuscola. Each share is out of Anna's 9
    // plus Bea's 5.
    QCOMPARE(cells(control<QTableWidget>(&window, u"tabellaErroriClasse"_s)),
             (QStringList{u"tasto vicino|5 volte su 14|Bea 5 volte"_s,
                          u"accento|4 volte su 14|Anna 4 volte"_s,
                          u"lettera simile|2 volte su 14|Anna 2 volte"_s,
                          u"maiuscola|2 volte su 14|Anna 2 volte"_s,
                          u"spazio|1 volta su 14|Anna 1 volta"_s}));

    // Anna has three rows, all within the latest exercises, so the title counts three. Bea, with
    // one row, gets the singular form.
    QCOMPARE(caption(&window, u"lbErroriScelto"_s),
             u"Gli errori di Anna negli ultimi 3 esercizi"_s);
    auto *bars = control<teacher::ErrorBars>(&window, u"tipiAlunno"_s);
    // The bars count all of Anna's nine errors, the teacher's story included.
    QCOMPARE(bars->lines(),
             (QStringList{u"accento: 4 volte su 9"_s, u"lettera simile: 2 volte su 9"_s,
                          u"maiuscola: 2 volte su 9"_s, u"spazio: 1 volta su 9"_s}));
    // Each bar as long as its share, drawn in its colour.
    const teacher::ErrorBarsDrawing drawn = teacher::layOutErrorBars(
        bars->drawingArea(), bars->kinds(), bars->total(), bars->font(), bars);
    QCOMPARE(drawn.bars.size(), 4);
    // The counts 4, 2, 2 and 1 make the first bar twice the second and the second twice the last.
    QCOMPARE(drawn.bars[0].width(), 2 * drawn.bars[1].width());
    QCOMPARE(drawn.bars[1].width(), 2 * drawn.bars[3].width());
    // Each count is written to the right of its bar.
    QVERIFY(drawn.bars[0].right() < drawn.counts[0].left());
    const QImage barsImage = bars->grab().toImage();
    for (const QRectF &bar : drawn.bars)
        QCOMPARE(barsImage.pixelColor((bar.center() * barsImage.devicePixelRatio()).toPoint()),
                 teacher::errorColour);

    // Only Anna's known copies feed the letters, with the same numbers as the summary: ò 4 of 12,
    // d 2 of 18, space 1 of 93.
    QCOMPARE(cells(control<QTableWidget>(&window, u"tabellaLettere"_s)),
             (QStringList{u"ò|4 volte su 12|o 4 volte"_s, u"d|2 volte su 18|b 2 volte"_s,
                          u"spazio|1 volta su 93|niente 1 volta"_s}));
    QCOMPARE(caption(&window, u"lbNotaLettere"_s),
             u"Lettere e tastiera contano 2 esercizi su 3: gli altri sono su storie di cui il "
             u"programma non ha il testo."_s);

    // The keys: ò the reddest, d lighter, o met and never wrong, q never met.
    auto *keyboard = control<teacher::KeyboardPicture>(&window, u"tastieraAlunno"_s);
    const teacher::KeyboardDrawing board = teacher::layOutKeyboard(
        keyboard->drawingArea(), keyboard->letters(), QFontMetricsF(keyboard->font(), keyboard));
    // The legend names the most-wrong letter with its share.
    QCOMPARE(board.legend,
             u"Più rosso, più sbagliato («ò»: 4 volte su 12). Verde: mai sbagliato; bianco: non "
             u"serviva."_s);
    QHash<QString, teacher::DrawnKey> keys;
    for (const teacher::DrawnKey &key : board.keys)
        keys.insert(key.label, key);
    QCOMPARE(keys.value(u"ò"_s).fill, teacher::keyMostWrong);
    QCOMPARE(keys.value(u"ò"_s).errors.met, 12);
    QCOMPARE(keys.value(u"D"_s).errors.wrong, 2);
    QVERIFY(keys.value(u"D"_s).fill.lightness() > teacher::keyMostWrong.lightness());
    QVERIFY(keys.value(u"D"_s).fill.lightness() < teacher::keyLeastWrong.lightness());
    QCOMPARE(keys.value(u"O"_s).fill, teacher::keyNeverWrong);
    // The O key gathers o and O. Each of the two known copies adds 19 o and, as this expectation
    // has it, one O.
    QCOMPARE(keys.value(u"O"_s).errors.met, 2 * 19 + 2 * 1); // o and O
    // q never appears in the story, so its key takes the never-met colour.
    QCOMPARE(keys.value(u"Q"_s).fill, teacher::keyNeverMet);
    QCOMPARE(keys.value(u"spazio"_s).errors.wrong, 1);
    const QImage keysImage = keyboard->grab().toImage();
    for (const QString &label : {u"ò"_s, u"D"_s, u"O"_s, u"Q"_s}) {
        // Clear of the key's letter and of its rounded corner.
        const QRectF place = keys.value(label).place;
        // A point a fifth across and four fifths down the key lies off its letter and its corner.
        const QPointF inside = place.topLeft() + QPointF(place.width() / 5, place.height() * 4 / 5);
        QCOMPARE(keysImage.pixelColor((inside * keysImage.devicePixelRatio()).toPoint()),
                 keys.value(label).fill);
    }

    auto *classTable = control<QTableWidget>(&window, u"tabellaClasse"_s);
    classTable->setFocus();
    QTest::keyClick(classTable, Qt::Key_Down);
    QCOMPARE(caption(&window, u"lbErroriScelto"_s), u"Gli errori di Bea nell'ultimo esercizio"_s);
    // Bea's one copy gives a single kind and a single wrong letter. a is met 22 times and mistyped
    // 5, so 27.
    QCOMPARE(bars->lines(), QStringList{u"tasto vicino: 5 volte su 5"_s});
    QCOMPARE(cells(control<QTableWidget>(&window, u"tabellaLettere"_s)),
             QStringList{u"a|5 volte su 27|s 5 volte"_s});
    // Bea's only row is on a known story, so no note appears.
    QCOMPARE(caption(&window, u"lbNotaLettere"_s), QString());
}

// The window stands on screen before the folder is read, then fills in; it
// says what waits on this computer.
void TestResultsWindow::showsAtOnceThenFills()
{
    writeClass("Anna\n", {result(u"Anna"_s, 2, 300, 6, 300)});
    // Two results lines still waiting on this computer, in the queue file outside the class
    // folder.
    const QString queue = classroom::defaultQueuePath();
    QVERIFY(QDir().mkpath(QFileInfo(queue).path()));
    QVERIFY(writeFile(queue,
                      classroom::resultsLine(result(u"Anna"_s, 6, 300, 1, 100))
                          + classroom::resultsLine(result(u"Bea"_s, 5, 30, 1, 10, false))));
    ResultsWindow window;
    // Before it is shown, the window already says it is reading, and the class table is still
    // empty.
    QCOMPARE(caption(&window, u"lbAvvisi"_s), u"Leggo i risultati della classe…"_s);
    auto *classTable = control<QTableWidget>(&window, u"tabellaClasse"_s);
    QCOMPARE(classTable->rowCount(), 0);
    QVERIFY(showActive(&window));
    // The table fills once the reading started by showing the window is done.
    QTRY_COMPARE_WITH_TIMEOUT(classTable->rowCount(), 1, 60000);
    QCOMPARE(caption(&window, u"lbAvvisi"_s), QString());
    // With no notices, the button for all of them stays hidden.
    QVERIFY(control<QWidget>(&window, u"cmdAvvisi"_s)->isHidden());
    // Bea's line, from 05/03, is older than Anna's from 06/03, so it is the one named.
    QCOMPARE(caption(&window, u"lbInAttesa"_s),
             u"Su questo computer aspettano 2 risultati, il più vecchio del 05/03/2026 alle "
             u"09:30."_s);
}

void TestResultsWindow::faultsToldInOneLine_data()
{
    QTest::addColumn<QByteArray>("classList"); // null: no class folder at all
    QTest::addColumn<QByteArray>("foreignFile"); // written as voti.csv when set
    QTest::addColumn<int>("foreignFiles"); // further files that are no results
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<QString>("notices");
    QTest::addColumn<QString>("allNotices"); // "Tutti gli avvisi…"; empty: no button

    // Sixty names, each with a semicolon and a quoted number, to see that a long list is read
    // whole and quoted names survive.
    QByteArray sixty;
    for (int child = 1; child <= 60; ++child)
        sixty += "Alunno " + QByteArray::number(child) + ";\"" + QByteArray::number(child) + "\"\n";
    // A null list writes no class folder at all.
    QTest::newRow("no class folder")
        << QByteArray() << QByteArray() << 0 << 0
        << u"La cartella della classe non c'è (forse la cartella condivisa non è collegata): "
           u"scegline un'altra con «Cambia…»."_s
        << QString();
    // A list holding only blanks and a line break counts as having no names.
    QTest::newRow("an empty class")
        << QByteArray(" \r\n") << QByteArray() << 0 << 0
        << u"L'elenco della classe, alunni.txt, non ha ancora nessun nome.\n"
           u"Non ci sono ancora risultati."_s
        << QString();
    // voti.csv has the results header, one good line, a line whose story is "uno" and a line whose
    // quotes never close. The short notice counts its two bad lines, and the full list names each
    // one with its row.
    QTest::newRow("malformed rows and a foreign file")
        << QByteArray("Anna\n")
        << QByteArray("\xEF\xBB\xBF"
                      "data;ora;computer;alunno;raccolta;storia;titolo;esercizio;caratteri della "
                      "storia;caratteri scritti;errori;secondi;finita\r\n"
                      "2026-03-02;09:00;lab;Anna;PINOCCHIO;uno;x;copia;1;1;0;1;sì\r\n"
                      "2026-03-02;09:00;lab;\"Anna;PINOCCHIO\r\n")
        << 1 << 1
        << u"«foto.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«voti.csv»: 2 righe non sono leggibili e non contano."_s
        << u"Gli avvisi sui risultati della classe:\n\n"
           u"«foto.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«voti.csv»: 2 righe non sono leggibili e non contano.\n"
           u"«voti.csv», riga 2: nella colonna «storia», «uno» non è un numero intero.\n"
           u"«voti.csv», riga 3: le virgolette non si chiudono."_s;
    // The header "nome;voto" makes voti.csv a foreign file, which with five pictures makes six
    // notices. The line shows the first three and counts the other three.
    QTest::newRow("sixty names, many foreign files")
        << sixty << QByteArray("nome;voto\r\n") << 5 << 60
        << u"«foto.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«foto2.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«foto3.jpg» non è un file di risultati: non l'ho letto.\n"
           u"…e altri 3 avvisi."_s
        << u"Gli avvisi sui risultati della classe:\n\n"
           u"«foto.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«foto2.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«foto3.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«foto4.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«foto5.jpg» non è un file di risultati: non l'ho letto.\n"
           u"«voti.csv» non è un file di risultati: non l'ho letto."_s;
}

void TestResultsWindow::faultsToldInOneLine()
{
    QFETCH(QByteArray, classList);
    QFETCH(QByteArray, foreignFile);
    QFETCH(int, foreignFiles);
    QFETCH(int, tableRows);
    QFETCH(QString, notices);
    QFETCH(QString, allNotices);
    if (!classList.isNull()) {
        writeClass(classList, {});
        const QString results = classroom::resultsFolder(classFolder());
        if (!foreignFile.isEmpty()) {
            QVERIFY(QDir().mkpath(results));
            QVERIFY(writeFile(results + u"/voti.csv"_s, foreignFile));
        }
        // The first picture is foto.jpg and the others foto2.jpg to fooN.jpg.
        for (int file = 1; file <= foreignFiles; ++file)
            QVERIFY(writeFile(results + (file == 1 ? u"/foto.jpg"_s : u"/foto%1.jpg"_s.arg(file)),
                              "\xFF\xD8"));
    }
    QStringList printed;
    // Printing goes to a recording printer, whose operations are kept, and always reports success.
    ResultsWindow window([&printed](const QString &, const auto &draw) {
        output::RecordingPrinter printer;
        draw(printer);
        printed = printer.operations();
        return output::PrintOutcome{true, {}};
    });
    QVERIFY(showActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&window), 60000);
    QCOMPARE(caption(&window, u"lbAvvisi"_s), notices);
    // The button appears exactly when there is a full list to show.
    QCOMPARE(control<QWidget>(&window, u"cmdAvvisi"_s)->isVisible(), !allNotices.isEmpty());
    if (!allNotices.isEmpty()) {
        QVERIFY(click(&window, u"cmdAvvisi"_s));
        QCOMPARE(recorder.messages, QStringList{allNotices});
    }
    auto *classTable = control<QTableWidget>(&window, u"tabellaClasse"_s);
    QCOMPARE(classTable->rowCount(), tableRows);
    // The sixtieth name is present and unaltered, so the list is not cut short.
    if (tableRows == 60)
        QCOMPARE(classTable->item(59, 0)->text(), u"Alunno 60;\"60\""_s);
    // The class table prints whatever the folder held: its title row and
    // one row per child, each a picture of its own.
    QVERIFY(click(&window, u"cmdStampa"_s));
    // value() gives an empty string if fewer than three operations were recorded, so a short
    // printout fails the check instead of crashing.
    QCOMPARE(printed.value(2), u"Print Risultati della classe"_s);
    QCOMPARE(printed.count(u"PaintPicture 0.55"_s),
             tableRows); // the chosen child has no exercises
    QCOMPARE(printed.last(), u"EndDoc"_s);
}

void TestResultsWindow::changeAndOpenFolder()
{
    writeClass("Anna\n", {result(u"Anna"_s, 2, 300, 3, 100)});
    QTemporaryDir other;
    QVERIFY(writeFile(classroom::classListPath(other.path()), "Zoe\n"));
    QStringList opened;
    // The second argument replaces the file manager, collecting each folder it is asked to open.
    ResultsWindow window(output::printDocument, [&opened](const QString &folder) {
        opened << folder;
        return true;
    });
    QVERIFY(showActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&window), 60000);
    QVERIFY(click(&window, u"cmdApri"_s));
    QCOMPARE(opened, QStringList{classFolder()});

    // Cancelled: nothing changes.
    QString offered;
    // The responder returns an empty path, as when the dialog is cancelled, and records the folder
    // the dialog was offered.
    toolkit::setFolderResponder([&](const QString &start) {
        offered = start;
        return QString();
    });
    const QString before = classFolder();
    QVERIFY(click(&window, u"cmdCambia"_s));
    QCOMPARE(offered, before);
    QCOMPARE(classFolder(), before);
    QVERIFY(recorder.messages.isEmpty());

    // Chosen, but the teacher does not confirm where the results go.
    toolkit::setFolderResponder([&](const QString &) { return other.path(); });
    // The folder is chosen, but the confirming question is answered no.
    recorder.answer = false;
    QVERIFY(click(&window, u"cmdCambia"_s));
    QCOMPARE(recorder.questions,
             QStringList{u"I risultati dei bambini andranno nella cartella %1. Vuoi cambiare la "
                         u"cartella della classe?"_s.arg(text::quotedPath(other.path()))});
    QCOMPARE(classFolder(), before);
    recorder.answer = true;
    // Confirmed: the class folder changes and the window reads the new folder again, so the test
    // waits for it.
    QVERIFY(click(&window, u"cmdCambia"_s));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&window), 60000);
    QCOMPARE(QDir(classFolder()), QDir(other.path()));
    QCOMPARE(cells(control<QTableWidget>(&window, u"tabellaClasse"_s)), QStringList{u"Zoe|0|||"_s});
    QVERIFY(caption(&window, u"lbCartella"_s).contains(QDir::toNativeSeparators(other.path())));
    // A single message tells the teacher where the results now go.
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY(recorder.messages.front().contains(QDir::toNativeSeparators(other.path())));

    // A folder the file manager cannot show is told.
    ResultsWindow failing(output::printDocument, [](const QString &) { return false; });
    QVERIFY(showActive(&failing));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&failing), 60000);
    QVERIFY(click(&failing, u"cmdApri"_s));
    QCOMPARE(
        recorder.messages.last(),
        u"Non si riesce ad aprire la cartella «%1»."_s.arg(QDir::toNativeSeparators(other.path())));
}

// The code is typed twice; an empty one takes the code away.
void TestResultsWindow::teacherSetsTheCode()
{
    writeClass("Anna\n", {});
    ResultsWindow window;
    QVERIFY(showActive(&window));
    // The checks below read this recorder's messages.
    MessageRecorder recorder;
    QStringList answers;
    QStringList asked;
    // Each question takes the next prepared answer. When none is left, it answers as a cancelled
    // question.
    toolkit::setCodeResponder([&](const QString &question) -> std::optional<QString> {
        asked << question;
        if (answers.isEmpty())
            return std::nullopt; // "Annulla"
        return answers.takeFirst();
    });
    // Reads the stored code back from the class folder on each call.
    const auto stored = [this] { return classroom::readTeacherCode(classFolder()); };

    // Two different codes: a message, and nothing is written.
    answers = QStringList{u"girasole"_s, u"girasoli"_s};
    QVERIFY(click(&window, u"cmdCodice"_s));
    QCOMPARE(asked,
             (QStringList{u"Il nuovo codice dell'insegnante (vuoto: nessun codice):"_s,
                          u"Scrivi di nuovo il codice:"_s}));
    QCOMPARE(recorder.messages,
             QStringList{u"I due codici non sono uguali: il codice non è cambiato."_s});
    QCOMPARE(stored().state, classroom::TeacherCode::State::None);

    answers = QStringList{u"girasole"_s, u"girasole"_s};
    QVERIFY(click(&window, u"cmdCodice"_s));
    QVERIFY(classroom::teacherCodeMatches(stored(), u"girasole"_s));
    QVERIFY(recorder.messages.last().startsWith(u"Il codice è salvato"_s));

    // Cancelled at the second question: the code stays.
    answers = QStringList{u"sole"_s};
    QVERIFY(click(&window, u"cmdCodice"_s));
    QVERIFY(classroom::teacherCodeMatches(stored(), u"girasole"_s));

    // An empty code takes the code away.
    answers = QStringList{QString()};
    QVERIFY(click(&window, u"cmdCodice"_s));
    QCOMPARE(stored().state, classroom::TeacherCode::State::None);
    QCOMPARE(recorder.messages.last(), u"Ora i risultati si aprono senza codice."_s);
    // Clears the responder, so later tests get real questions.
    toolkit::setCodeResponder(nullptr);
}

PdfWords TestResultsWindow::printToPdf()
{
    // The printer writes each printout to a PDF. If any step fails, the result has no words, which
    // the callers check together with lastPdfError.
    PrintRecorder printer;
    printer.writePdfs();
    ResultsWindow window(printer.route());
    if (!showActive(&window) || !QTest::qWaitFor([&] { return readingDone(&window); }, 60000)
        || !click(&window, u"cmdStampa"_s) || printer.pdfs.size() != 1)
        return {};
    return pdfWords(printer.pdfs.front());
}

// The printer aborts the job: the teacher is told, and the sheet is kept in
// Documents as without a printer.
void TestResultsWindow::sheetNotPrintedIsTold()
{
    using Phase = output::JobState::Phase;
    writeClass("Bea\n", {result(u"Bea"_s, 3, 300, 0, 150)});
    // The scripted spooler reports the job printing, then aborted with a reason.
    const auto spooler = std::make_shared<ScriptedSpooler>(QList<ScriptedSpooler::Answer>{
        jobState(Phase::Printing), jobState(Phase::Aborted, u"Carta inceppata"_s)});
    ResultsWindow window([spooler](const QString &documentName, const auto &draw) {
        return output::printDocumentTo(spooler, QString(), documentName, draw, {},
                                       {std::chrono::milliseconds(10), std::chrono::minutes(1)});
    });
    QVERIFY(showActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(readingDone(&window), 60000);
    QVERIFY(click(&window, u"cmdStampa"_s));
    // The failure is reported after the job, so the test waits up to 30 s for the message.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, 30000);
    // The only file in the temporary Documents folder is the sheet kept after the failure, and the
    // message must name it.
    const QStringList kept = QDir(home->documents()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(recorder.messages.first(),
             u"Il foglio non è uscito dalla stampante (Carta inceppata). L'ho salvato in "
             "Documenti: «%1»."_s.arg(kept.first()));
    QVERIFY(pdfLayoutText(home->documents() + u'/' + kept.first()).contains(u"Bea"_s));
}

void TestResultsWindow::printedSheet()
{
    writeClass("Anna; \"la piccola\"\nBea\n",
               {result(anna, 2, 300, 6, 300), result(u"Bea"_s, 3, 300, 0, 150),
                result(anna, 4, 300, 3, 100)});
    const QStringList lines = pdfLines(printToPdf());
    QVERIFY(recorder.messages.isEmpty());
    QVERIFY2(!lines.isEmpty(), qPrintable(lastPdfError()));
    QCOMPARE(lines.first(), u"Risultati della classe"_s);
    // Column headers long enough to break over two lines appear in the PDF as two lines of words.
    const QStringList expected{
        u"Alunno Storie Ultimo Errori ogni Caratteri"_s,
        u"finite esercizio 100 caratteri al minuto"_s,
        anna + u" 2 04/03/2026 1,5 120"_s,
        u"Bea 1 03/03/2026 0,0 120"_s,
        u"Gli esercizi di "_s + anna,
        u"02/03/2026 09:30 PINOCCHIO Il grillo parlante copia 300 6 300 sì"_s,
        u"04/03/2026 09:30 PINOCCHIO Il grillo parlante copia 300 3 100 sì"_s,
        u"caratteri al minuto errori ogni 100 caratteri"_s,
    };
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + u"\n---\n"_s + lines.join(u'\n')));
    // Bea's rows are not on Anna's sheet.
    QVERIFY(!lines.join(u'\n').contains(u"03/03/2026 09:30"_s));
}

// Everything the window shows of the errors is on paper, inside the page.
void TestResultsWindow::printedErrors()
{
    writeClass("Anna\nBea\n", errorsClass());
    const PdfWords words = printToPdf();
    QVERIFY2(!words.words.isEmpty(), qPrintable(lastPdfError()));
    QVERIFY(recorder.messages.isEmpty());
    const QStringList lines = pdfLines(words);
    const QStringList expected{
        u"Gli errori della classe"_s,
        u"Tipo di errore Volte Chi lo fa più spesso"_s,
        u"tasto vicino 5 volte su 14 Bea 5 volte"_s,
        u"spazio 1 volta su 14 Anna 1 volta"_s,
        u"Gli errori di Anna negli ultimi 3 esercizi"_s,
        u"accento 4 volte su 9"_s,
        u"spazio 1 volta su 9"_s,
        u"Le lettere più sbagliate"_s,
        u"Lettera Sbagliata Scritto al suo posto"_s,
        u"ò 4 volte su 12 o 4 volte"_s,
        u"spazio 1 volta su 93 niente 1 volta"_s,
        u"Q W E R T Y U I O P è +"_s,
        u"A S D F G H J K L ò à ù"_s,
        u"spazio"_s,
    };
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + u"\n---\n"_s + lines.join(u'\n')));
    // The note and the legend, however their lines break.
    const QString all = lines.join(u' ');
    for (const QString &text :
         {u"Lettere e tastiera contano 2 esercizi su 3: gli altri sono su storie di cui il "
          u"programma non ha il testo."_s,
          u"Più rosso, più sbagliato («ò»: 4 volte su 12)."_s})
        QVERIFY2(all.contains(text), qPrintable(text + u"\n---\n"_s + all));

    // Every word must lie within the left and right margins, with one point allowed either way.
    const double margin = output::defaultPageLayout().margins(QPageLayout::Point).left();
    for (const PdfWord &word : words.words)
        QVERIFY2(word.xMin >= margin - 1 && word.xMax <= words.pages[word.page].width - margin + 1,
                 qPrintable(word.text));
}

void TestResultsWindow::longTextsStayOnThePage()
{
    // A teacher's collection and story with long names, and a long name in
    // the class list: together wider than the page in any face, so the
    // columns must share the width and the long texts go on more lines.
    const QString pupil = u"Maria Vittoria Benedetta Castelli Montanari"_s;
    const QString collection = u"Le storie della maestra Lucia per la seconda B"_s;
    const QString title = u"Il lunghissimo viaggio della tartaruga Serafina verso il mare"_s;
    ExerciseResult row = result(pupil, 2, 300, 6, 300);
    row.collection = collection;
    row.storyTitle = title;
    writeClass(pupil.toUtf8() + '\n', {row});
    const PdfWords words = printToPdf();
    QVERIFY2(!words.words.isEmpty(), qPrintable(lastPdfError()));
    QVERIFY(recorder.messages.isEmpty());

    // Every word whole on the paper, none cut short, none outside the
    // printable area (A4 less 10 mm each side: 28.35 points).
    QStringList printed;
    const double margin = output::defaultPageLayout().margins(QPageLayout::Point).left();
    for (const PdfWord &word : words.words) {
        printed << word.text;
        QVERIFY2(word.xMin >= margin - 1 && word.xMax <= words.pages[word.page].width - margin + 1,
                 qPrintable(word.text));
    }
    // An ellipsis would mean a text was cut to fit its cell.
    QVERIFY2(!printed.join(u' ').contains(u'…'), qPrintable(printed.join(u' ')));
    // Every word of each long text must appear whole among the printed words.
    for (const QString &text : {pupil, collection, title})
        for (const QString &word : text.split(u' '))
            QVERIFY2(printed.contains(word), qPrintable(word + u"\n---\n"_s + printed.join(u' ')));

    // The cells of a row do not run into each other: no two words of one
    // printed line overlap.
    for (const QList<PdfWord> &line : pdfRows(words))
        for (qsizetype i = 1; i < line.size(); ++i)
            QVERIFY2(line[i].xMin >= line[i - 1].xMax,
                     qPrintable(line[i - 1].text + u" / "_s + line[i].text));
}

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
