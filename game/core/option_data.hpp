#pragma once
// The options shared by every scene, and the form of them the options file keeps.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/screen.hpp"
#include "engine/core/curves.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "game/core/translation_manager.hpp"

class OptionData {
public:
    enum class GraphicLevel : std::int32_t { Low = 0, Ultra = 1 };

    struct ColorCode {
        std::string characterId;
        engine::Color color;
    };
    struct RumbleSettings {
        engine::Curve lowFrequencyToLowFrequency;
        engine::Curve lowFrequencyToHighFrequency;
        engine::Curve highFrequencyToLowFrequency;
        engine::Curve highFrequencyToHighFrequency;
    };
    // One unlocked image of the bin, read from its "name|icon|image" entry.
    struct BinImage {
        std::string name;
        std::string iconURL;
        std::string imageURL;
    };

    // What the options file holds.
    struct OptionSerializeData {
        std::int32_t currentLanguage = 0;
        float dialogueSizeMultiplier = 1.0f;
        float fontSizeMultiplier = 1.0f;
        float uiSizeMultiplier = 1.0f;
        float darkBGDialog = 0.0f;
        bool streamerMode = true;
        bool motionSickness = false;
        std::vector<std::int32_t> resolution;
        std::int32_t graphicQuality = 0;
        bool windowed = false;
        std::vector<float> busVolume;
        std::optional<std::string> currentBinding;
        bool holdForMemoryMove = false;
        std::vector<std::string> binUnlock;
    };

    bool debug_on = false;
    TranslationManager::LangageEnum currentLanguage = TranslationManager::LangageEnum::en;
    float dialogueSizeMultiplier = 1.0f;
    float fontSizeMultiplier = 1.0f;
    float uiSizeMultiplier = 1.0f;
    engine::Color darkBGDialog{0.0f, 0.0f, 0.0f, 1.0f};
    bool motionSickness = false;
    float motionSickness_speedReducer = 0.33f;
    bool streamerMode = true;
    engine::Resolution resolution{1920, 1080, 0};
    GraphicLevel _graphicQuality = GraphicLevel::Ultra;
    bool windowed = false;
    std::vector<float> busVolume;
    float sensibilityGmPadFree = 2.0f;
    float sensibilityGmPadFreeOnSwitch = 1.0f;
    float sensibilityMouseFPS = 0.4f;
    float sensibilityGmPadFPS = 0.8f;
    bool rumbleGmPad = true;
    float pointerSpeed = 0.5f;
    // Binding overrides as text; empty for none.
    std::string currentBinding;
    bool holdForMemoryMove = true;
    std::vector<std::string> binUnlock;
    engine::Event<GraphicLevel> GraphicQualityChanged;
    std::vector<ColorCode> CharacterColors;
    RumbleSettings XboxControllerRumbleSettings;
    RumbleSettings DualshockControllerRumbleSettings;
    RumbleSettings DualsenseControllerRumbleSettings;

    GraphicLevel GraphicQuality() const { return _graphicQuality; }
    // Stores the level and tells the listeners.
    void GraphicQuality(GraphicLevel level);
    float GetSensibilityGmPadFree() const { return sensibilityGmPadFree; }
    float GetPointerSpeed() const { return pointerSpeed * 0.9f + 0.1f; }
    // The speaker colour of a line id: the first entry whose character id ends the id; yellow for an
    // empty id or when none does.
    engine::Color GetColorFromID(const std::string& id) const;
    void StreamerModeSwitch();
    void MotionSickenessSwitch();
    OptionSerializeData GetSerializableForm() const;
    void FeedSerialazableForm(const OptionSerializeData& data);
    void ApplyCurrentOption();
    void Debug_onChanged();
    // The values a first launch (or an unreadable options file) starts from.
    void SetMissingFileDefaults();
};
