// SPDX-License-Identifier: GPL-3.0-or-later
// A lab's results for the benchmarks: a class of 25 children and 25
// computers' files of 2000 rows each, written into a class folder as the
// program writes them.
#pragma once

#include "classroom/class_folder.h"
#include "classroom/exercise_result.h"
#include "classroom/results_file.h"

#include <QFile>
#include <QStringList>

namespace bench {

constexpr int labComputers = 25;
constexpr int rowsPerComputer = 2000;
constexpr int classSize = 25;

inline classroom::ExerciseResult sampleRow(int computer, int row)
{
    using namespace Qt::StringLiterals;
    return {QDateTime(QDate(2026, 1, 7).addDays(row / 20), QTime(8, 0).addSecs(row * 60)),
            u"lab-%1"_s.arg(computer), u"Alunno %1"_s.arg((computer * 7 + row) % classSize + 1),
            u"PINOCCHIO"_s, row % 10 + 1, u"Il grillo parlante"_s, classroom::copyExercise(), 280,
            row % 3 ? 280 : 140, row % 7, 200 + row % 300, row % 3 != 0,
            // As many errors by kind and by letter as the row counts.
            row % 7 ? u"accento %1"_s.arg(row % 7) : QString(),
            row % 7 ? u"è→e %1"_s.arg(row % 7) : QString()};
}

inline QStringList sampleClass()
{
    using namespace Qt::StringLiterals;
    QStringList pupils;
    for (int pupil = 1; pupil <= classSize; ++pupil)
        pupils << u"Alunno %1"_s.arg(pupil);
    return pupils;
}

// False when the folder could not be written.
inline bool writeSampleLab(const QString &classFolder)
{
    using namespace Qt::StringLiterals;
    QFile classList(classroom::classListPath(classFolder));
    const QByteArray names = (sampleClass().join(u'\n') + u'\n').toUtf8();
    if (!classList.open(QIODevice::WriteOnly) || classList.write(names) != names.size())
        return false;
    classList.close();
    for (int computer = 1; computer <= labComputers; ++computer) {
        QByteArray lines;
        for (int row = 0; row < rowsPerComputer; ++row)
            lines += classroom::resultsLine(sampleRow(computer, row));
        if (!classroom::appendResultLines(classFolder, u"lab-%1.csv"_s.arg(computer), lines))
            return false;
    }
    return true;
}

} // namespace bench
