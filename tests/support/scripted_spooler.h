// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a print service double that takes every document as job 7
// of the queue "Aula" and answers questions about the job from a script,
// the last answer again once the script is used up; nothing stands for a
// service that does not answer. It notes what it was asked and which jobs
// were withdrawn, so a test can check whole sequences (state list ->
// message) without a real spooler, on every system.
#pragma once

#include "output/spooler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

namespace testsupport {

class ScriptedSpooler : public output::Spooler {
public:
    using Answer = std::optional<output::JobState>;
    static constexpr int jobNumber = 7;

    // paused: the queue says it is paused at the hand-over.
    explicit ScriptedSpooler(QList<Answer> script, bool paused = false);

    std::optional<output::PrintQueue> findQueue(const QString &name) override;
    output::HandOver prepare(const output::PrintQueue &queue, const QPageLayout &layout,
                             const QString &title,
                             const std::function<void(output::Printer &)> &draw,
                             QString *error) override;
    std::optional<output::JobState> jobState(const QString &queue, int job) override;
    void cancelJob(const QString &queue, int job) override;

    int timesAsked();
    // The job last asked about, as "queue-number".
    QString jobAskedAbout();
    // The jobs withdrawn, as "queue-number".
    QStringList jobsWithdrawn();

private:
    std::mutex mutex;
    const QList<Answer> script;
    const bool paused;
    int asked = 0;
    QString askedAbout;
    QStringList withdrawn;
};

// A scripted answer.
ScriptedSpooler::Answer jobState(output::JobState::Phase phase, const QString &printerMessage = {},
                                 bool printerStopped = false);

} // namespace testsupport
