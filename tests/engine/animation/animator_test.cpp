/*
 * Tests for the animator component: how it plays states, measures time, swaps clips, stores
 * parameters and follows transitions. Controllers are parsed from JSON held in the test, so the
 * expected numbers follow from the clip lengths, speeds and defaults written there. Most tests set
 * a state with Play, advance time by a manual Update or an engine step, then read the state, clips
 * or parameters back. Time is compared in normalised form, where 1 is one full length of the
 * state. Misuse is checked through captured log warnings and through the values staying as they
 * were.
 */
#include "engine/animation/animator.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

// Three layers that differ on purpose: Body has a playing state and an empty one, Breath a state
// at double speed, and Face starts at weight 0 with two clips in one state. Clip lengths of 2, 4
// and 1 seconds make it visible which clip a time was measured against.
std::shared_ptr<AnimatorController> Controller(const char* name = "Diane") {
    nlohmann::json data = nlohmann::json::parse(R"({
      "name": "",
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
        {"name": "Body", "weight": 1, "states": [{"name": "Idle", "clips": ["root|Body_Idle"]},
                                                  {"name": "Still", "clips": []}]},
        {"name": "Breath", "weight": 0.5, "states": [{"name": "Breathe", "clips": ["root|Breath"], "speed": 2}]},
        {"name": "Face", "weight": 0, "states": [{"name": "Blend", "clips": ["root|Face_Neutral", "root|Breath"]}]}
      ]
    })");
    // The raw string cannot take the argument, so the name is filled in after parsing. Each call
    // loads a controller anew, so two calls never stand for the same one, whatever their names.
    data["name"] = name;
    return LoadAnimatorController(data, "test.json");
}

// Members are initialised in the order they are declared: the engine exists before the entity is
// created and is destroyed after the other members. The controller comes last, so it is handed to
// the animator in the constructor body.
struct AnimatorTest : ::testing::Test {
    Engine eng;
    Entity* go = Entity::Create("Diane");
    Animator* animator = go->AddComponent<Animator>();
    std::shared_ptr<AnimatorController> controller = Controller();

    AnimatorTest() { animator->SetRuntimeAnimatorController(controller); }
};

TEST_F(AnimatorTest, ForcedNormalisedTimeThenAManualStep) {
    EXPECT_EQ(animator->layerCount(), 3);
    animator->Play("Idle", 0, 0.25F);
    animator->Update(0.005F);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // A state answers to its bare name and to the name prefixed with its layer.
    EXPECT_TRUE(info.IsName("Body.Idle"));
    EXPECT_FLOAT_EQ(info.length, 2.0F);
    // The step adds its seconds divided by the state's length: 0.005 s of a 2 s clip is 0.0025,
    // giving 0.2525.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25F + 0.005F / 2.0F);

    // Speeds multiply: the animator's and the state's.
    animator->speed = 0.5F;
    animator->Play("Breathe", 1, 0.0F);
    animator->Update(1.0F);
    // One second at 0.5 times 2 is one second of clip time, a quarter of the 4 s breath, so 0.25.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0F * 0.5F * 2.0F / 4.0F);
}

TEST_F(AnimatorTest, PlayKeepsTheTimeOfTheStateAlreadyPlayingUnlessForced) {
    animator->Play("Idle", 0, 0.6F);
    // With no time given, the state already playing runs on from 0.6. Only a change of state, as
    // to Still below, starts at 0.
    animator->Play("Idle", 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6F);
    animator->Play("Still", 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0F);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty()) << "an empty state plays no clip";

    // Layer -1 finds the first layer that has the state; a hash plays like the name.
    animator->Play(Animator::StringToHash("Breathe"), -1, 0.3F);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.3F);

    // The capture starts right before the bad call, so the count covers that call alone.
    LogCapture log;
    animator->Play("Run", 0, 0.0F);
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1U);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Still")) << "an unknown state changes nothing";
}

TEST_F(AnimatorTest, OverrideSetReplacesClipsByNameAndKeepsThePlayingState) {
    animator->SetLayerWeight(2, 0.75F);
    animator->SetFloat("BodySpeed", 3.0F);
    animator->Play("Idle", 0, 0.5F);

    // The replacement has a name of its own; the override is looked up by the name of the clip it
    // replaces. Its length of 4 s, against 2 s, shows which clip the state is measured by.
    auto wave = std::make_shared<AnimationClip>(AnimationClip{"root|Body_Wave", 60.0F, 4.0F});
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);
    overrides->Set("root|Body_Idle", wave);
    animator->SetRuntimeAnimatorController(overrides);

    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1U);
    EXPECT_EQ(clips[0].clip, wave);
    EXPECT_FLOAT_EQ(clips[0].clip->frameRate, 60.0F);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 4.0F) << "the state lasts as its new clip";
    // Same controller underneath: the layers, time and parameters stay.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.75F);
    EXPECT_FLOAT_EQ(animator->GetFloat("BodySpeed"), 3.0F);
    // Progress is kept as a fraction, not in seconds: halfway through 2 s becomes halfway through
    // 4 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5F);

    // A change to the set shows at once; giving it again is harmless.
    overrides->Set("root|Face_Neutral", wave);
    animator->SetRuntimeAnimatorController(overrides);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(2)[0].clip, wave);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.75F);

    // Another controller starts from its own defaults.
    animator->SetRuntimeAnimatorController(Controller("Other"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0F);
    EXPECT_FLOAT_EQ(animator->GetFloat("BodySpeed"), 1.5F);
    // The override belonged to the earlier set, so the original idle clip is back.
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "root|Body_Idle");
}

TEST_F(AnimatorTest, BlendStatesShareTheirWeightBetweenTheirClips) {
    // No Play is needed: the layer is already in its first state.
    const auto clips = animator->GetCurrentAnimatorClipInfo(2);
    ASSERT_EQ(clips.size(), 2U);
    EXPECT_EQ(clips[0].clip->name, "root|Face_Neutral");
    // Two clips get one half each. The layer's own weight is 0 here, so clip weights are reported
    // without it.
    EXPECT_FLOAT_EQ(clips[0].weight, 0.5F);
    EXPECT_FLOAT_EQ(clips[1].weight, 0.5F);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfoCount(2), 2);
}

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndWarnOnMisuse) {
    EXPECT_FLOAT_EQ(animator->GetFloat("BodySpeed"), 1.5F);
    EXPECT_EQ(animator->GetInteger("Face"), 2);
    animator->SetInteger("Face", 4);
    animator->SetBool("Talking", true);
    animator->SetTrigger("Wave");
    EXPECT_EQ(animator->GetInteger("Face"), 4);
    EXPECT_TRUE(animator->GetBool("Talking"));
    // A trigger is read through GetBool, and stays set until it is reset or a transition consumes
    // it.
    EXPECT_TRUE(animator->GetBool("Wave"));
    animator->ResetTrigger("Wave");
    EXPECT_FALSE(animator->GetBool("Wave"));

    struct Misuse {
        std::function<void()> call;
        const char* warning;
    };
    const std::vector<Misuse> cases = {
        {[&] { animator->SetFloat("Face", 1.0F); }, "Animator.SetFloat: parameter 'Face' is a Int, not a Float."},
        {[&] { animator->SetInteger("Talking", 1); }, "Animator.SetInteger: parameter 'Talking' is a Bool, not a Int."},
        {[&] { animator->SetFloat("Nope", 1.0F); }, "Animator.SetFloat: parameter 'Nope' does not exist."},
        {[&] { (void)animator->GetLayerWeight(7); }, "Animator.GetLayerWeight: layer index 7 is out of bounds."},
        {[&] { animator->SetLayerWeight(-1, 1.0F); }, "Animator.SetLayerWeight: layer index -1 is out of bounds."},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case lets the whole list be compared, so a second warning would
        // fail as well as a missing one.
        LogCapture log;
        c.call();
        EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{c.warning});
    }
    EXPECT_EQ(animator->GetInteger("Face"), 4) << "a misuse writes nothing";
}

TEST_F(AnimatorTest, TheFrameAdvancesEnabledAnimatorsByGameTime) {
    Entity* other = Entity::Create("Other");
    auto* stopped = other->AddComponent<Animator>();
    // The controller is shared, but each animator keeps its own playing time.
    stopped->SetRuntimeAnimatorController(controller);
    stopped->SetEnabled(false);
    animator->Play("Idle", 0, 0.0F);

    eng.Step(0.5F);
    // Half a second of a 2 s clip is 0.25.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
    EXPECT_FLOAT_EQ(stopped->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0F);

    Time::SetScale(0.0F);
    eng.Step(0.5F);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F) << "a frozen game";

    // A manual step still works on a disabled animator.
    stopped->Update(1.0F);
    // The time scale is still 0 here, so a manual step ignores it too: 1 s of 2 s gives 0.5.
    EXPECT_FLOAT_EQ(stopped->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5F);
}

// A phone whose face follows an integer, and a wave started by a trigger that returns to the
// idle once most of it has played.
std::shared_ptr<AnimatorController> PhoneController() {
    // The wave needs both its trigger and a Lift above 0.5, which lets a test arm the trigger
    // without firing it. The return to Idle has no condition, only an exit time of 0.75.
    return LoadAnimatorController(nlohmann::json::parse(R"({
      "name": "Phone",
      "clips": [{"name": "Face0", "frameRate": 30, "length": 1}, {"name": "Face1", "frameRate": 30, "length": 1},
                {"name": "Idle", "frameRate": 30, "length": 2}, {"name": "Wave", "frameRate": 30, "length": 1}],
      "parameters": [{"name": "Face", "type": "Int"}, {"name": "Wave", "type": "Trigger"},
                     {"name": "Lift", "type": "Float"}],
      "layers": [
        {"name": "Screen", "weight": 1,
         "states": [{"name": "Face0", "clips": ["Face0"]}, {"name": "Face1", "clips": ["Face1"]}],
         "anyStateTransitions": [
           {"to": "Face0", "conditions": [{"parameter": "Face", "mode": "Equals", "threshold": 0}]},
           {"to": "Face1", "conditions": [{"parameter": "Face", "mode": "Equals", "threshold": 1}]}]},
        {"name": "Hand", "weight": 1,
         "states": [
           {"name": "Idle", "clips": ["Idle"],
            "transitions": [{"to": "Wave", "conditions": [{"parameter": "Wave", "mode": "If"},
                                                           {"parameter": "Lift", "mode": "Greater", "threshold": 0.5}]}]},
           {"name": "Wave", "clips": ["Wave"], "transitions": [{"to": "Idle", "exitTime": 0.75}]}]}
      ]})"),
                                  "phone.json");
}

TEST(AnimatorTransitions, ParametersSwitchStatesAndTriggersAreConsumed) {
    Engine eng;
    auto* animator = Entity::Create("Phone")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(PhoneController());
    // One row: act changes parameters, Update runs for dt, then both layers' states and the
    // trigger are compared.
    struct Step {
        const char* what;
        std::function<void()> act;
        float dt;
        const char* screen;
        const char* hand;
        bool waveArmed;
    };
    // The rows run on one animator and build on each other, so their order matters. Wave lasts 1
    // s: after the 0.5 step it is at most 0.6 through, below 0.75, and 0.3 more takes it to at
    // least 0.8, so it leaves. The last row has a dt of 0, which shows that conditions are tested
    // even when no time passes.
    const std::vector<Step> steps = {
        {"defaults", [] {}, 0.1F, "Face0", "Idle", false},
        {"the integer picks the face", [&] { animator->SetInteger("Face", 1); }, 0.1F, "Face1", "Idle", false},
        {"a face with no transition stays", [&] { animator->SetInteger("Face", 7); }, 0.1F, "Face1", "Idle", false},
        {"a trigger waits for its other conditions", [&] { animator->SetTrigger("Wave"); }, 0.1F, "Face1", "Idle",
         true},
        {"then fires and is consumed", [&] { animator->SetFloat("Lift", 1.0F); }, 0.1F, "Face1", "Wave", false},
        {"before the exit time the state holds", [] {}, 0.5F, "Face1", "Wave", false},
        {"past the exit time it returns", [] {}, 0.3F, "Face1", "Idle", false},
        {"back to the first face", [&] { animator->SetInteger("Face", 0); }, 0.0F, "Face0", "Idle", false},
    };
    for (const auto& step : steps) {
        step.act();
        animator->Update(step.dt);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(step.screen)) << step.what;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName(step.hand)) << step.what;
        EXPECT_EQ(animator->GetBool("Wave"), step.waveArmed) << step.what;
    }
    // An any-state transition into the state already playing does not restart it.
    animator->Play("Face0", 0, 0.4F);
    // Face is still 0, so the transition to Face0 holds during this update. With a dt of 0 the
    // time must stay exactly 0.4, while a restart would read 0.
    animator->Update(0.0F);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4F);
}

TEST(Animator, WithoutAControllerEverythingIsEmpty) {
    Engine eng;
    auto* animator = Entity::Create("Bare")->AddComponent<Animator>();
    LogCapture log;
    EXPECT_EQ(animator->layerCount(), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
    // This call and the frame step below have no expectation of their own; they pass by returning
    // with no controller set.
    animator->Update(1.0F);
    eng.Step(1.0F / 60);
    EXPECT_FALSE(animator->HasParameter("BodySpeed"));
}

}  // namespace
}  // namespace engine
