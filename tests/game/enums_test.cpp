/*
 * Checks the conversions between enum values and text made by FlagUtils and SceneIndex: reading a
 * value from loosely written text, writing names back, splitting combined flags into single ones,
 * and mapping scenes to file names and build indices. The functions are static and called
 * directly, so no engine or scene is needed here. Cases sit in small tables beside their expected
 * results, and a failing key case prints its text in quotes so that blanks show.
 */
#include <gtest/gtest.h>

#include "game/core/enums.hpp"

namespace {

struct KeyCase {
    const char* text;
    KeyThough expected;
};

TEST(FlagUtils, KeyNamesIgnoreCaseUnderscoresAndSurroundingSpace) {
    // Underscores and outer white space are dropped, the no-break space U+00A0 included, but inner
    // spaces count: "__ALL__OR_NOTHING_" matches while "all or nothing" gives None.
    const KeyCase cases[] = {
        {"ALL_OR_NOTHING", KeyThough::ALL_OR_NOTHING},
        {"all_or_nothing", KeyThough::ALL_OR_NOTHING},
        {"allornothing", KeyThough::ALL_OR_NOTHING},
        {"  All_Or_Nothing \t", KeyThough::ALL_OR_NOTHING},
        {"__ALL__OR_NOTHING_", KeyThough::ALL_OR_NOTHING},
        {"\u00A0care\u00A0", KeyThough::CARE},
        {"YOURE_HURT_TOO", KeyThough::YOURE_HURT_TOO},
        {"your_fault", KeyThough::YOUR_FAULT},
        {"all or nothing", KeyThough::None},
        {"NOT_A_KEY", KeyThough::None},
        {"", KeyThough::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlagUtils<KeyThough>::enumValueFromString(c.text), c.expected) << "'" << c.text << "'";
}

TEST(FlagUtils, UnknownTimelineFlagGivesTheFirstValue) {
    EXPECT_EQ(FlagUtils<TimelineFlagEnum>::enumValueFromString("diner_end"), TimelineFlagEnum::DinerEnd);
    EXPECT_EQ(FlagUtils<TimelineFlagEnum>::enumValueFromString("parkingoutro_long"), TimelineFlagEnum::ParkingOutro_Long);
    // An unmatched name yields Intro, so the result alone can't tell a misspelt flag from a real
    // Intro.
    EXPECT_EQ(FlagUtils<TimelineFlagEnum>::enumValueFromString("Nowhere"), TimelineFlagEnum::Intro);
}

TEST(FlagUtils, NamesBackFromValues) {
    EXPECT_EQ(FlagUtils<KeyThough>::stringFromEnumValue(KeyThough::CARE), "CARE");
    // The operands' order can't matter, since | leaves one number; TRUST_ME is written first
    // either way.
    EXPECT_EQ(FlagUtils<KeyThough>::stringFromEnumValue(KeyThough::CARE | KeyThough::TRUST_ME), "TRUST_ME, CARE");
    EXPECT_EQ(FlagUtils<KeyThough>::stringFromEnumValue(KeyThough::None), "None");
    EXPECT_EQ(FlagUtils<SceneName>::stringFromEnumValue(SceneName::Memory_Bird), "Memory_Bird");
    // Every name reads back to its own value.
    for (const auto& e : EnumTable<TimelineFlagEnum>::values)
        EXPECT_EQ(FlagUtils<TimelineFlagEnum>::enumValueFromString(FlagUtils<TimelineFlagEnum>::stringFromEnumValue(e.value)),
                  e.value);
}

TEST(FlagUtils, DivideIncludesNoneAndTheHeldBitsInOrder) {
    auto list = FlagUtils<KeyThough>::divideEnumIntoList(KeyThough::CARE | KeyThough::ALL_OR_NOTHING);
    // None heads the list even when bits are held, so its presence doesn't mean that no key is
    // set.
    EXPECT_EQ(list, (std::vector<KeyThough>{KeyThough::None, KeyThough::ALL_OR_NOTHING, KeyThough::CARE}));
    EXPECT_EQ(FlagUtils<KeyThough>::divideEnumIntoList(KeyThough::None), std::vector<KeyThough>{KeyThough::None});
}

TEST(SceneIndex, FileNamesAndBuildIndices) {
    const std::pair<SceneName, const char*> cases[] = {
        {SceneName::Menu, "Menu"},
        {SceneName::Intro, "Opening"},
        {SceneName::LastDay, "Tusquel-redoProto"},
        {SceneName::CrashScene, "HubMemories-CrashScene"},
        {SceneName::Bedroom, "HubMemories-Bedroom"},
        {SceneName::Memory_Bird, "Memory_Bird"},
        {SceneName::Memory_Church, "Memory_Church"},
        {SceneName::Memory_Crash, "Memory_Mirevand"},
        {SceneName::Logos, "Logos"},
        {SceneName::Sync, "Sync"},
        {SceneName::None, "Tusquel-redoProto"},
        {static_cast<SceneName>(42), "Tusquel-redoProto"},
    };
    // None and the undefined value 42 both fall back to the file name of LastDay.
    for (const auto& [scene, file] : cases) EXPECT_EQ(SceneIndex::StringFromSceneName(scene), file);
    EXPECT_EQ(SceneIndex::IntFromSceneName(SceneName::CrashScene), 3);
    EXPECT_EQ(SceneIndex::IntFromSceneName(SceneName::Sync), 16);
}

}  // namespace
