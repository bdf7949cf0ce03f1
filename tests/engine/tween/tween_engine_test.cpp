/*
 * Checks tweens in two ways: by calling tw::Update directly, and by stepping an Engine that
 * updates them as part of its frame. The shortcut tests use plain structs in place of engine
 * components and compare values halfway through a linear tween. The engine tests cover which clock
 * a tween follows, its place in the frame after the sequences, and what becomes of it when its
 * target or its engine goes away. No tween list is passed to any call, so the shortcut tests
 * finish with tw::Clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/tween/wait.hpp"

namespace tw = engine::tween;

namespace {

// A quarter has an exact binary form, so sums of frames carry no rounding error, and four frames
// make one second.
constexpr float kDt = 0.25f;

struct Group {
    float alpha = 1.0f;
};

// Stand-ins with the shapes the shortcuts accept: fields, or getters with setters.
struct Rect {
    engine::Vector2 pos{}, size{10, 10};
    engine::Vector2 anchoredPosition() const { return pos; }
    void SetAnchoredPosition(engine::Vector2 v) { pos = v; }
    engine::Vector2 sizeDelta() const { return size; }
    void SetSizeDelta(engine::Vector2 v) { size = v; }
};
struct Label {
    engine::Color color{1, 1, 1, 1};
};
struct Fill {
    float amount = 0.0f;
    float fillAmount() const { return amount; }
    void SetFillAmount(float v) { amount = v; }
};

TEST(TweenShortcuts, ReachEachKindOfProperty) {
    Group g;
    Rect r;
    Label l;
    Fill f;
    // Linear easing makes half the time half the way, which the expected values rely on. The
    // handle is passed by value, yet the ease still reaches the tween behind it.
    auto lin = [](tw::Tween t) { t.SetEase(tw::Ease::Linear); };
    lin(tw::Fade(&g, 0.0f, 1.0f));
    lin(tw::Fade(&l, 0.0f, 1.0f));
    lin(tw::FillTo(&f, 1.0f, 1.0f));
    lin(tw::AnchorYTo(&r, 20.0f, 1.0f));
    lin(tw::SizeTo(&r, engine::Vector2{30, 50}, 1.0f));
    tw::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(g.alpha, 0.5f);
    EXPECT_FLOAT_EQ(l.color.a, 0.5f);
    EXPECT_FLOAT_EQ(l.color.r, 1.0f);
    EXPECT_FLOAT_EQ(f.amount, 0.5f);
    EXPECT_FLOAT_EQ(r.pos.y, 10.0f);
    // Half the way from the starting size of 10 by 10 to 30 by 50 is 20 by 30.
    EXPECT_EQ(r.size, (engine::Vector2{20, 30}));
    // The tweens still point at the local structs, so they have to go before those do.
    tw::Clear();
}

// A per-character animator's shape: per-index state and the text it animates.
struct Chars {
    // Not owned. The tweens take it as their target, so killing by this object finds them.
    engine::Object* text = nullptr;
    std::vector<engine::Color> color = std::vector<engine::Color>(3, engine::Color{1, 1, 1, 1});
    std::vector<engine::Vector3> offset = std::vector<engine::Vector3>(3);
    std::vector<engine::Vector3> rotation = std::vector<engine::Vector3>(3);
    std::vector<engine::Vector3> scale = std::vector<engine::Vector3>(3, engine::Vector3{1, 1, 1});
    engine::Object* target() const { return text; }
    // Indexes are not checked here or in the other accessors; with three characters they must stay
    // within 0 to 2.
    float GetCharAlpha(int i) { return color[i].a; }
    void SetCharAlpha(int i, float a) { color[i].a = a; }
    engine::Color GetCharColor(int i) { return color[i]; }
    void SetCharColor(int i, engine::Color c) { color[i] = c; }
    engine::Vector3 GetCharOffset(int i) { return offset[i]; }
    void SetCharOffset(int i, engine::Vector3 v) { offset[i] = v; }
    engine::Vector3 GetCharRotation(int i) { return rotation[i]; }
    void SetCharRotation(int i, engine::Vector3 v) { rotation[i] = v; }
    engine::Vector3 GetCharScale(int i) { return scale[i]; }
    void SetCharScale(int i, engine::Vector3 v) { scale[i] = v; }
};

TEST(TweenShortcuts, CharacterTweensMoveOneCharacterAndTargetItsText) {
    engine::Engine eng;
    Chars a;
    a.text = engine::Entity::Create("line");
    // The z of 5 is both the start and the end of the offset tween below. It must still be 5
    // halfway, while x goes from 0 to 1.
    a.offset[1] = {0, 0, 5};
    // A line's way out: the character fades, drifts, tilts the short way and grows, together;
    // the fade comes in from 0, written at once.
    auto s = tw::NewSequence();
    // From turns the 0 into the start and the current alpha of 1 into the end, so the value
    // halfway is 0.5.
    s.Insert(0.0f, tw::FadeChar(&a, 1, 0.0f, 1.0f).From().SetEase(tw::Ease::Linear))
        .Join(tw::OffsetChar(&a, 1, engine::Vector3{2, 0, 5}, 1.0f).SetEase(tw::Ease::Linear))
        .Join(tw::RotateChar(&a, 1, engine::Vector3{0, 0, 350}, 1.0f).SetEase(tw::Ease::Linear))
        .Join(tw::ScaleChar(&a, 2, 2.0f, 1.0f).SetEase(tw::Ease::Linear))
        .Join(tw::ColorChar(&a, 2, engine::Color{0, 0, 0, 1}, 1.0f).SetEase(tw::Ease::Linear));
    EXPECT_FLOAT_EQ(a.color[1].a, 0.0f) << "a from-tween writes its start at once";
    tw::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.color[1].a, 0.5f);
    EXPECT_EQ(a.offset[1], (engine::Vector3{1, 0, 5}));
    EXPECT_FLOAT_EQ(a.rotation[1].z, -5.0f) << "350 degrees is reached the short way, through -10";
    EXPECT_EQ(a.scale[2], (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(a.color[2].r, 0.5f);
    EXPECT_EQ(a.color[0], (engine::Color{1, 1, 1, 1})) << "other characters are untouched";
    EXPECT_EQ(a.scale[1], (engine::Vector3{1, 1, 1}));

    tw::FadeChar(&a, 0, 0.0f, 1.0f);
    // The tweens inside the sequence act on the same text, but the count is 1 and the sequence
    // stays active: killing by target takes the free tween and leaves the nested ones.
    EXPECT_EQ(tw::Kill(a.text), 1) << "a character's tween targets its text";
    EXPECT_TRUE(s.IsActive());
    tw::Clear();
}

TEST(TweenInEngine, UpdatesAfterComponentsAndSequencesOnGameOrUnscaledTime) {
    engine::Engine eng;
    float game = 0.0f, menu = 0.0f;
    tw::To<float>([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f).SetEase(tw::Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time. At time scale 0 two frames still bring it
    // to 0.5, while the other one waits at 0.
    tw::To<float>([&] { return menu; }, [&](float v) { menu = v; }, 1.0f, 1.0f).SetEase(tw::Ease::Linear).SetUpdate(true);
    engine::Time::SetScale(0.0f);
    eng.StepFrames(2, kDt);
    EXPECT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(menu, 0.5f);
    engine::Time::SetScale(1.0f);
    eng.Step(kDt);
    EXPECT_FLOAT_EQ(game, 0.25f);
}

TEST(TweenInEngine, EachEngineHasItsOwnTweens) {
    // Declared outside the block, so a tween that survived its engine could still write here and
    // would be noticed at the end.
    float v = 0.0f;
    {
        engine::Engine eng;
        tw::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        EXPECT_EQ(tw::TotalActiveTweens(), 1);
    }
    engine::Engine next;
    EXPECT_EQ(tw::TotalActiveTweens(), 0);
    next.Step(kDt);
    EXPECT_EQ(v, 0.0f);
}

TEST(TweenInEngine, HandlesKeptPastTheirEngineAreDeadAndQuiet) {
    tw::Tween t;
    int killed = 0;
    {
        engine::Engine eng;
        float v = 0.0f;
        // The lambdas refer to v, which ends with the block. The calls on the handle below must
        // therefore never reach them.
        t = tw::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).OnKill([&] { ++killed; });
        eng.Step(kDt);
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    t.Restart();
    // The end of the engine drops the tween without calling OnKill, and the later Kill doesn't
    // call it either.
    EXPECT_EQ(killed, 0);
}

// The handles are taken by value, so the coroutine keeps its own copies across its waits. The log
// is a reference and has to live until the coroutine has ended.
engine::Sequence WaitBoth(tw::Tween open, tw::Tween close, std::vector<std::string>& log) {
    co_await tw::WaitForCompletion(open);
    log.push_back("opened@" + std::to_string(engine::Time::frame()));
    close.PlayBackwards();
    co_await tw::WaitForRewind(close);
    log.push_back("closed@" + std::to_string(engine::Time::frame()));
}

TEST(TweenInEngine, SequencesWaitForCompletionAndRewind) {
    engine::Engine eng;
    Group g;
    std::vector<std::string> log;
    auto open = tw::Fade(&g, 0.0f, 0.5f);  // done in frame 2
    // Without SetAutoKill(false) completing the tween would also end it, and there would be
    // nothing left to play backwards. The pause keeps it still until the coroutine needs it.
    auto close = tw::Fade(&g, 0.5f, 0.5f).SetAutoKill(false).Pause();
    close.Complete();
    engine::StartSequence(WaitBoth(open, close, log));
    eng.StepFrames(6, kDt);
    // Frame 2 completes the tween after the sequences ran; frame 3 resumes and starts the rewind,
    // which the tweens of frames 3 and 4 finish; frame 5 sees it back at its start.
    EXPECT_EQ(log, (std::vector<std::string>{"opened@3", "closed@5"}));
}

TEST(TweenInEngine, AWaitOnAKilledTweenEnds) {
    engine::Engine eng;
    Group g;
    std::vector<std::string> log;
    // Ten seconds would take 40 frames, so only the kill can end this wait in frame 2.
    auto open = tw::Fade(&g, 0.0f, 10.0f);
    auto close = tw::Fade(&g, 0.0f, 10.0f);
    engine::StartSequence(WaitBoth(open, close, log));
    eng.Step(kDt);
    open.Kill();
    eng.Step(kDt);
    close.Kill();
    eng.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"opened@2", "closed@3"}));
}

TEST(TweenInEngine, TransformShortcutsAndDestroyedTargets) {
    engine::Engine eng;
    auto* a = engine::Entity::Create("a");
    auto* b = engine::Entity::Create("b");
    bool killed = false;
    tw::LocalMoveXTo(a->transform(), 4.0f, 1.0f).SetEase(tw::Ease::Linear);
    tw::ScaleTo(b->transform(), 3.0f, 1.0f).SetEase(tw::Ease::Linear).OnKill([&] { killed = true; });
    eng.Step(kDt);
    // A quarter of the way from 0 to 4 is 1. The scale goes from 1 to 3 on each axis, so a quarter
    // of that way is 1.5.
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(b->transform()->localScale().y, 1.5f);
    engine::Object::DestroyImmediate(b);
    eng.Step(kDt);
    // The kill callback is expected once the step after the destruction has run.
    EXPECT_TRUE(killed);
    EXPECT_EQ(tw::Kill(a->transform()), 1) << "kill by target";
    EXPECT_EQ(tw::TotalActiveTweens(), 0);
}

// A sequence outlives the object one of its tweens acts on: that tween writes nothing more (what
// it writes through may be gone), the rest of the sequence plays on.
TEST(TweenInEngine, ASequenceTweenWhoseTargetIsDestroyedWritesNothingMore) {
    engine::Engine eng;
    auto* a = engine::Entity::Create("a");
    auto* b = engine::Entity::Create("b");
    int writes = 0;
    float inner = 0.0f;
    tw::Sequence seq = tw::NewSequence();
    // Neither lambda mentions b, so SetTarget is what ties this tween to the object's life.
    seq.Insert(0.0f, tw::To<float>([&] { return inner; }, [&](float v) { ++writes, inner = v; }, 1.0f, 1.0f)
                         .SetTarget(b)
                         .SetEase(tw::Ease::Linear));
    seq.Insert(0.0f, tw::LocalMoveXTo(a->transform(), 4.0f, 1.0f).SetEase(tw::Ease::Linear));
    eng.Step(kDt);
    EXPECT_GT(writes, 0);
    engine::Object::DestroyImmediate(b);
    const int before = writes;
    eng.Step(kDt);
    EXPECT_EQ(writes, before);
    // Two frames make half of the way to 4, so the other tween has lost no time.
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 2.0f);
}

}  // namespace
