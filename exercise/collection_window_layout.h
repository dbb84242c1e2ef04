// The design of the collection window: every control of the window, as data.
#pragma once

#include "layout.h"
#include "story.h"

namespace exercise {

// The controls of the window showing `collection`, with the places and
// fonts of that window and the captions of its stories.
toolkit::Layout collectionWindowLayout(const catalogue::StoryCollection &collection);

} // namespace exercise
