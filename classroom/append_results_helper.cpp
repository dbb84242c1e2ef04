// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper, in two ways:
//   <folder> <file> <name> <count>
//       appends <count> rows for the pupil <name> to the results file <file>
//       of the class folder <folder>, one row at a time, as fast as it can;
//       exits with 1 when a row could not be written.
//   record <folder> <file> <queue> <count>
//       hands <count> rows for the pupil "Anna" to a recorder with the
//       queue <queue> as fast as it can, says "recorded" and waits to be
//       killed.
// The rows' errors count from 1, which tells them apart.
#include "classroom/exercise_result.h"
#include "classroom/results_file.h"
#include "classroom/results_recorder.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

classroom::ExerciseResult row(const QString &pupil, int number)
{
    classroom::ExerciseResult result;
    result.ended = QDateTime(QDate(2026, 3, 9), QTime(8, 5));
    result.computer = u"lab"_s;
    result.pupil = pupil;
    result.collection = u"PINOCCHIO"_s;
    result.storyTitle = u"C'era una volta"_s;
    result.exercise = classroom::copyExercise();
    result.storyNumber = number % 10 + 1;
    result.errors = number;
    return result;
}

int appendRows(const QString &folder, const QString &file, const QString &pupil, int count)
{
    for (int number = 1; number <= count; ++number) {
        if (!classroom::appendResultLines(folder, file, classroom::resultsLine(row(pupil, number))))
            return 1;
    }
    return 0;
}

[[noreturn]] void recordRows(const QString &folder, const QString &file, const QString &queue,
                             int count)
{
    classroom::ResultsRecorder recorder(folder, file, queue);
    for (int number = 1; number <= count; ++number)
        recorder.record(row(u"Anna"_s, number));
    std::puts("recorded");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 6 && arguments[1] == u"record"_s)
        recordRows(arguments[2], arguments[3], arguments[4], arguments[5].toInt());
    if (arguments.size() != 5)
        return 2;
    return appendRows(arguments[1], arguments[2], arguments[3], arguments[4].toInt());
}
