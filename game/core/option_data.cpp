/*
 * Holds the behaviour of the shared options: switching them, telling the parts of the game that
 * depend on them, and converting them to and from the plain form kept in the options file.
 * GetSerializableForm and FeedSerialazableForm are the two directions of that conversion, so a
 * field added to one belongs in the other. Feeding replaces unusable values but mostly just
 * stores; ApplyCurrentOption then passes on the language and sound.
 */
#include "game/core/option_data.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"

void OptionData::GraphicQuality(GraphicLevel level) {
    // Stored before the event, so a listener that calls GraphicQuality() sees the new level. The
    // event fires even when the level is unchanged.
    _graphicQuality = level;
    GraphicQualityChanged.Invoke(level);
}

engine::Color OptionData::GetColorFromID(const std::string& id) const {
    // Matches on the end of the id and the first hit wins, so with "B" listed before "AB" an id
    // ending in "AB" gets the colour of "B". An entry with an empty characterId would match every
    // non-empty id.
    if (!id.empty())
        for (const auto& c : CharacterColors)
            if (id.size() >= c.characterId.size() &&
                id.compare(id.size() - c.characterId.size(), c.characterId.size(), c.characterId) == 0)
                return c.color;
    return engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}

void OptionData::StreamerModeSwitch() {
    streamerMode = !streamerMode;
    if (Audio_Manager::instance) Audio_Manager::instance->SwitchOpeningMusicParam(streamerMode);
}

void OptionData::MotionSickenessSwitch() {
    motionSickness = !motionSickness;
    auto* cursor = CursorEmulator::instance.get();
    if (!cursor) return;
    // Turning the option on outside a Memories scene also takes the else branch, as does turning
    // it off anywhere.
    if (motionSickness && GameManager::instance && GameManager::instance->currentType == GameManager::sceneType::Memories)
        cursor->ChangeToMemories_MotionSickness();
    else
        cursor->ChangeToBackFromMemories();
}

OptionData::OptionSerializeData OptionData::GetSerializableForm() const {
    OptionSerializeData d;
    d.currentLanguage = static_cast<std::int32_t>(currentLanguage);
    d.dialogueSizeMultiplier = dialogueSizeMultiplier;
    d.fontSizeMultiplier = fontSizeMultiplier;
    d.uiSizeMultiplier = uiSizeMultiplier;
    // Only the alpha is kept, since the feeding side rebuilds the colour as black with this alpha.
    d.darkBGDialog = darkBGDialog.a;
    d.streamerMode = streamerMode;
    d.motionSickness = motionSickness;
    d.windowed = windowed;
    d.resolution = {resolution.width, resolution.height};
    d.graphicQuality = static_cast<std::int32_t>(_graphicQuality);
    d.busVolume = busVolume;
    d.binUnlock = binUnlock;
    // Left unset when there are no overrides; value_or("") on the way back turns that into the
    // empty string again.
    if (!currentBinding.empty()) d.currentBinding = currentBinding;
    d.holdForMemoryMove = holdForMemoryMove;
    return d;
}

namespace {

// Rejects NaN, infinity, zero and negatives, which would make scaled text vanish or break its
// layout.
bool UsableFactor(float f) { return std::isfinite(f) && f > 0.0f; }

}  // namespace

void OptionData::FeedSerialazableForm(const OptionSerializeData& d) {
    // The file comes from outside (the cloud copy too): a member that the game cannot use takes
    // its missing-file value instead, checked before anything is applied.
    const int language = d.currentLanguage;
    // Only -1 to 4 is cast to the enum; a stored 5, for example, selects the system language
    // instead.
    currentLanguage = language >= -1 && language <= 4 ? static_cast<TranslationManager::LangageEnum>(language)
                                                       : TranslationManager::SeekForSystemLanguage();
    dialogueSizeMultiplier = UsableFactor(d.dialogueSizeMultiplier) ? d.dialogueSizeMultiplier : 1.0f;
    fontSizeMultiplier = UsableFactor(d.fontSizeMultiplier) ? d.fontSizeMultiplier : 1.0f;
    uiSizeMultiplier = UsableFactor(d.uiSizeMultiplier) ? d.uiSizeMultiplier : 1.0f;
    darkBGDialog = engine::Color{0.0f, 0.0f, 0.0f, std::isfinite(d.darkBGDialog) ? d.darkBGDialog : 0.0f};
    streamerMode = d.streamerMode;
    motionSickness = d.motionSickness;
    windowed = d.windowed;
    currentBinding = d.currentBinding.value_or("");
    holdForMemoryMove = d.holdForMemoryMove;
    // Extra elements are ignored and the third member of Resolution is set to 0; with fewer than
    // two numbers the current screen size is used.
    if (d.resolution.size() >= 2)
        resolution = engine::Resolution{d.resolution[0], d.resolution[1], 0};
    else
        resolution = engine::Resolution{engine::Screen::width(), engine::Screen::height(), 0};
    // The level read back is always Low, whatever the file holds.
    GraphicQuality(GraphicLevel::Low);
    // Anything but exactly five volumes is dropped as a whole, because the volumes are indexed by
    // sound bus.
    if (d.busVolume.size() == 5)
        busVolume = d.busVolume;
    else
        busVolume.assign(5, 1.0f);
    binUnlock = d.binUnlock;
}

void OptionData::SetMissingFileDefaults() {
    // Five volumes already present are kept; only a list of another length is refilled.
    if (busVolume.size() != 5) busVolume.assign(5, 1.0f);
    currentLanguage = TranslationManager::SeekForSystemLanguage();
    binUnlock.clear();
    darkBGDialog = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    dialogueSizeMultiplier = fontSizeMultiplier = uiSizeMultiplier = 1.0f;
    motionSickness = false;
    holdForMemoryMove = true;
    debug_on = false;
    windowed = false;
    streamerMode = false;
    resolution = engine::Resolution{engine::Screen::width(), engine::Screen::height(), 0};
}

void OptionData::ApplyCurrentOption() {
    TranslationManager::ChangeLangage(currentLanguage, false);
    if (GameManager::instance) GameManager::instance->SoundBackOn();
}

void OptionData::Debug_onChanged() {
    for (auto* tools : engine::Object::FindAll<DebugAndToolsManager>(true)) tools->debug_on = debug_on;
}
