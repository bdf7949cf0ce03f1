#pragma once
// Minimal forms of the classes that the story commands and the main story call but whose behaviour
// arrives with their own work (cameras, character animation, segments, scene directors). Each holds only the members called today, virtual so tests can observe
// them; the defaults do as little as keeps a story going.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/ink_though_manager.hpp"
#include "game/staging/character_animation_manager.hpp"
#include "game/staging/camera_manager.hpp"

class Story_Manager;
class ThoughDoor;
class Though_Utils;
class Choice_Manager;

namespace engine {
class Camera;
class VirtualCamera;
}

// The director's side of the runner, as the later directors will have it: nothing shown yet.
class InkDirectorStandIn : public InkThough_Manager {
public:
    engine::Ref<Though_Utils> though;
    void AddAllIconPossible() override {}
    void EmptyThough() override {}
    void EmptyDial() override {}
    void UpdateText(const std::string& text) override { (void)text; }
    void UpdateTextWithVoiceline(const std::string& text, const std::string& id, float delay) override {
        (void)text, (void)id, (void)delay;
    }
    void UpdateDialWithVoiceline(const std::string& text, const std::string& id, float delay) override {
        (void)text, (void)id, (void)delay;
    }
    void UpdateChoiceText(const std::string& text, int count) override { (void)text, (void)count; }
    void HandleCrash() override {}
};

class HubMemories_manager : public InkDirectorStandIn {
public:
    bool on = true;
    // The running transition into a memory.
    engine::SequenceHandle transition;
    virtual void ContinueTimeline() {}
    virtual void TPTo(int index, TimelineFlagEnum flag) { (void)index, (void)flag; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
};

class Crash_Manager : public HubMemories_manager {
public:
    // The key memories shown in this chapter, in door order.
    std::vector<KeyThough> keyFlagToShow;
    // The what-happened thought is being read, and the way the red sky goes (1 in, -1 out).
    bool readWhatHappened = false;
    float skybox_red_mult = 0.0f;
};

class Bedroom_Manager : public HubMemories_manager {
public:
    engine::Ref<Choice_Manager> choiceMng;
    virtual void WaitForTimelinePause() {}
    virtual void UnlockChoice(int number) { (void)number; }
    virtual int GetChoiceCurrentSize() const { return 0; }
    // The final choice, handed over by its choice presenter.
    virtual void Choose(int choice) { (void)choice; }
};

class GameManager;
class Memorie_Manager : public InkDirectorStandIn {
public:
    // The hub the memory was entered from (none: the memory saves nothing), and its item.
    engine::Ref<GameManager> hubGameManager;
    MemoryItemEnum itemWhoBroughtYouHere = MemoryItemEnum::None;
    engine::Ref<engine::VirtualCamera> currentCamToGo;
    // The scrub hints still to be dismissed on each side.
    bool tutorialFinishL = false;
    bool tutorialFinishR = false;
    virtual void HoverTD(ThoughDoor& door, bool on) { (void)door, (void)on; }
    virtual void SecondaryCam_GoOn(engine::Transform* target) { (void)target; }
    virtual void ChangeDynamicItem(int index) { (void)index; }
    virtual int GetThoughCurrentSize() const { return -1; }
    virtual void Choose_ByController(int index) { (void)index; }
};
