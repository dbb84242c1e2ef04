// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/print_recorder.h"

#include "output/pdf_document.h"
#include "output/recording_printer.h"

using namespace Qt::StringLiterals;

namespace testsupport {

output::PrintRoute PrintRecorder::route()
{
    // The returned route captures this, which is why the recorder must outlive the window that
    // holds it.
    return
        [this](const QString &documentName, const Draw &draw) { return print(documentName, draw); };
}

void PrintRecorder::writePdfs()
{
    // A later call starts a fresh temporary folder in place of the earlier one.
    pdfFolder = std::make_unique<QTemporaryDir>();
}

output::PrintOutcome PrintRecorder::print(const QString &documentName, const Draw &draw)
{
    documentNames << documentName;
    // The name is recorded even when the printout fails, but nothing is drawn or stored in
    // documents.
    if (fails)
        return {false, u"La stampa non è riuscita."_s};
    output::RecordingPrinter recording;
    // The document is drawn once for the recording and, when PDFs are asked for, again by
    // writePdf.
    draw(recording);
    documents << recording.operations();
    if (!pdfFolder)
        return {true, QString()};
    // Files are numbered by the PDFs written so far, 0.pdf, 1.pdf and on; a failed write is not
    // counted, so the next one reuses its number.
    const QString path = pdfFolder->filePath(u"%1.pdf"_s.arg(pdfs.size()));
    const output::PdfOutcome pdf
        = output::writePdf(path, output::defaultPageLayout(), documentName, draw);
    if (!pdf.written)
        return {false, pdf.error};
    pdfs << path;
    return {true, QString()};
}

} // namespace testsupport
