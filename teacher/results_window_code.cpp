// SPDX-License-Identifier: GPL-3.0-or-later
// "Codice…": the teacher sets, changes or takes away the code that every
// computer of the class asks before the results open. The code is typed
// twice, as a mistyped code would lock the teacher out.
#include "teacher/results_window.h"

#include "classroom/teacher_code.h"
#include "text/quoted_text.h"
#include "toolkit/code_question.h"
#include "toolkit/message_box.h"

using namespace Qt::StringLiterals;

namespace teacher {

void ResultsWindow::cmdCodice_Click()
{
    const std::optional<QString> code
        = toolkit::askCode(this, u"Il nuovo codice dell'insegnante (vuoto: nessun codice):"_s);
    if (!code)
        return;
    if (code->isEmpty()) {
        if (classroom::removeTeacherCode(classFolderPath))
            toolkit::showMessage(this, u"Ora i risultati si aprono senza codice."_s);
        else
            toolkit::showMessage(this,
                                 u"Non si riesce a togliere il codice dalla cartella %1."_s.arg(
                                     text::quotedPath(classFolderPath)));
        return;
    }
    const std::optional<QString> again = toolkit::askCode(this, u"Scrivi di nuovo il codice:"_s);
    if (!again)
        return;
    if (*again != *code) {
        toolkit::showMessage(this, u"I due codici non sono uguali: il codice non è cambiato."_s);
        return;
    }
    if (!classroom::writeTeacherCode(classFolderPath, *code)) {
        toolkit::showMessage(this,
                             u"Non si riesce a scrivere il codice nella cartella %1."_s.arg(
                                 text::quotedPath(classFolderPath)));
        return;
    }
    toolkit::showMessage(this,
                         u"Il codice è salvato nella cartella della classe: ogni computer "
                         u"della classe lo chiede prima di aprire i risultati."_s);
}

} // namespace teacher
