/*
 * Backs the menu's save slots, options, key bindings, image bin and chapter list. Start scans the
 * slot files into dataSaves and damagedSaves, and the slot methods then work from these two arrays
 * instead of reading the files again. Launching copies a slot's record into GameData and loads the
 * scene of its last checkpoint, or the intro. The option setters change the shared OptionData,
 * notify whoever must react and call MarkOptions, while Update does the writing when
 * needOptionSave is set. Chapters are read-only records that get cloned into a player's slot.
 */
#include "game/core/os_save_and_scene.hpp"

#include <exception>

#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/control_path.hpp"
#include "engine/render/render_settings.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/platform/platform_manager.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace {

using Menu = Mirevand::UI::MenuOS::MenuOS;
using BasicAction = ControlManagement::BasicAction;

// The format the slot files write their date in.
constexpr std::string_view kDateFormat = "MM/dd/yyyy HH:mm";

engine::DateTime ReadDate(const std::string& text) {
    // A date that does not parse becomes the present time, so a bad date alone does not make a
    // slot unusable.
    if (auto d = engine::ParseDateTime(text, kDateFormat)) return *d;
    return engine::DateTime::Now();
}

std::string CountLine(int count) {
    return "Found " + std::to_string(count) + " save file" + (count != 0 ? "s" : "") + ".";
}

const char* ActionName(BasicAction a) {
    static const char* const kNames[] = {"ValidateButton", "ChoiceUp", "ChoiceDown", "ForwardMemory",
                                         "BackwardMemory", "Pause", "Screenshot"};
    // The order of kNames must follow the numbers of BasicAction, because the value is used as the
    // index. GetInputAction also looks actions up by these texts, so they have to match the names
    // in the "Player" map.
    const int i = static_cast<int>(a);
    return i >= 0 && i < 7 ? kNames[i] : "Unknown";
}

ControlManagement* Controls() { return engine::Object::FindFirst<ControlManagement>(true); }

}  // namespace

OS_SaveAndScene::saveInfo::saveInfo(std::string id_, std::int32_t index_, engine::DateTime dateTime_, float completion_,
                                    std::vector<GameData::lineInfo> lines, bool endingSeen, bool empty_,
                                    std::int32_t chapter)
    : id(std::move(id_)), index(index_), dateTime(dateTime_), completion(completion_), screenplayText(std::move(lines)),
      gameEndingSeen(endingSeen), currentChapter(chapter), empty(empty_) {}

OS_SaveAndScene::saveInfo OS_SaveAndScene::saveInfo::emptyData() {
    // The placeholder for "no save here": empty is true and index is -1. The info getters start
    // from it and return it untouched on failure, so callers can tell by the empty flag.
    return saveInfo("newSave", -1, engine::DateTime::Now(), 0.0f,
                    std::vector<GameData::lineInfo>(GameData::screenplayText_MAXLINEINFO), false, true, 1);
}

std::string OS_SaveAndScene::saveInfo::ToString() const {
    // Adding 0.5 before the cast rounds to the nearest percent: 6 of 13 keys is 0.4615, which
    // becomes 46.65 and prints as 46%.
    return id + " (slot " + std::to_string(index) + ", " + engine::DateTimeText(dateTime, kDateFormat) + ", " +
           std::to_string(static_cast<int>(completion * 100.0f + 0.5f)) + "%)";
}

// Falls back to the options of the run when this component has no asset of its own; the other
// methods go through here, so they share the same object.
OptionData& OS_SaveAndScene::options() const { return optionData ? *optionData : GameManager::SharedOptions(); }

void OS_SaveAndScene::Start() {
    ReachAllExistingSave();
    // Stored bindings are restored only when a cursor emulator exists, and a text that cannot be
    // read is logged without stopping the start.
    if (CursorEmulator::instance) {
        // A first launch has no overrides, and the file is outside input: nothing to load then.
        if (auto* controls = Controls(); controls && !options().currentBinding.empty()) {
            try {
                controls->LoadRebind(options().currentBinding);
            } catch (const std::exception& ex) {
                engine::Log::Error(std::string("The stored key bindings cannot be read: ") + ex.what());
            }
        }
    }
}

void OS_SaveAndScene::Update() {
    if (!needOptionSave) return;
    // Cleared before writing, so however many options change between two updates, the file is
    // written once.
    needOptionSave = false;
    SaveOption();
}

// Save slots ---------------------------------------------------------------------------------------
void OS_SaveAndScene::ReachAllExistingSave() {
    // Both arrays start afresh, so a rescan also forgets records whose files have disappeared.
    dataSaves = {};
    damagedSaves = {};
    int count = 0;
    for (int slot = 0; slot < MAX_NUMBER_SAVEFILES; ++slot) {
        if (!StreamSaveAndLoad::TestSaveFileExistence(slot)) continue;
        auto record = StreamSaveAndLoad::LoadSaveFile(slot);
        if (!record) {
            // The record stays null but the slot is marked, which keeps Save_NextFreeIndex from
            // handing it out and a new game from overwriting the file. Only Save_DeleteSave or a
            // rescan clears the mark.
            damagedSaves[static_cast<std::size_t>(slot)] = true;
            engine::Log::Error("The save file of slot " + std::to_string(slot) + " cannot be read: it is kept as it is.");
        }
        dataSaves[static_cast<std::size_t>(slot)] = std::move(record);
        // Counts files found, including the damaged ones, whereas Save_GetSaveNumber counts only
        // records that could be read.
        ++count;
    }
    engine::Log::Info(CountLine(count));
}

std::int32_t OS_SaveAndScene::Save_NextFreeIndex() {
    // Searches from the highest slot down, so the first save of an empty set goes into slot
    // MAX_NUMBER_SAVEFILES - 1. A slot is free only if it has neither a record nor a damage mark.
    for (int slot = MAX_NUMBER_SAVEFILES - 1; slot >= 0; --slot)
        if (!dataSaves[static_cast<std::size_t>(slot)] && !damagedSaves[static_cast<std::size_t>(slot)]) return slot;
    engine::Log::Error("Cannot create new save files : already reach the maximum of files.");
    return -1;
}

std::int32_t OS_SaveAndScene::Save_CreateSave(const std::string& name) {
    // The name is the player's own text: it must say something.
    if (engine::text::Trim(name).empty()) {
        engine::Log::Error("Cannot create a save without a name.");
        return -1;
    }
    const std::int32_t slot = Save_NextFreeIndex();
    // All slots full: the live game state and every slot stay as they are.
    if (slot < 0) return -1;
    GameData* data = GameData::instance.get();
    if (!data) {
        engine::Log::Error("Cannot create a save without the game state.");
        return -1;
    }
    // Everything that can refuse the request has been checked by now, since this wipes the live
    // game state. The record is then built from the fresh state under the new name.
    data->ResetData();
    auto record = data->SaveDataInSystem(slot, name);
    // The array is updated by hand so that the new slot can be used without another scan.
    dataSaves[static_cast<std::size_t>(slot)] = std::make_shared<GameData::SaveData>(std::move(record));
    return slot;
}

std::int32_t OS_SaveAndScene::Save_GetSaveNumber() const {
    std::int32_t n = 0;
    for (const auto& r : dataSaves)
        if (r) ++n;
    return n;
}

bool OS_SaveAndScene::ValidSlot(std::int32_t slot, const char* what) const {
    // The range test comes first because it guards the array access. A damaged slot fails here
    // too, as it has no record, so it cannot be launched or take a chapter.
    if (slot >= 0 && slot < MAX_NUMBER_SAVEFILES && dataSaves[static_cast<std::size_t>(slot)]) return true;
    engine::Log::Error(std::string(what) + " : no save in slot " + std::to_string(slot) + ".");
    return false;
}

bool OS_SaveAndScene::Save_IsDamaged(std::int32_t slot) const {
    return slot >= 0 && slot < MAX_NUMBER_SAVEFILES && damagedSaves[static_cast<std::size_t>(slot)];
}

OS_SaveAndScene::saveInfo OS_SaveAndScene::Save_GetInfoFromSave(std::int32_t slot) const {
    saveInfo info = saveInfo::emptyData();
    if (slot < 0 || slot >= MAX_NUMBER_SAVEFILES) {
        engine::Log::Warning("Asked saves files n" + std::to_string(slot) + " while there is only " +
                             std::to_string(MAX_NUMBER_SAVEFILES) + " saves files.");
        return info;
    }
    const auto& record = dataSaves[static_cast<std::size_t>(slot)];
    if (!record) {
        engine::Log::Warning("Asked saves files n" + std::to_string(slot) + " but the files is null.");
        return info;
    }
    // The placeholder is now filled in field by field; the early returns above leave it marked as
    // empty.
    info.dateTime = ReadDate(record->dateAndHour);
    info.gameEndingSeen = record->_gameEndingSeen;
    info.currentChapter = record->_currentChapter;
    // A seen ending counts as complete whatever the number of keys.
    if (record->_gameEndingSeen) {
        info.completion = 1.0f;
    } else {
        int keys = 0;
        // _keyMemories holds several flags in one number; it is split into single flags and None
        // is left out of the count. Six keys give 6 / 13, about 0.46.
        for (KeyThough k : FlagUtils<KeyThough>::divideEnumIntoList(static_cast<KeyThough>(record->_keyMemories)))
            if (k != KeyThough::None) ++keys;
        info.completion = static_cast<float>(keys) / 13.0f;
    }
    info.empty = false;
    info.index = slot;
    info.id = record->id;
    GameData* data = GameData::instance.get();
    // While the game is paused, the slot being played shows the live screenplay, which may be
    // ahead of the record. Other slots, and this one outside the pause, show the stored text.
    if (Menu::mode == Menu::Mode::gamePause && data && data->saveSlotIndex == slot && data->screenplayText)
        info.screenplayText = *data->screenplayText;
    else
        info.screenplayText = record->_screenplayText;
    return info;
}

void OS_SaveAndScene::Save_DeleteSave(std::int32_t slot) {
    // A damaged slot may be deleted although it has no record; this is how the player gets such a
    // slot back.
    if (slot < 0 || slot >= MAX_NUMBER_SAVEFILES ||
        (!dataSaves[static_cast<std::size_t>(slot)] && !damagedSaves[static_cast<std::size_t>(slot)])) {
        engine::Log::Error("Try delete a non existent save files !");
        return;
    }
    // The file, the record and the damage mark go together; leaving either of the last two would
    // keep the slot from being free until the next scan.
    StreamSaveAndLoad::DeleteSaveFile(slot);
    dataSaves[static_cast<std::size_t>(slot)].reset();
    damagedSaves[static_cast<std::size_t>(slot)] = false;
}

void OS_SaveAndScene::Save_DeleteAllSave() {
    for (int slot = 0; slot < MAX_NUMBER_SAVEFILES; ++slot) {
        if (!dataSaves[static_cast<std::size_t>(slot)] && !damagedSaves[static_cast<std::size_t>(slot)]) {
            engine::Log::Error("Try delete a non existent save files !");
            return;
        }
        Save_DeleteSave(slot);
    }
}

void OS_SaveAndScene::Load_LaunchGameFromStart(std::int32_t slot) {
    if (!ValidSlot(slot, "Load_LaunchGameFromStart")) return;
    GameData* data = GameData::instance.get();
    if (data) {
        // The reset comes first and the slot and id are set after it, so that they describe the
        // save being started.
        data->ResetData();
        data->saveSlotIndex = slot;
        data->currentID = dataSaves[static_cast<std::size_t>(slot)]->id;
    }
    engine::Resources::UnloadUnusedAssets();
    // Without a hub the scene is loaded by its name through the engine, so a launch works in
    // either case.
    if (GameManager::instance)
        GameManager::instance->LoadScene(SceneName::Intro, engine::LoadSceneMode::Single);
    else
        engine::Scenes::LoadScene(SceneIndex::StringFromSceneName(SceneName::Intro), engine::LoadSceneMode::Single);
}

void OS_SaveAndScene::Load_LaunchGameAtSave(std::int32_t slot) {
    if (!ValidSlot(slot, "Load_LaunchGameAtSave")) return;
    // A copy of the shared pointer keeps the record alive through the launch, even if the slot's
    // entry is replaced meanwhile.
    const auto record = dataSaves[static_cast<std::size_t>(slot)];
    if (GameData* data = GameData::instance.get()) {
        data->saveSlotIndex = slot;
        data->currentID = record->id;
        // The live state must hold the save before the scene is requested further down.
        data->LoadDataFromSystem(*record);
    }
    if (GameManager::instance) GameManager::instance->LoadFromPause();
    try {
        const int chapter = record->_currentChapter;
        // Chapter 0 or below means the story has not begun, so the start achievements are reported
        // instead of resuming an activity.
        if (chapter <= 0) {
            if (GameManager::instance) {
                GameManager::instance->UnlockAchievement("StartGame", false);
                GameManager::instance->UnlockAchievement("Start", false);
            }
        } else if (auto* platform = Durvik::Porting::SinglePlayerPlatformManager::Instance()) {
            static const char* const kChapters[] = {"chapter1", "chapter2", "chapter3", "chapter4", "chapter5"};
            // Values above 5 are held at 5, such as the 6 that Chapter_LoadChapter writes, because
            // kChapters has five entries.
            const int current = chapter >= 5 ? 5 : chapter;
            // The chapters before the current one count as done: chapter 3 gives chapter1 and
            // chapter2 as done and chapter3 as in progress.
            std::vector<std::string> done(kChapters, kChapters + (current - 1));
            platform->ResumeActivity("story", done, {kChapters[current - 1]});
        }
    } catch (const std::exception&) {
        // The platform's bookkeeping never stops a launch.
    }
    // A save that never reached a checkpoint has no scene to return to. Starting over resets
    // GameData again and sets the slot and id once more.
    if (!record->_lastCheckpoint) {
        engine::Log::Info("Load scene from start");
        Load_LaunchGameFromStart(slot);
        return;
    }
    const SceneName scene = LaunchScene(*record);
    engine::Log::Info("Load scene from point :" + FlagUtils<SceneName>::stringFromEnumValue(scene));
    engine::Resources::UnloadUnusedAssets();
    if (GameManager::instance)
        GameManager::instance->LoadScene(scene, engine::LoadSceneMode::Single);
    else
        engine::Scenes::LoadScene(SceneIndex::StringFromSceneName(scene), engine::LoadSceneMode::Single);
}

SceneName OS_SaveAndScene::LaunchScene(const GameData::SaveData& record) {
    // The same rule as in Load_LaunchGameAtSave: no checkpoint means the intro.
    return record._lastCheckpoint ? record._lastCheckpoint->timeStamp.scene : SceneName::Intro;
}

void OS_SaveAndScene::StopWriting() {
    if (GameManager::instance) GameManager::instance->StopWriting();
}

void OS_SaveAndScene::TheEndConfirmed() {
    if (Audio_Manager::instance) Audio_Manager::instance->Play_QuitWritingSnapshot_Start();
    if (GameData::instance) GameData::instance->TheEndConfirmed();
}

void OS_SaveAndScene::Quit() { engine::Application::Quit(); }

// Options ------------------------------------------------------------------------------------------
TranslationManager::LangageEnum OS_SaveAndScene::GetLanguage() const { return options().currentLanguage; }

void OS_SaveAndScene::SetLanguage(TranslationManager::LangageEnum lang) {
    // Stored before the hub is told, since ChangeTextLanguage receives no argument.
    options().currentLanguage = lang;
    if (GameManager::instance) GameManager::instance->ChangeTextLanguage();
    MarkOptions();
}

OS_SaveAndScene::Resolution OS_SaveAndScene::GetScreenResolution() const {
    return engine::Screen::currentResolution();
}

bool OS_SaveAndScene::GetWindowed() const { return options().windowed; }
void OS_SaveAndScene::SetWindowed(bool windowed) {
    options().windowed = windowed;
    // The option and the engine call have opposite senses, hence the negation.
    engine::Screen::SetFullScreen(!windowed);
    MarkOptions();
}

OptionData::GraphicLevel OS_SaveAndScene::GetGraphicQuality() const { return options().GraphicQuality(); }
void OS_SaveAndScene::SetGraphicQuality(OptionData::GraphicLevel level) {
    // The level's number is used directly as the engine's quality index, so Low (0) and Ultra (1)
    // must stay in the order of the project's quality levels.
    engine::QualitySettings::SetQualityLevel(static_cast<int>(level));
    options().GraphicQuality(level);
    MarkOptions();
}

float OS_SaveAndScene::GetSoundBus(Audio_Manager::SoundBus bus) const {
    const auto i = static_cast<std::size_t>(bus);
    const auto& v = options().busVolume;
    // A bus without a stored volume reads as full volume, the same value SetSoundBus fills gaps
    // with.
    return i < v.size() ? v[i] : 1.0f;
}

void OS_SaveAndScene::SetSoundBus(Audio_Manager::SoundBus bus, float value) {
    auto& volumes = options().busVolume;
    const auto i = static_cast<std::size_t>(bus);
    // Gaps are filled before the range check, so each of the five busses has an entry to write to
    // and to reapply below.
    if (volumes.size() < 5) volumes.resize(5, 1.0f);
    if (i >= volumes.size()) return;
    if (Audio_Manager::instance) Audio_Manager::instance->SetVolume(bus, value);
    // Stored before the loop below, which reads the main volume back from this list along with the
    // others.
    volumes[i] = value;
    // The other busses are scaled by the main volume.
    if (bus == Audio_Manager::SoundBus::main && Audio_Manager::instance)
        for (int b = 0; b < 5; ++b)
            Audio_Manager::instance->SetVolume(static_cast<Audio_Manager::SoundBus>(b), volumes[static_cast<std::size_t>(b)]);
    MarkOptions();
}

float OS_SaveAndScene::GetFontSize() const { return options().dialogueSizeMultiplier; }
void OS_SaveAndScene::SetFontSize(float value) {
    auto& o = options();
    // One slider drives all three multipliers, while GetFontSize reads back only the dialogue one;
    // the other two must not be set apart from it here.
    o.dialogueSizeMultiplier = o.fontSizeMultiplier = o.uiSizeMultiplier = value;
    if (GameManager::instance) GameManager::instance->Resize();
    MarkOptions();
}
float OS_SaveAndScene::ResetFontSize() {
    SetFontSize(1.0f);
    return 1.0f;
}

float OS_SaveAndScene::GetFontBGAlpha() const { return options().darkBGDialog.a; }
void OS_SaveAndScene::SetFontBGAlpha(float value) {
    options().darkBGDialog.a = value;
    MarkOptions();
}

bool OS_SaveAndScene::GetTwitchFriendlyMode() const { return options().streamerMode; }
void OS_SaveAndScene::SwitchTwitchFriendlyMode() {
    options().StreamerModeSwitch();
    MarkOptions();
}

bool OS_SaveAndScene::GetMotionSicknessReducer() const { return options().motionSickness; }
void OS_SaveAndScene::SwitchMotionSicknessReducer() {
    options().MotionSickenessSwitch();
    MarkOptions();
}

float OS_SaveAndScene::GetMouseSensibility() const { return options().sensibilityMouseFPS; }
void OS_SaveAndScene::SetMouseSensibility(float value) {
    options().sensibilityMouseFPS = value;
    MarkOptions();
}
float OS_SaveAndScene::ResetMouseSensibility() {
    SetMouseSensibility(0.4f);
    return 0.4f;
}

float OS_SaveAndScene::GetGamePadSensibility() const { return options().sensibilityGmPadFPS; }
void OS_SaveAndScene::SetGamePadSensibility(float value) {
    options().sensibilityGmPadFPS = value;
    MarkOptions();
}
float OS_SaveAndScene::ResetGamePadSensibility() {
    SetGamePadSensibility(0.8f);
    return 0.8f;
}

float OS_SaveAndScene::GetPointerSpeed() const { return options().pointerSpeed; }
void OS_SaveAndScene::SetPointerSpeed(float value) {
    options().pointerSpeed = value;
    MarkOptions();
}

bool OS_SaveAndScene::GetGamePadRumble() const { return options().rumbleGmPad; }
void OS_SaveAndScene::SetGamePadRumble(bool value) {
    options().rumbleGmPad = value;
    MarkOptions();
}

// Key bindings -------------------------------------------------------------------------------------
engine::InputAction* OS_SaveAndScene::GetInputAction(BasicAction action) {
    // EnsureActions supplies the action set, so bindings can be listed without a ControlManagement
    // component in the scene. The result may still be null when the map or the action is missing.
    auto& set = ControlManagement::EnsureActions();
    auto* map = set.FindActionMap("Player");
    if (!map) return nullptr;
    const int i = static_cast<int>(action);
    // A number outside the known actions is logged and answered with the "Fire" action instead of
    // null.
    if (i < 0 || i > 6) {
        engine::Log::Error(std::string("Action not treated : ") + std::to_string(i));
        return map->FindAction("Fire");
    }
    return map->FindAction(ActionName(action));
}

bool OS_SaveAndScene::ActionIsHoldable(BasicAction action) {
    return action == BasicAction::ForwardMemory || action == BasicAction::BackwardMemory;
}

void OS_SaveAndScene::LoadActionList() {
    // Rebuilt from nothing each time, with one row per action in enum order. An action that cannot
    // be found still gets its row, only without key names.
    listAction.clear();
    listActionBuilt = true;
    for (int i = 0; i <= 6; ++i) {
        const auto action = static_cast<BasicAction>(i);
        ActionInputInfo row;
        row.id = action;
        if (auto* input = GetInputAction(action)) {
            for (const auto& binding : input->bindings()) {
                // The effective path includes any override by the player, so the list shows the
                // keys in force and not the defaults.
                const std::string& path = binding.effectivePath();
                const std::string readable = engine::InputControlPath::ToHumanReadableString(
                    path, engine::HumanReadableStringOptions::UseShortNames);
                engine::Log::Info(std::string("Binding (") + ActionName(action) + ") = " + path + " | " + readable);
                // The device is recognised by its name inside the path. With several bindings for
                // one device the last one is shown.
                if (path.find("Keyboard") != std::string::npos) row.input_keyboard = readable;
                if (path.find("Gamepad") != std::string::npos) row.input_gamepad = readable;
            }
        }
        row.holdable = ActionIsHoldable(action);
        // One option covers both memory actions; for the others hold stays false whatever the
        // option says.
        row.hold = row.holdable && options().holdForMemoryMove;
        listAction.push_back(std::move(row));
    }
}

const std::vector<OS_SaveAndScene::ActionInputInfo>& OS_SaveAndScene::GetActionList() {
    // The list is built on first use and then reused, so whatever changes a binding or the hold
    // option must call LoadActionList itself.
    if (listAction.empty()) LoadActionList();
    return listAction;
}

OS_SaveAndScene::ActionInputInfo OS_SaveAndScene::GetAction(BasicAction action) {
    if (listAction.empty()) LoadActionList();
    for (const auto& row : listAction)
        if (row.id == action) return row;
    engine::Log::Error(std::string("No info with this id ") + ActionName(action) + " (listAction have " +
                       std::to_string(listAction.size()) + " action in it)");
    return {};
}

void OS_SaveAndScene::Rebind(BasicAction action, bool keyboard) {
    engine::Log::Info(std::string("Binding start : ") + ActionName(action) + (keyboard ? " on keyboard." : " on gamepad."));
    // The rebind ends later, when the player has pressed a key, so the callback holds a reference
    // and tests it before finishing.
    engine::Ref<OS_SaveAndScene> self(this);
    if (auto* controls = Controls())
        controls->Rebind(action, keyboard, [self] {
            if (self) self->Rebind_Finish();
        });
}

void OS_SaveAndScene::Rebind_Finish() {
    // Refreshed before the event goes out, so that listeners asking for the list get the new key
    // names.
    LoadActionList();
    engine::Log::Info("Binding finished : call the event.");
    Mirevand::UI::MenuOS::MenuOSComponents::MenuOSNotifier::Dispatch_OnKeyBindingComplete();
    MarkOptions();
}

void OS_SaveAndScene::Rebind_Cancel() {
    if (auto* controls = Controls()) controls->CancelRebind();
    // Cancelling ends the same way as success, so a menu waiting for the completion event is
    // released in both cases.
    Rebind_Finish();
}

void OS_SaveAndScene::ChangeHoldable(BasicAction, bool holdable) {
    // The action is ignored because a single flag serves both memory actions; changing one changes
    // the other.
    options().holdForMemoryMove = holdable;
    LoadActionList();
    MarkOptions();
}

void OS_SaveAndScene::ResetBinding() {
    if (auto* controls = Controls()) controls->ResetBinding();
    // The cached rows still show the old keys until they are rebuilt.
    LoadActionList();
    MarkOptions();
}

// The options file ---------------------------------------------------------------------------------
void OS_SaveAndScene::LoadOption() {
    StreamSaveAndLoad::LoadOptionData(options());
    engine::Log::Info("Load option finish.");
    // Loading only fills in the numbers, so the volumes are pushed to the audio manager here.
    // Without one, they are just kept in the options.
    if (!Audio_Manager::instance) return;
    const auto& v = options().busVolume;
    // Stops at five because the index is cast to a SoundBus, and earlier if the list is shorter.
    for (std::size_t b = 0; b < v.size() && b < 5; ++b)
        Audio_Manager::instance->SetVolume(static_cast<Audio_Manager::SoundBus>(b), v[b]);
}

void OS_SaveAndScene::SaveOption() {
    engine::Log::Info("Save option.");
    StreamSaveAndLoad::SaveOptionData(options());
}

void OS_SaveAndScene::DeleteOption() {
    StreamSaveAndLoad::DeleteOptionData();
    engine::Log::Info("Option deleted.");
}

// The bin of images --------------------------------------------------------------------------------
bool OS_SaveAndScene::HasUnlockedImages() const { return !options().binUnlock.empty(); }

std::vector<OptionData::BinImage> OS_SaveAndScene::GetAllUnlockImage() const {
    std::vector<OptionData::BinImage> out;
    for (const auto& entry : options().binUnlock) {
        // An entry such as "name|icon|image" gives three parts; any further parts are ignored.
        const auto parts = engine::text::Split(entry, "|");
        // The entries come from the options file: one without its three parts is not an image.
        if (parts.size() < 3) {
            engine::Log::Warning("Bin entry without a name, icon and image: \"" + entry + "\"");
            continue;
        }
        out.push_back({parts[0], parts[1], parts[2]});
    }
    return out;
}

// Chapters -----------------------------------------------------------------------------------------
void OS_SaveAndScene::Chapter_LoadChapterList() {
    chapterSaveFile.clear();
    int count = 0;
    for (const auto& path : chapterSaveFileName) {
        // A missing path keeps its place, so that chapter i stays the i-th path.
        if (!Durvik::Porting::VirtualFileSystem::Exists(path)) {
            chapterSaveFile.push_back(nullptr);
            continue;
        }
        // A file that exists but cannot be read may also leave a null here, so users of the list
        // test each entry.
        chapterSaveFile.push_back(StreamSaveAndLoad::LoadSaveFile(path, true));
        ++count;
    }
    engine::Log::Info(CountLine(count));
}

std::int32_t OS_SaveAndScene::Chapter_GetNumberOfChapter() const {
    return static_cast<std::int32_t>(chapterSaveFileName.size());
}

OS_SaveAndScene::saveInfo OS_SaveAndScene::Chapter_GetChapter(std::int32_t i) const {
    saveInfo info = saveInfo::emptyData();
    // Checks against the loaded list, not the list of paths, so before Chapter_LoadChapterList has
    // run any index returns the empty placeholder.
    if (i < 0 || i >= static_cast<std::int32_t>(chapterSaveFile.size())) {
        engine::Log::Warning("Asked chapter files n" + std::to_string(i) + " while there is only " +
                             std::to_string(Chapter_GetNumberOfChapter()) + " chapters files.");
        return info;
    }
    const auto& record = chapterSaveFile[static_cast<std::size_t>(i)];
    if (!record) {
        engine::Log::Warning("Asked chapter files n" + std::to_string(i) + " but the files is null.");
        return info;
    }
    info.dateTime = ReadDate(record->dateAndHour);
    // Chapters are shown as finished games: the ending flag, chapter 6 and full completion are
    // fixed here and not read from the record.
    info.gameEndingSeen = true;
    info.currentChapter = 6;
    info.completion = 1.0f;
    info.id = TranslationManager::GetTextFromIdWithError(record->id, record->id, "chapter");
    // For a chapter the index is its place in the chapter list, not a save slot.
    info.index = i;
    info.empty = false;
    info.screenplayText = record->_screenplayText;
    return info;
}

void OS_SaveAndScene::Chapter_LoadChapter(std::int32_t chapter) {
    // Uses the slot currently selected in the menu as the target.
    Chapter_LoadChapter(chapter, Menu::currSelectedPlayerSaveIndex);
}

void OS_SaveAndScene::Chapter_LoadChapter(std::int32_t chapter, std::int32_t slot) {
    if (chapter < 0 || chapter >= static_cast<std::int32_t>(chapterSaveFile.size()) ||
        !chapterSaveFile[static_cast<std::size_t>(chapter)]) {
        engine::Log::Error("Chapter_LoadChapter : no chapter " + std::to_string(chapter) + ".");
        return;
    }
    // The chapter needs an existing save to go into, since it takes over that save's id below.
    if (!ValidSlot(slot, "Chapter_LoadChapter")) return;
    // The copy is changed below, so it must not share anything with the chapter list; otherwise
    // the chapter would carry one player's id the next time it is loaded.
    auto copy = DeepClone(*chapterSaveFile[static_cast<std::size_t>(chapter)]);
    if (!copy) return;
    copy->_currentChapter = 6;
    // The slot keeps the player's own name while the rest of its progress comes from the chapter.
    copy->id = dataSaves[static_cast<std::size_t>(slot)]->id;
    copy->_gameEndingSeen = true;
    // Replaces the record in memory only; no file is written here.
    dataSaves[static_cast<std::size_t>(slot)] = copy;
    // Input is blocked before the menu starts to close, so that no second choice can be made
    // meanwhile.
    Menu::SetInteractable(false);
    if (Menu* menu = Menu::I.get()) menu->Close(Menu::mode == Menu::Mode::startup ? "Scene Name" : "");
}

std::shared_ptr<GameData::SaveData> OS_SaveAndScene::DeepClone(const GameData::SaveData& record) {
    // Writing the record to bytes and reading it back copies nested data too, where a plain copy
    // would share whatever is held by shared pointer. The result may be null, which
    // Chapter_LoadChapter checks before it touches the slot.
    const auto bytes = StreamSaveAndLoad::SerializeSave(record);
    return StreamSaveAndLoad::DeserializeSave(bytes);
}
