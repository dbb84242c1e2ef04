// SPDX-License-Identifier: GPL-3.0-or-later
// The Spooler on Windows: the printers Windows knows, and Qt's own Windows
// print engine. Windows prints no PDF files, so the hand-over draws the
// document itself, from a record made on the caller's thread; Qt draws on a
// printer from any thread. Qt names no job, so the job is found afterwards
// in the printer's job list by its document name, and followed there.
#include "output/spooler.h"

#include "output/painter_printer.h"
#include "output/recording_printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace output {

namespace {

// A printer opened by name, closed again when it goes.
class OpenedPrinter {
public:
    explicit OpenedPrinter(const QString &printerName)
    {
        std::wstring name = printerName.toStdWString();
        if (!OpenPrinterW(name.data(), &handle, nullptr))
            handle = nullptr;
    }
    ~OpenedPrinter()
    {
        if (handle)
            ClosePrinter(handle);
    }
    OpenedPrinter(const OpenedPrinter &) = delete;
    OpenedPrinter &operator=(const OpenedPrinter &) = delete;

    explicit operator bool() const { return handle != nullptr; }
    HANDLE get() const { return handle; }

private:
    HANDLE handle = nullptr;
};

// The printer's status flags (PRINTER_STATUS_*); nothing when it cannot be
// asked.
std::optional<DWORD> printerStatus(const OpenedPrinter &printer)
{
    if (!printer)
        return std::nullopt;
    DWORD needed = 0;
    GetPrinterW(printer.get(), 6, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !GetPrinterW(printer.get(), 6, buffer.data(), needed, &needed))
        return std::nullopt;
    return reinterpret_cast<const PRINTER_INFO_6 *>(buffer.data())->dwStatus;
}

// Whether an administrator has paused the printer; Qt's printer
// information does not tell a paused printer from a broken one.
bool isPaused(const QString &printerName)
{
    const std::optional<DWORD> status = printerStatus(OpenedPrinter(printerName));
    return status && (*status & PRINTER_STATUS_PAUSED);
}

// The newest job of that document name in the printer's list: the one just
// handed over (another computer may print a story of the same name, but not
// after this one within the moment since). jobWithoutNumber when it is no
// longer listed, as a fast printer may have printed it already.
int findJob(const QString &printerName, const QString &documentName)
{
    const OpenedPrinter printer(printerName);
    if (!printer)
        return jobWithoutNumber;
    DWORD needed = 0;
    DWORD count = 0;
    EnumJobsW(printer.get(), 0, 0xFFFFFFFF, 1, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    if (needed == 0
        || !EnumJobsW(printer.get(), 0, 0xFFFFFFFF, 1, buffer.data(), needed, &needed, &count))
        return jobWithoutNumber;
    const auto *jobs = reinterpret_cast<const JOB_INFO_1W *>(buffer.data());
    int newest = jobWithoutNumber;
    for (DWORD index = 0; index < count; ++index) {
        if (jobs[index].pDocument && QString::fromWCharArray(jobs[index].pDocument) == documentName)
            newest = std::max(newest, int(jobs[index].JobId));
    }
    return newest;
}

// What stops a printer until someone sees to it. An offline printer or one
// out of paper is often only asleep or about to be filled: such a job has
// the time limit to come out.
constexpr DWORD printerStopping = PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR
    | PRINTER_STATUS_PAPER_JAM | PRINTER_STATUS_DOOR_OPEN | PRINTER_STATUS_NO_TONER
    | PRINTER_STATUS_USER_INTERVENTION;
constexpr DWORD jobStopping
    = JOB_STATUS_ERROR | JOB_STATUS_USER_INTERVENTION | JOB_STATUS_BLOCKED_DEVQ;

// The job's state from its entry in the printer's list and the printer's
// status flags.
JobState jobStateFrom(const JOB_INFO_1W &entry, DWORD printerFlags)
{
    JobState state;
    if (entry.Status & (JOB_STATUS_PRINTED | JOB_STATUS_COMPLETE))
        state.phase = JobState::Phase::Printed;
    else if (entry.Status & (JOB_STATUS_DELETING | JOB_STATUS_DELETED))
        state.phase = JobState::Phase::Cancelled;
    else if ((entry.Status & jobStopping) || (printerFlags & printerStopping))
        state.printerStopped = true;
    else if (entry.Status & (JOB_STATUS_PRINTING | JOB_STATUS_SPOOLING))
        state.phase = JobState::Phase::Printing;
    if (entry.pStatus)
        state.printerMessage = QString::fromWCharArray(entry.pStatus);
    return state;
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
    return findJob(queue, title);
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

    std::optional<JobState> jobState(const QString &queue, int job) override
    {
        const OpenedPrinter printer(queue);
        const std::optional<DWORD> printerFlags = printerStatus(printer);
        if (!printerFlags)
            return std::nullopt;
        // A job the list no longer holds has left it printed (or deleted by
        // someone at the printer): only what the list says is told.
        DWORD needed = 0;
        if (!GetJobW(printer.get(), DWORD(job), 1, nullptr, 0, &needed)
            && GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return JobState{JobState::Phase::Printed, false, {}};
        std::vector<BYTE> buffer(needed);
        if (needed == 0 || !GetJobW(printer.get(), DWORD(job), 1, buffer.data(), needed, &needed))
            return std::nullopt;
        return jobStateFrom(*reinterpret_cast<const JOB_INFO_1W *>(buffer.data()), *printerFlags);
    }

    void cancelJob(const QString &queue, int job) override
    {
        const OpenedPrinter printer(queue);
        if (printer && job > 0)
            SetJobW(printer.get(), DWORD(job), 0, nullptr, JOB_CONTROL_DELETE);
    }
};

} // namespace

std::shared_ptr<Spooler> systemSpooler()
{
    static const std::shared_ptr<Spooler> spooler = std::make_shared<WindowsSpooler>();
    return spooler;
}

} // namespace output
