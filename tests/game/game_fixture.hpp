/*
 * Builds last-day scenes in memory and logs calls on their parts as plain strings, so that a test
 * can compare what happened and in which order. The doubles override virtual methods and append to
 * one shared list, Calls(); some then pass the call on to the real class, others end it there.
 * StoryScene empties that list and wires the parts together, after which a test moves time with
 * Step or StartStory and reads the list, the interface's own records or the component state. The
 * list and the resource root belong to the whole process, so two scenes alive at once would mix
 * their entries.
 */
#pragma once
// Scenes built from small parts for the game tests, with doubles that record what the story asks of
// the classes whose behaviour comes later.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/audio/audio_studio.hpp"
#include "game/audio/voiceline_player.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/overall_ui.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/narrative/though_door.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/event_system.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/staging/timeline_manager.hpp"
#include "saved_options.hpp"

namespace gametest {

// Where a door's collider lies on the main camera's screen.
inline engine::Vector2 DoorScreenPoint(const ThoughDoor& door) {
    auto* box = door.GetComponent<engine::BoxCollider>();
    // The box centre is in the door's local space, so it goes to world space before the camera
    // projects it. The door needs a BoxCollider and the scene a main camera, as both pointers are
    // used unchecked.
    const auto p = engine::Camera::main()->WorldToScreenPoint(door.transform()->TransformPoint(box->center));
    return {p.x, p.y};
}

// A click at a screen point through the UI pointer: move, press and release, a frame each; then the
// pointer leaves, so that nothing stays hovered.
template <class Frames>
void ClickAt(engine::Vector2 at, Frames&& frames) {
    // Each event gets a frame of its own, so that hover, press and release are seen one after
    // another. The caller's frames function takes a number of frames, not seconds.
    engine::ui::UIDriver::PointerMove(at);
    frames(1);
    engine::ui::UIDriver::PointerDown(at);
    frames(1);
    engine::ui::UIDriver::PointerUp(at);
    frames(1);
    // Relies on nothing that reacts to hovering lying at this corner point.
    engine::ui::UIDriver::PointerMove({1.0f, 1.0f});
    frames(1);
}

inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so every test source
    // that includes this header shares the same list.
    static std::vector<std::string> calls;
    return calls;
}
inline void Record(std::string s) { Calls().push_back(std::move(s)); }

inline std::shared_ptr<engine::TextAsset> Fixture(const std::string& name) {
    auto text = engine::File::ReadAllText(std::string(GAME_TEST_FIXTURES) + "/" + name + ".json");
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = name;
    // A file that can't be read gives an asset with empty text, not an error here, so a mistyped
    // fixture name only shows up later in the test.
    asset->text = text ? engine::text::DecodeText(*text) : std::string();
    return asset;
}

// The value a snapshot holds for a variable, none when it holds no such name.
inline ink::Value VariableIn(const Story_Manager::VariableTable& table, const std::string& name) {
    for (const auto& [n, v] : table)
        if (n == name) return v;
    return {};
}

// One request to change the dialogue box, stamped with engine time so that pacing can be checked.
// Requests with empty text are kept too; Texts() filters them out.
struct Shown {
    float time;
    std::string text;
    std::string id;
};

// The scene's interface facade with the real presenters behind it; it records what the story asks.
class RecordingUI : public UI_Manager {
public:
    std::vector<Shown> shown;
    // The last text the story asked the box to show (the box itself fades to it).
    std::string dialogText;
    // Each ChangeChoiceTo call adds one entry here and one to hiddenLists, so the same position in
    // both belongs to the same call.
    std::vector<std::vector<std::string>> choiceLists;
    std::vector<std::map<int, int>> hiddenLists;  // lock number -> ink index
    void ChangeDialogTo(const std::string& text, const std::string& id) override {
        shown.push_back({engine::Time::now(), text, id});
        dialogText = text;
        UI_Manager::ChangeDialogTo(text, id);
    }
    void ChangeChoiceTo(const std::vector<ink::Choice>& choices, const std::map<int, ink::Choice>& hidden,
                        const std::string& script) override {
        std::vector<std::string> texts;
        for (const auto& c : choices) texts.push_back(c.text);
        std::map<int, int> locks;
        for (const auto& [lock, c] : hidden) locks[lock] = c.index;
        choiceLists.push_back(texts);
        hiddenLists.push_back(locks);
        // Logged before the call is passed on, so whatever the real presenter logs in turn comes
        // after this entry.
        Record("ChangeChoiceTo " + script);
        UI_Manager::ChangeChoiceTo(choices, hidden, script);
    }
    void TempThough(const std::string& text, const std::string& suffix, float delay) override {
        // The bars separate the fields, so an empty text or suffix still shows in the entry.
        Record("TempThough " + text + "|" + suffix + "|" + engine::ValueText(delay));
        UI_Manager::TempThough(text, suffix, delay);
    }
    void CleanChoice(bool direct) override {
        Record("CleanChoice " + engine::ValueText(direct));
        UI_Manager::CleanChoice(direct);
    }
    void UnlockChoice(int n) override {
        Record("UnlockChoice " + std::to_string(n));
        UI_Manager::UnlockChoice(n);
    }
    // When set, the thought presenter's answer is replaced by this count.
    std::optional<int> thoughSize;
    // The test is whether a value is set, not whether it is non-zero, so a test can force a count
    // of 0.
    int GetThoughNumber() const override { return thoughSize ? *thoughSize : UI_Manager::GetThoughNumber(); }
    // When set, the gamepad's thought requests also reach the thought presenter.
    bool passThoughts = false;
    void NextStepOnThough() override {
        Record("NextStepOnThough");
        // The request is logged either way; the switch only decides whether the presenter acts on
        // it.
        if (passThoughts) UI_Manager::NextStepOnThough();
    }
    void ChooseOnThough(int i) override {
        Record("ChooseOnThough " + std::to_string(i));
        if (passThoughts) UI_Manager::ChooseOnThough(i);
    }
    // The temporary thought is gone without a tap (its slot left as it is).
    void ForgetTempThough() {
        if (!though_Manager) return;
        // Here -1 means that no temporary thought is held. The click wait must go with it, or the
        // presenter would go on waiting for a tap on a thought that is gone.
        though_Manager->tempThoughIndex = -1;
        though_Manager->waitForClick = false;
    }
    // The non-empty texts shown, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown)
            if (!s.text.empty()) out.push_back(s.text);
        return out;
    }
    // What the box shows now.
    std::string BoxText() const {
        // Reads the real box, which can lag behind dialogText while it fades. Gives an empty
        // string when the presenter or its box isn't there.
        return dialog_Manager && dialog_Manager->dialog ? dialog_Manager->dialog->text() : std::string();
    }
};

class RecordingAudio : public Audio_Manager {
public:
    float PlayDialog(const std::string& id) override {
        Record("PlayDialog " + id);
        // The real method still runs and its result goes back to the caller, so the lengths given
        // to SetLengths can take part.
        return Audio_Manager::PlayDialog(id);
    }
    void CutAllCurrentVoiceline() override { Record("Cut"); }
    engine::audio::EventInstance InstanceTryStart(const std::string& name, bool stop) override {
        Record("InstanceTryStart " + name + " " + engine::ValueText(stop));
        // An empty instance comes back and nothing is started, so the calling code gets a handle
        // that refers to no event.
        return {};
    }
    void TryIncremParam(const std::string& name, float v) override {
        Record("TryIncremParam " + name + " " + engine::ValueText(v));
    }
    void TryChangeParam(const std::string& name, float v, bool r) override {
        // The voice snapshot follows every line; only the story's own changes are of interest here.
        if (voicelinePlayer && name == voicelinePlayer->voiceSnapshot) return Audio_Manager::TryChangeParam(name, v, r);
        // Logged but not applied: check such a change in Calls(), not in the audio manager's
        // state.
        Record("TryChangeParam " + name + " " + engine::ValueText(v) + " " + engine::ValueText(r));
    }
    void TM_Value_OnChange(int v) override { Record("TM_Value_OnChange " + std::to_string(v)); }
    // Lengths in seconds by line id, as the length table holds them (in milliseconds).
    void SetLengths(const std::map<std::string, float>& lengths) {
        for (const auto& [id, seconds] : lengths) {
            // The two lists are parallel, so both must grow together. A voice of 1.5 seconds is
            // stored as 1500. A second call appends to the lists and replaces nothing.
            idForDuration.push_back(id);
            durationForId.push_back(seconds * 1000.0f);
        }
    }
    void PlayMarkerAudioEvent(const MarkerAudioEvent& m) override {
        Record("PlayMarkerAudioEvent " + m.Event + " at " + engine::ValueText(m.time));
    }
    void Play_UnlockChoice() override { Record("Play_UnlockChoice"); }
    void Play_HoverChoice() override { Record("Play_HoverChoice"); }
};

// A timeline without a director that stands still until a test moves it: the story's side only.
class RecordingTimeline : public Timeline_Manager {
public:
    // Starts out paused, and the empty overrides below keep the real start-up and per-frame work
    // from running, so no director is needed.
    RecordingTimeline() { currentSpeed = SpeedState::paused; }
    void Start() override {}
    void AfterUpdate() override {}
    void StartLastDay() override {}
    // When true, a jump runs its actions before it returns. When false they wait in heldActions
    // until the test runs them, as if the jump took time; a second held jump replaces the first
    // one's actions.
    bool runActionsAtOnce = true;
    ActionList heldActions;
    void ContinueTimeline() override { Record("ContinueTimeline"); }
    // The first action list is ignored, and only the second is run or held. Both arrive by value,
    // so an action that asks for another jump can't disturb the loop over this one.
    void TPtoThatFlagFromInk(const std::string& name, std::optional<ActionList>, std::optional<ActionList> a) override {
        Record("TPtoThatFlagFromInk " + name);
        if (!a) return;
        if (runActionsAtOnce)
            for (auto& f : *a) f();
        else
            heldActions = std::move(*a);
    }
};

class RecordingCamera : public Camera_Manager {
public:
    using Camera_Manager::ChangeCameraTo;
    // Overriding a name here would hide the base class's other overloads of it; the using line
    // above keeps them callable.
    void ChangeCameraTo(int s, int p) override { Record("ChangeCameraTo " + std::to_string(s) + " " + std::to_string(p)); }
    void ChangeCameraTo(const std::shared_ptr<CameraInfo>& shot, int p) override {
        // A null shot is allowed and logged as "none"; otherwise the shot is identified by its
        // timing.
        Record("ChangeCameraTo shot " + (shot ? engine::ValueText(shot->timing) : std::string("none")) + " " +
               std::to_string(p));
    }
    void ChangeShoulderShakeValue(float v) override { Record("ChangeShoulderShakeValue " + engine::ValueText(v)); }
};

class RecordingAnimation : public CharacterAnimation_Manager {
public:
    void LaunchAnim(int c, int a) override { Record("LaunchAnim " + std::to_string(c) + " " + std::to_string(a)); }
    void TurnOffAnimation() override { Record("TurnOffAnimation"); }
    void ResetToDefault() override { Record("ResetToDefault"); }
};

class RecordingThought : public Though_Manager {
public:
    void OnClick(ThoughDoor& door, bool cut) override { Record("Thought.OnClick " + door.corresponding_ID + " " + engine::ValueText(cut)); }
    void WaitForTiming(ThoughDoor& door, const std::string& t) override { Record("Thought.WaitForTiming " + door.corresponding_ID + " " + t); }
    void JumpMainStoryOn(ThoughDoor& door, const std::string& knot) override {
        // The brackets make an empty knot visible, as in "[]".
        Record("Thought.JumpMainStoryOn " + door.corresponding_ID + " [" + knot + "]");
    }
};

class RecordingDoor : public ThoughDoor {
public:
    void ActivateDoor(bool lastDay, bool crash) override {
        Record("Door.ActivateDoor " + corresponding_ID);
        // Activation is the one call passed on, so the door really becomes active; the other
        // overrides only leave an entry.
        ThoughDoor::ActivateDoor(lastDay, crash);
    }
    void WaitForTimelinePause() override { Record("Door.WaitForTimelinePause"); }
    void EditText() override { Record("Door.EditText " + corresponding_ID); }
    void ScatterChar() override { Record("Door.ScatterChar " + corresponding_ID); }
    void Focus_ByController(bool on) override { Record("Door.Focus_ByController " + corresponding_ID + " " + engine::ValueText(on)); }
    void TestClickOnTD_OnClick() override { Record("Door.TestClickOnTD_OnClick " + corresponding_ID); }
};

// Gives several scene directors the same logging overrides. The base must declare each of these
// methods virtual with the same signature, or the override keyword stops the build. Calls stop at
// the log, so a director under test does none of this work itself.
template <class Base>
class RecordingDirector : public Base {
public:
    void NextStepOnInk() override { Record("Director.NextStepOnInk"); }
    void UpdateTextWithVoiceline(const std::string& t, const std::string& id, float d) override {
        Record("UpdateTextWithVoiceline " + t + "|" + id + "|" + engine::ValueText(d));
    }
    void UpdateDialWithVoiceline(const std::string& t, const std::string& id, float d) override {
        Record("UpdateDialWithVoiceline " + t + "|" + id + "|" + engine::ValueText(d));
    }
    void SpawnThoughDoor(const std::string& n, bool on) override { Record("SpawnThoughDoor " + n + " " + engine::ValueText(on)); }
    void EmptyDial() override { Record("EmptyDial"); }
    // The prefix tells this entry from Thought.WaitForTiming, which a thought double logs into the
    // same list.
    void WaitForTiming(const std::string& t) override { Record("Director.WaitForTiming " + t); }
    void WaitForThoughEnd() override { Record("Director.WaitForThoughEnd"); }
    void HandleCrash() override { Record("HandleCrash"); }
    void ChooseTD_ByController(int i) override { Record("ChooseTD_ByController " + std::to_string(i)); }
    void FocusOnTD(int i, bool on) override { Record("FocusOnTD " + std::to_string(i) + " " + engine::ValueText(on)); }
    void ChangeThoughFocus(bool on) override { Record("ChangeThoughFocus " + engine::ValueText(on)); }
    void Choose_ByController(int i) override { Record("Choose_ByController " + std::to_string(i)); }
    // Includes the entity's name so that several directors in one scene can be told apart. The
    // this-> is required because the base depends on the template parameter.
    void ChangeTextLanguage() override { Record("ChangeTextLanguage " + this->entity()->name()); }
};

class RecordingChoices : public Choice_Manager {
public:
    // Only the index is logged and no choice is made, so the story doesn't move on from here.
    void ChoiceMade_ByController(int i) override { Record("ChoiceMade_ByController " + std::to_string(i)); }
    void StartOver_ByController(int i) override { Record("StartOver_ByController " + std::to_string(i)); }
    void EndOver_ByController(int i) override { Record("EndOver_ByController " + std::to_string(i)); }
};

class RecordingCrash : public RecordingDirector<Crash_Manager> {
public:
    // The prefix separates this from the plain "ContinueTimeline" that the timeline double logs.
    void ContinueTimeline() override { Record("Hub.ContinueTimeline"); }
    void TPTo(double i, TimelineFlagEnum f) override {
        Record("TPTo " + engine::ValueText(i) + " " + FlagUtils<TimelineFlagEnum>::stringFromEnumValue(f));
    }
};
class RecordingBedroom : public RecordingDirector<Bedroom_Manager> {
public:
    void ContinueTimeline() override { Record("Hub.ContinueTimeline"); }
    void WaitForTimelinePause() override { Record("Bedroom.WaitForTimelinePause"); }
    // Without the prefix this would read the same as the interface's own UnlockChoice entry.
    void UnlockChoice(int n) override { Record("Bedroom.UnlockChoice " + std::to_string(n)); }
};
class RecordingMemory : public RecordingDirector<Memorie_Manager> {
public:
    void ChangeDynamicItem(int i) override { Record("ChangeDynamicItem " + std::to_string(i)); }
};

// A last-day scene: hub, interface, audio, staging and the main story on one script.
struct StoryScene {
    // Declared first, so it is built before the other members and destroyed after them. The raw
    // pointers below refer to components on engine entities, and the scene doesn't delete them.
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    RecordingUI* ui = nullptr;
    RecordingAudio* audio = nullptr;
    RecordingTimeline* timeline = nullptr;
    Segment* segment = nullptr;
    Story_Manager* story = nullptr;

    // The script is a fixture name without its extension, and voices maps line ids to lengths in
    // seconds.
    explicit StoryScene(const std::string& script, std::map<std::string, float> voices = {},
                        std::function<void(StoryScene&)> configure = {}) {
        // Cleared before anything is built, so entries from an earlier test are gone while those
        // logged during construction are kept.
        Calls().clear();
        TranslationManager::ForgetTables();
        // Points resource lookups away from the game's content, so a test doesn't depend on it.
        // The destructor points them back.
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        // Lives until the constructor returns, so it covers the wiring and the configure step as
        // well as the creation of components.
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        ui = engine::Entity::Create("UI")->AddComponent<RecordingUI>();
        BuildInGameInterface(nlohmann::json::object(), "test", ui);
        audio = engine::Entity::Create("Audio")->AddComponent<RecordingAudio>();
        audio->SetLengths(voices);
        auto* staging = engine::Entity::Create("Staging");
        timeline = staging->AddComponent<RecordingTimeline>();
        segment = staging->AddComponent<Segment>();
        story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
        story->startText = Fixture(script);
        // The hub receives the doubles in place of the real managers, so virtual calls made
        // through it reach the logging overrides.
        hub->ui_manager = ui;
        hub->story_manager = story;
        hub->timeline_manager = timeline;
        hub->camera_manager = staging->AddComponent<RecordingCamera>();
        hub->preset_manager = staging->AddComponent<RecordingAnimation>();
        // Comes last, when the pointers are set but the build scope is still open, so a test can
        // add parts or change the wiring before the first step. An empty function is skipped.
        if (configure) configure(*this);
    }
    // The resource root is global, so it is set back for the tests that follow. Calls() keeps its
    // entries until the next scene is built.
    ~StoryScene() { engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources"); }

    void Step(float seconds, float dt = 0.05f) {
        // Adding a half rounds to the nearest frame: 1.1 seconds at 0.05 gives 22 frames, even if
        // the division lands just below 22. A time shorter than half a frame runs none.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) eng.Step(dt);
    }
    // Runs to the first line: the story starts one second after the scene.
    void StartStory() { Step(1.1f); }
    // Calls the story's controller handler directly, without the pointer events of ClickAt. No
    // time passes here, so anything that needs a frame shows only after a Step.
    void Tap() { story->OnClick_FromController(); }
};

}  // namespace gametest
