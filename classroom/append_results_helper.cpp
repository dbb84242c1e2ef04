// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: appends <count> rows for the pupil <name> to the results file
// <file> of the class folder <folder>, one row at a time, as fast as it can.
// Exits with 1 when a row could not be written.
#include "classroom/exercise_result.h"
#include "classroom/results_file.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    const QString folder = arguments[1];
    const QString file = arguments[2];
    const QString name = arguments[3];
    const int count = arguments[4].toInt();

    classroom::ExerciseResult result;
    result.ended = QDateTime::currentDateTime();
    result.computer = u"lab"_s;
    result.pupil = name;
    result.collection = u"PINOCCHIO"_s;
    result.storyTitle = u"C'era una volta"_s;
    result.exercise = classroom::copyExercise();
    for (int row = 1; row <= count; ++row) {
        result.storyNumber = row % 10 + 1;
        result.errors = row; // tells the rows apart
        if (!classroom::appendResultLines(folder, file, classroom::resultsLine(result)))
            return 1;
    }
    return 0;
}
