// SPDX-License-Identifier: GPL-3.0-or-later
// The Spooler on Windows: the printers Windows knows, and Qt's own Windows
// print engine. Windows prints no PDF files, so the hand-over draws the
// document itself, from a record made on the caller's thread; Qt draws on a
// printer from any thread.
#include "output/spooler.h"

#include "output/painter_printer.h"
#include "output/recording_printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <windows.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace output {

namespace {

// Whether an administrator has paused the printer; Qt's printer
// information does not tell a paused printer from a broken one.
bool isPaused(const QString &printerName)
{
    HANDLE printer = nullptr;
    std::wstring name = printerName.toStdWString();
    if (!OpenPrinterW(name.data(), &printer, nullptr))
        return false;
    DWORD needed = 0;
    GetPrinterW(printer, 6, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    const bool known
        = needed > 0 && GetPrinterW(printer, 6, buffer.data(), needed, &needed) != FALSE;
    ClosePrinter(printer);
    return known
        && (reinterpret_cast<const PRINTER_INFO_6 *>(buffer.data())->dwStatus
            & PRINTER_STATUS_PAUSED);
}

int drawOnPrinter(const QString &queue, const QPageLayout &layout, const QString &title,
                  const RecordingPrinter &document, QString *error)
{
    QPrinter printer(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(title);
    printer.setCreator(u"Lettrive"_s);
    PainterPrinter painterPrinter(printer);
    document.replay(painterPrinter);
    painterPrinter.EndDoc();
    if (painterPrinter.failed()) {
        *error = painterPrinter.errorString();
        return 0;
    }
    // Qt does not give the job's number: any job is 1.
    return 1;
}

class WindowsSpooler : public Spooler {
public:
    std::optional<PrintQueue> findQueue(const QString &name) override
    {
        const QPrinterInfo info
            = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return std::nullopt;
        PrintQueue queue;
        queue.name = info.printerName();
        queue.paused = isPaused(queue.name);
        const QPrinter printer(info, QPrinter::HighResolution);
        queue.pageLayout = printer.pageLayout();
        return queue;
    }

    HandOver prepare(const PrintQueue &queue, const QPageLayout &layout, const QString &title,
                     const std::function<void(Printer &)> &draw, QString *) override
    {
        auto document = std::make_shared<RecordingPrinter>();
        draw(*document);
        return [queue = queue.name, layout, title, document](QString *error) {
            return drawOnPrinter(queue, layout, title, *document, error);
        };
    }

    // A job cannot be picked out afterwards without its number; one that
    // reached a printer late prints.
    void cancelJob(const QString &, int) override { }
};

} // namespace

std::shared_ptr<Spooler> systemSpooler()
{
    static const std::shared_ptr<Spooler> spooler = std::make_shared<WindowsSpooler>();
    return spooler;
}

} // namespace output
