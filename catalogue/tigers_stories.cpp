/*
 * Supplies tigerStories() as a default-constructed StoryTexts that lasts for the whole run.
 */
#include "collections.h"

namespace catalogue {

const StoryTexts &tigerStories()
{
    static constexpr StoryTexts stories{};
    return stories;
}

} // namespace catalogue
