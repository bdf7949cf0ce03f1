#pragma once
// Minimal forms of game-core classes whose behaviour arrives with their own work: only the members
// that the scene hub, the story and the input facade call today. Virtual so that tests can observe
// the calls.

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

// The options asset: only what the hub, the text tables, the input facade and the dialogue
// presenters read.
class OptionData {
public:
    enum class GraphicLevel : int { Low = 0, Medium = 1, High = 2 };
    struct ColorCode {
        std::string characterId;
        engine::Color color;
    };
    // A pad family's response: each motor's level made from both requested levels.
    struct RumbleSettings {
        engine::Curve lowFrequencyToLowFrequency;
        engine::Curve lowFrequencyToHighFrequency;
        engine::Curve highFrequencyToLowFrequency;
        engine::Curve highFrequencyToHighFrequency;
    };
    int currentLanguage = 0;
    float dialogueSizeMultiplier = 1.0f;
    float fontSizeMultiplier = 1.0f;
    bool holdForMemoryMove = false;
    std::vector<float> busVolume{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::string> binUnlock;
    std::string currentBinding;
    bool displayErrorForVoiceLine = false;
    engine::Event<GraphicLevel> GraphicQualityChanged;
    std::vector<ColorCode> CharacterColors;
    bool rumbleGmPad = true;
    RumbleSettings XboxControllerRumbleSettings;
    RumbleSettings DualshockControllerRumbleSettings;
    RumbleSettings DualsenseControllerRumbleSettings;

    // The speaker colour of a line id: the first entry whose character id ends the id; yellow for an
    // empty id or when none does.
    engine::Color GetColorFromID(const std::string& id) const {
        if (!id.empty())
            for (const auto& c : CharacterColors)
                if (id.size() >= c.characterId.size() &&
                    id.compare(id.size() - c.characterId.size(), c.characterId.size(), c.characterId) == 0)
                    return c.color;
        return engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    }
};

// The developer tools' switches read by the text tables.
class DebugAndToolsManager : public engine::Component {
public:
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
    virtual void EndMoveCursor() {}
    virtual void HoveringReset() {}
    // The last day takes the cursor back in the state it has after a memory.
    virtual void ChangeToBackFromMemories() {}
};
