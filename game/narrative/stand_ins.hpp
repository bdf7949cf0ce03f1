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
#include "game/scenes/hub_memories_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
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

class Crash_Manager : public HubMemories_manager {
public:
    // The key memories shown in this chapter, in door order.
    std::vector<KeyThough> keyFlagToShow;
    engine::Sequence ActivateScene(MemoryItem& memItem) override { (void)memItem; co_return; }
    void TPToException(TimelineFlagEnum flag) override { (void)flag; }
    void ContinueTimeline() override {}
    // The return from a memory: the key won, then the hub shown again.
    virtual void MemoriesVisited(KeyThough key) { (void)key; }
    virtual void ReactivateCrashScene(MemoryItemEnum item) { (void)item; }
    // The what-happened thought is being read, and the way the red sky goes (1 in, -1 out).
    bool readWhatHappened = false;
    float skybox_red_mult = 0.0f;
};

class Bedroom_Manager : public HubMemories_manager {
public:
    engine::Ref<Choice_Manager> choiceMng;
    engine::Sequence ActivateScene(MemoryItem& memItem) override { (void)memItem; co_return; }
    void TPToException(TimelineFlagEnum flag) override { (void)flag; }
    void ContinueTimeline() override {}
    virtual void ReactivateBedroomScene(KeyThough key, MemoryItemEnum item) { (void)key, (void)item; }
    virtual void WaitForTimelinePause() {}
    virtual void UnlockChoice(int number) { (void)number; }
    virtual int GetChoiceCurrentSize() const { return 0; }
    // The final choice, handed over by its choice presenter.
    virtual void Choose(int choice) { (void)choice; }
};

