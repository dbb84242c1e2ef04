// SPDX-License-Identifier: GPL-3.0-or-later
// StoredRows: a class's rows kept compactly, a few dozen bytes each, so that
// a year of a lab (a million rows) fits in a fraction of its files' size:
// names and texts are kept once each and rows refer to them by number.
//
// add            one row, from the file with that number
// finish         rows in time order, each row counted once: a row is a fact
//                (day, time, computer, pupil, collection, story, exercise,
//                characters, errors, seconds), and the same row read from a
//                copy of a file, or delivered twice, is the same fact
// all / of       the rows back, all or one child's, in time order
// latestOf       one child's last rows
#pragma once

#include "classroom/exercise_result.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <vector>

namespace classroom {

class StoredRows {
public:
    void add(const ExerciseResult &row, int file);

    struct Repeats {
        // For files a and b: how many rows of a are in b too.
        QHash<QPair<int, int>, qsizetype> shared;
        // For a file: its rows that it holds more than once, less one each.
        QHash<int, qsizetype> within;
    };
    Repeats finish();

    // Readable rows each file held, duplicates included; by file number.
    qsizetype rowsIn(int file) const { return rowsPerFile.value(file); }
    // The computer named by the file's first row.
    QString computerOf(int file) const;

    qsizetype size() const { return qsizetype(timeOrder.size()); }
    QList<ExerciseResult> all() const;
    QList<ExerciseResult> of(const QString &pupil) const;
    // The child's latest rows, count at most, in time order: only those
    // are expanded.
    QList<ExerciseResult> latestOf(const QString &pupil, qsizetype count) const;
    // Every child named in the rows, in order of first appearance.
    QStringList pupils() const;

private:
    struct Row {
        qint64 instant; // milliseconds since the epoch
        qint32 offset; // seconds from UTC, as the row was written
        quint32 computer, pupil, collection, title, exercise; // in `texts`
        qint32 story, storyCharacters, typedCharacters, errors, seconds;
        qint32 file;
        bool finished;
        quint32 errorKinds, wrongLetters; // in `texts`
    };

    quint32 textNumber(const QString &text);
    ExerciseResult expand(const Row &row) const;
    void countRepeats(const std::vector<quint32> &fact, Repeats &repeats) const;

    QStringList texts;
    QHash<QString, quint32> numbers;
    std::vector<Row> rows; // as read
    std::vector<quint32> timeOrder; // of `rows`, each fact once, after finish
    QList<qsizetype> rowsPerFile;
    QHash<int, quint32> firstRowOfFile;
};

} // namespace classroom
