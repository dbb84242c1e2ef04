// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/spooler.h"

#include "output/pdf_document.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace output {

HandOver preparePdfFile(const QPageLayout &layout, const QString &title,
                        const std::function<void(Printer &)> &draw, QString *error,
                        std::function<int(const QString &pdfPath, QString *error)> printFile)
{
    // Shared with the hand-over: one given up on may still read the file.
    const auto folder = std::make_shared<QTemporaryDir>();
    // If no temporary folder can be made, there is nothing to write to: *error is set and an empty
    // hand-over is returned.
    if (!folder->isValid()) {
        *error = u"non c'è spazio per preparare il documento"_s;
        return {};
    }
    const QString path = folder->filePath(u"stampa.pdf"_s);
    const PdfOutcome pdf = writePdf(path, layout, title, draw);
    if (!pdf.written) {
        *error = pdf.error;
        return {};
    }
    // Capturing the folder keeps QTemporaryDir alive, so its folder and the PDF are removed only
    // when the last copy of the hand-over is destroyed.
    return [folder, path, printFile = std::move(printFile)](QString *error) {
        return printFile(path, error);
    };
}

} // namespace output
