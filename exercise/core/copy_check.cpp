// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/copy_check.h"

#include <algorithm>

namespace exercise {

CopyComparison compareCopy(const QString &story, const QString &typed)
{
    CopyComparison comparison;
    comparison.storyLength = story.size();
    comparison.typedLength = typed.size();
    comparison.expectedPrefix = story.left(typed.size());
    comparison.matches = typed == comparison.expectedPrefix;
    return comparison;
}

qsizetype nextCharacterToCopy(const QString &story, const QString &typed)
{
    const auto storyEnd
        = std::mismatch(story.cbegin(), story.cend(), typed.cbegin(), typed.cend()).first;
    return storyEnd - story.cbegin();
}

} // namespace exercise
