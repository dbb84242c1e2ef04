// SPDX-License-Identifier: GPL-3.0-or-later
// ResultsWindow ("Risultati"): the teacher's view of the class's results,
// read from every computer's file in the class folder each time it loads.
//
//   lbCartella          the class folder
//   cmdCambia_Click     "Cambia…": another class folder, kept in the user's
//                       setting `cartellaClasse`
//   cmdApri_Click       "Apri la cartella": the class folder in the file manager
//   lbAvvisi            what could not be read, or why there is nothing
//                       to show, one short Italian line each
//   tabellaClasse       one row per child: stories finished, the day of the
//                       last exercise, errors per 100 characters and
//                       characters per minute (medians of the last five
//                       finished exercises)
//   mostraAlunno        the selected child's exercises (tabellaAlunno) and
//                       the chart of their finished ones (graficoAlunno)
//   cmdStampa_Click     "Stampa": the class table, and the selected child's
//                       exercises and chart, on paper
//   esco_Click          "Esco": closes the window
//   leggiRisultati      reads the class folder afresh and fills the window
#pragma once

#include "classroom/results_reader.h"
#include "output/print_job.h"
#include "toolkit/designed_window.h"

#include <functional>

class QTableWidget;

namespace toolkit {
class Button;
class Label;
} // namespace toolkit

namespace exercise {

class ResultsChart;

class ResultsWindow : public toolkit::DesignedWindow {
    Q_OBJECT

public:
    // Where a printer document goes; tests record it instead.
    using PrintRoute = std::function<output::PrintOutcome(
        const QString &documentName, const std::function<void(output::Printer &)> &draw)>;
    // Shows the folder in the file manager; false when it could not.
    using FolderOpener = std::function<bool(const QString &folderPath)>;

    explicit ResultsWindow(PrintRoute printRoute = output::printDocument,
                           FolderOpener openFolder = openInFileManager, QWidget *parent = nullptr);

    static bool openInFileManager(const QString &folderPath);

private:
    void findControls();
    void createConnections();
    void leggiRisultati();
    void mostraAlunno();
    void cmdCambia_Click();
    void cmdApri_Click();
    void cmdStampa_Click();
    void esco_Click();

    // The rows of the child on that row of the class table.
    QList<classroom::ExerciseResult> rowsOf(const QString &pupil) const;

    PrintRoute printRoute;
    FolderOpener openFolder;
    QString classFolderPath;
    QStringList notices;
    classroom::ClassResults results;
    QList<classroom::PupilSummary> summaries;

    toolkit::Label *lbCartella = nullptr;
    toolkit::Button *cmdCambia = nullptr;
    toolkit::Button *cmdApri = nullptr;
    toolkit::Label *lbAvvisi = nullptr;
    QTableWidget *tabellaClasse = nullptr;
    toolkit::Label *lbAlunnoScelto = nullptr;
    QTableWidget *tabellaAlunno = nullptr;
    ResultsChart *graficoAlunno = nullptr;
    toolkit::Button *cmdStampa = nullptr;
    toolkit::Button *esco = nullptr;
};

} // namespace exercise
