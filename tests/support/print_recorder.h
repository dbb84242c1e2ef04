// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a print route for a window under test. Each document is
// written down operation by operation (output/recording_printer.h) instead of
// reaching a printer; on request it is also written as a real PDF file on the
// program's own paper, to be read back.
#pragma once

#include "output/print_job.h"
#include "output/printer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace testsupport {

class PrintRecorder {
public:
    using Draw = std::function<void(output::Printer &)>;

    // The route to hand to the window; the recorder must outlive the window.
    output::PrintRoute route();

    // From now on every document also becomes a PDF file in a temporary
    // folder; one that cannot be written is a failed printout.
    void writePdfs();

    // Each document's name and operations, in the order they came.
    QStringList documentNames;
    QList<QStringList> documents;
    // The PDF files written, in the same order.
    QStringList pdfs;
    // While true, every printout fails with the printer's words and nothing
    // is drawn.
    bool fails = false;

private:
    output::PrintOutcome print(const QString &documentName, const Draw &draw);

    std::unique_ptr<QTemporaryDir> pdfFolder;
};

} // namespace testsupport
