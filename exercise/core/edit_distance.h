// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace exercise {

// The fewest characters to add, remove or replace to turn one text into the
// other (Levenshtein's distance).
int editDistance(QStringView from, QStringView to);

} // namespace exercise
