#pragma once
// Minimal forms of the hub and memory classes that the ink runner reads before their own work
// arrives: the key memories' records, found by key.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "game/core/enums.hpp"

class MemoryText_data {
public:
    struct textMemory {
        struct TextForMultiMemorie {
            KeyThough multiMem = KeyThough::None;
            std::string memorieText;
        };
        std::int32_t index = 0;
        KeyThough mem = KeyThough::None;
        bool multiMemory = false;
        std::int32_t crashSquenceIndex = 0;
        MemoryItemEnum objectText{};
        std::shared_ptr<engine::TextAsset> inkToLoad;
        std::string memoryName;
        std::string text;
        std::vector<TextForMultiMemorie> textOnMultiMemory;
        std::vector<std::int32_t> whomObjectIndex;
        std::vector<std::shared_ptr<engine::TextAsset>> whoInkToLoad;
        std::vector<MemoryItemEnum> whoObjectName;
        std::shared_ptr<engine::TextAsset> conclusionInk;
        std::string conclusionText;
    };

    // The asset's name, for error lines.
    std::string name;
    std::string crashText = "wat?";
    std::vector<textMemory> memoryTexts;
};
