// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/pdf_document.h"

#include "output/file_size_signal.h"
#include "output/painter_printer.h"
#include "text/quoted_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace output {

namespace {

PdfOutcome drawInto(QSaveFile &file, const QPageLayout &layout, const QString &title,
                    const std::function<void(Printer &)> &draw)
{
    // QPdfWriter rather than QPrinter: building a QPrinter asks the print
    // service for its default printer, and that call hangs with the service.
    QPdfWriter writer(&file);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(u"Lettrive"_s);

    PdfOutcome outcome;
    PainterPrinter painterPrinter(writer);
    draw(painterPrinter);
    painterPrinter.EndDoc();
    outcome.pages = painterPrinter.pageCount();
    if (painterPrinter.failed())
        outcome.error = painterPrinter.errorString();
    else if (outcome.pages == 0)
        outcome.error = u"il documento era vuoto"_s;
    return outcome;
}

} // namespace

PdfOutcome writePdf(const QString &path, const QPageLayout &layout, const QString &title,
                    const std::function<void(Printer &)> &draw)
{
    const FileSizeSignalIgnored fileSizeSignalIgnored;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QFile::remove(path);
        return {false, u"il file %1 non si può creare"_s.arg(text::quotedPath(path))};
    }
    PdfOutcome outcome = drawInto(file, layout, title, draw);
    if (!outcome.error.isEmpty()) {
        file.cancelWriting();
        QFile::remove(path);
        return outcome;
    }
    // commit() fails when any write failed; the size check catches a file
    // system that took the bytes but kept fewer of them.
    const qint64 written = file.pos();
    if (!file.commit() || written <= 0 || QFileInfo(path).size() != written) {
        QFile::remove(path);
        outcome.error = u"il file %1 non è stato scritto per intero (il disco "
                        "potrebbe essere pieno)"_s.arg(text::quotedPath(path));
        return outcome;
    }
    outcome.written = true;
    return outcome;
}

} // namespace output
