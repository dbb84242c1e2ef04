// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: print versions made up for the printing tests, with the
// features of the real ones: lines joined by a carriage return, indented
// continuation lines, accented letters and the typographic apostrophe.
#pragma once

#include <QString>

#include <array>

namespace testsupport {

// Story n (0 to 9) has `lines` lines, every other one indented by three spaces.
QString sampleStory(int n, int lines);

std::array<QString, 10> sampleCollection(int linesPerStory);

} // namespace testsupport
