// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace exercise {

// A number as a caption shows it: one leading space when zero or positive,
// a leading "-" when negative (" 3", "-1").
inline QString numberText(qint64 number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

} // namespace exercise
