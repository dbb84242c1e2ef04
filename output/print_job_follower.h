// SPDX-License-Identifier: GPL-3.0-or-later
// Following a print job after the hand-over, until the printer has it
// (followPrintout, declared with the printing in print_job.h).
//
// A print queue that takes a job has not printed it yet: its printer may be
// stopped by an error, unreachable, or hung, and the service may throw the
// job away. followPrintout asks the service after the job (every askEvery,
// on a thread of its own, so the window never waits) and stays silent while
// the job waits or prints, and when it is printed. When the job is aborted,
// cancelled, waits in a queue whose printer stopped (one that was running at
// the hand-over), or has not been printed within printedWithin, the job is
// withdrawn, the document is kept as the PDF in Documents that a computer
// with no printer gets (saveInDocuments), and `tell` gets one Italian line
// for the user saying so.
//
// The following belongs to `owner`, the window that printed, as its child
// object "printJobFollower" until it has done: it ends with the window and
// never holds up its closing or the end of the program. A service call
// under way then runs on to its end on its thread and is forgotten.
#pragma once

#include "output/print_job.h"
#include "output/recording_printer.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace output {

class Spooler;

// A job that a print queue took, with what is needed to follow it and to
// keep the document if the sheet does not come out.
struct QueuedPrintout {
    std::shared_ptr<Spooler> spooler;
    QString queue;
    int job = 0;
    // The user was told the printer is paused: its waiting is expected.
    bool queuePaused = false;
    QString documentName;
    std::shared_ptr<const RecordingPrinter> document;
    QDateTime printedAt;
    JobFollowing following;
};

// What the user is told when the sheet did not come out: the printer's
// reason in brackets when it gives one, and where the PDF is (savedPath) or
// why it could not be kept (saveError).
QString notPrintedMessage(const QString &printerReason, const QString &savedPath,
                          const QString &saveError);

} // namespace output
