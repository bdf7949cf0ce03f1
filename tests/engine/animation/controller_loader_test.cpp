/*
 * Checks the loader that turns a JSON animator controller into runtime objects, and the override
 * sets that swap clips on top of one. A single embedded document feeds most of it: one test reads
 * it back by index, a table test spoils one place at a time in a fresh copy, and the override test
 * wraps the loaded controller twice. The tests share no mutable state, but they do share the
 * document's order and numbers, so an edit to it must be matched in the expected indexes and in
 * the table's JSON pointers.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator_controller.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Parsed anew on every call, so a caller may change its copy. In the Breath layer "Still" is state
// 0 and "Breathe" state 1, and the clip "root|Breath" is used by two layers so that sharing of
// clip objects can be checked. Talking and Wave leave out their default, which the loader must
// accept.
json ValidController() {
    return json::parse(R"({
      "name": "Diane",
      "clips": [
        {"name": "root|Body_Idle", "frameRate": 30, "length": 2.0},
        {"name": "root|Breath", "frameRate": 30, "length": 4.0},
        {"name": "root|Face_Neutral", "frameRate": 24, "length": 1.0}
      ],
      "parameters": [
        {"name": "BodySpeed", "type": "Float", "default": 1.5},
        {"name": "Face", "type": "Int", "default": 2},
        {"name": "Talking", "type": "Bool"},
        {"name": "Wave", "type": "Trigger"}
      ],
      "layers": [
        {"name": "Body", "weight": 1, "states": [{"name": "Idle", "clips": ["root|Body_Idle"]}]},
        {"name": "Breath", "weight": 0.5, "defaultState": "Breathe",
         "states": [{"name": "Still", "clips": [],
                     "transitions": [{"to": "Breathe", "conditions": [{"parameter": "Talking", "mode": "If"}]}]},
                    {"name": "Breathe", "clips": ["root|Breath"], "speed": 2,
                     "transitions": [{"to": "Still", "exitTime": 0.9}]}],
         "anyStateTransitions": [{"to": "Still", "conditions": [{"parameter": "Face", "mode": "Greater",
                                                                 "threshold": 3}]}]},
        {"name": "Face", "weight": 0, "states": [{"name": "Neutral", "clips": ["root|Face_Neutral", "root|Breath"]}]}
      ]
    })");
}

// Lists keep the document's order, so the checks go by index. The sizes are asserted first because
// indexing past the end of a short vector is undefined behaviour, not a failed check.
TEST(AnimatorControllerLoader, ReadsClipsParametersLayersAndStates) {
    auto controller = LoadAnimatorController(ValidController(), "diane.json");
    EXPECT_EQ(controller->name, "Diane");
    ASSERT_EQ(controller->clips.size(), 3U);
    EXPECT_EQ(controller->clips[2]->name, "root|Face_Neutral");
    EXPECT_FLOAT_EQ(controller->clips[2]->frameRate, 24.0F);
    EXPECT_FLOAT_EQ(controller->clips[1]->length, 4.0F);

    ASSERT_EQ(controller->parameters.size(), 4U);
    EXPECT_FLOAT_EQ(controller->parameters[0].defaultFloat, 1.5F);
    EXPECT_EQ(controller->parameters[1].defaultInt, 2);
    EXPECT_EQ(controller->parameters[3].type, AnimatorControllerParameterType::Trigger);

    ASSERT_EQ(controller->layers.size(), 3U);
    EXPECT_FLOAT_EQ(controller->layers[1].defaultWeight, 0.5F);
    // The state name is resolved to a position: "Breathe" is listed second, so the default is 1.
    EXPECT_EQ(controller->layers[1].defaultState, 1);
    EXPECT_FLOAT_EQ(controller->layers[1].states[1].speed, 2.0F);
    EXPECT_TRUE(controller->layers[1].states[0].motions.empty());
    // States share the controller's clip objects, so an override by name reaches every use.
    EXPECT_EQ(controller->layers[2].states[0].motions[1], controller->clips[1]);

    // A transition may lead to a state listed after its own.
    const auto& still = controller->layers[1].states[0].transitions;
    ASSERT_EQ(still.size(), 1U);
    EXPECT_EQ(still[0].destinationState, 1);
    // Still's transition has a condition and no exitTime, while Breathe's has only an exitTime of
    // 0.9; hasExitTime must follow from whether the field is present.
    EXPECT_FALSE(still[0].hasExitTime);
    ASSERT_EQ(still[0].conditions.size(), 1U);
    EXPECT_EQ(still[0].conditions[0].mode, AnimatorConditionMode::If);
    const auto& breathe = controller->layers[1].states[1].transitions;
    ASSERT_EQ(breathe.size(), 1U);
    EXPECT_TRUE(breathe[0].hasExitTime);
    EXPECT_FLOAT_EQ(breathe[0].exitTime, 0.9F);
    const auto& any = controller->layers[1].anyStateTransitions;
    ASSERT_EQ(any.size(), 1U);
    EXPECT_EQ(any[0].destinationState, 0);
    EXPECT_FLOAT_EQ(any[0].conditions[0].threshold, 3.0F);
}

// One way to spoil the valid controller. As null stands for removal, a case cannot store a literal
// null in a field.
struct BadCase {
    const char* name;
    json::json_pointer where;  // what to change in the valid controller
    json value;                // the new value; null removes the field
    // Matched as a substring: the quoted path with zero-based indexes, then the start of the
    // complaint.
    const char* field;         // the field the error must name
};

// Some cases depend on what the rest of the document says. Removing the exitTime of Breathe's
// transition leaves it with neither condition nor exit time, so the error names the whole
// transition. Mode "If" is a known mode, but Face is an Int, so the complaint is that it does not
// fit.
TEST(AnimatorControllerLoader, RejectsMissingOrWrongTypedFieldsNamingFileAndField) {
    const std::vector<BadCase> cases = {
        {"no name", json::json_pointer("/name"), nullptr, "\"name\" is missing"},
        {"clips not an array", json::json_pointer("/clips"), json::object(), "\"clips\" must be an array"},
        {"clip without a frame rate", json::json_pointer("/clips/1/frameRate"), nullptr,
         "\"clips[1].frameRate\" is missing"},
        {"frame rate as text", json::json_pointer("/clips/0/frameRate"), "30", "\"clips[0].frameRate\" must be a number"},
        {"zero frame rate", json::json_pointer("/clips/0/frameRate"), 0, "\"clips[0].frameRate\" must be above 0"},
        {"negative length", json::json_pointer("/clips/2/length"), -1, "\"clips[2].length\" must not be negative"},
        {"repeated clip name", json::json_pointer("/clips/1/name"), "root|Body_Idle", "\"clips[1].name\" repeats"},
        {"unknown parameter type", json::json_pointer("/parameters/0/type"), "Double",
         "\"parameters[0].type\" must be one of"},
        {"fractional int default", json::json_pointer("/parameters/1/default"), 1.5,
         "\"parameters[1].default\" must be an integer"},
        {"bool default as number", json::json_pointer("/parameters/2/default"), 1,
         "\"parameters[2].default\" must be a boolean"},
        {"layer without weight", json::json_pointer("/layers/1/weight"), nullptr, "\"layers[1].weight\" is missing"},
        {"state clips not an array", json::json_pointer("/layers/0/states/0/clips"), "root|Body_Idle",
         "\"layers[0].states[0].clips\" must be an array"},
        {"state names an unknown clip", json::json_pointer("/layers/2/states/0/clips/1"), "root|Nope",
         "\"layers[2].states[0].clips[1]\" names no clip"},
        {"default state unknown", json::json_pointer("/layers/1/defaultState"), "Run",
         "\"layers[1].defaultState\" names no state"},
        {"state speed as bool", json::json_pointer("/layers/1/states/1/speed"), true,
         "\"layers[1].states[1].speed\" must be a number"},
        {"layer not an object", json::json_pointer("/layers/0"), 3, "\"layers[0]\" must be an object"},
        {"transition to an unknown state", json::json_pointer("/layers/1/states/0/transitions/0/to"), "Run",
         "\"layers[1].states[0].transitions[0].to\" names no state"},
        {"transition without a destination", json::json_pointer("/layers/1/states/0/transitions/0/to"), nullptr,
         "\"layers[1].states[0].transitions[0].to\" is missing"},
        {"negative exit time", json::json_pointer("/layers/1/states/1/transitions/0/exitTime"), -0.5,
         "\"layers[1].states[1].transitions[0].exitTime\" must not be negative"},
        {"transition that would fire every step", json::json_pointer("/layers/1/states/1/transitions/0/exitTime"),
         nullptr, "\"layers[1].states[1].transitions[0]\" needs a condition or an exit time"},
        {"condition on an unknown parameter",
         json::json_pointer("/layers/1/states/0/transitions/0/conditions/0/parameter"), "Shout",
         "\"layers[1].states[0].transitions[0].conditions[0].parameter\" names no parameter"},
        {"unknown condition mode", json::json_pointer("/layers/1/anyStateTransitions/0/conditions/0/mode"), "Over",
         "\"layers[1].anyStateTransitions[0].conditions[0].mode\" must be one of"},
        {"bool test on an int", json::json_pointer("/layers/1/anyStateTransitions/0/conditions/0/mode"), "If",
         "\"layers[1].anyStateTransitions[0].conditions[0].mode\" does not fit"},
        {"equality on a bool", json::json_pointer("/layers/1/states/0/transitions/0/conditions/0/mode"), "Equals",
         "\"layers[1].states[0].transitions[0].conditions[0].mode\" does not fit"},
        {"threshold as text", json::json_pointer("/layers/1/anyStateTransitions/0/conditions/0/threshold"), "3",
         "\"layers[1].anyStateTransitions[0].conditions[0].threshold\" must be a number"},
    };
    for (const auto& c : cases) {
        json data = ValidController();
        // Removal goes through the parent and erases by key, which works only on an object, so a
        // null case must point at an object member and not at an array element. Assignment also
        // creates an absent member, as for the default of parameter 2.
        if (c.value.is_null())
            data[c.where.parent_pointer()].erase(c.where.back());
        else
            data[c.where] = c.value;
        try {
            LoadAnimatorController(data, "scenes/diane.json");
            // Reached only if nothing was thrown. It records the failure and lets the remaining
            // cases run, whereas an exception of another type would end the whole test.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const AnimationDataError& e) {
            const std::string text = e.what();
            // With position 0, rfind can match only at the start, so the message has to begin with
            // the name given to the loader.
            EXPECT_EQ(text.rfind("scenes/diane.json: field ", 0), 0U) << c.name << ": " << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << c.name << ": " << text;
        }
    }
}

// Malformed text and an absent file must raise the same exception type as a bad field, so a caller
// can handle all three with one catch.
TEST(AnimatorControllerLoader, RejectsAFileThatIsNotJson) {
    const std::string path = ::testing::TempDir() + "broken_controller.json";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("{\"name\": ", f);
        // Closing flushes the buffered text, so the loader below sees it. The text ends right
        // after a colon, where JSON requires a value.
        std::fclose(f);
    }
    EXPECT_THROW(LoadAnimatorControllerFile(path), AnimationDataError);
    EXPECT_THROW(LoadAnimatorControllerFile(path + ".missing"), AnimationDataError);
}

// The chain is second over first over the controller, and the key is the original clip's name at
// both levels. Looking up "root|Body_Idle" in second finds no replacement there and takes wave
// from first, although wave's own name is "root|Body_Wave".
TEST(AnimatorOverrideController, ReplacesClipsByOriginalNameThroughChains) {
    auto controller = LoadAnimatorController(ValidController(), "diane.json");
    auto wave = std::make_shared<AnimationClip>(AnimationClip{"root|Body_Wave", 60.0F, 3.0F});
    auto frown = std::make_shared<AnimationClip>(AnimationClip{"root|Face_Frown", 24.0F, 0.5F});

    auto first = std::make_shared<AnimatorOverrideController>(controller);
    first->Set("root|Body_Idle", wave);
    auto second = std::make_shared<AnimatorOverrideController>(first);
    second->Set("root|Face_Neutral", frown);

    // The base is the controller at the bottom of the chain, not the override set directly below.
    EXPECT_EQ(second->baseController(), controller.get());
    EXPECT_EQ((*second)["root|Body_Idle"], wave) << "the lower set's replacement shows through";
    EXPECT_EQ((*second)["root|Face_Neutral"], frown);
    EXPECT_EQ((*second)["root|Breath"], controller->clips[1]) << "no replacement: the original";
    EXPECT_EQ((*second)["root|Unknown"], nullptr);

    const auto clips = second->animationClips();
    ASSERT_EQ(clips.size(), 3U);
    EXPECT_EQ(clips[0], wave);
    EXPECT_EQ(clips[2], frown);
    EXPECT_EQ(controller->clips[0]->name, "root|Body_Idle") << "the controller itself is untouched";

    // Setting null removes the replacement, so the lookup falls back to the original clip instead
    // of returning null.
    second->Set("root|Face_Neutral", nullptr);
    EXPECT_EQ((*second)["root|Face_Neutral"], controller->clips[2]);
    // Clips without a replacement are listed too, paired with null, so there are three entries
    // although first replaces only one.
    const auto overrides = first->GetOverrides();
    ASSERT_EQ(overrides.size(), 3U);
    EXPECT_EQ(overrides[0].second, wave);
    EXPECT_EQ(overrides[1].second, nullptr);
}

}  // namespace
}  // namespace engine
