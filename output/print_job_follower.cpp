// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/print_job_follower.h"

#include "output/spooler.h"
#include "text/quoted_text.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QTimer>

#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace output {

namespace {

using Answer = std::optional<JobState>;
using Tell = std::function<void(const QString &message)>;

// Lives as a child of the window that printed, on its thread; each question
// to the service runs on a thread of its own and comes back through a
// watcher, which forgets it if the follower is gone by then.
class JobFollower : public QObject {
public:
    JobFollower(QObject *owner, std::shared_ptr<const QueuedPrintout> queued, Tell tell)
        : QObject(owner),
          printout(std::move(queued)),
          tell(std::move(tell))
    {
        setObjectName(u"printJobFollower"_s);
        connect(&asking, &QTimer::timeout, this, &JobFollower::ask);
        connect(&deadline, &QTimer::timeout, this, [this] { notPrinted(lastReason, true); });
        connect(&answer, &QFutureWatcher<Answer>::finished, this, &JobFollower::judge);
        deadline.setSingleShot(true);
        deadline.start(printout->following.printedWithin);
        asking.start(printout->following.askEvery);
    }

private:
    void ask()
    {
        // One question at a time: a service that does not answer gets no pile
        // of them, and the deadline still comes.
        if (waitingForAnswer)
            return;
        waitingForAnswer = true;
        QPromise<Answer> promise;
        answer.setFuture(promise.future());
        std::thread([promise = std::move(promise), spooler = printout->spooler,
                     queue = printout->queue, job = printout->job]() mutable {
            promise.start();
            promise.addResult(spooler->jobState(queue, job));
            promise.finish();
        }).detach();
    }

    void judge()
    {
        waitingForAnswer = false;
        if (finished || answer.future().resultCount() == 0)
            return;
        const Answer state = answer.result();
        if (!state)
            return; // the service is busy: asked again, until the deadline
        if (!state->printerMessage.trimmed().isEmpty())
            lastReason = state->printerMessage;
        switch (state->phase) {
        case JobState::Phase::Printed:
            finish();
            return;
        case JobState::Phase::Aborted:
        case JobState::Phase::Cancelled:
            notPrinted(lastReason, false);
            return;
        case JobState::Phase::Waiting:
            // Left there, it would come out when someone starts the printer,
            // hours later, in another class's lesson.
            if (state->printerStopped && !printout->queuePaused)
                notPrinted(lastReason, true);
            return;
        case JobState::Phase::Printing:
            return;
        }
    }

    void notPrinted(const QString &reason, bool withdraw)
    {
        if (finished)
            return;
        finish();
        if (withdraw) {
            std::thread([spooler = printout->spooler, queue = printout->queue,
                         job = printout->job] {
                spooler->cancelJob(queue, job);
            }).detach();
        }
        QString error;
        const QString path = saveInDocuments(
            printout->documentName,
            [document = printout->document](Printer &printer) { document->replay(printer); },
            printout->printedAt, &error);
        // The message box may outlast this object: nothing of it is used after.
        const Tell tellUser = tell;
        tellUser(notPrintedMessage(reason, path, error));
    }

    void finish()
    {
        finished = true;
        asking.stop();
        deadline.stop();
        deleteLater();
    }

    const std::shared_ptr<const QueuedPrintout> printout;
    const Tell tell;
    QTimer asking;
    QTimer deadline;
    QFutureWatcher<Answer> answer;
    bool waitingForAnswer = false;
    bool finished = false;
    QString lastReason;
};

} // namespace

void followPrintout(QObject *owner, const PrintOutcome &outcome, Tell tell)
{
    if (outcome.queued)
        new JobFollower(owner, outcome.queued, std::move(tell));
}

QString notPrintedMessage(const QString &printerReason, const QString &savedPath,
                          const QString &saveError)
{
    QString reason = printerReason.simplified();
    if (reason.endsWith(u'.'))
        reason.chop(1);
    QString text = u"Il foglio non è uscito dalla stampante"_s;
    if (!reason.isEmpty())
        text += u" (%1)"_s.arg(reason);
    if (savedPath.isEmpty())
        return text + u", e in Documenti non si è potuto salvare: %1."_s.arg(saveError);
    return text
        + u". L'ho salvato in Documenti: %1."_s.arg(text::quoted(QFileInfo(savedPath).fileName()));
}

} // namespace output
