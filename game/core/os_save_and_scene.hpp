/*
 * Declares the component through which the menu reads and changes save slots, options, bindings
 * and chapter replays. A slot is an index into two parallel arrays, one holding the loaded records
 * and one marking damaged files, so slot code has to look at both. Setters for options share a
 * single flag that records that something still needs saving. The info structs are handed to the
 * menu by value, apart from the records themselves.
 */
#pragma once
// The desktop menu's facade over the save slots, the options, key bindings, chapter replays and the
// bin of images. It sits on the menu object; everything reaches it as MenuOS::saveData().

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/screen.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/actions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_data.hpp"
#include "game/core/option_data.hpp"
#include "game/core/translation_manager.hpp"

class OS_SaveAndScene : public engine::Component {
public:
    // Holds its text lines by value, so an entry taken earlier does not follow later changes to
    // the slot and has to be asked for again.
    struct saveInfo {
        std::string id;
        std::int32_t index = 0;
        engine::DateTime dateTime{};
        float completion = 0.0f;
        std::vector<GameData::lineInfo> screenplayText;
        bool gameEndingSeen = false;
        std::int32_t currentChapter = 0;
        // False by default: a default-constructed saveInfo counts as filled, and a vacant one must
        // say so.
        bool empty = false;

        saveInfo() = default;
        // The order here is endingSeen, empty, chapter, while the members run ending, chapter,
        // empty. Booleans and integers convert silently in a parenthesised call, so passing (...,
        // true, 2, false) compiles and yields empty = true and chapter 0.
        saveInfo(std::string id, std::int32_t index, engine::DateTime dateTime, float completion,
                 std::vector<GameData::lineInfo> lines, bool endingSeen, bool empty, std::int32_t chapter);
        static saveInfo emptyData();
        std::string ToString() const;
    };

    // A default-built entry already carries the id ValidateButton, so the id alone cannot tell a
    // real binding from an unfilled one.
    struct ActionInputInfo {
        ControlManagement::BasicAction id = ControlManagement::BasicAction::ValidateButton;
        std::string input_keyboard;
        std::string input_gamepad;
        bool holdable = false;
        bool hold = false;
    };

    using Resolution = engine::Resolution;

    // Sizes both slot arrays; the valid indices are 0 to 2.
    static constexpr std::int32_t MAX_NUMBER_SAVEFILES = 3;
    OptionData* optionData = nullptr;
    bool needOptionSave = false;
    std::array<std::shared_ptr<GameData::SaveData>, MAX_NUMBER_SAVEFILES> dataSaves{};
    // A slot whose file is there but does not read: not free (creating a screenplay never writes
    // over it), deleted only when the player asks.
    std::array<bool, MAX_NUMBER_SAVEFILES> damagedSaves{};
    engine::Vector2 fontSizeMinMax{0.5f, 2.0f};
    std::vector<ActionInputInfo> listAction;
    // Kept apart from the list itself, so an empty list can be told from one that was not built
    // yet.
    bool listActionBuilt = false;
    std::vector<std::string> chapterSaveFileName;
    std::vector<std::shared_ptr<GameData::SaveData>> chapterSaveFile;

    void Start() override;
    void Update() override;

    // Save slots and screenplays.
    void ReachAllExistingSave();
    std::int32_t Save_NextFreeIndex();
    std::int32_t Save_CreateSave(const std::string& name);
    std::int32_t Save_GetSaveNumber() const;
    bool Save_IsDamaged(std::int32_t slot) const;
    saveInfo Save_GetInfoFromSave(std::int32_t slot) const;
    void Save_DeleteSave(std::int32_t slot);
    void Save_DeleteAllSave();
    void Load_LaunchGameFromStart(std::int32_t slot);
    void Load_LaunchGameAtSave(std::int32_t slot);
    // The scene a launch of this screenplay opens: its last checkpoint's own scene, or the opening
    // when it has none yet.
    static SceneName LaunchScene(const GameData::SaveData& record);
    void StopWriting();
    void TheEndConfirmed();
    void Quit();

    // Options.
    TranslationManager::LangageEnum GetLanguage() const;
    void SetLanguage(TranslationManager::LangageEnum lang);
    Resolution GetScreenResolution() const;
    void SetScreenResolution(Resolution) {}
    bool GetWindowed() const;
    void SetWindowed(bool windowed);
    OptionData::GraphicLevel GetGraphicQuality() const;
    void SetGraphicQuality(OptionData::GraphicLevel level);
    float GetSoundBus(Audio_Manager::SoundBus bus) const;
    void SetSoundBus(Audio_Manager::SoundBus bus, float value);
    float GetFontSize() const;
    engine::Vector2 GetFontSizeMinMax() const { return fontSizeMinMax; }
    void SetFontSize(float value);
    float ResetFontSize();
    float GetFontBGAlpha() const;
    void SetFontBGAlpha(float value);
    bool GetTwitchFriendlyMode() const;
    void SwitchTwitchFriendlyMode();
    bool GetMotionSicknessReducer() const;
    void SwitchMotionSicknessReducer();
    float GetMouseSensibility() const;
    void SetMouseSensibility(float value);
    float ResetMouseSensibility();
    float GetGamePadSensibility() const;
    void SetGamePadSensibility(float value);
    float ResetGamePadSensibility();
    float GetPointerSpeed() const;
    void SetPointerSpeed(float value);
    bool GetGamePadRumble() const;
    void SetGamePadRumble(bool value);

    // Key bindings.
    const std::vector<ActionInputInfo>& GetActionList();
    // Returns a copy, so a later Rebind does not show in an entry already held.
    ActionInputInfo GetAction(ControlManagement::BasicAction action);
    void LoadActionList();
    static engine::InputAction* GetInputAction(ControlManagement::BasicAction action);
    static bool ActionIsHoldable(ControlManagement::BasicAction action);
    void Rebind(ControlManagement::BasicAction action, bool keyboard);
    void Rebind_Finish();
    void Rebind_Cancel();
    void ChangeHoldable(ControlManagement::BasicAction action, bool holdable);
    void ResetBinding();

    // The options file.
    void LoadOption();
    void SaveOption();
    void DeleteOption();

    // The bin of images.
    bool HasUnlockedImages() const;
    std::vector<OptionData::BinImage> GetAllUnlockImage() const;

    // Chapters.
    void Chapter_LoadChapterList();
    std::int32_t Chapter_GetNumberOfChapter() const;
    saveInfo Chapter_GetChapter(std::int32_t i) const;
    void Chapter_LoadChapter(std::int32_t chapter);
    // Both parameters are plain integers, chapter first; swapped arguments would compile.
    void Chapter_LoadChapter(std::int32_t chapter, std::int32_t slot);
    // Copying a shared_ptr would leave a chapter and a slot pointing at one record, and changes
    // made through either would show in both.
    static std::shared_ptr<GameData::SaveData> DeepClone(const GameData::SaveData& record);

private:
    // Const, yet it yields a mutable reference: constness of this component does not protect the
    // options.
    OptionData& options() const;
    // Only raises the flag and writes nothing, so several changes in a row collapse into one
    // pending save.
    void MarkOptions() { needOptionSave = true; }
    bool ValidSlot(std::int32_t slot, const char* what) const;
};
