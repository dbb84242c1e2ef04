// SPDX-License-Identifier: GPL-3.0-or-later
// The shared test helpers keep their word: a missing or hidden control fails
// the running test instead of ending the run, the message recorder gives the
// real boxes back, the print recorder writes down and writes out what it is
// given, the temporary home gives the environment back, and a tool's run
// reports what went wrong.
#include "tests/support/host_tools.h"
#include "tests/support/message_recorder.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/print_recorder.h"
#include "tests/support/process_run.h"
#include "tests/support/temporary_home.h"
#include "tests/support/widget_controls.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace testsupport;

// Each slot checks one helper. The _data slots supply rows to the slot of the same name.
class TestTestSupport : public QObject {
    Q_OBJECT

private slots:
    void controlsAreFoundClickedAndRead();
    void unusableButtonFailsTheTest_data();
    void unusableButtonFailsTheTest();
    void messageRecordersGiveTheBoxesBack();
    void printRecorderWritesDownAndOut();
    void temporaryHomeGivesTheEnvironmentBack();
    void processRunTellsTheOutcome_data();
    void processRunTellsTheOutcome();
};

namespace {

// A window with a visible button, a hidden one and a label.
struct SmallWindow {
    SmallWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        // The casts give the initializer list a single element type, QWidget pointer.
        for (QWidget *control : {static_cast<QWidget *>(&shown), static_cast<QWidget *>(&hidden),
                                 static_cast<QWidget *>(&label)})
            layout->addWidget(control);
        shown.setObjectName(u"avanti"_s);
        hidden.setObjectName(u"nascosto"_s);
        label.setObjectName(u"lbscopo"_s);
        label.setText(u"Ciao"_s);
        window.show();
        // Hidden after the window is shown, so this button stays invisible while its siblings
        // show.
        hidden.hide();
    }
    // The window is declared first, so it is built first and destroyed last. The controls are
    // destroyed before it, and it never deletes them as its children.
    QWidget window;
    QPushButton shown{&window};
    QPushButton hidden{&window};
    QLabel label{&window};
};

} // namespace

void TestTestSupport::controlsAreFoundClickedAndRead()
{
    SmallWindow small;
    // The window must be active before setFocus can give the button keyboard focus.
    QVERIFY(showActive(&small.window));
    small.shown.setFocus();
    QCOMPARE(focusedName(), u"avanti"_s);
    // The spy is made before the click so it counts that click.
    QSignalSpy clicks(&small.shown, &QPushButton::clicked);
    QCOMPARE(control<QPushButton>(&small.window, u"avanti"_s), &small.shown);
    QVERIFY(click(&small.window, u"avanti"_s));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(caption(&small.window, u"lbscopo"_s), u"Ciao"_s);
}

void TestTestSupport::unusableButtonFailsTheTest_data()
{
    QTest::addColumn<QString>("button");
    // No child is named "esco", so it is missing. "nascosto" exists but is hidden.
    QTest::newRow("missing") << u"esco"_s;
    QTest::newRow("hidden") << u"nascosto"_s;
}

void TestTestSupport::unusableButtonFailsTheTest()
{
    QFETCH(QString, button);
    SmallWindow small;
    // The spy watches the hidden button in both rows, so neither row may click it.
    QSignalSpy clicks(&small.hidden, &QPushButton::clicked);

    // The empty tag applies this to every row. The failure that click records is the expected one,
    // and Continue lets the return value and the click count still be checked.
    QEXPECT_FAIL("", "a button a user cannot click fails the test", Continue);
    const bool clicked = click(&small.window, button);
    QVERIFY(!clicked);
    QCOMPARE(clicks.size(), 0);
}

void TestTestSupport::messageRecordersGiveTheBoxesBack()
{
    QWidget window;
    window.show();
    {
        // Before answer is set, the recorder answers yes, as the next check needs.
        MessageRecorder recorder;
        toolkit::showMessage(&window, u"Bravo!"_s);
        QVERIFY(toolkit::askYesNo(&window, u"Vuoi uscire?"_s));
        {
            // One within another: the inner one hears everything while it
            // lives, then the outer one again.
            MessageRecorder inner;
            inner.answer = false;
            QVERIFY(!toolkit::askYesNo(&window, u"Vuoi stampare?"_s));
            toolkit::showMessage(&window, u"Ciao"_s);
            QCOMPARE(inner.messages, QStringList{u"Ciao"_s});
            QCOMPARE(inner.questions, QStringList{u"Vuoi stampare?"_s});
        }
        // Only the outer recorder hears from here on. Its lists skip everything the inner one
        // took.
        recorder.answer = false;
        QVERIFY(!toolkit::askYesNo(&window, u"Vuoi salvare?"_s));
        toolkit::showMessage(&window, u"Fine"_s);
        QCOMPARE(recorder.messages, (QStringList{u"Bravo!"_s, u"Fine"_s}));
        QCOMPARE(recorder.questions, (QStringList{u"Vuoi uscire?"_s, u"Vuoi salvare?"_s}));
    }
    // Gone, they leave the real box, which waits for OK.
    QString shown;
    // showMessage blocks in the modal box's own loop. This zero-delay timer runs inside that loop,
    // reads the box's text and presses OK, without which the test would never return.
    QTimer::singleShot(0, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    toolkit::showMessage(&window, u"Ciao"_s);
    QCOMPARE(shown, u"Ciao"_s);
}

void TestTestSupport::printRecorderWritesDownAndOut()
{
    // The greeting makes three calls, recorded below as three lines.
    const auto greeting = [](output::Printer &printer) {
        printer.FontSize(12);
        printer.Print(u"Ciao a tutti"_s);
        printer.EndDoc();
    };
    PrintRecorder recorder;
    const output::PrintRoute route = recorder.route();
    QVERIFY(route(u"Saluto"_s, greeting).produced);
    QCOMPARE(recorder.documentNames, QStringList{u"Saluto"_s});
    QCOMPARE(
        recorder.documents,
        QList<QStringList>{(QStringList{u"FontSize 12"_s, u"Print Ciao a tutti"_s, u"EndDoc"_s})});
    // No PDF is written until writePdfs is called.
    QVERIFY(recorder.pdfs.isEmpty());

    // From here on each routed document is also written as a PDF. Its text is read back with
    // pdfWords and pdfLines.
    recorder.writePdfs();
    QVERIFY(route(u"Saluto"_s, greeting).produced);
    QCOMPARE(recorder.pdfs.size(), 1);
    QCOMPARE(pdfLines(pdfWords(recorder.pdfs.first())), QStringList{u"Ciao a tutti"_s});

    // A failing route still records the name but neither a document nor a PDF. That gives 3 names,
    // 2 documents and 1 PDF after three runs.
    recorder.fails = true;
    const output::PrintOutcome failed = route(u"Saluto"_s, greeting);
    QVERIFY(!failed.produced);
    QCOMPARE(failed.message, u"La stampa non è riuscita."_s);
    QCOMPARE(recorder.documentNames.size(), 3);
    QCOMPARE(recorder.documents.size(), 2);
    QCOMPARE(recorder.pdfs.size(), 1);
}

void TestTestSupport::temporaryHomeGivesTheEnvironmentBack()
{
    // Kept to check that HOME comes back unchanged.
    const QByteArray home = qgetenv("HOME");
    // Given a value so the test can see it unset inside the scope and restored after.
    qputenv("XDG_CONFIG_HOME", "/nonexistent/config");
    QString folder;
    {
        const TemporaryHome temporary;
        QVERIFY(temporary.isValid());
        folder = temporary.path();
#ifndef Q_OS_WIN // where the home folder is not an environment variable's
        QCOMPARE(QDir::homePath(), folder);
#endif
        QVERIFY(qgetenv("XDG_CONFIG_HOME").isNull());
        // On both systems the Documents location follows the temporary home.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                 temporary.documents());
    }
    QCOMPARE(qgetenv("HOME"), home);
    QCOMPARE(qgetenv("XDG_CONFIG_HOME"), QByteArray("/nonexistent/config"));
    // The temporary folder is removed when the object ends.
    QVERIFY(!QDir(folder).exists());
    // Unset again so later tests do not see the made-up folder.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestTestSupport::processRunTellsTheOutcome_data()
{
    QTest::addColumn<bool>("hostTool"); // a tool of the Debian host, even under Wine
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // The accented letter checks that output comes back decoded intact.
    QTest::newRow("success") << true << u"sh"_s << QStringList{u"-c"_s, u"echo più"_s} << true << 0
                             << u"più\n"_s << QString();
    // Only the error stream gets text: "no" with its newline, and the exit code is 3.
    QTest::newRow("exit code") << true << u"sh"_s << QStringList{u"-c"_s, u"echo no >&2; exit 3"_s}
                               << true << 3 << QString() << u"no\n"_s;
    // This row uses runProcess, not a host tool. A program that cannot start never finishes, so
    // its exit code is not compared.
    QTest::newRow("no such program") << false << u"/nonexistent/lettrive-tool"_s << QStringList()
                                     << false << 0 << QString() << QString();
}

void TestTestSupport::processRunTellsTheOutcome()
{
    QFETCH(bool, hostTool);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, finished);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    const ProcessRun run
        = hostTool ? runHostTool(program, arguments) : runProcess(program, arguments);
    QCOMPARE(run.finished, finished);
    if (finished)
        QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.output, output);
    QCOMPARE(run.errors, errors);
    // Success means finishing with code 0. In the "exit code" row this is false because the code
    // is 3.
    const bool succeeded = finished && exitCode == 0;
    QCOMPARE(run.succeeded(), succeeded);
    // The failure text must be empty exactly when the run succeeded. It is printed if that does
    // not hold.
    QVERIFY2(succeeded == run.failure.isEmpty(), qPrintable(run.failure));
    if (!succeeded)
        QVERIFY2(run.failure.contains(program), qPrintable(run.failure));
}

// Because QtWidgets is included, QTEST_MAIN makes a QApplication, which the windows and message
// boxes need.
QTEST_MAIN(TestTestSupport)
#include "tst_test_support.moc"
