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
#include "game/core/cursor_emulator.hpp"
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
