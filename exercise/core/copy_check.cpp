// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/copy_check.h"

#include <algorithm>

namespace exercise {

CopyOutcome compareCopy(const QString &story, const QString &typed)
{
    CopyOutcome outcome;
    outcome.storyLength = story.size();
    outcome.typedLength = typed.size();
    outcome.expectedPrefix = story.left(typed.size());
    outcome.errorCounted = typed != outcome.expectedPrefix;
    // This holds only when the expected prefix is one character. With story "Casa" and typed "c",
    // the prefix is "C", so an error is counted and the caret goes back to 0.
    outcome.clearsTyping = outcome.errorCounted && outcome.expectedPrefix.size() == 1;
    outcome.caretPosition = outcome.clearsTyping ? 0 : outcome.expectedPrefix.size();
    outcome.finished = !outcome.errorCounted && typed.size() == story.size();
    return outcome;
}

// std::mismatch stops at the first unequal pair or at the end of the shorter text. With story
// "casa", typed "cas" gives 3 and typed "cxsa" gives 1.
qsizetype nextCharacterToCopy(const QString &story, const QString &typed)
{
    const auto storyEnd
        = std::mismatch(story.cbegin(), story.cend(), typed.cbegin(), typed.cend()).first;
    return storyEnd - story.cbegin();
}

} // namespace exercise
