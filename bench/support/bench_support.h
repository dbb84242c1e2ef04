// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the median of a run's figures, the memory the
// process holds, and the sample story that stands for a teacher's text file.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The process's resident memory, in KiB; -1 where /proc cannot tell.
inline long residentKilobytes()
{
    QFile status(QString::fromUtf8("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression vmRss(QString::fromUtf8("VmRSS:\\s+(\\d+)"));
    return vmRss.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

// As long as the model box shows whole.
constexpr int sampleStoryLength = 443;

// A story of sampleStoryLength characters, numbered so that each file differs.
inline QString sampleTeacherStory(int number)
{
    const QString words
        = QString::fromUtf8("La piccola ape Zoe vola di fiore in fiore e porta il polline "
                            "all'alveare, dove la regina la aspetta già da un po'. ");
    QString text = QString::fromUtf8("Storia %1. ").arg(number);
    while (text.size() < sampleStoryLength)
        text += words;
    text.truncate(sampleStoryLength);
    text.back() = u'.';
    return text;
}

} // namespace bench
