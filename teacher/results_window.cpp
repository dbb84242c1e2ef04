// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/results_window.h"

#include "classroom/class_folder.h"
#include "classroom/class_list.h"
#include "classroom/results_recorder.h"
#include "teacher/error_bars.h"
#include "teacher/error_tables.h"
#include "teacher/errors_printout.h"
#include "teacher/fitted_table.h"
#include "teacher/keyboard_picture.h"
#include "teacher/results_chart.h"
#include "teacher/results_printout.h"
#include "teacher/results_tables.h"
#include "text/quoted_text.h"
#include "toolkit/appearance.h"
#include "toolkit/button.h"
#include "toolkit/folder_dialog.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/window_slot.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using toolkit::Kind;
using toolkit::Look;
using toolkit::Weight;

namespace teacher {

namespace {

// More lines than this would not fit the label: the rest are counted.
constexpr int noticesShown = 3;

// The child's exercises take the whole width: their nine columns need it
// at any zoom.
toolkit::Layout resultsLayout()
{
    // This is the face colour of the small buttons; the panels behind the tables and pictures are
    // white.
    const QColor buttonFace(255, 255, 192);
    const QColor white(255, 255, 255);
    // clang-format off
    return {{
        {u"lbTitolo"_s, Kind::Label, u"Risultati della classe"_s, {240, 120, 6000, 495}, Look{18, Weight::Bold}},
        {u"lbCartella"_s, Kind::Label, QString(), {240, 720, 7695, 615}, Look{10}},
        {u"cmdCambia"_s, Kind::Button, u"Cambia…"_s, {8040, 720, 1455, 495}, Look{10, Weight::Regular, buttonFace}},
        {u"cmdApri"_s, Kind::Button, u"Apri la cartella"_s, {9600, 720, 1695, 495}, Look{10, Weight::Regular, buttonFace}},
        {u"lbAvvisi"_s, Kind::Label, QString(), {240, 1380, 9240, 975}, Look{10, Weight::Bold, std::nullopt, QColor(160, 0, 0)}},
        {u"cmdAvvisi"_s, Kind::Button, u"Tutti gli avvisi…"_s, {9600, 1380, 1695, 495}, Look{10, Weight::Regular, buttonFace}},
        {u"cmdCodice"_s, Kind::Button, u"Codice…"_s, {9600, 1905, 1695, 435}, Look{10, Weight::Regular, buttonFace}},
        {u"riquadroClasse"_s, Kind::Panel, QString(), {240, 2400, 6135, 2460}, Look{10, Weight::Regular, white}, true, u"Tabella della classe"_s},
        {u"riquadroGrafico"_s, Kind::Panel, QString(), {6600, 2400, 4695, 2460}, Look{10, Weight::Regular, white}, true, u"Grafico dell'alunno"_s},
        {u"lbAlunnoScelto"_s, Kind::Label, QString(), {240, 4920, 11055, 375}, Look{12, Weight::Bold}},
        {u"riquadroAlunno"_s, Kind::Panel, QString(), {240, 5340, 11055, 1980}, Look{10, Weight::Regular, white}, true, u"Esercizi dell'alunno"_s},
        {u"riquadroErroriClasse"_s, Kind::Panel, QString(), {11520, 720, 5415, 1620}, Look{10, Weight::Regular, white}, true, u"Errori della classe"_s},
        {u"lbErroriScelto"_s, Kind::Label, QString(), {11520, 2400, 5415, 600}, Look{12, Weight::Bold}},
        {u"riquadroTipi"_s, Kind::Panel, QString(), {11520, 3045, 5415, 1335}, Look{10, Weight::Regular, white}, true, u"Tipi di errore dell'alunno"_s},
        {u"riquadroLettere"_s, Kind::Panel, QString(), {11520, 4440, 5415, 1140}, Look{10, Weight::Regular, white}, true, u"Le lettere più sbagliate"_s},
        {u"lbNotaLettere"_s, Kind::Label, QString(), {11520, 5610, 5415, 720}, Look{9}},
        {u"riquadroTastiera"_s, Kind::Panel, QString(), {11520, 6360, 5415, 1695}, Look{10, Weight::Regular, white}, true, u"Tastiera dell'alunno"_s},
        {u"cmdStampa"_s, Kind::Button, u"Stampa"_s, {240, 7440, 2295, 615}, Look{13.5, Weight::Bold, QColor(255, 224, 192)}},
        {u"lbInAttesa"_s, Kind::Label, QString(), {2700, 7440, 6135, 615}, Look{10}},
        {u"esco"_s, Kind::Button, u"Esco"_s, {9000, 7440, 2295, 615}, Look{13.5, Weight::Bold, QColor(192, 192, 255)}},
    }};
    // clang-format on
}

// The widget fills its panel, whose font (grown with the zoom) it takes.
template <typename Widget> Widget *fillPanel(QWidget *panel, Widget *widget, const QString &name)
{
    // The layout is created on the panel with no margins, so the widget covers the whole panel and
    // resizes with it.
    widget->setObjectName(name);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    return widget;
}

FittedTable *readOnlyTable(QWidget *panel, const QString &name)
{
    // The table is read only and selects whole rows, one at a time. Its accessible name is copied
    // from its panel's.
    auto *table = fillPanel(panel, new FittedTable(panel), name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrows move within it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setAccessibleName(panel->accessibleName());
    return table;
}

QString readingCaption()
{
    return u"Leggo i risultati della classe…"_s;
}

// What the teacher is told of the rows that wait on this computer.
QString waitingCaption(const classroom::WaitingRows &waiting)
{
    // With no waiting rows, the date of the oldest is not looked at.
    if (waiting.count == 0)
        return u"Su questo computer non aspetta nessun risultato."_s;
    // The "since" part is left out when the oldest row's time is invalid. Three rows with a valid
    // time read "aspettano 3 risultati, il più vecchio del …".
    const QString since = waiting.oldest.isValid()
        ? u", il più vecchio del %1 alle %2"_s.arg(waiting.oldest.toString(u"dd/MM/yyyy"_s),
                                                   waiting.oldest.toString(u"HH:mm"_s))
        : QString();
    return waiting.count == 1
        ? u"Su questo computer aspetta un risultato%1."_s.arg(since)
        : u"Su questo computer aspettano %1 risultati%2."_s.arg(waiting.count).arg(since);
}

// Everything the window shows, read off the window's thread.
ResultsWindow::ClassReading readClass(const QString &classFolderPath)
{
    ResultsWindow::ClassReading reading;
    // The queue on this computer is read first, so its caption is filled even when the class
    // folder is missing.
    reading.waiting = classroom::waitingRows(classroom::defaultQueuePath());
    // For a missing folder the reading has a single notice, the same text as its details, and no
    // pupils, rows or errors.
    if (!QFileInfo(classFolderPath).isDir()) {
        reading.notices << u"La cartella della classe non c'è (forse la cartella condivisa non è "
                           u"collegata): scegline un'altra con «Cambia…»."_s;
        reading.details = reading.notices;
        return reading;
    }
    const classroom::ClassList classList
        = classroom::readClassList(classroom::classListPath(classFolderPath));
    reading.pupils = classList.names;
    if (reading.pupils.isEmpty())
        reading.notices << u"L'elenco della classe, alunni.txt, non ha ancora nessun nome."_s;
    reading.notices << classList.notices;
    // The details take the class list's notices at this point. After that, notices gets the
    // results' short notices while details gets the results' detailed lines, so the two lists
    // differ from here on.
    reading.details = reading.notices;
    classroom::ClassResults results = classroom::readResults(classFolderPath);
    reading.notices << results.notices;
    reading.details << results.details;
    reading.rows = std::move(results.rows);
    // The class's errors are worked out on this thread too, so the window only has to show them.
    reading.classErrors = classErrors(reading.rows);
    return reading;
}

} // namespace

// Printing and opening the folder are passed in as functions, with the real printer and file
// manager as defaults.
ResultsWindow::ResultsWindow(PrintRoute printRoute, FolderOpener openFolder, QWidget *parent)
    : toolkit::DesignedWindow(resultsLayout(), parent),
      printRoute(std::move(printRoute)),
      openFolder(std::move(openFolder)),
      classFolderPath(classroom::classFolder())
{
    setObjectName(u"Risultati"_s);
    setWindowTitle(u"Risultati"_s);
    toolkit::setBackground(this, QColor(224, 224, 255));
    findControls();
    createConnections();
    // The reading only starts here, and the window shows before it ends.
    leggiRisultati();
    tabellaClasse->setFocus();
}

bool ResultsWindow::openInFileManager(const QString &folderPath)
{
    // openUrl's result is passed on, false when the folder could not be opened.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath));
}

void ResultsWindow::findControls()
{
    using toolkit::Button;
    using toolkit::Label;
    lbCartella = control<Label>(u"lbCartella"_s);
    cmdCambia = control<Button>(u"cmdCambia"_s);
    cmdApri = control<Button>(u"cmdApri"_s);
    lbAvvisi = control<Label>(u"lbAvvisi"_s);
    cmdAvvisi = control<Button>(u"cmdAvvisi"_s);
    cmdCodice = control<Button>(u"cmdCodice"_s);
    lbInAttesa = control<Label>(u"lbInAttesa"_s);
    // These tables and pictures are created inside the designed panels, not taken from the layout.
    tabellaClasse = readOnlyTable(control<QWidget>(u"riquadroClasse"_s), u"tabellaClasse"_s);
    lbAlunnoScelto = control<Label>(u"lbAlunnoScelto"_s);
    tabellaAlunno = readOnlyTable(control<QWidget>(u"riquadroAlunno"_s), u"tabellaAlunno"_s);
    graficoAlunno
        = fillPanel(control<QWidget>(u"riquadroGrafico"_s), new ResultsChart, u"graficoAlunno"_s);
    graficoAlunno->setAccessibleName(u"Grafico dell'alunno"_s);
    tabellaErroriClasse
        = readOnlyTable(control<QWidget>(u"riquadroErroriClasse"_s), u"tabellaErroriClasse"_s);
    lbErroriScelto = control<Label>(u"lbErroriScelto"_s);
    tipiAlunno = fillPanel(control<QWidget>(u"riquadroTipi"_s), new ErrorBars, u"tipiAlunno"_s);
    tipiAlunno->setAccessibleName(u"Tipi di errore dell'alunno"_s);
    tabellaLettere = readOnlyTable(control<QWidget>(u"riquadroLettere"_s), u"tabellaLettere"_s);
    lbNotaLettere = control<Label>(u"lbNotaLettere"_s);
    tastieraAlunno = fillPanel(control<QWidget>(u"riquadroTastiera"_s), new KeyboardPicture,
                               u"tastieraAlunno"_s);
    tastieraAlunno->setAccessibleName(u"Tastiera dell'alunno"_s);
    cmdStampa = control<Button>(u"cmdStampa"_s);
    esco = control<Button>(u"esco"_s);
    // The tables come in the reading order of their panels.
    setTabOrder(cmdApri, cmdAvvisi);
    setTabOrder(cmdAvvisi, cmdCodice);
    setTabOrder(cmdCodice, tabellaClasse);
    setTabOrder(tabellaClasse, tabellaAlunno);
    setTabOrder(tabellaAlunno, tabellaErroriClasse);
    setTabOrder(tabellaErroriClasse, tabellaLettere);
    setTabOrder(tabellaLettere, cmdStampa);
}

void ResultsWindow::createConnections()
{
    connect(cmdCambia, &QPushButton::clicked, this, &ResultsWindow::cmdCambia_Click);
    connect(cmdApri, &QPushButton::clicked, this, &ResultsWindow::cmdApri_Click);
    connect(cmdAvvisi, &QPushButton::clicked, this, &ResultsWindow::cmdAvvisi_Click);
    connect(cmdCodice, &QPushButton::clicked, this, &ResultsWindow::cmdCodice_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &ResultsWindow::cmdStampa_Click);
    connect(esco, &QPushButton::clicked, this, &ResultsWindow::esco_Click);
    // Any move of the current cell in the class table shows that row's child.
    connect(tabellaClasse, &QTableWidget::currentCellChanged, this, &ResultsWindow::mostraAlunno);
}

void ResultsWindow::leggiRisultati()
{
    // An empty reading is shown first, so nothing from an earlier folder stays on screen while
    // this one is read.
    lbCartella->setCaption(
        u"Cartella della classe: %1"_s.arg(QDir::toNativeSeparators(classFolderPath)));
    ClassReading nothingYet;
    mostraRisultati(nothingYet);
    // This caption is set after mostraRisultati, which would otherwise leave the label empty until
    // the reading ends.
    lbAvvisi->setCaption(readingCaption());
    lbInAttesa->setCaption(QString());

    // The thread keeps what it reads alive by itself: a window closed
    // meanwhile takes nothing with it and waits for nothing.
    const int reading = ++readingsStarted;
    // The result lives in a shared pointer held by both lambdas, so whichever of the thread and
    // the window ends last frees it.
    auto read = std::make_shared<ClassReading>();
    QThread *thread
        = QThread::create([read, folder = classFolderPath] { *read = readClass(folder); });
    // finished is emitted on the reading thread. Because the context object is the window, Qt
    // queues the call onto the window's thread, and drops it if the window is gone.
    connect(thread, &QThread::finished, this, [this, reading, read] {
        if (reading == readingsStarted)
            mostraRisultati(*read);
    });
    // The thread object is deleted by the event loop once it has finished.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// The reading is moved from, which is why it is taken by non-const reference. It is left empty
// afterwards.
void ResultsWindow::mostraRisultati(ClassReading &reading)
{
    details = std::move(reading.details);
    rows = std::move(reading.rows);
    summaries = classroom::summarize(rows, reading.pupils);
    classErrors = std::move(reading.classErrors);
    tabellaErroriClasse->setTable(classErrorsTable(classErrors));

    const QStringList &notices = reading.notices;
    // At most three notices are shown. Five notices show the first three and "…e altri 2 avvisi."
    QStringList shown = notices.first(std::min<qsizetype>(notices.size(), noticesShown));
    if (notices.size() > noticesShown)
        shown << u"…e altri %1 avvisi."_s.arg(notices.size() - noticesShown);
    lbAvvisi->setCaption(shown.join(u'\n'));
    // The full list only says more than the label.
    cmdAvvisi->setVisible(details != shown);
    lbInAttesa->setCaption(waitingCaption(reading.waiting));

    tabellaClasse->setTable(classTable(summaries));
    // Selecting the first row may already call mostraAlunno through the signal. The explicit call
    // below also covers an empty table, or a row that was already current.
    if (!summaries.isEmpty())
        tabellaClasse->selectRow(0);
    mostraAlunno();
}

void ResultsWindow::mostraAlunno()
{
    const int selected = tabellaClasse->currentRow();
    // With no valid row, the child's label, tables, chart and errors are all cleared.
    if (selected < 0 || selected >= summaries.size()) {
        lbAlunnoScelto->setCaption(QString());
        tabellaAlunno->setTable(pupilTable({}));
        graficoAlunno->setExercises({});
        mostraErrori(QString(), {});
        return;
    }
    const QString pupil = summaries[selected].pupil;
    const QList<classroom::ExerciseResult> own = rows.of(pupil);
    lbAlunnoScelto->setCaption(u"Gli esercizi di %1"_s.arg(pupil));
    tabellaAlunno->setTable(pupilTable(own));
    // Rows are in time order, so scrolling to the bottom shows the latest.
    tabellaAlunno->scrollToBottom(); // the latest first in sight
    graficoAlunno->setExercises(classroom::finishedRows(own));
    mostraErrori(pupil, own);
}

void ResultsWindow::mostraErrori(const QString &pupil, const QList<classroom::ExerciseResult> &own)
{
    // pupilErrors is kept because cmdStampa_Click prints it for the selected child.
    pupilErrors = childErrors(own);
    // The title is written only when at least one exercise counted.
    lbErroriScelto->setCaption(pupilErrors.exercises > 0 ? childErrorsTitle(pupil, pupilErrors)
                                                         : QString());
    tipiAlunno->setKinds(pupilErrors.kinds, pupilErrors.total);
    tabellaLettere->setTable(wrongLettersTable(pupilErrors));
    lbNotaLettere->setCaption(lettersNote(pupilErrors));
    tastieraAlunno->setLetters(pupilErrors.letters);
}

void ResultsWindow::cmdAvvisi_Click()
{
    // The box shows the details, not the notices, so it holds every line.
    toolkit::showDetailedMessage(this, u"Gli avvisi sui risultati della classe:"_s,
                                 details.join(u'\n'));
}

void ResultsWindow::cmdCambia_Click()
{
    // An empty choice, or a No to the question, leaves the folder as it was.
    const QString chosen
        = toolkit::chooseFolder(this, u"Scegli la cartella della classe"_s, classFolderPath);
    // A child at the teacher's computer must not send the results away
    // with a click.
    if (chosen.isEmpty()
        || !toolkit::askYesNo(this,
                              u"I risultati dei bambini andranno nella cartella %1. "
                              u"Vuoi cambiare la cartella della classe?"_s.arg(
                                  text::quotedPath(QDir::cleanPath(chosen)))))
        return;
    classroom::setClassFolder(chosen);
    // The path is read back from the setting, so the window uses what was stored.
    classFolderPath = classroom::classFolder();
    // The new folder is read at once.
    leggiRisultati();
    // The menu read its class list when the program started.
    toolkit::showMessage(
        this,
        u"Da ora la cartella della classe è %1. I bambini la useranno "
        u"dalla prossima volta che si apre il programma."_s.arg(text::quotedPath(classFolderPath)));
}

void ResultsWindow::cmdApri_Click()
{
    // The opener is the injected function, which returns false when the folder could not be
    // opened.
    if (!openFolder(classFolderPath))
        toolkit::showMessage(
            this,
            u"Non si riesce ad aprire la cartella %1."_s.arg(text::quotedPath(classFolderPath)));
}

void ResultsWindow::cmdStampa_Click()
{
    const int selected = tabellaClasse->currentRow();
    // With no row selected the child's name is empty, so only the class's part is printed.
    const QString pupil
        = selected >= 0 && selected < summaries.size() ? summaries[selected].pupil : QString();
    // pupilErrors is the one computed by the last mostraErrori, which matches the current row.
    const ResultsPrintout printout{summaries, pupil, rows.of(pupil), classErrors, pupilErrors};
    const output::PrintOutcome outcome = printRoute(
        resultsPrintoutName(), [&](output::Printer &printer) { printResults(printer, printout); });
    // Any message from printing is shown before followPrintout runs.
    if (!outcome.message.isEmpty())
        toolkit::showMessage(this, outcome.message);
    output::followPrintout(this, outcome,
                           [this](const QString &text) { toolkit::showMessage(this, text); });
}

void ResultsWindow::esco_Click()
{
    // unload closes this window through the toolkit.
    toolkit::unload(this);
}

} // namespace teacher
