/*
 * Drives the tween engine by hand: a test builds tweens, feeds in fixed time steps and compares
 * the values, callback log and queries with exact expectations. The easing tests call the curve
 * functions directly, while the others use a fixture that empties the engine's shared state before
 * and after a test. Float makes a linear tween on a test's own variable, Step moves the clock and
 * then the engine, and callbacks from Rec and Mark append to one log whose order is compared.
 * Tables of cases reset the engine, and the log where they use it, before a row runs.
 */
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace tw = engine::tween;
using engine::Color;
using engine::Vector3;

namespace {

// GoogleTest builds a new fixture object for each test, so the log and the clock start empty
// without being reset in SetUp; the engine's tweens are global and need Clear.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Clear();
        tw::Init();
    }
    // Tweens still running hold lambdas over the fixture and over locals of the finished test
    // body, so they must be gone before a later test calls Update.
    void TearDown() override { tw::Clear(); }

    // Advances game and unscaled time together.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so a callback that runs inside it records the end
            // of the step: the first step of 0.25 logs "@0.25", not "@0".
            now += dt;
            tw::Update(dt, dt);
        }
    }

    // The getter and setter keep a reference to v, so v has to outlive the tween or the engine
    // must be cleared first. Linear is set because the default curve is not a straight line, and
    // the expected values here are plain proportions.
    tw::Tween Float(float& v, float end, float duration) {
        return tw::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(tw::Ease::Linear);
    }

    // A recorder of callbacks with the time at which they ran.
    std::vector<std::string> log;
    // Tables that log times set this back to zero for each row, since clearing the engine does not
    // touch it.
    float now = 0.0f;
    // The label is copied into the callback, but the time is read when the callback runs, not when
    // it is built.
    tw::Callback Rec(std::string what) {
        return [this, what] { log.push_back(what + "@" + Fmt(now)); };
    }
    // For tests where the order of callbacks matters and their time does not.
    tw::Callback Mark(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    static std::string Fmt(float t) {
        char buf[32];
        // Rounding to thousandths hides the error that builds up when small steps are added, and
        // %g drops trailing zeros, so 0.5 prints as "0.5" and 1.0 as "1".
        std::snprintf(buf, sizeof buf, "%g", std::round(t * 1000.0f) / 1000.0f);
        return buf;
    }
    // Collects log lines from the fixture's construction on, so a test can count the errors that
    // refused calls report.
    engine::LogCapture capture;
};

// ---------------------------------------------------------------------------------------------

struct EaseCase {
    tw::Ease ease;
    float t;
    float expected;
};

TEST(TweenEase, KnownPoints) {
    // Most inputs are 0.5, where power curves give exact fractions: InCubic is 0.5 cubed, 0.125,
    // and OutQuint is 1 - 0.03125 = 0.96875. InOut curves are probed at 0.25, inside their first
    // half. The Back rows go below zero and above one, so a curve's result must not be clamped to
    // that range. Unset shares OutQuad's value.
    const EaseCase cases[] = {
        {tw::Ease::Linear, 0.3f, 0.3f},        {tw::Ease::InQuad, 0.5f, 0.25f},
        {tw::Ease::OutQuad, 0.5f, 0.75f},      {tw::Ease::InOutQuad, 0.25f, 0.125f},
        {tw::Ease::InOutQuad, 0.75f, 0.875f},  {tw::Ease::InCubic, 0.5f, 0.125f},
        {tw::Ease::OutCubic, 0.5f, 0.875f},    {tw::Ease::InOutCubic, 0.25f, 0.0625f},
        {tw::Ease::InQuart, 0.5f, 0.0625f},    {tw::Ease::OutQuint, 0.5f, 0.96875f},
        {tw::Ease::InSine, 0.5f, 0.2928932f},  {tw::Ease::OutSine, 0.5f, 0.7071068f},
        {tw::Ease::InOutSine, 0.25f, 0.1464466f}, {tw::Ease::InExpo, 0.5f, 0.03125f},
        {tw::Ease::OutExpo, 0.5f, 0.96875f},   {tw::Ease::InOutExpo, 0.25f, 0.015625f},
        {tw::Ease::InCirc, 0.5f, 0.1339746f},  {tw::Ease::InBack, 0.5f, -0.0876975f},
        {tw::Ease::OutBack, 0.5f, 1.0876975f}, {tw::Ease::OutBounce, 0.5f, 0.765625f},
        {tw::Ease::InBounce, 0.5f, 0.234375f}, {tw::Ease::Unset, 0.5f, 0.75f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(tw::EaseValue(c.ease, c.t), c.expected, 1e-5f) << tw::EaseName(c.ease) << " at " << c.t;
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOneAndNamesRoundTrip) {
    // Relies on the enumerators being contiguous from zero with InOutBounce as the last; an ease
    // added after it would need a new upper bound here.
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto e = static_cast<tw::Ease>(i);
        EXPECT_FLOAT_EQ(tw::EaseValue(e, 0.0f), 0.0f) << tw::EaseName(e);
        EXPECT_FLOAT_EQ(tw::EaseValue(e, 1.0f), 1.0f) << tw::EaseName(e);
        // Close to the end the curve must already be near one. A formula that misses its target
        // and is corrected at t = 1 alone would pass the line above but fail here.
        EXPECT_NEAR(tw::EaseValue(e, 0.999f), 1.0f, 0.05f) << tw::EaseName(e);
        tw::Ease back{};
        // A failed parse ends the test, as the comparison after it would then look at a value that
        // was not parsed.
        ASSERT_TRUE(tw::TryParseEase(tw::EaseName(e), back));
        EXPECT_EQ(back, e);
    }
    tw::Ease out{};
    EXPECT_FALSE(tw::TryParseEase("OutWobble", out));
}

// ---------------------------------------------------------------------------------------------

TEST_F(TweenTest, FloatTweenMovesCompletesAndIsKilledOnce) {
    float v = 0.0f;
    auto t = Float(v, 10.0f, 1.0f).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    EXPECT_EQ(v, 0.0f) << "a tween first moves in the next update";
    std::vector<float> seen;
    // The fourth step lands exactly on the duration; the fifth shows that a finished tween neither
    // writes again nor repeats its callbacks.
    for (int i = 0; i < 5; ++i) {
        Step(0.25f);
        seen.push_back(v);
    }
    // Exact comparison is fine here because quarters and these products have exact float
    // representations.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    // The handle stays usable after the tween is gone: it is no longer active yet still answers
    // that it completed.
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(tw::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ValueTypesInterpolate) {
    Vector3 p{};
    Color c{0, 0, 0, 0};
    tw::To<Vector3>([&] { return p; }, [&](Vector3 x) { p = x; }, Vector3{2, 4, 6}, 1.0f).SetEase(tw::Ease::Linear);
    tw::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color{1, 1, 1, 1}, 2.0f).SetEase(tw::Ease::Linear);
    // Half a second is half of the vector's one second but a quarter of the colour's two, hence
    // 0.25 for alpha.
    Step(0.5f);
    EXPECT_EQ(p, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(c.a, 0.25f);
}

TEST_F(TweenTest, EulerTweenFastTakesTheShortWayAndBeyond360TurnsFully) {
    Vector3 fast{0, 0, 350}, beyond{0, 0, 0}, from{0, 0, 10};
    // The raw difference from 350 to 10 is -340; the short way is +20, so the angle runs through
    // 360 to 370. It is not wrapped back into 0 to 360.
    tw::ToEuler([&] { return fast; }, [&](Vector3 e) { fast = e; }, Vector3{0, 0, 10}, 1.0f, tw::RotateMode::Fast)
        .SetEase(tw::Ease::Linear);
    // A from-rotation takes the short way too, and comes to rest exactly where it was.
    tw::ToEuler([&] { return from; }, [&](Vector3 e) { from = e; }, Vector3{0, 0, 350}, 1.0f, tw::RotateMode::Fast)
        .From()
        .SetEase(tw::Ease::Linear);
    // This mode keeps the raw difference of 720, so the object makes two full turns and stands at
    // 360 halfway.
    tw::ToEuler([&] { return beyond; }, [&](Vector3 e) { beyond = e; }, Vector3{0, 0, 720}, 1.0f,
                tw::RotateMode::FastBeyond360)
        .SetEase(tw::Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(fast.z, 360.0f, 1e-3f);
    EXPECT_NEAR(beyond.z, 360.0f, 1e-3f);
    // The start of 350 is taken as -10, the equivalent nearest to the resting 10, which puts the
    // halfway point at 0.
    EXPECT_NEAR(from.z, 0.0f, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(fast.z, 370.0f, 1e-3f);
    EXPECT_NEAR(beyond.z, 720.0f, 1e-3f);
    EXPECT_FLOAT_EQ(from.z, 10.0f);
}

TEST_F(TweenTest, StartValuesAreReadAtFirstMoveUnlessFromRelativeOrForced) {
    struct Case {
        const char* name;
        // The value comes by reference because Float stores a reference to it; a copy would be
        // gone when the engine next writes.
        std::function<void(float& v, tw::Tween& t)> build;
        // Rows whose name contains "from" skip this write, so the number has no effect on them.
        float changedTo;  // written between creation and the first update
        float atHalf;
        float atEnd;
    };
    // The value is 4 at creation. The plain tween reads 6 later, so halfway to 10 is 8; forced
    // init keeps 4 and gives 7. Relative fixes its end at 4 + 3 = 7, with 5.5 halfway. From 0 back
    // to 4 passes 2, and a relative from starts at 4 - 2 = 2 and passes 3.
    const Case cases[] = {
        {"to reads at first move", [&](float& v, tw::Tween& t) { t = Float(v, 10.0f, 1.0f); }, 6.0f, 8.0f, 10.0f},
        {"forced init reads now", [&](float& v, tw::Tween& t) { t = Float(v, 10.0f, 1.0f).ForceInit(); }, 6.0f, 7.0f,
         10.0f},
        {"relative reads now", [&](float& v, tw::Tween& t) { t = Float(v, 3.0f, 1.0f).SetRelative(); }, 6.0f, 5.5f,
         7.0f},
        {"from writes its start now", [&](float& v, tw::Tween& t) { t = Float(v, 0.0f, 1.0f).From(); }, 1.0f, 2.0f,
         4.0f},
        {"relative from", [&](float& v, tw::Tween& t) { t = Float(v, -2.0f, 1.0f).From(true); }, 9.0f, 3.0f, 4.0f},
    };
    for (const auto& c : cases) {
        tw::Clear();
        float v = 4.0f;
        tw::Tween t;
        c.build(v, t);
        // The row's name selects the branch, so renaming a row can change what it checks.
        if (std::string(c.name).find("from") != std::string::npos)
            EXPECT_NE(v, 4.0f) << c.name << ": the from value is written at once";
        else
            v = c.changedTo;
        Step(0.5f);
        EXPECT_FLOAT_EQ(v, c.atHalf) << c.name;
        Step(0.5f);
        EXPECT_FLOAT_EQ(v, c.atEnd) << c.name;
    }
}

TEST_F(TweenTest, SpeedBasedDurationComesFromDistance) {
    float v = 2.0f;
    // With a speed-based tween the third argument is units per second: a distance of 10 at 5 per
    // second takes 2 seconds.
    auto t = Float(v, 12.0f, 5.0f).SetSpeedBased();
    Step(1.0f);
    // Asked after an update, because the distance depends on the start value and a plain tween
    // reads that at its first move.
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(v, 7.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(v, 12.0f);
}

TEST_F(TweenTest, TimeScaleChangedWhilePlaying) {
    float v = 0.0f;
    auto t = Float(v, 10.0f, 1.0f);
    Step(0.25f);
    t.SetTimeScale(2.0f);
    // The first quarter second gave 2.5; at double scale the next one counts as half a second and
    // adds 5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 7.5f);
    t.SetTimeScale(0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 7.5f);
    // A time scale of zero freezes the value without pausing: the tween still reports that it is
    // playing.
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroUnscaledTimeGoesOn) {
    float game = 0.0f, menu = 0.0f;
    Float(game, 1.0f, 1.0f);
    // SetUpdate(true) puts the tween on unscaled time, the second argument of Update.
    Float(menu, 1.0f, 1.0f).SetUpdate(true).SetId(97);
    int gameCalls = 0, realCalls = 0;
    // The last argument ties the call to game time. Left out, as in the next call, the delay runs
    // on unscaled time.
    tw::DelayedCall(0.5f, [&] { ++gameCalls; }, false);
    tw::DelayedCall(0.5f, [&] { ++realCalls; });
    // Game time stands still while 1.25 unscaled seconds pass, enough to finish everything on the
    // unscaled clock.
    for (int i = 0; i < 5; ++i) tw::Update(0.0f, 0.25f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(menu, 1.0f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);
    // Half a second of game time now fires the held call, which shows it was waiting and had not
    // been dropped.
    tw::Update(0.5f, 0.5f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, DelayedCallIsKillable) {
    int calls = 0;
    auto d = tw::DelayedCall(0.5f, [&] { ++calls; });
    Step(0.25f);
    d.Kill();
    // Runs to 1.25 seconds, well past the moment at which the call was due.
    Step(0.25f, 4);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    float v = 0.0f;
    Float(v, 1.0f, 1.0f).SetDelay(0.5f).OnStart(Rec("start"));
    Step(0.25f);
    EXPECT_TRUE(log.empty());
    // This step uses up the delay exactly, so OnStart runs with no time left over for movement;
    // the value first changes in the following step.
    Step(0.25f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.5"}));
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

// ---------------------------------------------------------------------------------------------
// Loops.

TEST_F(TweenTest, LoopTypesAndStepCallbacks) {
    struct Case {
        tw::LoopType type;
        std::vector<float> values;  // after each 0.5 s step
    };
    // A pass end that is not the last belongs to the next pass, so Restart shows 0 at one second
    // while Yoyo shows its turning point 1. Incremental begins a pass where the previous one ended
    // and reaches 3. The seventh value checks that nothing moves after completion.
    const Case cases[] = {
        {tw::LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {tw::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {tw::LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        tw::Clear();
        log.clear();
        float v = 0.0f;
        Float(v, 1.0f, 1.0f).SetLoops(3, c.type).OnStepComplete(Mark("step")).OnComplete(Mark("complete"));
        std::vector<float> seen;
        for (int i = 0; i < 7; ++i) {
            Step(0.5f);
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        // The final pass fires its step callback too, ahead of the completion.
        EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "step", "complete"})) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
    float v = 0.0f;
    auto t = Float(v, 1.0f, 0.5f).SetLoops(-1, tw::LoopType::Yoyo).OnStepComplete(Mark("step"));
    Step(0.25f, 41);  // 10.25 s
    EXPECT_TRUE(t.IsPlaying());
    // 10.25 seconds hold 20 full passes of 0.5 and half of another. The twenty-first runs
    // forwards, so the value is 0.5.
    EXPECT_EQ(log.size(), 20u);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Complete();
    EXPECT_TRUE(t.IsActive()) << "completing an endless tween does nothing";
}

TEST_F(TweenTest, EndlessSequenceOfCallbackAndIntervalKilledById) {
    // Its address serves as the id; the integer itself is not read.
    int owner = 0;
    int ticks = 0;
    auto s = tw::NewSequence();
    s.AppendCallback([&] { ++ticks; }).AppendInterval(0.25f).SetLoops(-1).SetId(&owner);
    Step(0.125f, 8);  // callbacks at 0, 0.25, 0.5, 0.75 and 1
    EXPECT_EQ(ticks, 5);
    // Kill returns the number of tweens it stopped, here the sequence.
    EXPECT_EQ(tw::Kill(&owner), 1);
    Step(0.125f, 8);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(s.IsActive());
}

// ---------------------------------------------------------------------------------------------
// Sequences.

TEST_F(TweenTest, SequencesBuiltEachWay) {
    struct Case {
        const char* name;
        std::function<void(tw::Sequence& s)> build;
        float duration;
        std::vector<std::string> events;
    };
    // Declared outside the rows because the builders below hold references to them; the loop
    // resets both.
    float a = 0, b = 0;
    // A new tween is made per call, so a row's tweens come into being when its build function
    // runs, after the engine has been cleared. A plus in the log marks the start, a dot the
    // completion.
    auto A = [&](float d) { return Float(a, 1.0f, d).OnStart(Rec("a+")).OnComplete(Rec("a.")); };
    auto B = [&](float d) { return Float(b, 1.0f, d).OnStart(Rec("b+")).OnComplete(Rec("b.")); };
    // Times are the ends of 0.25 steps. A child placed at 0 is first reached by the step ending at
    // 0.25 and logs that; a child placed at 0.5 is reached by the step that lands on 0.5, so one
    // child's end and the next one's start can share a time.
    const Case cases[] = {
        {"append append", [&](tw::Sequence& s) { s.Append(A(0.5f)).Append(B(0.5f)); }, 1.0f,
         {"a+@0.25", "a.@0.5", "b+@0.5", "b.@1"}},
        {"append join", [&](tw::Sequence& s) { s.Append(A(0.5f)).Join(B(1.0f)); }, 1.0f,
         {"a+@0.25", "b+@0.25", "a.@0.5", "b.@1"}},
        {"insert", [&](tw::Sequence& s) { s.Insert(0.5f, A(0.25f)).Insert(0.0f, B(0.25f)); }, 0.75f,
         {"b+@0.25", "b.@0.25", "a+@0.5", "a.@0.75"}},
        {"prepend", [&](tw::Sequence& s) { s.Append(A(0.5f)).Prepend(B(0.5f)); }, 1.0f,
         {"b+@0.25", "b.@0.5", "a+@0.5", "a.@1"}},
        {"interval and callbacks",
         [&](tw::Sequence& s) {
             // Callbacks take up no time, so the duration stays at the interval's 0.5. The first
             // step covers both 0 and 0.25, and the two callbacks in it run in timeline order.
             s.AppendInterval(0.5f).AppendCallback(Rec("cb")).InsertCallback(0.25f, Rec("ins")).PrependCallback(
                 Rec("pre"));
         },
         0.5f, {"pre@0.25", "ins@0.25", "cb@0.5"}},
        {"prepend interval shifts everything",
         [&](tw::Sequence& s) { s.Append(A(0.25f)).AppendCallback(Rec("cb")).PrependInterval(0.5f); }, 0.75f,
         {"a+@0.5", "a.@0.75", "cb@0.75"}},
        {"child delay shifts it", [&](tw::Sequence& s) { s.Append(A(0.25f).SetDelay(0.5f)).Append(B(0.25f)); }, 1.0f,
         {"a+@0.5", "a.@0.75", "b+@0.75", "b.@1"}},
        {"nested sequence",
         [&](tw::Sequence& s) {
             // The inner sequence lasts 0.25 and starts where A ends, so its opening callback
             // fires at 0.5 and its closing one at 0.75, ahead of the outer callback at the same
             // time.
             auto inner = tw::NewSequence();
             inner.AppendCallback(Rec("in0")).Append(B(0.25f)).AppendCallback(Rec("in1"));
             s.Append(A(0.5f)).Append(inner).AppendCallback(Rec("out"));
         },
         0.75f, {"a+@0.25", "a.@0.5", "in0@0.5", "b+@0.5", "b.@0.75", "in1@0.75", "out@0.75"}},
        {"join after interval starts at the interval", [&](tw::Sequence& s) { s.AppendInterval(0.5f).Join(A(0.25f)); },
         0.5f, {"a+@0.25", "a.@0.25"}},
        // An endless child would leave everything after it at infinity; it plays once instead.
        {"endless child plays once", [&](tw::Sequence& s) { s.Append(A(0.25f).SetLoops(-1)).Append(B(0.25f)); },
         0.5f, {"a+@0.25", "a.@0.25", "b+@0.25", "b.@0.5"}},
    };
    for (const auto& c : cases) {
        tw::Clear();
        log.clear();
        now = 0.0f;
        a = b = 0;
        auto s = tw::NewSequence();
        c.build(s);
        s.OnComplete(Rec("seq."));
        // The length is known from building alone, before an update has run.
        EXPECT_FLOAT_EQ(s.Duration(), c.duration) << c.name;
        // Runs to 1.5 seconds, past the longest row, so a repeated or late event would show up in
        // the log.
        Step(0.25f, 6);
        auto expected = c.events;
        // The sequence reports its own completion after those of its children.
        expected.push_back("seq.@" + Fmt(c.duration));
        EXPECT_EQ(log, expected) << c.name;
    }
}

TEST_F(TweenTest, SequenceValuesAtChosenTimesBothWays) {
    // Opacity up in 0.5 s, then down in 0.5 s, on one value, as a cross-fade does.
    float alpha = 0.0f;
    auto s = tw::NewSequence();
    // Auto-kill is off so that the sequence survives reaching its end and can be moved back;
    // paused, it moves by Goto alone.
    s.Append(Float(alpha, 1.0f, 0.5f)).Append(Float(alpha, 0.0f, 0.5f)).SetAutoKill(false).Pause();
    const std::pair<float, float> forward[] = {{0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}};
    for (auto [t, want] : forward) {
        s.Goto(t);
        EXPECT_FLOAT_EQ(alpha, want) << "forward to " << t;
    }
    // Going back to 0.4 leaves the second fade and lands in the first, at 0.4 / 0.5 = 0.8. The
    // second must be returned to its start before the first writes, or the shared value would be
    // wrong.
    const std::pair<float, float> backward[] = {{0.75f, 0.5f}, {0.4f, 0.8f}, {0.0f, 0.0f}};
    for (auto [t, want] : backward) {
        s.Goto(t);
        EXPECT_FLOAT_EQ(alpha, want) << "back to " << t;
    }
    // From 0 both fades are crossed in one jump; they have to be applied in timeline order, since
    // the reverse would leave alpha at 1.
    s.Goto(1.0f);
    EXPECT_FLOAT_EQ(alpha, 0.0f) << "a jump over both ends at the last one";
}

TEST_F(TweenTest, LoopingTweenInsideASequenceStepsAndYoyos) {
    // A fill that fills then unfills (two yoyo passes, flipping direction at each pass's end),
    // with a scale beside it, and a callback after both.
    float fill = 0.0f, scale = 0.5f;
    int flips = 0;
    auto s = tw::NewSequence();
    // Two passes of 0.5 make this child one second long. Join puts the scale at the same start,
    // and the appended callback waits for the longer of the two.
    s.Insert(0.0f, Float(fill, 1.0f, 0.5f).SetLoops(2, tw::LoopType::Yoyo).OnStepComplete([&] { ++flips; }))
        .Join(Float(scale, 1.0f, 0.25f))
        .AppendCallback(Mark("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    const float fills[] = {0.5f, 1.0f, 0.5f, 0.0f};
    for (float want : fills) {
        Step(0.25f);
        EXPECT_FLOAT_EQ(fill, want);
    }
    // The end of the last pass counts as a step as well.
    EXPECT_EQ(flips, 2);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, SequencePlayedBackwardsFiresItsRewindAtTheStart) {
    // A window's open animation: closing plays it backwards and hides the window at the start.
    float alpha = 0.0f, y = -100.0f;
    bool shown = true;
    auto s = tw::NewSequence();
    // Without SetAutoKill(false) the finished sequence would be killed and could not be played
    // back.
    s.Append(Float(alpha, 1.0f, 0.25f)).Join(Float(y, 0.0f, 0.5f)).SetAutoKill(false).Pause().OnRewind([&] {
        shown = false;
    });
    s.PlayForward();
    Step(0.25f, 2);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_FLOAT_EQ(y, 0.0f);
    s.PlayBackwards();
    Step(0.25f);
    EXPECT_TRUE(shown);
    // A quarter second back from the end, y is half way between 0 and -100, while alpha is exactly
    // at its own end of 0.25 and still full.
    EXPECT_FLOAT_EQ(y, -50.0f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Step(0.25f);
    EXPECT_FALSE(shown);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(y, -100.0f);
    EXPECT_TRUE(s.IsAtStart());
}

TEST_F(TweenTest, KillingASequenceFromItsOwnCallbackStopsItThere) {
    float v = 0.0f;
    tw::Sequence s = tw::NewSequence();
    // The callback captures the handle by reference and kills its own sequence while that is being
    // updated. The engine has to notice this before it goes on to the next child, so v stays 0
    // although the step would have reached it.
    s.AppendCallback([&] { s.Kill(); }).Append(Float(v, 1.0f, 0.5f)).AppendCallback(Mark("never"));
    s.OnKill(Mark("killed")).OnComplete(Mark("never"));
    Step(0.25f, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"killed"}));
    EXPECT_EQ(v, 0.0f);
}

TEST_F(TweenTest, EmptySequenceCompletesOnTheNextUpdateEvenWhenGameTimeStands) {
    // Completion waits for an update, which gives the caller time to attach callbacks to a
    // sequence that has no length.
    auto s = tw::NewSequence().OnComplete(Mark("complete")).OnKill(Mark("kill"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(s.IsActive());
    // Zero elapsed time is enough, so an empty sequence does not hang while the game is paused.
    tw::Update(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceCallbacksFireOncePerCrossingAndNeverOnJumps) {
    auto s = tw::NewSequence();
    s.AppendCallback(Mark("0")).AppendInterval(0.5f).AppendCallback(Mark("mid")).AppendInterval(0.5f).AppendCallback(
        Mark("end"));
    s.SetAutoKill(false);
    Step(0.25f, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "mid", "end"}));
    log.clear();
    s.PlayBackwards();
    Step(0.25f, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "0"})) << "backwards from the end: the end was already crossed";
    log.clear();
    // Plain jumps, Complete and Rewind pass over the callbacks silently.
    s.Goto(1.0f);
    s.Goto(0.2f);
    s.Complete();
    s.Rewind();
    EXPECT_TRUE(log.empty());
    // With true the callbacks crossed on the way do fire. The Rewind before it put the position
    // back to 0, so the one at the very start counts as well.
    s.Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "mid", "end"}));
}

TEST_F(TweenTest, PlacingATweenTwiceOrIntoAStartedSequenceIsRefused) {
    float v = 0;
    auto t = Float(v, 1.0f, 0.5f);
    auto s1 = tw::NewSequence();
    auto s2 = tw::NewSequence();
    s1.Append(t);
    s2.Append(t);
    // The refused tween adds no length to the second sequence; it stays with the first.
    EXPECT_FLOAT_EQ(s2.Duration(), 0.0f);
    Step(0.25f);
    s1.Append(Float(v, 2.0f, 0.5f));
    EXPECT_FLOAT_EQ(s1.Duration(), 0.5f);
    // One error for each of the two refusals, counted before the Kill below.
    EXPECT_EQ(capture.texts(engine::LogLevel::Error).size(), 2u);
    t.Kill();
    EXPECT_TRUE(t.IsActive()) << "a tween inside a sequence is controlled by it";
}

// ---------------------------------------------------------------------------------------------
// Control.

TEST_F(TweenTest, RestartAndRewindFireOnRewindOnlyAwayFromTheStart) {
    float v = 0.0f;
    auto t = Float(v, 1.0f, 1.0f).SetAutoKill(false).OnRewind(Mark("rewind")).Pause();
    // Both calls find the tween at its start, so neither fires OnRewind; Restart still sets the
    // paused tween playing.
    t.Rewind();
    t.Restart();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.Restart();
    EXPECT_EQ(log, (std::vector<std::string>{"rewind"}));
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    // Rewind fires the callback a second time but leaves the tween stopped, unlike Restart, so the
    // next step changes nothing.
    t.Rewind();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenTest, PlayBackwardsReachesTheStartAndStops) {
    float v = 0.0f;
    auto t = Float(v, 1.0f, 1.0f).SetAutoKill(false).OnRewind(Mark("rewind")).OnComplete(Mark("complete"));
    Step(0.5f, 2);
    EXPECT_TRUE(t.IsComplete());
    t.PlayBackwards();
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsAtStart());
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "rewind"}));
    t.PlayBackwards();
    EXPECT_FALSE(t.IsPlaying()) << "already at its start";
    // The tween can be played again, and reaching the end fires OnComplete once more.
    t.PlayForward();
    Step(1.0f);
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndAutoKills) {
    float v = 0.0f;
    auto t = Float(v, 5.0f, 1.0f).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    // Called before a first update: the end value is written and both callbacks run within this
    // call.
    t.Complete();
    EXPECT_FLOAT_EQ(v, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, GotoAndPauseFromTheSequencesOwnCallback) {
    // A fade to black, a midpoint that holds the fade there, then the fade back on request.
    float alpha = 0.0f;
    auto s = tw::NewSequence();
    s.AppendCallback(Mark("start"))
        .Append(Float(alpha, 1.0f, 0.35f))
        .AppendCallback([&] {
            log.push_back("mid");
            // Steps of 0.1 overshoot the midpoint and reach 0.4. Going back to 0.35 restores the
            // full fade before the pause holds it, and because it is a jump this callback does not
            // fire again.
            s.Goto(0.35f);
            s.Pause();
        })
        .Append(Float(alpha, 0.0f, 0.35f))
        .AppendCallback(Mark("end"))
        .SetAutoKill(false)
        .SetUpdate(true)
        .Pause();
    s.Restart();
    // A whole second would be enough for the 0.7 second sequence to finish if the pause did not
    // hold.
    Step(0.1f, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid"}));
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_FLOAT_EQ(s.Elapsed(), 0.35f);
    EXPECT_FALSE(s.IsPlaying());
    // Play goes on from the midpoint without repeating its callback. Three steps are 0.3 into the
    // second fade, which leaves about 0.143, and the fourth ends it.
    s.Play();
    Step(0.1f, 3);
    EXPECT_NEAR(alpha, 1.0f - 0.3f / 0.35f, 1e-5f);
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid", "end"}));
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    // Restarting runs the start step again and rewinds the values.
    log.clear();
    s.Restart();
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

TEST_F(TweenTest, KillAndCompleteInsideCallbacks) {
    struct Case {
        const char* name;
        std::function<void(tw::Tween& self)> inUpdate;
        std::vector<std::string> events;
        float value;
    };
    // Kill stops at the value already written. Complete and Rewind write a new value and call
    // OnUpdate again from inside it, hence the second "update" ahead of their own callbacks.
    // Rewind does not kill the tween.
    const Case cases[] = {
        {"kill in own update", [](tw::Tween& t) { t.Kill(); }, {"update", "kill"}, 0.25f},
        {"complete in own update", [](tw::Tween& t) { t.Complete(); },
         {"update", "update", "complete", "kill"}, 1.0f},
        {"kill with completion", [](tw::Tween& t) { t.Kill(true); }, {"update", "update", "complete", "kill"}, 1.0f},
        {"rewind in own update", [](tw::Tween& t) { t.Rewind(); }, {"update", "update", "rewind"}, 0.0f},
    };
    for (const auto& c : cases) {
        tw::Clear();
        log.clear();
        float v = 0.0f;
        // Declared ahead of the chain so that the callback can capture it; it is assigned by the
        // time Step runs the callback.
        tw::Tween t;
        bool once = false;
        t = Float(v, 1.0f, 1.0f)
                .OnUpdate([&] {
                    log.push_back("update");
                    // Without this guard the nested OnUpdate would act again and log further
                    // updates.
                    if (!once) {
                        once = true;
                        c.inUpdate(t);
                    }
                })
                .OnComplete(Mark("complete"))
                .OnRewind(Mark("rewind"))
                .OnKill(Mark("kill"));
        Step(0.25f);
        EXPECT_EQ(log, c.events) << c.name;
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
    }
}

TEST_F(TweenTest, KillRunsOnKillAtOnceAndOnKillFiresOnceWhenFinishedOrStopped) {
    struct Case {
        const char* name;
        std::function<void(tw::Tween& t)> act;
    };
    // The steps after a kill would reveal a second OnKill, and the last row kills a tween that has
    // already finished and been removed.
    const Case cases[] = {
        {"finishes", [&](tw::Tween&) { Step(0.5f, 3); }},
        {"killed midway", [&](tw::Tween& t) { Step(0.5f); t.Kill(); Step(0.5f, 2); }},
        {"killed twice", [&](tw::Tween& t) { t.Kill(); t.Kill(); }},
        {"kill all", [&](tw::Tween&) { Step(0.5f); tw::KillAll(); Step(0.5f, 2); }},
        {"killed after it finished", [&](tw::Tween& t) { Step(0.5f, 3); t.Kill(); }},
    };
    for (const auto& c : cases) {
        tw::Clear();
        int fired = 0;
        float v = 0.0f;
        auto t = Float(v, 1.0f, 1.0f).OnKill([&] { ++fired; });
        c.act(t);
        EXPECT_EQ(fired, 1) << c.name;
    }
    float v = 0.0f;
    bool killed = false;
    auto t = Float(v, 1.0f, 1.0f).OnKill([&] { killed = true; });
    t.Kill();
    EXPECT_TRUE(killed) << "synchronously";
}

TEST_F(TweenTest, KillAllExceptTheMenuId) {
    int owner = 0;
    float menu = 0, a = 0, b = 0, c = 0;
    auto tm = Float(menu, 1.0f, 2.0f).SetId(97).OnKill(Mark("menu killed"));
    Float(a, 1.0f, 1.0f).SetId(5).OnComplete(Mark("a complete"));
    Float(b, 1.0f, 1.0f).SetId(&owner);
    Float(c, 1.0f, 1.0f);
    Step(0.5f);
    // Three are stopped, including the one without an id; the listed id is spared.
    EXPECT_EQ(tw::KillAll({97}), 3);
    EXPECT_FLOAT_EQ(a, 0.5f) << "killed, not completed";
    Step(0.5f);
    // One second of the menu tween's two has passed, so it kept running through the kill.
    EXPECT_FLOAT_EQ(menu, 0.5f);
    EXPECT_TRUE(tm.IsPlaying());
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tw::IsTweening(5));
}

TEST_F(TweenTest, CallbacksStartAndKillOtherTweensSafely) {
    float v = 0, w = 0;
    tw::Tween other;
    // The callback changes the engine's set of tweens while Update is walking through it, which
    // must not disturb the walk.
    auto t = Float(v, 1.0f, 0.5f).OnComplete([&] {
        other = Float(w, 1.0f, 0.5f);
        tw::KillAll();  // also kills the tween being completed, and the new one
        // Made after the KillAll, so this is the tween that survives; the handle from before now
        // refers to a killed one and is replaced.
        other = Float(w, 1.0f, 0.5f);
    });
    Step(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(w, 0.0f) << "a tween made during the update moves in the next one";
    Step(0.25f);
    EXPECT_FLOAT_EQ(w, 0.5f);
}

TEST_F(TweenTest, OnCompleteCanBeReplacedOrClearedLater) {
    float v = 0;
    auto t = Float(v, 1.0f, 1.0f).OnComplete(Mark("first"));
    // A second OnComplete replaces the first and does not add to it.
    t.OnComplete(Mark("second"));
    Step(1.0f);
    auto u = Float(v, 0.0f, 1.0f).OnComplete(Mark("third"));
    // An empty callback removes the one that was set.
    u.OnComplete({});
    Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(TweenTest, PlayPauseAndQueries) {
    float v = 0;
    // Pause comes before OnPause is attached, so this first pause does not appear in the log.
    auto t = Float(v, 1.0f, 2.0f).SetLoops(2).Pause().OnPlay(Mark("play")).OnPause(Mark("pause"));
    Step(0.5f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.5f);
    t.Pause();
    EXPECT_EQ(log, (std::vector<std::string>{"play", "pause"}));
    // By default the duration counts both loops; false asks for a single pass. The percentage uses
    // the total too: 0.5 / 4 = 0.125.
    EXPECT_FLOAT_EQ(t.Duration(), 4.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 2.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.125f);
    // Three seconds are one full pass of two and one second of the next, so the value is half way
    // again.
    t.Goto(3.0f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 1.0f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.TogglePause();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(tw::TotalPlayingTweens(), 1);
}

}  // namespace
