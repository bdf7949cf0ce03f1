// libFuzzer entry: any text, loaded as a story and played for a few turns, must either play or end in
// a load or runtime error, with nothing thrown, in bounded time and memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ink/story.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ink::Story story(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!story.loaded()) return 0;
    story.setAllowExternalFunctionFallbacks(true);
    for (int turn = 0; turn < 4; ++turn) {
        story.ContinueMaximally();
        const auto& choices = story.currentChoices();
        if (choices.empty() || story.hasError()) break;
        story.ChooseChoiceIndex(turn % static_cast<int>(choices.size()));
    }
    return 0;
}
