// The order of the frame with the real facilities in one engine, each registered the way it
// registers itself in a game: the input system with a player-input component, the UI pointer pass,
// components, sequences of every wait kind, a tween, a director with a mixer and a marker, an
// animator, a camera brain and its camera, a deferred destruction and scene loads.
//
// Every facility writes what it does into one journal, tagged with the phase it ran in; what only
// changes state (the animator's clock, the camera the brain moves, the key the input update
// presses) is noticed by watchers checked at every entry and at the edges of every phase. Each test
// reads the journal of one frame in which everything happens, and names the move of a facility or
// of a step that it catches.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/wait.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;

// Timed waits below end half a step before a frame edge, for example at 2.5 steps or 0.25 s, so
// rounding in the summed clock cannot move them into a neighbouring frame.
constexpr float kDt = 0.1f;
constexpr int kTheFrame = 3;  // the frame in which every facility acts

// The fallback after the switch is reached only by a value outside the listed phases.
const char* PhaseName(Phase p) {
    switch (p) {
        case Phase::Input: return "Input";
        case Phase::Update: return "Update";
        case Phase::Directors: return "Directors";
        case Phase::AfterUpdate: return "AfterUpdate";
        case Phase::Render: return "Render";
        case Phase::EndOfFrame: return "EndOfFrame";
    }
    return "?";
}

// The journal, and the watched values that show when a state-only facility acted.
struct Journal {
    // Holds a reader for some state and the text it gave last; the entry is written when the two
    // differ. The reader must not write to the journal itself, since it runs while the watches are
    // being walked.
    struct Watch {
        std::string name;
        std::function<std::string()> read;
        std::string last;
    };
    Lines lines;
    std::vector<Watch> watches;

    // Remembers the new value in any frame, even though Add drops entries outside the frame under
    // test. Thus a change made in frame 2 is used up there and does not show up late in frame 3.
    void Check() {
        for (Watch& w : watches) {
            std::string now = w.read();
            if (now == w.last) continue;
            w.last = now;
            Add(w.name);
        }
    }
    // Checks the watches first, so a state change that came before this event is also listed
    // before it.
    void Note(const std::string& what) {
        Check();
        Add(what);
    }
    // Keeps an entry only while a step of frame 3 is running, tagged with the phase at the time of
    // writing. The null check covers calls made while no engine is current.
    void Add(const std::string& what) {
        Engine* e = Engine::TryCurrent();
        if (e && e->inFrame() && Time::frame() == kTheFrame) lines.push_back(std::string(PhaseName(e->currentPhase())) + " " + what);
    }
};

// Hooks, coroutines and event handlers reach the journal through this pointer. It is set only
// between SetUp and TearDown; at other times a note is dropped.
Journal* g_journal = nullptr;
void Note(const std::string& what) {
    if (g_journal) g_journal->Note(what);
}

// A component that reports its hooks, and whatever the player-input component sends it.
struct Probe : Component, InputMessageReceiver {
    // Assigned after AddComponent returns, so a hook called inside AddComponent would report an
    // empty name. The expected next.OnCreate shows that objects made in a scene builder get that
    // hook later, once the label is in place.
    std::string label;
    std::function<void()> onUpdate;
    void Start() override { Note(label + ".Start"); }
    // The note comes before the extra action, so anything the action causes is listed after this
    // Update.
    void Update() override {
        Note(label + ".Update");
        if (onUpdate) onUpdate();
    }
    void AfterUpdate() override { Note(label + ".AfterUpdate"); }
    void OnCreate() override { Note(label + ".OnCreate"); }
    void OnDeactivate() override { Note(label + ".OnDeactivate"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
    // The value is ignored; the name of the message alone shows that the player-input component
    // delivered it.
    void OnInputMessage(std::string_view message, const InputValue&) override { Note("player input " + std::string(message)); }
};

// Hears the director's marker and asks for one more evaluation at the end of the frame.
struct MarkerReceiver : Component, timeline::INotificationReceiver {
    void OnNotify(timeline::Director& d, const timeline::Marker& m) override {
        // Whole hundredths of a second keep the text free of rounding noise: a marker at 0.25 s
        // reads as 25.
        Note("marker at " + std::to_string(static_cast<int>(m.time * 100)) + " cs");
        // This is what produces the second mixer entry, in the end-of-frame phase.
        d.DeferredEvaluate();
    }
};

struct NoteMixer : timeline::TrackMixer {
    // Runs on each evaluation of the director and ignores its inputs, so the number of entries
    // equals the number of evaluations.
    void ProcessFrame(const timeline::FrameData&, Object*, std::span<const timeline::MixerInput>) override {
        Note("mixer");
    }
};

struct UIEnter : Component, ui::IPointerEnterHandler {
    void OnPointerEnter(ui::PointerEventData&) override { Note("ui pointer enter"); }
};

Entity* Persistent(const char* name) {
    Entity* go = Entity::Create(name);
    // Takes the entity out of reach of the scene load in the tested frame. It also moves it ahead
    // of scene objects in the update order, which the expected lists depend on.
    Object::KeepAcrossLoads(go);
    return go;
}

// Gives the probe its name only after the component exists, so the label is still empty for
// anything that runs during AddComponent.
Probe* AddProbe(Entity* go, std::string label) {
    auto* p = go->AddComponent<Probe>();
    p->label = std::move(label);
    return p;
}

// Started before frame 1, n waits bring it back in frame n. The text is taken by value because the
// coroutine outlives the call that made it.
Sequence Frames(int n, std::string what) {
    for (int i = 0; i < n; ++i) co_await Wait::NextFrame();
    Note("sequence " + what);
}
// With 0.25 s and steps of 0.1 s, the clock reads 0.2 in frame 2 and 0.3 in frame 3, so it resumes
// in frame 3.
Sequence GameSeconds(float s) {
    co_await Wait::Seconds(s);
    Note("sequence game seconds");
}
Sequence RealSeconds(float s) {
    co_await Wait::RealSeconds(s);
    Note("sequence real seconds");
}
Sequence UntilFrame(int f) {
    // The number is copied into the condition, which is asked again on later frames.
    co_await Wait::Until([f] { return Time::frame() >= f; });
    Note("sequence until");
}
Sequence WhileBefore(int f) {
    co_await Wait::While([f] { return Time::frame() < f; });
    Note("sequence while");
}
// Takes the handle by value and resumes once that sequence has ended, in the same frame if its own
// turn comes later.
Sequence Other(SequenceHandle other) {
    co_await other;
    Note("sequence other ended");
}
Sequence TweenDone(tween::Tween t) {
    co_await tween::WaitForCompletion(t);
    Note("sequence tween completed");
}
// Resumes when the scene load has completed; the journal places that after the Start of the loaded
// objects.
Sequence SceneReady(AsyncOperation op) {
    co_await op;
    Note("sequence scene operation");
}
// The frame waits come back in the update phase of the wanted frame; the last wait then moves on
// to the end of that same frame.
Sequence EndOfTheFrame(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    Note("sequence end of frame");
}

// Makes a position comparable as text for a watch. Default stream precision is enough, as the
// watched camera follows a shot that moves a whole unit per frame.
std::string Text(Vector3 v) {
    std::ostringstream s;
    s << v.x << ',' << v.y << ',' << v.z;
    return s.str();
}

// SetUp does all the work: it builds the world, runs three frames and copies the journal. The
// tests only read that copy, so each one judges the same scripted frame from a different side.
class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        // An empty scene to boot into; BuildWorld then adds its content from outside. The builders
        // are registered before anything asks for their scenes by name.
        Scenes::RegisterBuilder("Old", [](Scene) {});
        Scenes::RegisterBuilder("Additive", [](Scene) { AddProbe(Entity::Create("additive"), "additive"); });
        Scenes::RegisterBuilder("Next", [](Scene) {
            Note("scene Next built");
            AddProbe(Entity::Create("next"), "next");
        });
        // Set ahead of the asynchronous load in BuildWorld, so that the Start of the loaded
        // objects and the sequence awaiting the load both fall in frame 3.
        Scenes::SetAsyncLoadFrames(1);
        Scenes::sceneLoaded().Add([](Scene s, LoadSceneMode) { Note("scene " + s.name() + " loaded"); });
        eng.Boot("Old");
        BuildWorld();
        for (int f = 1; f <= kTheFrame; ++f) eng.Step(kDt);
        frame = journal.lines;
    }
    void TearDown() override {
        // these two events are the process's, not the engine's
        InputSystem::onAfterUpdate.Remove(afterInput);
        // This handler compares against the camera of this test, which goes away with the engine,
        // so it must not stay registered for the next test.
        RenderPipelineManager::beginCameraRendering().Remove(beforeRendering);
        // The journal is declared after the engine and is therefore destroyed first. Hooks that
        // run while the engine goes down have to find null here, or they would write into a dead
        // object.
        g_journal = nullptr;
    }

    // Runs before the first step. The order of the statements is part of the test: objects update
    // in the order they are created, and sequences resume in the order they are started.
    void BuildWorld() {
        // every frame facility's own phase edges, to place what only changes state
        for (int p = 0; p < 6; ++p) {
            // The lowest and highest order values bracket the other systems of a phase. Without
            // the closing check, a change made late in a phase would be noticed in the next one
            // and tagged wrongly. The count has to match the number of phases.
            eng.AddSystem(static_cast<Phase>(p), INT_MIN, [this] { journal.Check(); });
            eng.AddSystem(static_cast<Phase>(p), INT_MAX, [this] { journal.Check(); });
        }

        // input: a key queued for the frame, an action of a player-input component, the hook
        Keyboard& keyboard = in.AddKeyboard();
        // The action's name ends up in the message: pressing space sends OnJump to the player's
        // probe.
        actions = InputActionAsset::FromJson(
            R"({"name":"Order","maps":[{"name":"Player","id":"m","actions":[)"
            R"({"name":"Jump","id":"j","type":"Button","expectedControlType":"Button",)"
            R"("bindings":[{"id":"b","path":"<Keyboard>/space"}]}]}],"controlSchemes":[]})",
            "order.json");
        Entity* player = Persistent("player");
        AddProbe(player, "a");
        auto* pi = player->AddComponent<PlayerInput>();
        // Has to match the name of the map in the JSON above, and is set before the actions are
        // handed over.
        pi->defaultActionMap = "Player";
        pi->SetActions(*actions);
        // Capturing the reference captures the device behind it, so it stays valid after this
        // function returns. The key starts out as up, so the first entry is the press itself.
        journal.watches.push_back({"space key went down", [&keyboard] { return keyboard.spaceKey().isPressed() ? "down" : "up"; }, "up"});
        afterInput = InputSystem::onAfterUpdate.Add([] { Note("after-input hook"); });

        // the UI: an image under the pointer in the frame
        Entity* canvasGo = ui::CreateUIObject("canvas");
        // The canvas is built by a UI helper and not by Persistent, so it is kept across loads
        // separately.
        Object::KeepAcrossLoads(canvasGo);
        canvasGo->AddComponent<ui::Canvas>();
        Entity* image = ui::CreateUIObject("image", canvasGo->transform());
        image->AddComponent<ui::Image>();
        // The image is what the pointer can hit; this handler on the same entity reports the hit.
        image->AddComponent<UIEnter>();

        // components in creation order, one in a scene loaded later, one made during the frame
        Probe* b = AddProbe(Persistent("b"), "b");
        // The script of the test, run from a component's Update. Frame 2 prepares what should show
        // up at the start of frame 3, and frame 3 asks for what should happen at its end.
        b->onUpdate = [this, &keyboard] {
            switch (Time::frame()) {
                case kTheFrame - 1:
                    // Queued during the update of frame 2, after that frame's input phase, so it
                    // is applied in the input phase of frame 3.
                    in.Press(keyboard.spaceKey());
                    // Aims at the middle of the screen, where the image lies; the pointer pass of
                    // the next frame reports the enter.
                    ui::UIDriver::PointerMove({Screen::width() / 2.0f, Screen::height() / 2.0f});
                    // Created in the middle of frame 2, so its Start falls in frame 3 ahead of the
                    // updates.
                    AddProbe(Persistent("late"), "late");
                    break;
                case kTheFrame:
                    // Only marks the entity: it still gets its Update and AfterUpdate in this
                    // frame and is torn down in the end-of-frame phase.
                    Object::Destroy(doomed);
                    // Also deferred: the old scene finishes its frame before it is replaced.
                    Scenes::LoadScene("Next");
                    break;
                default: break;
            }
        };
        // Persistent, so that its end comes from the explicit destruction and not from the scene
        // load, and the two can be told apart in the journal.
        doomed = Persistent("doomed");
        AddProbe(doomed, "doomed");
        AddProbe(Entity::Create("old"), "old");  // in the scene the load replaces
        eng.AddPlayerLoopUpdate([] { Note("player-loop hook"); });

        // sequences of every wait kind, started in this order
        Probe* owner = AddProbe(Persistent("owner"), "owner");
        // 2.5 steps of game time, so 0.25 s, which is first passed in frame 3.
        owner->StartSequence(GameSeconds(kDt * (kTheFrame - 0.5f)));
        owner->StartSequence(Frames(kTheFrame, "next frame"));
        // The handle is needed by the next sequence, which waits for this one and has to start
        // after it to see its end in the same frame.
        SequenceHandle ends = owner->StartSequence(Frames(kTheFrame, "that the other waits for"));
        owner->StartSequence(Other(ends));
        owner->StartSequence(UntilFrame(kTheFrame));
        // Lasts 1.5 steps, so 0.15 s, and completes in frame 2. Tweens advance after the
        // sequences, so the sequence waiting for it can notice the completion only in frame 3; one
        // step longer and it would resume in frame 4.
        tween::Tween shortTween = tween::To<float>([this] { return shortValue; }, [this](float v) { shortValue = v; }, 1.0f,
                                                   kDt * (kTheFrame - 1.5f));
        owner->StartSequence(TweenDone(shortTween));
        // The same length as the game-time wait. Its place in the list comes from the start order,
        // as both end in the same frame.
        owner->StartSequence(RealSeconds(kDt * (kTheFrame - 0.5f)));
        // The load begins here, before frame 1, and the sequence awaits the returned operation.
        owner->StartSequence(SceneReady(Scenes::LoadSceneAsync("Additive", LoadSceneMode::Additive)));
        owner->StartSequence(WhileBefore(kTheFrame));
        // Started last, and its entry belongs to another phase than those of the sequences above.
        owner->StartSequence(EndOfTheFrame(kTheFrame));

        // a tween running through the frame
        tween::To<float>([this] { return longValue; }, [this](float v) { longValue = v; }, 1.0f, 100.0f)
            .OnUpdate([] { Note("tween"); });

        // a director: a mixer on every evaluation, a marker crossed in the frame
        timeline::RegisterTrackType("OrderTrack", {.createBehaviour = {}, .createMixer = [](const timeline::TrackAsset&) {
                                                        return std::unique_ptr<timeline::TrackMixer>(new NoteMixer());
                                                    }});
        auto asset = std::make_shared<timeline::TimelineAsset>();
        // Far longer than three steps, so neither the timeline nor its clip ends during the test.
        asset->duration = 100.0;
        auto mixed = std::make_unique<timeline::TrackAsset>();
        mixed->typeName = "OrderTrack";
        timeline::TimelineClip clip;
        clip.end = 100.0;
        mixed->AddClip(clip);
        asset->AddTrack(std::move(mixed));
        auto cues = std::make_unique<timeline::TrackAsset>();
        cues->typeName = "MarkerTrack";
        // The key under which the director looks up the receiver; SetReferenceValue below fills it
        // with the director's own entity.
        cues->bindingName = "Receiver";
        auto marker = std::make_unique<timeline::Marker>();
        // 0.25 s lies between the clock of frame 2, 0.2, and that of frame 3, 0.3, so the marker
        // is crossed once, in the tested frame.
        marker->time = kDt * (kTheFrame - 0.5);
        cues->AddMarker(std::move(marker));
        asset->AddTrack(std::move(cues));
        Entity* directorGo = Persistent("director");
        auto* director = directorGo->AddComponent<timeline::Director>();
        directorGo->AddComponent<MarkerReceiver>();
        director->SetReferenceValue("Receiver", directorGo);
        director->playableAsset = asset;
        // Comes after the asset and the binding are in place.
        director->Play();

        // an animator whose clock shows when it advances
        auto controller = std::make_shared<AnimatorController>();
        auto motion = std::make_shared<AnimationClip>();
        motion->name = "Idle";
        // Ten seconds long, so a step moves the normalized time by 0.01: enough to show in the six
        // decimals of the watch, and far from the end of the clip.
        motion->length = 10.0f;
        controller->clips.push_back(motion);
        AnimatorControllerLayer layer;
        layer.name = "Base";
        layer.defaultWeight = 1.0f;
        layer.states.push_back(AnimatorState{"Idle", {}, {motion}, 1.0f});
        controller->layers.push_back(layer);
        auto* animator = Persistent("animated")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // Advancing writes nothing to the journal, so the clock itself is watched. The empty start
        // value makes the first read count as a change, but that happens before frame 3 and is
        // dropped.
        journal.watches.push_back({"animator advanced", [animator] {
                                       return std::to_string(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
                                   }, ""});

        // a brain moving its camera to a shot that a component moves every frame
        Entity* cameraGo = Persistent("camera");
        cameraGo->SetTag("MainCamera");
        auto* camera = cameraGo->AddComponent<Camera>();
        cameraGo->AddComponent<CameraBrain>();
        Entity* shotGo = Persistent("shot");
        shotGo->AddComponent<VirtualCamera>();
        // Moves the shot one unit in each update. A shot at rest would leave the camera where it
        // is, and the brain's work would go unnoticed.
        AddProbe(shotGo, "shot")->onUpdate = [shotGo] { shotGo->transform()->Translate({1, 0, 0}, Space::World); };
        // Usually noticed by the check inside the rendering note below, which puts it ahead of
        // that entry if the brain has already run.
        journal.watches.push_back({"brain moved the camera", [cameraGo] { return Text(cameraGo->transform()->position()); }, ""});
        // The event is shared by all cameras, so others are filtered out.
        beforeRendering = RenderPipelineManager::beginCameraRendering().Add([camera](Camera& c) {
            if (&c == camera) Note("camera before rendering");
        });
    }

    // The entries, in the order given, appear in that order in the frame.
    void ExpectInOrder(const Lines& expected, const char* move) {
        // Index just past the last match. Searching on from there allows other entries in between
        // but not a change of order, and an entry listed twice has to occur twice.
        std::size_t at = 0;
        for (const std::string& e : expected) {
            auto it = std::find(frame.begin() + static_cast<std::ptrdiff_t>(at), frame.end(), e);
            if (it == frame.end()) {
                // A second search over the whole frame tells an entry that came too early from one
                // that is absent.
                bool anywhere = std::find(frame.begin(), frame.end(), e) != frame.end();
                ADD_FAILURE() << (anywhere ? "out of order: " : "missing: ") << e << "\n(catches " << move
                              << ")\nthe frame:\n" << Dump();
                // Stops at the first failure, since later entries would be searched from a
                // position that no longer means anything.
                return;
            }
            at = static_cast<std::size_t>(it - frame.begin()) + 1;
        }
    }
    std::string Dump() const {
        std::string out;
        for (const std::string& l : frame) out += "  " + l + "\n";
        return out;
    }

    // Declared first, so it exists before the input driver and is destroyed after the other
    // members.
    Engine eng;
    InputTestDriver in;
    std::unique_ptr<InputActionAsset> actions;
    Journal journal;
    Entity* doomed = nullptr;
    EventId afterInput = 0, beforeRendering = 0;
    // Targets of the two tweens, written through the fixture pointer during the steps, so they
    // have to be members and not locals of BuildWorld.
    float shortValue = 0.0f, longValue = 0.0f;
    // A copy of the journal made after the last step; the tests read this one.
    Lines frame;
};

// The key press was queued a frame earlier. Its message can only follow once the device state is
// applied, so the first two entries also show a dependency, not just an order.
TEST_F(FrameOrder, InputPhaseAppliesDevicesThenSendsMessagesThenRunsHooksThenThePointerPass) {
    ExpectInOrder({"Input space key went down", "Input player input OnJump", "Input after-input hook",
                   "Input ui pointer enter", "Update player-loop hook"},
                  "the UI pointer pass moved ahead of the input update or out of the input phase; player-input "
                  "messages sent after the after-input hooks; queued device input applied in a later phase");
}

TEST_F(FrameOrder, UpdatePhaseRunsHooksThenStartThenUpdateThenSequencesThenTweens) {
    // Both new objects, one made by hand and one from the loaded scene, get their Start before the
    // first Update of any object.
    ExpectInOrder({"Update player-loop hook", "Update late.Start", "Update additive.Start", "Update a.Update",
                   "Update additive.Update", "Update sequence game seconds", "Update sequence while", "Update tween",
                   "Directors mixer"},
                  "Start moved after Update; the player-loop hooks after Start; the sequences ahead of Update; "
                  "the tweens ahead of the sequences or into another phase");
}

TEST_F(FrameOrder, UpdateVisitsThePersistentSceneFirstThenScenesInLoadOrderObjectsInCreationOrder) {
    // The late object was created after the old one, yet comes before it: being persistent
    // outweighs creation order, which counts only within a scene.
    ExpectInOrder({"Update a.Update", "Update b.Update", "Update doomed.Update", "Update owner.Update",
                   "Update shot.Update", "Update late.Update", "Update old.Update", "Update additive.Update"},
                  "scenes walked in another order; objects of a scene out of creation order");
    ExpectInOrder({"AfterUpdate a.AfterUpdate", "AfterUpdate late.AfterUpdate", "AfterUpdate old.AfterUpdate",
                   "AfterUpdate additive.AfterUpdate"},
                  "AfterUpdate walking the objects in another order than Update");
}

TEST_F(FrameOrder, SequencesResumeInTheOrderTheyWereStartedWhateverTheyWaitFor) {
    // each wait was set to end in this frame
    ExpectInOrder({"Update sequence game seconds", "Update sequence next frame",
                   "Update sequence that the other waits for", "Update sequence other ended", "Update sequence until",
                   "Update sequence tween completed", "Update sequence real seconds", "Update sequence scene operation",
                   "Update sequence while", "EndOfFrame sequence end of frame"},
                  "sequences resumed by kind of wait rather than start order; a kind of wait resumed a frame early "
                  "or late; end-of-frame waits resumed in the update phase");
    // Checked separately because the list above holds only sequences. Code after the awaited load
    // may rely on the loaded objects having started.
    ExpectInOrder({"Update additive.Start", "Update sequence scene operation"},
                  "a sequence awaiting a scene load resumed before the loaded scene's Start");
}

TEST_F(FrameOrder, DirectorsPhaseRunsMixersThenMarkersThenAnimators) {
    // The animator entry comes from a watch, so it is written at the next check, at the latest at
    // the close of the phase. Its tag therefore still names the phase in which the clock moved.
    ExpectInOrder({"Update tween", "Directors mixer", "Directors marker at 25 cs", "Directors animator advanced",
                   "AfterUpdate a.AfterUpdate"},
                  "the directors moved into the render or update phase; markers sent before the mixers ran; the "
                  "animators moved into the after-update phase or ahead of the directors");
}

TEST_F(FrameOrder, RenderPhaseMovesTheCamerasByTheirBrainsBeforeTheyRender) {
    // If a camera rendered before its brain ran, the position change would be noticed only after
    // the rendering entry, and the two would swap places.
    ExpectInOrder({"AfterUpdate additive.AfterUpdate", "Render brain moved the camera",
                   "Render camera before rendering", "EndOfFrame sequence end of frame"},
                  "the camera brains moved after the cameras or into the after-update phase; AfterUpdate run after "
                  "the render phase");
}

TEST_F(FrameOrder, EndOfFrameRunsSequencesThenTheDeferredEvaluationThenDestructionsThenLoads) {
    // The loaded scene replaces the additive one too, so both scenes' objects are torn down, in
    // load order, before the builder runs. The persistent probes do not appear, apart from the one
    // destroyed explicitly.
    ExpectInOrder({"EndOfFrame sequence end of frame", "EndOfFrame mixer", "EndOfFrame doomed.OnDeactivate",
                   "EndOfFrame doomed.OnDestroy", "EndOfFrame old.OnDeactivate", "EndOfFrame old.OnDestroy",
                   "EndOfFrame additive.OnDeactivate", "EndOfFrame additive.OnDestroy", "EndOfFrame scene Next built",
                   "EndOfFrame next.OnCreate", "EndOfFrame scene Next loaded"},
                  "the deferred destructions moved ahead of the end-of-frame sequences; the directors' deferred "
                  "evaluation after the destructions; scene loads ahead of the destructions; the new scene built "
                  "before the old one is destroyed");
}

// The exact comparison also catches extra and repeated entries, which the ordered search lets
// through: the deferred evaluation, for instance, runs the mixer again but must not send the
// marker again. Anything added to BuildWorld that writes a note has to be added here as well.
TEST_F(FrameOrder, TheWholeFrame) {
    const Lines expected = {
        "Input space key went down", "Input player input OnJump", "Input after-input hook", "Input ui pointer enter",
        "Update player-loop hook", "Update late.Start", "Update additive.Start", "Update a.Update", "Update b.Update",
        "Update doomed.Update", "Update owner.Update", "Update shot.Update", "Update late.Update", "Update old.Update",
        "Update additive.Update", "Update sequence game seconds", "Update sequence next frame",
        "Update sequence that the other waits for", "Update sequence other ended", "Update sequence until",
        "Update sequence tween completed", "Update sequence real seconds", "Update sequence scene operation",
        "Update sequence while", "Update tween", "Directors mixer", "Directors marker at 25 cs",
        "Directors animator advanced", "AfterUpdate a.AfterUpdate", "AfterUpdate b.AfterUpdate",
        "AfterUpdate doomed.AfterUpdate", "AfterUpdate owner.AfterUpdate", "AfterUpdate shot.AfterUpdate",
        "AfterUpdate late.AfterUpdate", "AfterUpdate old.AfterUpdate", "AfterUpdate additive.AfterUpdate",
        "Render brain moved the camera", "Render camera before rendering", "EndOfFrame sequence end of frame",
        "EndOfFrame mixer", "EndOfFrame doomed.OnDeactivate", "EndOfFrame doomed.OnDestroy",
        "EndOfFrame old.OnDeactivate", "EndOfFrame old.OnDestroy", "EndOfFrame additive.OnDeactivate",
        "EndOfFrame additive.OnDestroy", "EndOfFrame scene Next built", "EndOfFrame next.OnCreate",
        "EndOfFrame scene Next loaded",
    };
    EXPECT_EQ(frame, expected) << "catches any step moved, run twice or left out; the frame:\n" << Dump();
}

}  // namespace
