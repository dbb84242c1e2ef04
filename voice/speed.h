// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the voice reads: "lento", about 110 words a minute with a short
// gap between words, for a child who writes as the voice speaks, and
// "normale", about 150.
#pragma once

namespace voice {

enum class Speed { Slow, Normal };

} // namespace voice
