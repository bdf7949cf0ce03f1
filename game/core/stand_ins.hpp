#pragma once
// Minimal forms of game-core classes whose behaviour arrives with their own work: only the members
// that the scene hub, the story and the input facade call today. Virtual so that tests can observe
// the calls.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"

// The options asset: only what the hub, the text tables and the input facade read.
class OptionData {
public:
    enum class GraphicLevel : int { Low = 0, Medium = 1, High = 2 };
    int currentLanguage = 0;
    bool holdForMemoryMove = false;
    std::vector<float> busVolume{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::string> binUnlock;
    std::string currentBinding;
    bool displayErrorForVoiceLine = false;
    engine::Event<GraphicLevel> GraphicQualityChanged;
};

// The audio markers of the timelines: start or stop an event, or set a global parameter.
class MarkerAudioEvent : public engine::timeline::Marker {
public:
    enum class state : std::int32_t { start = 0, end = 1, start_offset = 2, end_offset = 3 };
    state action = state::start;
    std::string Event;
    bool music = false;
};

class MarkerAudioParam : public engine::timeline::Marker {
public:
    std::string Param;
    std::int32_t value = 0;
};

// The audio service, as far as the story, the hub and the timeline reach it.
class Audio_Manager : public engine::Component {
public:
    static inline engine::Ref<Audio_Manager> instance;
    // Scene data until the voice database exists: length in seconds of a voice line by id.
    std::map<std::string, float> voiceLineLengths;
    static void DeclareFields(engine::FieldList<Audio_Manager>& f) { f("voiceLineLengths", &Audio_Manager::voiceLineLengths); }

    void OnCreate() override { instance = this; }
    // Length of the voice line in seconds, or -1 when the id has no voice.
    virtual float PlayDialog(const std::string& id) {
        auto it = voiceLineLengths.find(id);
        return it == voiceLineLengths.end() ? -1.0f : it->second;
    }
    virtual void CutAllCurrentVoiceline() {}
    virtual void Play_ClickDialog() {}
    virtual void Play_ClickChoice() {}
    virtual void InstanceTryStart(const std::string& name, bool stopOnError) { (void)name, (void)stopOnError; }
    virtual void TryIncremParam(const std::string& name, int value) { (void)name, (void)value; }
    virtual void TryChangeParam(const std::string& name, float value, bool remember) {
        (void)name, (void)value, (void)remember;
    }
    virtual void TM_Value_OnChange(int value) { (void)value; }
    virtual void InstanceTryStop(const std::string& name, bool stopOnError) { (void)name, (void)stopOnError; }
    virtual void TryAndPlayOneShot(const std::string& cue) { (void)cue; }
    virtual void PlayMarkerAudioEvent(const MarkerAudioEvent& marker) { (void)marker; }
    // Steps the voice player's history back over that many lines.
    virtual void ReloadLastLine(int quantity) { (void)quantity; }
    virtual void Play_CarCrash_Rewind_Stop() {}
    // Cues named by the hub.
    std::string ui_clickOnResume = "ui_clickOnResume";
    std::string ld_hoverDoorLoop = "ld_hoverDoorLoop";
    std::string memory_hoverDoorLoop = "memory_hoverDoorLoop";
    virtual void Pause() {}
    virtual void Resume(bool immediate) { (void)immediate; }
    virtual void PlaySecondPair() {}
    virtual void SetBusVolume(int bus, float volume) { (void)bus, (void)volume; }
};

// The developer data asset: lock-door names that matched no key.
class Debug_scriptable {
public:
    std::vector<std::string> flagNameNeverSee;
    void AddFlagName(const std::string& name) {
        for (const auto& n : flagNameNeverSee)
            if (n == name) return;
        flagNameNeverSee.push_back(name);
    }
};

// The developer tools' switches read by the text tables.
class DebugAndToolsManager : public engine::Component {
public:
    std::shared_ptr<Debug_scriptable> debugSave;
    bool cinematicTimelineMode = false;
    bool crashInSameScene = true;
    bool displayErrorForVoiceLine = false;
};

// The virtual cursor, as far as the input facade and the hub reach it: what it hovers, its
// position and movement, and its pause.
class CursorEmulator : public engine::Component {
public:
    static inline engine::Ref<CursorEmulator> instance;
    // How many hover targets the cursor is over now.
    static inline int HoveringCount = 0;
    bool isUsingSelection = false;
    engine::Vector2 position{};
    engine::Vector2 delta{};

    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    virtual engine::Vector2 GetCursorPosition() const { return position; }
    virtual engine::Vector2 GetCursorDelta() const { return delta; }
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void SetFree() {}
    // The last day takes the cursor back in the state it has after a memory.
    virtual void ChangeToBackFromMemories() {}
};
