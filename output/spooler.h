// SPDX-License-Identifier: GPL-3.0-or-later
// Spooler: the few calls to the print service that printing makes, behind
// one small interface so that a refusing, paused or silent service can be
// played by a test. cupsSpooler() is the system's CUPS.
//
// Every call may block for as long as the service takes to answer; the
// print job (print_job.h) makes them on a thread of their own and stops
// waiting after a short, fixed time. An implementation must therefore be
// safe to call from any thread, and from several at once.
#pragma once

#include <QPageLayout>
#include <QString>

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

class Spooler {
public:
    virtual ~Spooler() = default;

    // The queue of that name, or the default queue for an empty name;
    // nothing when there is no such queue or no print service at all.
    virtual std::optional<PrintQueue> findQueue(const QString &name) = 0;

    // Hands a PDF file to the queue as a job with that title. Returns the job
    // number, or 0 with the service's reason in *error.
    virtual int printFile(const QString &queue, const QString &pdfPath, const QString &title,
                          QString *error)
        = 0;

    // Withdraws a job that the user was told did not print.
    virtual void cancelJob(const QString &queue, int job) = 0;
};

// The system's CUPS, loaded on first use (not at start-up). Shared, because
// a call that was given up on keeps running until the service answers.
std::shared_ptr<Spooler> cupsSpooler();

} // namespace output
