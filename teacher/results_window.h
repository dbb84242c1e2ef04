// SPDX-License-Identifier: GPL-3.0-or-later
// ResultsWindow ("Risultati"): the teacher's view of the class's results,
// read from every computer's file in the class folder each time it loads.
// The folder is read by a thread of its own: the window shows at once, says
// that it is reading, and fills in when the reading is done, so a share that
// hangs or a file of a year holds nobody up.
//
//   lbCartella          the class folder
//   cmdCambia_Click     "Cambia…": another class folder, kept in the user's
//                       setting `cartellaClasse`, once the teacher confirmed
//                       where the results will go
//   cmdApri_Click       "Apri la cartella": the class folder in the file manager
//   lbAvvisi            what could not be read, or why there is nothing
//                       to show, one short Italian line each, the first few
//   cmdAvvisi_Click     "Tutti gli avvisi…": every notice, and every line not
//                       read with its file and number, in a box that scrolls
//   cmdCodice_Click     "Codice…": the teacher's code that every computer of
//                       the class asks before this window opens (in
//                       results_window_code.cpp)
//   lbInAttesa          how many rows wait on this computer for the class
//                       folder, and since when
//   tabellaClasse       one row per child: stories finished, the day of the
//                       last exercise, errors per 100 characters and
//                       characters per minute (medians of the last five
//                       finished exercises)
//   mostraAlunno        the selected child's exercises (tabellaAlunno) and
//                       the chart of their finished ones (graficoAlunno)
//   tabellaErroriClasse the class's kinds of error, each with the children
//                       it concerns most (error_summary.h)
//   mostraErrori        the selected child's errors over their last
//                       exercises: by kind as bars (tipiAlunno), "Le lettere
//                       più sbagliate" (tabellaLettere, with what they leave
//                       out in lbNotaLettere) and the keyboard shaded by
//                       each key's errors (tastieraAlunno)
//   cmdStampa_Click     "Stampa": all the window shows, on paper
//   esco_Click          "Esco": closes the window
//   leggiRisultati      reads the class folder afresh, off the window's thread
//   mostraRisultati     fills the window with what was read
#pragma once

#include "classroom/results_reader.h"
#include "classroom/waiting_rows.h"
#include "output/print_job.h"
#include "teacher/error_summary.h"
#include "toolkit/designed_window.h"

#include <functional>

namespace toolkit {
class Button;
class Label;
} // namespace toolkit

namespace teacher {

class FittedTable;
class ErrorBars;
class KeyboardPicture;
class ResultsChart;

class ResultsWindow : public toolkit::DesignedWindow {
    Q_OBJECT

public:
    using PrintRoute = output::PrintRoute;
    // Shows the folder in the file manager; false when it could not.
    using FolderOpener = std::function<bool(const QString &folderPath)>;

    explicit ResultsWindow(PrintRoute printRoute = output::printDocument,
                           FolderOpener openFolder = openInFileManager, QWidget *parent = nullptr);

    static bool openInFileManager(const QString &folderPath);

    // What the reading thread brings back.
    struct ClassReading {
        QStringList pupils;
        QStringList notices;
        QStringList details;
        classroom::StoredRows rows;
        classroom::WaitingRows waiting;
        ClassErrors classErrors;
    };

private:
    void findControls();
    void createConnections();
    void leggiRisultati();
    void mostraRisultati(ClassReading &reading);
    void mostraAlunno();
    void mostraErrori(const QString &pupil, const QList<classroom::ExerciseResult> &own);
    void cmdAvvisi_Click();
    void cmdCambia_Click();
    void cmdCodice_Click();
    void cmdApri_Click();
    void cmdStampa_Click();
    void esco_Click();

    PrintRoute printRoute;
    FolderOpener openFolder;
    QString classFolderPath;
    int readingsStarted = 0; // only the latest reading fills the window
    QStringList details;
    classroom::StoredRows rows;
    QList<classroom::PupilSummary> summaries;
    ClassErrors classErrors;
    ChildErrors pupilErrors;

    toolkit::Label *lbCartella = nullptr;
    toolkit::Button *cmdCambia = nullptr;
    toolkit::Button *cmdApri = nullptr;
    toolkit::Label *lbAvvisi = nullptr;
    toolkit::Button *cmdAvvisi = nullptr;
    toolkit::Button *cmdCodice = nullptr;
    toolkit::Label *lbInAttesa = nullptr;
    FittedTable *tabellaClasse = nullptr;
    toolkit::Label *lbAlunnoScelto = nullptr;
    FittedTable *tabellaAlunno = nullptr;
    ResultsChart *graficoAlunno = nullptr;
    FittedTable *tabellaErroriClasse = nullptr;
    toolkit::Label *lbErroriScelto = nullptr;
    ErrorBars *tipiAlunno = nullptr;
    FittedTable *tabellaLettere = nullptr;
    toolkit::Label *lbNotaLettere = nullptr;
    KeyboardPicture *tastieraAlunno = nullptr;
    toolkit::Button *cmdStampa = nullptr;
    toolkit::Button *esco = nullptr;
};

} // namespace teacher
