/*
 * Checks how a character's animator is driven: by presets the story launches, by lip and blink
 * weights, by the small rig helpers and by the mixer of the timeline's animation track. Cast
 * builds a hub, an animation manager and a segment whose lists name the animators and their
 * presets. LaunchAnim takes a preset from the current segment into the manager; the mixer, called
 * directly with director times, then poses the character from that preset instead of its clip
 * until TurnOffAnimation. The manager's timers and blinks move with engine frames, and the random
 * sources are seeded so that runs repeat.
 */
#include "game/staging/character_animation_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/staging/character_animation_track.hpp"
#include "game/staging/character_rig.hpp"

#include "game_fixture.hpp"

namespace {

using namespace gametest;
using Preset = CharacterAnimation::CharacterAnimation_Preset;

// A character's controller: body, breathing, face, blink, eye movement and, with six layers, mouth.
std::shared_ptr<engine::AnimatorController> CharacterController(int layers) {
    // Builds the layers in a fixed order, because the code under test addresses them by number:
    // the mouth is layer 5, so a controller made with five layers has none.
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Character";
    const char* names[] = {"Body", "Breath", "Face", "Blink", "Eyes", "Mouth"};
    for (int i = 0; i < layers; ++i) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = std::string("root|") + names[i];
        c->clips.push_back(clip);
        engine::AnimatorControllerLayer layer;
        layer.name = names[i];
        // The face starts at 0.4 and the others at 0, which gives the lip modes based on the face
        // a weight to work from that is neither 0 nor 1.
        layer.defaultWeight = i == 2 ? 0.4f : 0.0f;
        layer.states.push_back({names[i], {}, {clip}, 1.0f});
        c->layers.push_back(layer);
    }
    for (const char* p : {"BodySpeed", "BreathingSpeed", "ExpressionSpeed", "EyeMovementSpeed"})
        c->parameters.push_back({p, engine::AnimatorControllerParameterType::Float});
    return c;
}

// Sets nothing but the name, by which the tests tell one preset from another; the other fields
// keep their defaults.
std::shared_ptr<Preset> NamedPreset(const std::string& name) {
    auto p = std::make_shared<Preset>();
    p->name = name;
    return p;
}

struct Cast {
    // First member, so the engine exists before the constructor body makes entities and outlives
    // the log and the list of animators.
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    CharacterAnimation_Manager* mng = nullptr;
    Segment* seg = nullptr;
    std::vector<engine::Animator*> animators;

    explicit Cast(int characters = 2, int layers = 6) {
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        mng = engine::Entity::Create("Animation")->AddComponent<CharacterAnimation_Manager>();
        // A fixed seed makes the blinks the same in each run; BlinkTrace puts its own seed in
        // before the first frame.
        mng->blinkRandom.Seed(7);
        hub->preset_manager = mng;
        seg = engine::Entity::Create("Seg_Diner")->AddComponent<Segment>();
        seg->animatorToIndex = std::make_shared<CharacterAnimation_Manager::AnimatorList>();
        for (int i = 0; i < characters; ++i) {
            auto* a = engine::Entity::Create("Character " + std::to_string(i))->AddComponent<engine::Animator>();
            a->SetRuntimeAnimatorController(CharacterController(layers));
            animators.push_back(a);
            // The position in this list is the slot that ActivateLabial takes: Character 0 is slot
            // 0.
            seg->animatorToIndex->emplace_back(a);
        }
        // The sets differ in size, two presets against one, so animation 1 exists for character 0
        // and is missing for the others.
        seg->animPresetForThis = std::make_shared<Segment::PresetList>(Segment::PresetList{NamedPreset("A0"), NamedPreset("A1")});
        seg->animPresetForThis2 = std::make_shared<Segment::PresetList>(Segment::PresetList{NamedPreset("B0")});
        // Comes after the segment's lists are filled, since this is where the manager takes up the
        // segment and its animators.
        mng->ChangeSegment(seg);
    }
    void Step(float seconds, float dt = 1.0f / 60.0f) {
        // Rounded to the nearest frame: 0.5 s / (1/60 s) may come out just under 30, and plain
        // truncation would then lose a frame.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) eng.Step(dt);
    }
};

// One launch and what it leaves behind. An empty error also demands an empty error log, as for
// animation -2, which ends the override quietly.
struct LaunchCase {
    int character, animation;
    const char* preset;   // the override of that character's set afterwards, "" for none
    bool second;          // the second set
    const char* error;
};

TEST(CharacterOverrides, LaunchPicksTheSegmentPresetOfTheCharacter) {
    const LaunchCase cases[] = {
        {0, 1, "A1", false, ""},
        {1, 0, "B0", true, ""},
        {3, 0, "B0", true, ""},  // every index but 0 shares the second set
        {0, 2, "", false, "No animation 2 on segment Seg_Diner"},
        {1, 1, "", true, "No animation 1 on segment Seg_Diner"},
        {0, -2, "", false, ""},  // below -1: the override ends, the story goes on
    };
    for (const auto& c : cases) {
        Cast cast;
        cast.mng->LaunchAnim(c.character, c.animation);
        const auto& preset = c.second ? cast.mng->currentPreset2 : cast.mng->currentPreset;
        const bool on = c.second ? cast.mng->on2 : cast.mng->on;
        const float timer = c.second ? cast.mng->timer2 : cast.mng->timer;
        EXPECT_EQ(preset ? preset->name : "", c.preset) << c.character << " " << c.animation;
        EXPECT_EQ(on, *c.preset != '\0');
        // A launched override starts counting from 0; -1 marks a set without a running override,
        // as after a refused launch.
        EXPECT_EQ(timer, *c.preset ? 0.0f : -1.0f);
        if (*c.error) {
            EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error, c.error));
        } else {
            EXPECT_TRUE(cast.log.texts(engine::LogLevel::Error).empty());
        }
    }
}

TEST(CharacterOverrides, EndedByTheTimelineAndShownInTheDebugText) {
    Cast cast;
    cast.Step(0.1f);
    cast.mng->LaunchAnim(0, 0);
    cast.mng->LaunchAnim(1, 0);
    cast.Step(0.5f);
    EXPECT_NEAR(cast.mng->timer, 0.5f, 0.02f);
    EXPECT_EQ(cast.mng->EditTextToShowIsOn(), "Jen animation override : on A0\nCharacter animation override : on2 B0");
    // The timeline moving on (a resume, a jump) ends both.
    cast.mng->TurnOffAnimation();
    EXPECT_FALSE(cast.mng->on);
    EXPECT_FALSE(cast.mng->on2);
    EXPECT_EQ(cast.mng->currentPreset, nullptr);
    EXPECT_EQ(cast.mng->EditTextToShowIsOn(), "No override for Jen.\nNo character animation override.");
    // A camera shot keeps the flags but clears the presets and timers.
    cast.mng->LaunchAnim(0, 1);
    cast.mng->ResetToDefault();
    // The flag stays on, yet the timer rests at -1 and the half second stepped below does not move
    // it: counting depends on more than the flag.
    EXPECT_TRUE(cast.mng->on);
    EXPECT_EQ(cast.mng->timer, -1.0f);
    cast.Step(0.5f);
    EXPECT_EQ(cast.mng->timer, -1.0f);
}

TEST(CharacterOverrides, BadSegments) {
    Cast cast;
    // An empty list and, further down, a missing list are separate errors; neither switches an
    // override on.
    cast.seg->animPresetForThis->clear();
    cast.mng->LaunchAnim(0, 0);
    EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error, "Empty animation list on the segment Seg_Diner"));
    cast.seg->animPresetForThis2.reset();
    cast.mng->LaunchAnim(1, 0);
    EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error, "No animation preset on the segment Seg_Diner"));
    EXPECT_FALSE(cast.mng->on || cast.mng->on2);
    auto* bare = engine::Entity::Create("Seg_Bare")->AddComponent<Segment>();
    bare->animatorToIndex.reset();  // a segment whose data lists no animators
    // Kept for comparison: a segment without animators is refused, and the manager goes on with
    // the characters it had.
    const auto list = cast.mng->currentAnimator;
    cast.mng->ChangeSegment(bare);
    EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error, "No animator listed in currentSegment"));
    EXPECT_EQ(cast.mng->currentAnimator, list);
}

// A lip mode and the weight expected on the mouth layer while the character speaks.
struct LipCase {
    CharacterAnimation_Manager::dbg_LipSyncValue mode;
    float speaking;
};

TEST(CharacterLips, MouthLayerFollowsTheSpeakerSlot) {
    using M = CharacterAnimation_Manager::dbg_LipSyncValue;
    const LipCase cases[] = {{M::full, 1.0f}, {M::sameAsFace, 0.4f}, {M::samePlusHalf, 0.7f}};
    for (const auto& c : cases) {
        Cast cast;
        cast.mng->faceMOweight = c.mode;
        cast.mng->ActivateLabial(true, 1);
        // Full gives 1, the second mode the face's 0.4, and the third 0.7, halfway between 0.4 and
        // 1.
        EXPECT_FLOAT_EQ(cast.animators[1]->GetLayerWeight(5), c.speaking);
        EXPECT_FLOAT_EQ(cast.animators[0]->GetLayerWeight(5), 0.0f);
        cast.mng->ActivateLabial(false, 1);
        EXPECT_FLOAT_EQ(cast.animators[1]->GetLayerWeight(5), 0.0f);
    }
    // One character: slot 1 is nobody; a gone character is dropped first; five layers have no mouth.
    Cast one(1);
    one.mng->ActivateLabial(true, 1);
    EXPECT_FLOAT_EQ(one.animators[0]->GetLayerWeight(5), 0.0f);
    Cast two(2);
    // Destroyed at once and not at the end of the frame, so the list still holds a dead entry when
    // the lips are asked for.
    engine::Object::DestroyImmediate(two.animators[0]->entity());
    // The dead entry is removed before the slot is looked up, so slot 0 now means the former
    // second character.
    two.mng->ActivateLabial(true, 0);
    EXPECT_EQ(two.mng->currentAnimator->size(), 1u);
    EXPECT_FLOAT_EQ(two.animators[1]->GetLayerWeight(5), 1.0f);
    Cast five(2, 5);
    five.mng->ActivateLabial(true, 0);
    EXPECT_EQ(five.animators[0]->layerCount(), 5);
}

// The weights of the two blink sequences over time, sampled each frame.
std::vector<std::pair<float, float>> BlinkTrace(std::uint32_t seed, float seconds) {
    Cast cast;
    // Replaces the cast's own seed before the first frame, so that the delays are drawn from the
    // given one.
    cast.mng->blinkRandom.Seed(seed);
    std::vector<std::pair<float, float>> trace;
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
        cast.eng.Step(1.0f / 60.0f);
        trace.emplace_back(cast.mng->blinkingOverrideValue[0], cast.mng->blinkingOverrideValue[1]);
    }
    return trace;
}

TEST(CharacterBlinks, SeededBlinksRepeatAndShutFully) {
    // 12 s leave room for the latest first blink, due by 10 s, to close and open again.
    const auto a = BlinkTrace(11, 12.0f);
    EXPECT_EQ(a, BlinkTrace(11, 12.0f));
    EXPECT_NE(a, BlinkTrace(12, 12.0f));
    // Each character blinks within the first 10 s (0-5 s, then 3-5 s), shut fully, then opens.
    for (int who = 0; who < 2; ++who) {
        int firstShut = -1, closingFrames = 0, shutFrames = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const float w = who == 0 ? a[i].first : a[i].second;
            if (w >= 1.0f && firstShut < 0) firstShut = static_cast<int>(i);
            // Runs after the line that sets firstShut, so the frame that reaches 1 is not counted:
            // at 8/60 = 0.133 a frame, seven frames lie between 0 and 1 and the eighth is shut.
            if (firstShut < 0 && w > 0.0f) ++closingFrames;
            if (w >= 1.0f) ++shutFrames;
        }
        ASSERT_GE(firstShut, 0) << who;
        EXPECT_LE(firstShut, 10 * 60);
        // The two waits add up to at least 0 + 3 s and at most 5 + 5 s, that is frames 180 to 600.
        EXPECT_GE(firstShut, 3 * 60);
        // Speed 8 by 1/60 s steps: eight steps to close.
        EXPECT_GE(closingFrames, 7);
        EXPECT_LE(closingFrames, 10);
        EXPECT_GE(shutFrames, 1);
    }
}

}  // namespace

namespace {

TEST(CharacterRig, HeadDriftsToTargetsChosenEveryWholeSecondsBelowTheUpperBound) {
    engine::Engine eng;
    HeadAimIdle* head = nullptr;
    {
        engine::BuildScope scope;
        head = engine::Entity::Create("Head")->AddComponent<HeadAimIdle>();
        // The rest position. Targets are drawn around it, so the test subtracts it before it
        // checks the limit of 0.5 on each axis.
        head->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        head->minLocalTransformation = {-0.5f, -0.5f, -0.5f};
        head->maxLocalTransformation = {0.5f, 0.5f, 0.5f};
        head->lerpSpeed = 10.0f;
        head->random.Seed(3);
    }
    std::vector<int> changes;
    engine::Vector3 last = head->target();
    // One minute of frames. With at most 6 s between targets there is time for about ten, so the
    // eight demanded below leave some slack.
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        eng.Step(1.0f / 60.0f);
        if (!(head->target() == last)) {
            changes.push_back(frame);
            last = head->target();
            const engine::Vector3 d = last - engine::Vector3{1.0f, 2.0f, 3.0f};
            EXPECT_LE(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.5f);
        }
    }
    ASSERT_GE(changes.size(), 8u);
    std::set<int> gaps;
    // Adding 30 before dividing by 60 rounds to the nearest second, so a gap of 181 or 179 frames
    // counts as 3 s.
    for (std::size_t i = 1; i < changes.size(); ++i) gaps.insert((changes[i] - changes[i - 1] + 30) / 60);
    for (int g : gaps) EXPECT_TRUE(g >= 3 && g <= 6) << g;
    // It has moved towards its last target.
    EXPECT_LT((head->transform()->localPosition() - last).magnitude(), 0.5f);
}

TEST(CharacterRig, RootPinnedAndFollowerOffsetInTheFollowedFrame) {
    engine::Engine eng;
    ForceRootPos* root = nullptr;
    FollowTransformWithOffset* follower = nullptr;
    engine::Transform* leader = nullptr;
    {
        engine::BuildScope scope;
        root = engine::Entity::Create("Root")->AddComponent<ForceRootPos>();
        root->posToForceTo = {0.0f, 1.0f, 0.0f};
        root->forceScale = true;
        root->scaleToForceTo = {2.0f, 2.0f, 2.0f};
        leader = engine::Entity::Create("Leader")->transform();
        leader->SetPosition({5.0f, 0.0f, 0.0f});
        leader->SetRotation(engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
        follower = engine::Entity::Create("Follower")->AddComponent<FollowTransformWithOffset>();
        follower->transformToFollow = leader;
        follower->offsetPosition = {0.0f, 0.0f, 1.0f};
    }
    // Moved and turned after being built: the frame must put the position back and set the scale,
    // while the turn of 45 degrees stays.
    root->transform()->SetLocalPosition({3.0f, 3.0f, 3.0f});
    root->transform()->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    eng.Step(1.0f / 60.0f);
    EXPECT_EQ(root->transform()->localPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(root->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 45.0f, 1e-3f);  // rotation not forced
    // One unit ahead in the leader's frame: turned 90 degrees, ahead is +x.
    EXPECT_EQ(follower->transform()->position(), (engine::Vector3{6.0f, 0.0f, 0.0f}));
    // Following an interface element, the offset is in the scale of its root canvas.
    engine::Entity* canvasObject = engine::ui::CreateUIObject("Canvas", nullptr);
    canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Entity* label = engine::ui::CreateUIObject("Label", canvasObject->transform());
    follower->transformToFollow = label->transform();
    eng.Step(1.0f / 60.0f);
    EXPECT_EQ(follower->transform()->position(), (label->transform()->position() + engine::Vector3{0.0f, 0.0f, 0.5f}));
}

// Preset text and the start of the message expected when it is refused.
struct PresetCase {
    const char* json;
    const char* error;  // "" when the preset reads
};

TEST(CharacterPresets, ReadWithTheClipsOfTheirController) {
    engine::Engine eng;
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    const PresetCase cases[] = {
        {R"({"controller": "Characters/Doctor", "name": "P", "BodyOverride": true, "bodyClipToPlay": "Doctor_Chart",
             "bodyStepBySecond": 3, "blinkSpeed": 6})", ""},
        {R"({"controller": "Characters/Doctor", "bodyClipToPlay": "Doctor_Dance"})",
         "p.json: bodyClipToPlay names no clip of Characters/Doctor: Doctor_Dance"},
        {R"({"controller": "Characters/Doctor", "bodyIntensity": "high"})", "p.json: bodyIntensity must be a number"},
        {R"({"controller": "Characters/Doctor", "bodyStepBySecond": 2.5})", "p.json: bodyStepBySecond must be a whole number"},
        {R"({"controller": "Characters/Doctor", "bodyClip": "Doctor_Chart"})", "p.json: bodyClip is no field of a preset"},
        {R"({"BodyOverride": true})", "p.json: controller must name the character's controller"},
        {R"({"controller": "Characters/Nobody"})", "p.json: controller cannot be loaded"},
    };
    for (const auto& c : cases) {
        std::string error;
        std::shared_ptr<CharacterAnimation::CharacterAnimation_Preset> p;
        try {
            // Either returns a preset or throws; a throw leaves p null and its message in error,
            // which the checks below tell apart.
            p = CharacterAnimation::ReadPreset(nlohmann::json::parse(c.json), "p.json");
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(p) << error;
            EXPECT_EQ(p->name, "P");
            EXPECT_TRUE(p->BodyOverride);
            ASSERT_TRUE(p->bodyClipToPlay);
            EXPECT_EQ(p->bodyClipToPlay->name, "Doctor_Chart");
            EXPECT_FLOAT_EQ(p->bodyClipToPlay->frameRate, 12.0f);
            EXPECT_EQ(p->bodyStepBySecond, 3);
            EXPECT_FLOAT_EQ(p->blinkSpeed, 6.0f);
            EXPECT_FLOAT_EQ(p->bodyIntensity, 1.0f);  // left out: the default
        } else {
            // rfind with position 0 matches at the start of the message only, so details may
            // follow the expected text.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
    // As a scene file's field names it: the resource's own name when it gives none.
    auto shipped = engine::AssetKind<CharacterAnimation::CharacterAnimation_Preset>::Load("Characters/Presets/Doctor_Hospital");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->name, "Doctor_Hospital");
    EXPECT_EQ(shipped->expressClipToPlay->name, "Doctor_Stern");
}

TEST(CharacterRig, EyesGoToThePointOfInterestAheadAndBackToRest) {
    engine::Engine eng;
    LookAtNearby* eyes = nullptr;
    engine::Transform* aim = nullptr;
    engine::Entity* plain = nullptr;
    engine::Entity* lamp = nullptr;
    engine::Transform* lampTarget = nullptr;
    {
        engine::BuildScope scope;
        auto* head = engine::Entity::Create("Head");
        eyes = head->AddComponent<LookAtNearby>();
        eyes->headTransform = head->transform();
        aim = engine::Entity::Create("Aim")->transform();
        // Where the aim stands at start-up becomes its rest position, kept in origin and returned
        // to when nothing is ahead.
        aim->SetPosition({0.0f, 0.0f, 5.0f});
        eyes->aimTargetTransform = aim;
        eyes->visionRadius = 1.0f;
        eyes->lerpSpeed = 600.0f;  // the whole way in one frame of 1/60 s
        // A collider ahead without interest comes first and is passed over.
        plain = engine::Entity::Create("Wall");
        plain->transform()->SetPosition({0.0f, 0.0f, 1.5f});
        plain->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        lamp = engine::Entity::Create("Lamp");
        // Within the vision sphere one unit ahead of the head, out of reach of the head itself.
        lamp->transform()->SetPosition({0.5f, 0.0f, 1.8f});
        lamp->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        lampTarget = engine::Entity::Create("LampTop")->transform();
        lampTarget->SetPosition({0.5f, 2.0f, 1.8f});
        lamp->AddComponent<PointOfInterest>()->lookTarget = lampTarget;
    }
    eng.Step(1.0f / 60.0f);
    EXPECT_EQ(eyes->origin, (engine::Vector3{0.0f, 0.0f, 5.0f}));
    EXPECT_EQ(eyes->pointOfInterest.get(), lamp->GetComponent<PointOfInterest>());
    EXPECT_EQ(aim->position(), lampTarget->position());
    // Nothing ahead: half the way back to rest at half the speed.
    lamp->transform()->SetPosition({0.0f, 0.0f, -3.0f});
    // At this frame length the fraction covered is speed / 600, so 300 gives one half.
    eyes->lerpSpeed = 300.0f;
    eng.Step(1.0f / 60.0f);
    EXPECT_FALSE(eyes->pointOfInterest);
    // Halfway from (0.5, 2, 1.8), where the lamp's target had drawn the aim, to the rest at (0, 0,
    // 5).
    EXPECT_EQ(aim->position(), (engine::Vector3{0.25f, 1.0f, 3.4f}));
    // Without a target of its own the point of interest is looked at itself.
    lamp->GetComponent<PointOfInterest>()->lookTarget.reset();
    // The lamp's centre is about 1.03 from the middle of the vision sphere, just outside its
    // radius of 1; its collider of 0.2 still reaches in.
    lamp->transform()->SetPosition({0.0f, 0.5f, 1.9f});
    eyes->lerpSpeed = 600.0f;
    eng.Step(1.0f / 60.0f);
    EXPECT_EQ(aim->position(), (engine::Vector3{0.0f, 0.5f, 1.9f}));
}

}  // namespace

namespace {

using CharacterAnimation::CharacterAnimationBehaviour;
using CharacterAnimation::CharacterAnimationMixerBehaviour;

// A controller whose clip list also holds the clips the timeline swaps in.
std::shared_ptr<engine::AnimatorController> RiggedController(float walkRate, float walkLength) {
    // The two extra clips belong to the controller but to no layer's state, so they show only once
    // the mixer swaps them in.
    auto c = CharacterController(6);
    auto walk = std::make_shared<engine::AnimationClip>();
    walk->name = "root|Walk";
    walk->frameRate = walkRate;
    walk->length = walkLength;
    auto smile = std::make_shared<engine::AnimationClip>();
    smile->name = "root|Smile";
    c->clips.push_back(walk);
    c->clips.push_back(smile);
    return c;
}

// The caller owns the behaviour and must keep it alive while a MixerInput points to it. Only the
// body is overridden; the other parts keep their defaults.
std::unique_ptr<CharacterAnimationBehaviour> WalkClip(int steps, float start = 0.0f) {
    auto b = std::make_unique<CharacterAnimationBehaviour>();
    b->values.BodyOverride = true;
    b->values.bodyClipToPlay = "root|Walk";
    b->values.bodyStepBySecond = steps;
    b->startTiming = start;
    return b;
}

struct StepCase {
    int steps;
    float rate, length;
    std::vector<double> times;  // the director's times, in the order evaluated
};

TEST(CharacterTrack, SteppedBodyTimeIsForcedOnEveryEvaluation) {
    const StepCase cases[] = {
        {4, 30.0f, 2.0f, {0.0, 0.24, 0.25, 1.1, 1.6}},   // forwards at speed 1
        {4, 30.0f, 2.0f, {0.0, 0.5, 1.0, 1.5, 2.0}},     // speed 2 (frames of 1/60 s span 1/30 s)
        {2, 24.0f, 1.0f, {1.9, 1.4, 0.9, 0.3, 0.0}},     // backwards
        {8, 12.0f, 3.0f, {0.7, 0.7, 0.7}},               // speed 0: the same time again
        {4, 30.0f, 2.0f, {-0.3}},                         // before the clip
    };
    for (const auto& c : cases) {
        Cast cast(1);
        cast.animators[0]->SetRuntimeAnimatorController(RiggedController(c.rate, c.length));
        CharacterAnimationMixerBehaviour mixer;
        mixer.OnGraphStart();
        auto clip = WalkClip(c.steps);
        const engine::timeline::MixerInput input{1.0f, clip.get(), nullptr, 0.0};
        for (double t : c.times) {
            mixer.ProcessFrame({t, 0.0, 1.0, true}, cast.animators[0], std::span(&input, 1));
            // Whole steps passed, e.g. 1.1 x 4 = 4.4 gives 4. The added 1/120 lifts a product that
            // falls just short of a step. Before the clip, -0.3 x 4 = -1.2 gives -2, so the
            // expected time is negative and not held at 0.
            const float frames = std::floor(static_cast<float>(t) * static_cast<float>(c.steps) + 1.0f / 120.0f);
            // Each step shows one frame of the clip, and 0.005 s puts the time a little inside
            // that frame: (4 / 30 + 0.005) / 2 = 0.0692 of the clip.
            const float expected = (frames / c.rate + 0.005f) / c.length;
            const auto state = cast.animators[0]->GetCurrentAnimatorStateInfo(0);
            EXPECT_NEAR(state.normalizedTime, expected, 1e-4f) << c.steps << " steps at " << t;
            ASSERT_EQ(cast.animators[0]->GetCurrentAnimatorClipInfo(0).front().clip->name, "root|Walk");
        }
        EXPECT_FLOAT_EQ(cast.animators[0]->GetLayerWeight(0), 1.0f);
        // With the layer's speed at 0 the animator does not run on by itself between evaluations;
        // the mixer sets the time.
        EXPECT_FLOAT_EQ(cast.animators[0]->GetFloat("BodySpeed"), 0.0f);
    }
    // The worked case: 4 steps, 30 frames a second, 2 s, t = 1.1 s: 4 frames, 0.0667 of the clip.
    Cast cast(1);
    cast.animators[0]->SetRuntimeAnimatorController(RiggedController(30.0f, 2.0f));
    CharacterAnimationMixerBehaviour mixer;
    auto clip = WalkClip(4);
    const engine::timeline::MixerInput input{1.0f, clip.get(), nullptr, 0.0};
    mixer.ProcessFrame({1.1, 0.0, 1.0, true}, cast.animators[0], std::span(&input, 1));
    // The bare step time, without the 0.005 s that ProcessFrame adds on top. The frame processed
    // just before has put the walk clip on the body, whose rate and length enter here.
    EXPECT_NEAR(mixer.GetTimingNormalized(*cast.animators[0], 1.1f, 4), 4.0f / 30.0f / 2.0f, 1e-5f);
}

TEST(CharacterTrack, BlendedClipsWeighAndTheHeavierChoosesTheClip) {
    Cast cast(1);
    cast.animators[0]->SetRuntimeAnimatorController(RiggedController(30.0f, 2.0f));
    CharacterAnimationMixerBehaviour mixer;
    auto a = WalkClip(4);
    auto b = WalkClip(4);
    b->values.bodyClipToPlay = "root|Smile";
    b->values.bodyIntensity = 0.5f;
    const engine::timeline::MixerInput inputs[] = {{0.25f, a.get(), nullptr, 0.0}, {0.75f, b.get(), nullptr, 0.0}};
    mixer.ProcessFrame({0.5, 0.0, 1.0, true}, cast.animators[0], inputs);
    // 0.25 x 1.0 + 0.75 x 0.5 = 0.625: each input adds its weight times its intensity. The clip
    // itself is not mixed; the input of 0.75 names it.
    EXPECT_FLOAT_EQ(cast.animators[0]->GetLayerWeight(0), 0.625f);
    EXPECT_EQ(cast.animators[0]->GetCurrentAnimatorClipInfo(0).front().clip->name, "root|Smile");
}

TEST(CharacterTrack, StoryOverrideTakesTheCharacterUntilTheTimelineMovesOn) {
    Cast cast(1);
    auto controller = RiggedController(30.0f, 2.0f);
    cast.animators[0]->SetRuntimeAnimatorController(controller);
    // The preset is shared with the segment, so the changes made here are what LaunchAnim(0, 1)
    // finds.
    auto preset = cast.seg->animPresetForThis->at(1);
    preset->BodyOverride = true;
    // A preset holds the clip itself, taken from this controller, whereas a track clip holds only
    // a name.
    preset->bodyClipToPlay = controller->FindClip("root|Smile");
    preset->bodyIntensity = 0.3f;
    CharacterAnimationMixerBehaviour mixer;
    auto clip = WalkClip(4);
    const engine::timeline::MixerInput input{1.0f, clip.get(), nullptr, 0.0};
    auto* a = cast.animators[0];
    mixer.ProcessFrame({1.0, 0.0, 1.0, true}, a, std::span(&input, 1));
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).front().clip->name, "root|Walk");
    cast.mng->LaunchAnim(0, 1);
    // Same director time and same input as before, so the new pose can only come from the
    // override.
    mixer.ProcessFrame({1.0, 0.0, 1.0, true}, a, std::span(&input, 1));
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).front().clip->name, "root|Smile");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 0.3f);
    // The override's own time, from 0 when it started.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.005f / 1.0f, 1e-4f);
    cast.mng->TurnOffAnimation();
    mixer.ProcessFrame({1.25, 0.0, 1.0, true}, a, std::span(&input, 1));
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).front().clip->name, "root|Walk");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
}

TEST(CharacterTrack, BadInputKeepsTheLastPose) {
    Cast cast(1);
    cast.animators[0]->SetRuntimeAnimatorController(RiggedController(30.0f, 2.0f));
    CharacterAnimationMixerBehaviour mixer;
    auto good = WalkClip(4);
    auto bad = WalkClip(4);
    bad->values.bodyClipToPlay = "root|Nowhere";
    // Differs from the good clip's 1, so a weight taken over from the refused clip would show
    // below.
    bad->values.bodyIntensity = 0.2f;
    auto* a = cast.animators[0];
    const engine::timeline::MixerInput first{1.0f, good.get(), nullptr, 0.0};
    mixer.ProcessFrame({0.5, 0.0, 1.0, true}, a, std::span(&first, 1));
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const engine::timeline::MixerInput second{1.0f, bad.get(), nullptr, 0.0};
    // A second later than the good frame; the pose must stay at the earlier time as well as on the
    // earlier clip.
    mixer.ProcessFrame({1.5, 0.0, 1.0, true}, a, std::span(&second, 1));
    EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error,
                                  "Character 0 has no animation clip named root|Nowhere in its controller."));
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).front().clip->name, "root|Walk");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    // A character with no rig, and a track bound to nothing.
    auto* bare = engine::Entity::Create("Bare")->AddComponent<engine::Animator>();
    CharacterAnimationMixerBehaviour other;
    // The input is the good one from above, so the error is owed to the animator without a
    // controller alone.
    other.ProcessFrame({0.5, 0.0, 1.0, true}, bare, std::span(&first, 1));
    EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error, "Bare has no animation controller to animate."));
    CharacterAnimationMixerBehaviour unbound;
    unbound.ProcessFrame({0.5, 0.0, 1.0, true}, nullptr, std::span(&first, 1));
    EXPECT_TRUE(cast.log.Contains(engine::LogLevel::Error, "A character animation track is bound to no animator."));
}

}  // namespace
