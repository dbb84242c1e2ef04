// SPDX-License-Identifier: GPL-3.0-or-later
// Spooler: the few calls to the print service that printing makes, behind
// one small interface so that a refusing, paused or silent service can be
// played by a test. systemSpooler() is the system's own.
//
// Finding a queue, handing a document over, asking after a job and
// withdrawing it may block for as long as the service takes to answer; the
// print job (print_job.h) and the job follower (print_job_follower.h) make
// those calls on threads of their own, and the window never waits for them
// longer than a short, fixed time. An implementation must therefore be safe to call from
// any thread, and from several at once. Only prepare runs on the caller's
// thread, and it never waits for the service.
#pragma once

#include "output/printer.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace output {

struct PrintQueue {
    QString name;
    // Stopped by an administrator: jobs wait until it is started again.
    bool paused = false;
    // The queue's default paper with its printable area; invalid when the
    // queue does not say.
    QPageLayout pageLayout;
};

// Everything a queue needs to print one document, made ready before the
// print service is asked anything. Running it hands the document to the
// queue and returns the job number (jobWithoutNumber when the queue took it
// but named no job to follow), or 0 with the service's reason in *error. It
// owns what it uses, so it may run on to its end on a thread that was given
// up on.
using HandOver = std::function<int(QString *error)>;

constexpr int jobWithoutNumber = -1;

// Where a job that a queue took has got to, as the print service tells it.
struct JobState {
    enum class Phase {
        Waiting, // queued, or held, and not begun
        Printing, // being sent to the printer
        Printed, // the printer has it all (or the service lists it no more)
        Aborted, // given up by the service after an error
        Cancelled, // withdrawn by the service or by someone at it
    };
    Phase phase = Phase::Waiting;
    // The job waits because its printer has stopped: after an error, or
    // paused by someone.
    bool printerStopped = false;
    // The printer's own words about the job or what stops it, in the
    // service's language; empty when it says nothing.
    QString printerMessage;
};

class Spooler {
public:
    virtual ~Spooler() = default;

    // The queue of that name, or the default queue for an empty name;
    // nothing when there is no such queue or no print service at all.
    virtual std::optional<PrintQueue> findQueue(const QString &name) = 0;

    // Makes the document ready for the queue, laid out on that paper, in the
    // form the service takes (CUPS a PDF file, Windows the drawing itself),
    // without asking the service anything. On failure nothing is returned
    // and *error says why (Italian, part of a sentence for the user).
    virtual HandOver prepare(const PrintQueue &queue, const QPageLayout &layout,
                             const QString &title, const std::function<void(Printer &)> &draw,
                             QString *error)
        = 0;

    // Where the job of that number on that queue has got to; nothing when
    // the service does not answer.
    virtual std::optional<JobState> jobState(const QString &queue, int job) = 0;

    // Withdraws a job that the user was told did not print.
    virtual void cancelJob(const QString &queue, int job) = 0;
};

// The prepare step of a service that prints PDF files: the document is drawn
// into a PDF in a folder of its own, which the hand-over keeps until it has
// run; printFile hands that file over.
HandOver preparePdfFile(const QPageLayout &layout, const QString &title,
                        const std::function<void(Printer &)> &draw, QString *error,
                        std::function<int(const QString &pdfPath, QString *error)> printFile);

// The system's print service: CUPS on Debian, the Windows spooler on Windows.
// Loaded on first use (not at start-up). Shared, because a call that was
// given up on keeps running until the service answers.
std::shared_ptr<Spooler> systemSpooler();

} // namespace output
