// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/scripted_spooler.h"

using namespace Qt::StringLiterals;

namespace testsupport {

ScriptedSpooler::ScriptedSpooler(QList<Answer> script, bool paused)
    : script(std::move(script)),
      paused(paused)
{
}

std::optional<output::PrintQueue> ScriptedSpooler::findQueue(const QString &)
{
    // Any name finds the queue. Its paused flag is the one given to the constructor.
    return output::PrintQueue{u"Aula"_s, paused, {}};
}

output::HandOver ScriptedSpooler::prepare(const output::PrintQueue &, const QPageLayout &,
                                          const QString &,
                                          const std::function<void(output::Printer &)> &, QString *)
{
    // The drawing callback is never run. The hand-over reports job 7, whatever it is given.
    return [](QString *) { return jobNumber; };
}

std::optional<output::JobState> ScriptedSpooler::jobState(const QString &queue, int job)
{
    // The getters take the same lock, so a reading never sees askedAbout and asked from different
    // questions.
    const std::lock_guard lock(mutex);
    askedAbout = u"%1-%2"_s.arg(queue).arg(job);
    // The index stops at the last answer. With a three-answer script, the fourth and later
    // questions get the third answer. An empty script gives an empty optional, which is no answer.
    const Answer answer
        = script.isEmpty() ? Answer() : script.at(std::min<qsizetype>(asked, script.size() - 1));
    // Counted after choosing, so the first question gets answer 0.
    ++asked;
    return answer;
}

void ScriptedSpooler::cancelJob(const QString &queue, int job)
{
    const std::lock_guard lock(mutex);
    // Each withdrawal is appended, and repeats are kept.
    withdrawn << u"%1-%2"_s.arg(queue).arg(job);
}

int ScriptedSpooler::timesAsked()
{
    const std::lock_guard lock(mutex);
    return asked;
}

QString ScriptedSpooler::jobAskedAbout()
{
    const std::lock_guard lock(mutex);
    return askedAbout;
}

QStringList ScriptedSpooler::jobsWithdrawn()
{
    const std::lock_guard lock(mutex);
    return withdrawn;
}

ScriptedSpooler::Answer jobState(output::JobState::Phase phase, const QString &printerMessage,
                                 bool printerStopped)
{
    // The parameters come in a different order from JobState's fields: the stopped flag goes
    // before the message.
    return output::JobState{phase, printerStopped, printerMessage};
}

} // namespace testsupport
