#include "collections.h"

namespace catalogue {

const StoryTexts &pinocchioStories()
{
    static constexpr StoryTexts stories{};
    return stories;
}

} // namespace catalogue
