#pragma once
// Minimal forms of game-core classes whose behaviour arrives with their own work: only the members
// that the scene hub, the story and the input facade call today. Virtual so that tests can observe
// the calls.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/core/log.hpp"
#include "game/core/option_data.hpp"
#include "game/core/stream_save_and_load.hpp"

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
    bool debug_on = false;
};

// The virtual cursor, as far as the input facade, the hub and the thought doors reach it: what it
// hovers, its position and movement, and its pause.
class CursorEmulator : public engine::Component {
public:
    static inline engine::Ref<CursorEmulator> instance;
    // The ids of what the pointer hovers, each once.
    bool hovering = false;
    std::vector<std::string> hovering_id;
    bool isUsingSelection = false;
    // Where the pad moves the pointer to; pad navigation puts it on the selected control.
    engine::Vector2 gamepadMouseSmoothPos{};
    engine::Vector2 position{};
    engine::Vector2 delta{};
    bool forceToReCenter = false;
    float speedBooster = 1.0f;

    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    virtual engine::Vector2 GetCursorPosition() const { return position; }
    virtual engine::Vector2 GetCursorDelta() const { return delta; }
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void SetFree() {}
    virtual void EndMoveCursor() {}
    void HoveringAdd(const std::string& id) {
        if (std::find(hovering_id.begin(), hovering_id.end(), id) == hovering_id.end()) hovering_id.push_back(id);
        hovering = true;
    }
    void HoveringRemove(const std::string& id) {
        std::erase(hovering_id, id);
        if (hovering_id.empty()) hovering = false;
    }
    virtual void HoveringReset() {
        hovering_id.clear();
        hovering = false;
    }
    int HoveringCount() const { return static_cast<int>(hovering_id.size()); }
    // The last day takes the cursor back in the state it has after a memory.
    virtual void ChangeToBackFromMemories() {}
    virtual void ChangeToMemories_MotionSickness() {}
    // The memories' hold on the cursor: pulled to the centre while a door's camera is up, put back
    // in the middle after a thought, shown hovering over a door.
    virtual void StartForceToCenter() {}
    virtual void StopForceToCenter() {}
    virtual void SetMiddle() {}
    virtual void Overing() {}
    // The save icon, shown while a slot is written.
    virtual void SaveAppear() {}
    // The menu's and the game's cursor looks.
    virtual void ChangeToMenuCursor() {}
    virtual void ChangeToGameCursor() {}
    // Relative to the screen centre; stopControl: the player cannot move it until it is freed.
    virtual void SetCursorPosition(float x, float y, bool stopControl) {
        (void)stopControl;
        position = {x, y};
    }
};
