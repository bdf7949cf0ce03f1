/*
 * Steps a real engine frame by frame to check when a sequence resumes and what ends it. The
 * parameterized test starts a wait during the update of frame 1 and compares the frame and phase
 * of its return with a table. The fixture tests run small coroutine lambdas that append words to a
 * shared list, so the order of the words shows who ran and when. An engine has to exist before
 * entities are created or sequences started, and whatever a coroutine writes through a pointer has
 * to outlive that coroutine.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

struct Host : Component {};

// The -1 stands for not resumed yet: the stepping loop runs while it is negative, and a wait that
// does not come back leaves it there, so the frame comparison fails.
struct Resumed {
    int frame = -1;
    Phase phase = Phase::Input;
};

enum class Kind { NextFrame, EndOfFrame, Seconds, SecondsRealtime, UntilFrame3, WhileBeforeFrame3, UntilTrue };

// Suspends once for the chosen kind and then records where it came back. With UntilTrue the
// condition already holds, so the record is written while the sequence is still being started.
Sequence Waiter(Kind kind, float amount, Resumed* out) {
    switch (kind) {
        case Kind::NextFrame: co_await Wait::NextFrame(); break;
        case Kind::EndOfFrame: co_await Wait::EndOfFrame(); break;
        case Kind::Seconds: co_await Wait::Seconds(amount); break;
        case Kind::SecondsRealtime: co_await Wait::RealSeconds(amount); break;
        case Kind::UntilFrame3: co_await Wait::Until([] { return Time::frame() >= 3; }); break;
        case Kind::WhileBeforeFrame3: co_await Wait::While([] { return Time::frame() < 3; }); break;
        case Kind::UntilTrue: co_await Wait::Until([] { return true; }); break;
    }
    out->frame = Time::frame();
    out->phase = Engine::Current().currentPhase();
}

struct WaitCase {
    const char* label;
    Kind kind;
    float amount;
    float timeScale;
    int frame;  // frame of resumption when started during the update phase of frame 1, dt 1/60
    Phase phase;
};

class SequenceWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWaits, ResumeOnTheExpectedFrameAndPhase) {
    const WaitCase& c = GetParam();
    Engine eng;
    Time::SetScale(c.timeScale);
    auto* host = Entity::Create("host")->AddComponent<Host>();
    Resumed r;
    // The system runs in every step, so the frame test is what limits it to a single start, made
    // from inside the update phase.
    eng.AddSystem(Phase::Update, order::Update, [&] {
        if (Time::frame() == 1) host->StartSequence(Waiter(c.kind, c.amount, &r));
    });
    // Twelve steps leave room beyond the latest expected frame, 7, and bound the loop if the
    // sequence does not resume.
    for (int i = 0; i < 12 && r.frame < 0; ++i) eng.Step(1.0f / 60);
    EXPECT_EQ(r.frame, c.frame) << c.label;
    EXPECT_EQ(r.phase, c.phase) << c.label;
}

// Worked frames for 0.05 s, started in frame 1: at scale 1 that is three steps of 1/60, so frame
// 4. At half speed a step adds only 1/120 of game time, so it takes six steps and ends in frame 7,
// while the real-time wait still ends in frame 4.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, SequenceWaits,
    ::testing::Values(WaitCase{"next frame", Kind::NextFrame, 0, 1, 2, Phase::Update},
                      WaitCase{"end of frame", Kind::EndOfFrame, 0, 1, 1, Phase::EndOfFrame},
                      WaitCase{"zero seconds is the next frame", Kind::Seconds, 0, 1, 2, Phase::Update},
                      WaitCase{"zero seconds is the next frame at time scale 0 too", Kind::Seconds, 0, 0, 2,
                               Phase::Update},
                      WaitCase{"game seconds", Kind::Seconds, 0.05f, 1, 4, Phase::Update},
                      WaitCase{"game seconds at half speed", Kind::Seconds, 0.05f, 0.5f, 7, Phase::Update},
                      WaitCase{"real seconds ignore the time scale", Kind::SecondsRealtime, 0.05f, 0.5f, 4,
                               Phase::Update},
                      WaitCase{"until", Kind::UntilFrame3, 0, 1, 3, Phase::Update},
                      WaitCase{"while", Kind::WhileBeforeFrame3, 0, 1, 3, Phase::Update},
                      WaitCase{"a condition that holds goes on at once", Kind::UntilTrue, 0, 1, 1, Phase::Update}));

// Members are built in declaration order and destroyed in reverse. The host comes last because
// creating its entity needs the engine above it.
class Sequences : public ::testing::Test {
protected:
    void Frame() { eng.Step(1.0f / 60); }
    Lines j;  // outlives the engine
    Engine eng;
    LogCapture log;
    Host* host = Entity::Create("host")->AddComponent<Host>();
};

TEST_F(Sequences, StartingRunsTheBodyAtOnceUpToItsFirstWait) {
    // The lambdas take the list as a parameter instead of capturing it: parameters are copied into
    // the coroutine frame, while captures stay in the closure object, which the coroutine does not
    // keep alive.
    auto body = [](Lines* j) -> Sequence {
        j->push_back("a");
        co_await Wait::NextFrame();
        j->push_back("b");
    };
    SequenceHandle h = host->StartSequence(body(&j));
    EXPECT_EQ(j, Lines{"a"});
    EXPECT_TRUE(h.IsRunning());
    Frame();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(j, (Lines{"a", "b"}));
    EXPECT_FALSE(h.IsRunning());
    // A handle converts to true once it refers to a started sequence, even after that has ended;
    // IsRunning is the test for still being alive.
    EXPECT_TRUE(static_cast<bool>(h));
}

TEST_F(Sequences, GameTimeWaitsNeverElapseWhileTheTimeScaleIsZero) {
    auto body = [](Lines* j) -> Sequence {
        co_await Wait::Seconds(0.1f);
        j->push_back("game");
    };
    auto real = [](Lines* j) -> Sequence {
        co_await Wait::RealSeconds(0.1f);
        j->push_back("real");
    };
    host->StartSequence(body(&j));
    host->StartSequence(real(&j));
    Time::SetScale(0.0f);
    // These steps are two seconds of real time, far past both 0.1 s waits, yet the game clock
    // stands still.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(j, Lines{"real"});
    EXPECT_EQ(Time::delta(), 0.0f);
    Time::SetScale(1.0f);
    // Six steps of 1/60 add up to just 0.1 s, where rounding could fall either way; the seventh
    // puts the game wait clearly past its end.
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_EQ(j, (Lines{"real", "game"}));
}

TEST_F(Sequences, ASequenceThatStopsItselfRunsOnToItsNextWaitOnly) {
    // Declared ahead of the coroutine, which reads it through a pointer. The assignment below is
    // done by then, because the body first waits a frame.
    SequenceHandle h;
    auto again = [](Lines* j, SequenceHandle* self) -> Sequence {
        co_await Wait::NextFrame();
        j->push_back("before stop");
        // Stopping from inside does not unwind the running body: it goes on to its next co_await
        // and is not resumed from there.
        self->Stop();
        j->push_back("after stop");
        co_await Wait::NextFrame();
        j->push_back("never");
    };
    h = host->StartSequence(again(&j, &h));
    // The first step reaches the stop; the others would give the last line its chance if the
    // sequence were still scheduled.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(j, (Lines{"before stop", "after stop"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Sequences, StopAllFromInsideOneOfItsOwnSequences) {
    auto other = [](Lines* j) -> Sequence {
        co_await Wait::NextFrame();
        j->push_back("other resumed");
    };
    auto stopper = [](Lines* j, Host* h) -> Sequence {
        co_await Wait::NextFrame();
        h->StopAllSequences();
        j->push_back("stopper goes on");
        co_await Wait::NextFrame();
        j->push_back("never");
    };
    // The start order matters: the stopper resumes first, so the other sequence is stopped in the
    // same frame before its own turn. Started the other way round, it would already have written
    // its line.
    host->StartSequence(stopper(&j, host));
    SequenceHandle o = host->StartSequence(other(&j));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(j, Lines{"stopper goes on"});
    EXPECT_FALSE(o.IsRunning());
}

TEST_F(Sequences, StopByHandleIsIdempotentAndNoneIsSafe) {
    // Lives in the coroutine frame, so its destructor reports when that frame is released. One
    // entry after two stops shows that it is released once and that the body did not resume.
    struct Guard {
        Lines* j;
        ~Guard() { j->push_back("frame destroyed"); }
    };
    auto body = [](Lines* j) -> Sequence {
        Guard g{j};
        co_await Wait::NextFrame();
        j->push_back("never");
    };
    SequenceHandle h = host->StartSequence(body(&j));
    host->StopSequence(h);
    h.Stop();
    // A default-made handle refers to no sequence: stopping it does nothing and it converts to
    // false.
    SequenceHandle none;
    none.Stop();
    EXPECT_FALSE(none.IsRunning());
    EXPECT_FALSE(static_cast<bool>(none));
    Frame();
    EXPECT_EQ(j, Lines{"frame destroyed"});
}

TEST_F(Sequences, OwnerDestructionAndDeactivationEndTheirSequences) {
    auto body = [](Lines* j, const char* who) -> Sequence {
        while (true) {
            co_await Wait::NextFrame();
            j->push_back(who);
        }
    };
    auto* other = Entity::Create("other")->AddComponent<Host>();
    SequenceHandle a = host->StartSequence(body(&j, "a"));
    SequenceHandle b = other->StartSequence(body(&j, "b"));
    Frame();
    // Destruction is deferred to the end of a frame, so this sequence still resumes once in the
    // next step. Deactivation below takes effect at once, which is why "b" appears once and "a"
    // twice.
    Object::Destroy(host->entity());
    other->entity()->SetActive(false);
    EXPECT_FALSE(b.IsRunning());
    Frame();
    EXPECT_FALSE(a.IsRunning());
    Frame();
    EXPECT_EQ(j, (Lines{"a", "b", "a"}));
    // an inactive object cannot start one
    EXPECT_FALSE(static_cast<bool>(other->StartSequence(body(&j, "c"))));
    // The refused start is the one error of this test; ending sequences through their owners logs
    // none.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

// Disabling the component differs from deactivating its entity. The steps give "a", then "a" and
// "b", then "b": in the middle step the older sequence goes first.
TEST_F(Sequences, ADisabledComponentsSequencesKeepRunning) {
    auto body = [](Lines* j, const char* who) -> Sequence {
        for (int i = 0; i < 2; ++i) {
            co_await Wait::NextFrame();
            j->push_back(who);
        }
    };
    SequenceHandle a = host->StartSequence(body(&j, "a"));
    host->SetEnabled(false);
    EXPECT_TRUE(a.IsRunning());
    Frame();
    // disabled, it still starts them
    SequenceHandle b = host->StartSequence(body(&j, "b"));
    EXPECT_TRUE(static_cast<bool>(b));
    Frame();
    Frame();
    EXPECT_EQ(j, (Lines{"a", "a", "b", "b"}));
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
}

TEST_F(Sequences, NestedSequencesRunInlineAndOthersCanBeAwaited) {
    auto inner = [](Lines* j) -> Sequence {
        j->push_back("inner start");
        co_await Wait::NextFrame();
        j->push_back("inner end");
    };
    // This closure does hold a capture, so it has to live as long as the coroutine reads it; the
    // sequence finishes well before the closure goes out of scope.
    auto outer = [inner](Lines* j) -> Sequence {
        j->push_back("outer start");
        co_await inner(j);
        j->push_back("outer end");
    };
    auto watcher = [](Lines* j, SequenceHandle h) -> Sequence {
        co_await h;
        j->push_back("watcher saw the end");
    };
    SequenceHandle h = host->StartSequence(outer(&j));
    // Started after the one it awaits, so it gets its turn later in the same frame and sees the
    // end without a frame of delay.
    host->StartSequence(watcher(&j, h));
    EXPECT_EQ(j, (Lines{"outer start", "inner start"}));
    Frame();
    EXPECT_EQ(j, (Lines{"outer start", "inner start", "inner end", "outer end", "watcher saw the end"}));
}

TEST_F(Sequences, ResumeInStartOrderAfterUpdate) {
    struct Updater : Component {
        Lines* j = nullptr;
        void Update() override { j->push_back("update"); }
    };
    // The component's Update writes its line ahead of both sequences, though they were started
    // before the step.
    Entity::Create("u")->AddComponent<Updater>()->j = &j;
    auto body = [](Lines* j, const char* who) -> Sequence {
        co_await Wait::NextFrame();
        j->push_back(who);
    };
    host->StartSequence(body(&j, "first"));
    host->StartSequence(body(&j, "second"));
    Frame();
    EXPECT_EQ(j, (Lines{"update", "first", "second"}));
}

TEST_F(Sequences, AnExceptionIsLoggedAndEndsOnlyThatSequence) {
    auto bad = []() -> Sequence {
        co_await Wait::NextFrame();
        throw std::runtime_error("bad step");
    };
    // Needs one frame more than the throwing sequence, so its line proves that resuming went on
    // after the exception.
    auto good = [](Lines* j) -> Sequence {
        co_await Wait::NextFrame();
        co_await Wait::NextFrame();
        j->push_back("good");
    };
    SequenceHandle b = host->StartSequence(bad());
    host->StartSequence(good(&j));
    Frame();
    Frame();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a sequence: bad step"));
    EXPECT_EQ(j, Lines{"good"});
}

TEST_F(Sequences, AnUnownedSequenceEndsWithTheEngine) {
    // Kept outside the inner scope, so it can still be asked once the engine that ran the sequence
    // is gone. With no owner to end it, the endless loop stops only with that engine.
    SequenceHandle h;
    {
        Engine inner;
        auto body = []() -> Sequence {
            while (true) co_await Wait::NextFrame();
        };
        h = StartSequence(body());
        inner.Step(0.1f);
        EXPECT_TRUE(h.IsRunning());
    }
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
