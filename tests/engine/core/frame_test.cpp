/*
 * Drives the engine one frame at a time with Step, or through Boot and Run, and checks what can be
 * seen from outside: phase order, the clock, start-up, quitting, teardown and the random numbers.
 * A test builds its own Engine on the stack first, because static calls such as Entity::Create or
 * Time::SetScale work on the current engine. Order checks have hooks, systems and sequences append
 * to one Lines list and compare it whole, so an extra or missing line fails too.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

struct Probe : Component {
    // Set straight after AddComponent. The hooks use it unchecked, so it must point at a live list
    // before the first frame and until the engine is torn down.
    Lines* j = nullptr;
    void Update() override { j->push_back("Update"); }
    void AfterUpdate() override { j->push_back("AfterUpdate"); }
    void OnDestroy() override { j->push_back("OnDestroy"); }
};

TEST(Frame, PhasesAndSystemsRunInTheDocumentedOrder) {
    Lines j;  // outlives the engine, whose teardown still writes to it
    Engine eng;
    Entity::Create("p")->AddComponent<Probe>()->j = &j;
    // The list comes in as a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object.
    auto eof = [](Lines* j) -> Sequence {
        while (true) {
            co_await Wait::EndOfFrame();
            j->push_back("end-of-frame sequence");
        }
    };
    auto next = [](Lines* j) -> Sequence {
        while (true) {
            co_await Wait::NextFrame();
            j->push_back("sequence");
        }
    };
    StartSequence(eof(&j));
    StartSequence(next(&j));
    // added out of order on purpose
    eng.AddSystem(Phase::Render, order::CameraBrains, [&] { j.push_back("render"); });
    // The order value sorts systems within a phase, not the order of these calls: animators are
    // added before timeline but must run after it.
    eng.AddSystem(Phase::Update, order::Tweens, [&] { j.push_back("tweens"); });
    eng.AddSystem(Phase::Directors, order::Animators, [&] { j.push_back("animators"); });
    eng.AddSystem(Phase::Directors, order::Timeline, [&] { j.push_back("timeline"); });
    eng.AddSystem(Phase::Input, order::AfterInput, [&] { j.push_back("after input"); });
    eng.AddSystem(Phase::Input, order::Input, [&] { j.push_back("input"); });
    eng.AddPlayerLoopUpdate([&] { j.push_back("player loop"); });
    // This first frame is only a warm-up. Its lines are dropped, and in the next one both
    // sequences resume from a wait and log once each.
    eng.Step(1.0f / 60);
    j.clear();
    eng.Step(1.0f / 60);
    EXPECT_EQ(j, (Lines{"input", "after input", "player loop", "Update", "sequence", "tweens", "timeline", "animators",
                        "AfterUpdate", "render", "end-of-frame sequence"}));
}

TEST(Frame, SystemsCanBeRemovedEvenWhileTheirPhaseRuns) {
    Engine eng;
    int a = 0, b = 0;
    SystemHandle hb;
    SystemHandle ha = eng.AddSystem(Phase::Update, 0, [&] {
        ++a;
        // hb is filled in after this lambda is made, which works because it is captured by
        // reference. The system at order 0 removes the one at order 1 before its turn, so b stays
        // 0 even in the first frame. The second frame calls Remove again on a handle already used.
        hb.Remove();
    });
    hb = eng.AddSystem(Phase::Update, 1, [&] { ++b; });
    eng.Step(0.1f);
    eng.Step(0.1f);
    ha.Remove();
    eng.Step(0.1f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    SystemHandle stale = eng.AddSystem(Phase::Update, 0, [] {});
    {
        Engine other;  // a handle outliving its engine is harmless
        stale = other.AddSystem(Phase::Update, 0, [] {});
    }
    // There is nothing to compare here: the call only has to return, although the engine it
    // registered with is gone.
    stale.Remove();
}

TEST(Frame, TimeFollowsTheStepsAndTheScale) {
    Engine eng;
    eng.Step(0.1f);
    // The scale applies to later steps only: scaled time is 0.1 + 0.1 * 0.5 = 0.15, unscaled time
    // 0.2.
    Time::SetScale(0.5f);
    eng.Step(0.1f);
    EXPECT_EQ(Time::frame(), 2);
    EXPECT_FLOAT_EQ(Time::unscaledDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::delta(), 0.05f);
    EXPECT_FLOAT_EQ(Time::now(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledNow(), 0.2f);
    EXPECT_FLOAT_EQ(Time::scale(), 0.5f);
    // A negative scale is held at zero, and the negative step below adds nothing to unscaled time.
    Time::SetScale(-3.0f);
    EXPECT_EQ(Time::scale(), 0.0f);
    eng.Step(-1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledNow(), 0.2f);
}

TEST(Frame, StartupHooksSurroundTheFirstScene) {
    Engine eng;
    Lines j;
    Scenes::SetBuildList({"First"});
    Scenes::RegisterBuilder("First", [&](Scene) { j.push_back("build"); });
    // Registered before the other hook on purpose: the stage decides when a hook runs, not the
    // order of adding.
    eng.AddStartupHook(StartupStage::AfterFirstSceneLoad, [&] { j.push_back("after"); });
    eng.AddStartupHook(StartupStage::BeforeFirstSceneLoad, [&] { j.push_back("before"); });
    EXPECT_TRUE(eng.Boot());
    EXPECT_EQ(j, (Lines{"before", "build", "after"}));
    LogCapture log;
    // An unknown scene name makes Boot return false with one log entry. The capture starts after
    // the good boot, so it counts this call alone.
    EXPECT_FALSE(eng.Boot("Missing"));
    EXPECT_EQ(log.size(), 1u);
}

TEST(Frame, AFirstSceneThatCannotBeBuiltFailsTheBootAndLeavesNothingHalfBuilt) {
    Engine eng;
    Lines j;
    // Static because a local class cannot use its function's automatic variables. It outlives the
    // test, hence the clear.
    static Lines woke;
    woke.clear();
    struct Woken : Component {
        void OnCreate() override { woke.push_back("awake " + entity()->name()); }
    };
    Scenes::SetBuildList({"First"});
    Scenes::RegisterBuilder("First", [&](Scene) {
        Entity::Create("made before the bad field")->AddComponent<Woken>();
        // Thrown after an entity and its component exist, so the boot has to discard them before
        // OnCreate runs.
        throw std::runtime_error("scene.json: field \"story.delay\" is out of range");
    });
    eng.AddStartupHook(StartupStage::AfterFirstSceneLoad, [&] { j.push_back("after"); });
    LogCapture log;
    EXPECT_FALSE(eng.Boot());
    EXPECT_EQ(log.texts(LogLevel::Error),
              Lines{"Scene 'First' could not be built: scene.json: field \"story.delay\" is out of range"});
    EXPECT_TRUE(j.empty()) << "the start-up went on";
    EXPECT_TRUE(woke.empty()) << "a half-built object woke";
    EXPECT_EQ(Scenes::GetActiveScene().rootCount(), 0);
    // One more frame shows that no creation hook was left waiting.
    eng.Step(1.0f / 60);
    EXPECT_TRUE(woke.empty());
}

TEST(Frame, QuitStopsTheRunnerAfterTheFrame) {
    Engine eng;
    struct Quitter : Component {
        int updates = 0, quits = 0;
        void Update() override {
            if (++updates == 3) Application::Quit(7);
        }
        void OnQuit() override { ++quits; }
    };
    auto* q = Entity::Create("q")->AddComponent<Quitter>();
    int raised = 0;
    Application::quitting().Add([&] { ++raised; });
    EXPECT_TRUE(Application::isPlaying());
    Engine::RunOptions opt;
    opt.fixedDt = 1.0f / 60;
    // Only a ceiling, so that a quit that is ignored fails the test instead of hanging it.
    opt.maxFrames = 100;
    EXPECT_EQ(eng.Run(opt), 7);
    EXPECT_EQ(q->updates, 3);
    EXPECT_EQ(q->quits, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Application::isPlaying());
}

TEST(Frame, TheRealTimeRunnerKeepsTheTargetRateAndMeasuresItsFrames) {
    // Only bounds that hold on a loaded machine: a runner may fall behind, never run ahead.
    using clock = std::chrono::steady_clock;
    Engine eng;
    Engine::RunOptions opt;
    opt.maxFrames = 20;
    opt.targetFrameRate = 200;
    auto start = clock::now();
    eng.Run(opt);
    double elapsed = std::chrono::duration<double>(clock::now() - start).count();
    EXPECT_EQ(Time::frame(), 20);
    // Twenty frames of 5 ms make 100 ms, less 0.1 ms of slack.
    EXPECT_GE(elapsed, 0.0999);  // each frame is due 5 ms after the one before
    // deltaTime is the measured time between frames; the first frame takes one period
    EXPECT_GE(Time::unscaledNow(), 0.0949f);
    // The first frame counts a full 5 ms period that was not measured, so engine time may exceed
    // the wall clock by that much.
    EXPECT_LE(Time::unscaledNow(), static_cast<float>(elapsed) + 0.0051f);

    // a frame rate set by the game wins over the runner's
    Engine slow;
    Application::SetTargetFrameRate(100);
    opt.targetFrameRate = 1000;
    start = clock::now();
    slow.Run(opt);
    // 20 frames at 100 per second take 200 ms; the runner's 1000 would need only 20 ms.
    EXPECT_GE(std::chrono::duration<double>(clock::now() - start).count(), 0.1999);
}

TEST(Frame, EngineTeardownDestroysObjectsAndRestoresThePreviousEngine) {
    Engine outer;
    Lines j;
    {
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
        Entity::Create("p")->AddComponent<Probe>()->j = &j;
    }
    // The inner engine is never stepped, so teardown is the only source of lines.
    EXPECT_EQ(j, Lines{"OnDestroy"});
    EXPECT_EQ(&Engine::Current(), &outer);
}

TEST(Frame, ServicesAreMadeOncePerEngineAndDieWithIt) {
    struct Counter {
        int* alive;
        Counter() : alive(nullptr) {}
        ~Counter() {
            if (alive) --*alive;
        }
    };
    int alive = 0;
    {
        Engine eng;
        // The first call makes the service and later calls return the same object, so what is set
        // through this reference stays. FindService only looks and gives null for a type that was
        // never made.
        Counter& c = eng.Service<Counter>();
        c.alive = &alive;
        ++alive;
        EXPECT_EQ(&eng.Service<Counter>(), &c);
        EXPECT_EQ(eng.FindService<int>(), nullptr);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Frame, RandomIsRepeatablePerEngineAndKeepsItsRanges) {
    std::vector<float> first;
    for (int run = 0; run < 2; ++run) {
        Engine eng;
        std::vector<float> draws;
        // No seed is set, so equal draws in both runs mean that a new engine starts from the same
        // state.
        for (int i = 0; i < 5; ++i) draws.push_back(Random::value());
        if (run == 0)
            first = draws;
        else
            EXPECT_EQ(draws, first);
    }
    Rng rng(42);
    bool sawLow = false, sawHigh = false;
    // Integer ranges leave out the upper bound, float ranges may reach it. With 20000 draws,
    // missing 0 or 2 by chance is practically impossible.
    for (int i = 0; i < 20000; ++i) {
        int v = rng.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = rng.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // With reversed bounds the first is still included and the second left out, so 3, 4 and 5 are
    // possible.
    int reversed = rng.Range(5, 2);
    EXPECT_TRUE(reversed > 2 && reversed <= 5);
}

}  // namespace
