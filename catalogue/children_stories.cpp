#include "collections.h"

namespace catalogue {

const StoryTexts &childrenStories()
{
    static constexpr StoryTexts stories{};
    return stories;
}

} // namespace catalogue
