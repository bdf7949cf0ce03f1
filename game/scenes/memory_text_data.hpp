#pragma once
// The key memories as the hubs offer them: which item opens each, which script it runs, in which
// crash window it is offered, and for a multi memory its items, their scripts and its conclusion.
// A record's list position is how other records point at it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/resources.hpp"
#include "game/core/enums.hpp"

class MemoryText_data {
public:
    struct textMemory {
        struct TextForMultiMemorie {
            KeyThough multiMem = KeyThough::ALL_OR_NOTHING;
            std::string memorieText;
        };

        std::int32_t index = 0;
        KeyThough mem = KeyThough::ALL_OR_NOTHING;
        bool multiMemory = false;
        std::int32_t crashSquenceIndex = 0;
        MemoryItemEnum objectText = MemoryItemEnum::peppermintBox;
        std::shared_ptr<engine::TextAsset> inkToLoad;
        std::string memoryName;
        std::string text;
        std::vector<TextForMultiMemorie> textOnMultiMemory;
        std::vector<std::int32_t> whomObjectIndex;
        std::vector<std::shared_ptr<engine::TextAsset>> whoInkToLoad;
        std::vector<MemoryItemEnum> whoObjectName;
        std::shared_ptr<engine::TextAsset> conclusionInk;
        std::string conclusionText;

        // The text of this memory inside the multi memory `id`; "" when it has none.
        std::string GetMemorieForThisMultiMemorie(KeyThough id) const;
    };

    // The asset's own name, as the lookup's error line names it.
    std::string name = "MemoryText_data";
    std::string crashText = "wat?";
    std::vector<textMemory> memoryTexts;

    // The authoring step that keeps the multi-memory lists in step with the records they name.
    void IndexChanged();

    // The record of a key: the first whose `mem` is the key; none gives nullptr (no log line here,
    // the ink runner's lookup logs).
    const textMemory* Find(KeyThough key) const;
    // The record at a list position named by another record; nullptr (with an error line naming
    // the asset and the referring key) when the position names no record.
    const textMemory* At(std::int32_t position, KeyThough referrer) const;

    // Reads the asset from JSON: {"crashText", "memoryTexts": [{"mem": "CARE", "objectText":
    // "lighter", "inkToLoad": "Dialog/Memories/X", ...}]}; scripts are resource paths. Bad data is
    // refused with an error naming the record and field; positions and list lengths that disagree
    // are logged.
    static std::shared_ptr<MemoryText_data> FromJson(const nlohmann::json& j, const std::string& assetName,
                                                     std::string* error = nullptr);
    static std::shared_ptr<MemoryText_data> Load(const std::string& resourcePath);
};
