#include "collections.h"

namespace catalogue {

const StoryTexts &wishStories()
{
    static constexpr StoryTexts stories{};
    return stories;
}

} // namespace catalogue
