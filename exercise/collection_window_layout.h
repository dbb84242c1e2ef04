// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the collection window: every control of the window, as data.
#pragma once

#include "catalogue/story.h"
#include "toolkit/layout.h"

#include <QColor>

namespace exercise {

// The tint of the characters that have no key, in the model box and in the
// line `keyHint` that tells how to type them.
inline const QColor keylessColour{255, 214, 160};

// The controls of the window showing `collection`, with the places and
// fonts of that window and the captions of its stories.
toolkit::Layout collectionWindowLayout(const catalogue::StoryCollection &collection);

} // namespace exercise
