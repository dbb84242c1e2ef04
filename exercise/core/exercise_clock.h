// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise clock: minutes and seconds since the story started.
#pragma once

#include "exercise/core/story_window.h"

namespace exercise {

inline constexpr qint16 secondsPerMinute = 60;

// One second more: sixty seconds roll over into a minute; the minutes stop
// at their largest value instead of wrapping round.
inline void clockTick(StoryWindow &record)
{
    ++record.seconds;
    if (record.seconds == secondsPerMinute) {
        record.seconds = 0;
        countOneMore(record.minutes);
    }
}

} // namespace exercise
