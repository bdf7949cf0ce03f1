// The memory texts: records found by key, the authoring step that keeps multi memories in step,
// and the asset read from its JSON with its bad positions named.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "game/scenes/memory_text_data.hpp"

namespace {

using Record = MemoryText_data::textMemory;

// Sets only the key, item and name; the remaining fields keep their defaults, so a test that needs
// a multi memory sets multiMemory and whomObjectIndex itself afterwards.
Record Make(KeyThough key, MemoryItemEnum item, const std::string& name) {
    Record r;
    r.mem = key;
    r.objectText = item;
    r.memoryName = name;
    return r;
}

// Two records share CARE, and the lookup returns the earlier one, so the order of the list
// matters. A key with no record gives null, not an error.
TEST(MemoryTexts, TheFirstRecordOfAKeyIsTheOneFound) {
    MemoryText_data data;
    data.memoryTexts = {Make(KeyThough::CARE, MemoryItemEnum::lighter, "A"), Make(KeyThough::CARE, MemoryItemEnum::conch, "B")};
    ASSERT_NE(data.Find(KeyThough::CARE), nullptr);
    EXPECT_EQ(data.Find(KeyThough::CARE)->memoryName, "A");
    EXPECT_EQ(data.Find(KeyThough::UNFAIR), nullptr);
    EXPECT_EQ(data.crashText, "wat?");
}

TEST(MemoryTexts, TheAuthoringStepListsTheItemsAddsOneVisitTextAndOneScriptSlotPerEdit) {
    engine::LogCapture log;
    MemoryText_data data;
    data.memoryTexts = {Make(KeyThough::CARE, MemoryItemEnum::book, "Exhibit"), Make(KeyThough::UNFAIR, MemoryItemEnum::brush, "Doll"),
                        Make(KeyThough::CARE, MemoryItemEnum::crucifix, "Church"), Make(KeyThough::NOT_THIS_TIME, MemoryItemEnum::None, "Multi"),
                        Make(KeyThough::YOUR_FAULT, MemoryItemEnum::None, "Fault")};
    // This reference and the one below point into the vector, so no record may be added while they
    // are in use.
    auto& multi = data.memoryTexts[3];
    multi.multiMemory = true;
    multi.whomObjectIndex = {0, 1, 2};
    auto& fault = data.memoryTexts[4];
    fault.multiMemory = true;
    fault.whomObjectIndex = {1, 7};  // 7 names no record
    data.IndexChanged();
    // The items follow the order of whomObjectIndex: positions 0, 1 and 2 give book, brush and
    // crucifix.
    EXPECT_EQ(data.memoryTexts[3].whoObjectName,
              (std::vector<MemoryItemEnum>{MemoryItemEnum::book, MemoryItemEnum::brush, MemoryItemEnum::crucifix}));
    EXPECT_EQ(data.memoryTexts[3].whoInkToLoad.size(), 1u) << "one empty slot per edit";
    EXPECT_EQ(data.memoryTexts[0].GetMemorieForThisMultiMemorie(KeyThough::NOT_THIS_TIME), "Visit Exhibit for NOT_THIS_TIME");
    // Both multi memories list Doll, at position 1, yet only NOT_THIS_TIME leaves a text on it.
    EXPECT_EQ(data.memoryTexts[1].textOnMultiMemory.size(), 1u) << "none for YOUR_FAULT";
    // Position 7 is past the five records, so it is skipped and only brush, from position 1,
    // remains.
    EXPECT_EQ(data.memoryTexts[4].whoObjectName, (std::vector<MemoryItemEnum>{MemoryItemEnum::brush}));
    EXPECT_EQ(log.texts().size(), 1u);
    data.IndexChanged();
    data.IndexChanged();
    EXPECT_EQ(data.memoryTexts[0].textOnMultiMemory.size(), 1u) << "never a second text for the same key";
    // Three calls have added three slots, one for each listed position; the fourth call below
    // shows that the growth stops there.
    EXPECT_EQ(data.memoryTexts[3].whoInkToLoad.size(), 3u);
    data.IndexChanged();
    EXPECT_EQ(data.memoryTexts[3].whoInkToLoad.size(), 3u);
}

TEST(MemoryTexts, TheAssetIsReadFromJsonAndItsBadDataIsNamed) {
    engine::LogCapture log;
    // Position 5 is out of range for two records, yet the asset still loads and the bad position
    // is only logged.
    const auto good = MemoryText_data::FromJson(
        nlohmann::json::parse(R"({"crashText": "hi", "memoryTexts": [
            {"mem": "ALL_OR_NOTHING", "objectText": "peppermintBox", "crashSquenceIndex": 1},
            {"mem": "NOT_THIS_TIME", "multiMemory": true, "whomObjectIndex": [0, 5]}]})"),
        "Texts");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->crashText, "hi");
    ASSERT_EQ(good->memoryTexts.size(), 2u);
    EXPECT_EQ(good->memoryTexts[0].crashSquenceIndex, 1);
    EXPECT_EQ(good->At(5, KeyThough::NOT_THIS_TIME), nullptr);
    const auto texts = log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The memory NOT_THIS_TIME of Texts names record 5, which does not exist."), texts.end());
    std::string error;
    // A bad enum name, unlike a bad position, rejects the whole asset. The empty record 0 passes,
    // and the error counts records from zero.
    EXPECT_EQ(MemoryText_data::FromJson(nlohmann::json::parse(R"({"memoryTexts": [{}, {"mem": "NOPE"}]})"), "Texts", &error), nullptr);
    EXPECT_EQ(error, "Texts: record 1: mem names no value: NOPE");
}

}  // namespace
