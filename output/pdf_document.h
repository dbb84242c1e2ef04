// SPDX-License-Identifier: GPL-3.0-or-later
// Writing one document into a PDF file: the one set-up shared by the PDF
// saved in Documents and the file handed to a print queue.
//
// Lines wider than the page's printable width go on in rows below
// (fit_to_width.h). The file is written through a QSaveFile: it appears
// whole or not at all, so a full disk is a failure and never a short or empty
// file.
#pragma once

#include "output/printer.h"

#include <QPageLayout>
#include <QString>

#include <functional>

namespace output {

struct PdfOutcome {
    bool written = false;
    // Italian, part of a sentence for the user: why the file was not written.
    QString error;
    int pages = 0;
};

// Draws the document (draw should end with EndDoc; an open one is ended here)
// into a new file at path, replacing whatever is there. On failure nothing is
// left at path.
PdfOutcome writePdf(const QString &path, const QPageLayout &layout, const QString &title,
                    const std::function<void(Printer &)> &draw);

} // namespace output
