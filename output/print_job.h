// SPDX-License-Identifier: GPL-3.0-or-later
// Where a printed document goes.
//
// printDocument asks the print service for the default printer when it is
// called (never earlier) and prints straight to it, without a dialog. Without
// a printer the document becomes a PDF file in the user's Documents folder,
// and the outcome says where. Either way a line wider than the page goes on
// in rows below at its own size (pdf_document.h).
//
// The window never waits for the print service longer than spoolerAnswerTime
// per call: a service that does not answer is a failure the user is told
// about, and a job that reaches it later is withdrawn. The caller shows the
// message, if any, to the user, then follows the job that a queue took
// (print_job_follower.h): a sheet that does not come out is told later.
#pragma once

#include "output/printer.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QDateTime;
class QObject;
class QPageLayout;

namespace output {

class Spooler;
struct QueuedPrintout;

struct PrintOutcome {
    PrintOutcome(bool produced = false, QString message = {},
                 std::shared_ptr<const QueuedPrintout> queued = {})
        : produced(produced),
          message(std::move(message)),
          queued(std::move(queued))
    {
    }

    // The document reached the printer or its PDF file.
    bool produced = false;
    // Italian, for the user: empty after a plain successful print; where the
    // PDF file is; that the printer is paused; or why the printout did not
    // succeed.
    QString message;
    // The job a print queue took, to be followed until the printer has it;
    // empty for a PDF file or a failure.
    std::shared_ptr<const QueuedPrintout> queued;
};

constexpr std::chrono::milliseconds spoolerAnswerTime{2000};

// How a job that a queue took is followed. A working queue has printed it
// within seconds (a ten-story collection on CUPS's PDF queue of a busy
// two-core machine: 0.3 to 2 s); one that has not in a minute is not going
// to by itself.
struct JobFollowing {
    std::chrono::milliseconds askEvery{1000};
    std::chrono::milliseconds printedWithin{60000};
};

// A4 with the narrow border of a real printer: lines that begin at x = 0 do
// not touch the edge of the paper. Used for PDF files and for printers that
// name no page of their own.
QPageLayout defaultPageLayout();

// draw makes one document and should end with EndDoc; a document it leaves
// open is ended here.
PrintOutcome printDocument(const QString &documentName, const std::function<void(Printer &)> &draw);

// Where a window's printer documents go: printDocument, or a test's recorder.
using PrintRoute = std::function<PrintOutcome(const QString &documentName,
                                              const std::function<void(Printer &)> &draw)>;

// Follows the job that a queue took, if any, while owner (the window that
// printed) lives: when its sheet does not come out, tell gets the line for
// the user (print_job_follower.h).
void followPrintout(QObject *owner, const PrintOutcome &outcome,
                    std::function<void(const QString &message)> tell);

// What time it is, for the name of a PDF file.
using Clock = std::function<QDateTime()>;

// The same through the given spooler, to the queue of that name (the
// default queue when empty). With no default queue the document goes to a
// PDF file named after the time `now` tells (the system's clock when empty).
// A job the queue takes is to be followed as `following` says.
PrintOutcome printDocumentTo(const std::shared_ptr<Spooler> &spooler, const QString &queue,
                             const QString &documentName,
                             const std::function<void(Printer &)> &draw, const Clock &now = {},
                             JobFollowing following = {});

// The PDF that a computer with no printer gets: the document in a new file in
// Documents (reservePdfFile). Returns its path, or an empty string with
// *error saying why (Italian, part of a sentence for the user).
QString saveInDocuments(const QString &documentName, const std::function<void(Printer &)> &draw,
                        const QDateTime &when, QString *error);

// Creates an empty file in folder named "<documentName> del <dd-MM-yyyy> ore
// <HH.mm>.pdf", or with " (2)", " (3)"... before ".pdf" when that name is
// taken, and returns its path; an empty string when none could be created.
// Characters that file systems refuse in names become "-".
QString reservePdfFile(const QString &folder, const QString &documentName, const QDateTime &when);

} // namespace output
