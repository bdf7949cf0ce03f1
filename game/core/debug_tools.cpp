/*
 * Serves the developer tools: it stores and restores points of the last day, changes the game
 * speed, takes numbered screenshots, shows or hides groups of objects and drives the pad's motors.
 * Saving a point gathers the state of the story, timeline and audio into one TPData, and a
 * teleport hands control back to that object. The point lists are shared by pointer between the
 * tools and the data asset, so a point added through one is seen by the other. The screenshot path
 * also leans on the cursor's mode, which it changes for a few frames and then puts back.
 */
#include "game/core/debug_tools.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/value_text.hpp"
#include "engine/input/devices.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/platform/rumble.hpp"
#include "game/platform/timescale_manager.hpp"
#include "game/staging/timeline_manager.hpp"

namespace {

// What a headless run captures of the screen: nothing is rasterised, so a shot is a 1 x 1 grey PNG
// that marks when and where it was taken.
constexpr unsigned char kPlaceholderPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00,
    0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01,
    0x48, 0xaf, 0xa4, 0x71, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The number is not padded: 7 gives "Screenshot_7.png".
std::string ShotName(std::int32_t n) { return "Screenshot_" + std::to_string(n) + ".png"; }

// Empty references in the group are skipped, so a list may keep entries whose object is gone.
void SetGroupActive(const std::vector<engine::Ref<engine::Entity>>& group, bool active) {
    for (const auto& object : group)
        if (object) object->SetActive(active);
}

}  // namespace

// Data asset -------------------------------------------------------------------------------------

void Debug_scriptable::AddFlagName(const std::string& name) {
    // Names are kept once, in the order they were first added; the search is linear.
    if (std::find(flagNameNeverSee.begin(), flagNameNeverSee.end(), name) == flagNameNeverSee.end())
        flagNameNeverSee.push_back(name);
}

void Debug_scriptable::SetNameForTextAsset() {
    for (const auto& point : *tpPoint)
        if (point) point->timeStamp.SetName();
}

// Tools ------------------------------------------------------------------------------------------

void DebugAndToolsManager::Start() {
    // The stored points are taken over only while the game is playing.
    if (engine::Application::isPlaying()) LoadTeleportPoint();
}

// Shares the asset's list rather than copying it: from here on teleportPoints and
// debugSave->tpPoint are one list. Without an asset the tools keep the list they were built with.
void DebugAndToolsManager::LoadTeleportPoint() {
    if (debugSave) teleportPoints = debugSave->tpPoint;
}

// Captures the present state as a new teleport point. With a null asset it goes to the tools' own
// list, otherwise to the given asset's list. Without a hub or a main story nothing is stored and a
// warning is logged.
void DebugAndToolsManager::SavePointHere(Debug_scriptable* asset) {
    GameManager* hub = GameManager::instance.get();
    Story_Manager* story = hub ? hub->story_manager.get() : nullptr;
    if (!story) {
        engine::Log::Warning("SavePointHere: no main story in this scene");
        return;
    }
    // The number in the name comes from the tools' own list and is padded to two digits: with 4
    // points stored the name starts "Save 05 : ", with 9 it starts "Save 10 : ".
    const std::size_t n = teleportPoints->size() + 1;
    Story_Manager::TimeStamp stamp = story->GetCurrentTimeStamp(0);
    const std::string id = "Save " + std::string(n < 10 ? "0" : "") + std::to_string(n) + " : " + story->GetCurrentText();
    // Timeline and audio are optional: a missing one is stored as a null pointer and the point is
    // still made.
    Timeline_Manager* timeline = hub->timeline_manager.get();
    Audio_Manager* audio = Audio_Manager::instance.get();
    auto point = std::make_shared<TPData>(
        id, std::move(stamp), story->listDoorMet.get(), story->reachableMemories, story->keyMemories,
        story->currentVariable, story->failSafe, timeline ? timeline->jumpingBridges.get() : nullptr,
        audio ? std::make_shared<Audio_Manager::SoundSave>(audio->GetSoundSave()) : nullptr);
    if (!asset) {
        teleportPoints->push_back(std::move(point));
        // A tools object without a data asset keeps its points to itself.
        if (debugSave) debugSave->tpPoint = teleportPoints;
        return;
    }
    asset->tpPoint->push_back(std::move(point));
}

// The time scale is set first, so the speed changes even in a scene with no UI. The label is
// emptied at normal speed and otherwise shows the factor.
void DebugAndToolsManager::ChangeSpeed() {
    Durvik::Porting::TimescaleManager::timeScale(currentSpeed);
    GameManager* hub = GameManager::instance.get();
    UI_Manager* ui = hub ? hub->ui_manager.get() : nullptr;
    if (auto* label = ui ? ui->debug_text.get() : nullptr)
        label->SetText(currentSpeed == 1.0f ? std::string() : "Speed = " + engine::ValueText(currentSpeed));
}

std::string DebugAndToolsManager::ScreenshotFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed lookup from throwing; the path is then empty and the
    // result is just "/Screenshots". The folder name brings its own leading slash, so plain
    // joining is enough.
    return std::filesystem::current_path(ec).string() + screenShotFolderName;
}

// With the cursor in game mode (z is 0) it takes a pair of shots, with and without the toggled
// groups; in the other modes it takes one. Once the pair has set the mode to -1, a further call
// falls through to the single shot.
void DebugAndToolsManager::Try_Screenshot() {
    if (!debugSave) return;
    CursorEmulator* cursor = CursorEmulator::instance.get();
    if (cursor && cursor->immobilityTiming.z == 0.0f) {
        StopSequence(twoShots_);
        twoShots_ = StartSequence(TwoShots());
        return;
    }
    Screenshot();
}

// Hides the cursor, takes a shot, flips the three groups, takes a second shot and flips them back.
// Each wait gives the change before it a frame to take effect. The toggles invert the flags, so a
// group that was already hidden appears in the second shot.
engine::Sequence DebugAndToolsManager::TwoShots() {
    if (auto* cursor = CursorEmulator::instance.get()) cursor->immobilityTiming.z = -1.0f;
    co_await engine::Wait::NextFrame();
    Screenshot();
    ToggleDialog();
    ToggleThough();
    ToggleTD();
    co_await engine::Wait::NextFrame();
    Screenshot();
    // The cursor is looked up again because frames have passed since the first lookup. Mode 0 is
    // the right one to restore, as Try_Screenshot starts this sequence only from it.
    if (auto* cursor = CursorEmulator::instance.get()) cursor->immobilityTiming.z = 0.0f;
    ToggleDialog();
    ToggleThough();
    ToggleTD();
}

// Writes the placeholder image under the next free number. Each failure logs a line and returns
// before the counter moves past the number it tried.
void DebugAndToolsManager::Screenshot() {
    if (!debugSave) {
        engine::Log::Warning("Screenshot: no developer data asset");
        return;
    }
    const std::string folder = ScreenshotFolder();
    // The working directory of a phone is not writable: a shot that cannot be made is a log line.
    if (!engine::Directory::Exists(folder) && !engine::Directory::CreateDirectory(folder)) {
        engine::Log::Error("Screenshot failed: cannot create " + folder);
        return;
    }
    // A reference, so the count is kept in the data asset. Numbers already on disk are passed
    // over: starting at 1 with shots 1 and 2 present, this one becomes 3 and the counter ends at
    // 4.
    std::int32_t& number = debugSave->screenshotNumber;
    while (engine::File::Exists(folder + "/" + ShotName(number))) ++number;
    const std::string path = folder + "/" + ShotName(number);
    // The length is passed explicitly because the image holds zero bytes, which would end a C
    // string early.
    if (!engine::File::WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(kPlaceholderPng),
                                                             sizeof(kPlaceholderPng)))) {
        engine::Log::Error("Screenshot failed: cannot write " + path);
        return;
    }
    engine::Log::Info("Screenshot done ! (" + path + ") Name = " + ShotName(number));
    ++number;
}

void DebugAndToolsManager::OpenScreenshotFolder() {
    // No file browser to hand the folder to: the request is the log line.
    engine::Log::Info("Try open : ." + ScreenshotFolder() + ".");
}

// The flag decides, not the objects: it is inverted and then applied to the whole group, so
// members that had drifted apart are brought to the same state. The two toggles below work alike.
void DebugAndToolsManager::ToggleDialog() {
    dialogBool = !dialogBool;
    SetGroupActive(dialogFolder, dialogBool);
}

void DebugAndToolsManager::ToggleThough() {
    thoughBool = !thoughBool;
    SetGroupActive(thoughFolder, thoughBool);
}

void DebugAndToolsManager::ToggleTD() {
    TDoor_Bool = !TDoor_Bool;
    SetGroupActive(TDoor_Folder, TDoor_Bool);
}

// Teleport panel ---------------------------------------------------------------------------------

void Debug_TPSegment::SaveHere() {
    GameManager* hub = GameManager::instance.get();
    DebugAndToolsManager* tools = hub ? hub->debugAndTools_manager.get() : nullptr;
    // Passing the panel's asset puts the point in the list that TeleportTo reads, and the size is
    // refreshed afterwards.
    if (tools && tpToEverywhere) tools->SavePointHere(tpToEverywhere.get());
    UpdateTheInfo();
}

// The size is a copy of the list's length, so it goes stale until this runs again; it is 0 without
// an asset.
void Debug_TPSegment::UpdateTheInfo() { size = tpToEverywhere ? static_cast<std::int32_t>(tpToEverywhere->tpPoint->size()) : 0; }

void Debug_TPSegment::StartOfTheGame() {
    GameManager* hub = GameManager::instance.get();
    if (Timeline_Manager* timeline = hub ? hub->timeline_manager.get() : nullptr) {
        // The time is set before playback resumes, so the day runs on from its beginning.
        timeline->SetCurrentTimelineTime(0.0f);
        timeline->PlayAfterAPause();
    }
}

// Without an asset the count is 0, so the range test fails before the list is touched. With 3
// points stored, indexes 0 to 2 pass and 3 is refused; an empty entry within range is refused too.
void Debug_TPSegment::TeleportTo(std::int32_t index) {
    const std::size_t count = tpToEverywhere ? tpToEverywhere->tpPoint->size() : 0;
    if (index < 0 || static_cast<std::size_t>(index) >= count || !(*tpToEverywhere->tpPoint)[static_cast<std::size_t>(index)]) {
        engine::Log::Warning("No teleport point at index " + std::to_string(index) + " (" + std::to_string(count) +
                             " stored)");
        return;
    }
    TPData& point = *(*tpToEverywhere->tpPoint)[static_cast<std::size_t>(index)];
    // A point from another cut of the day may lie past this timeline's end: the day then stands
    // on its last frame, which is worth a line.
    GameManager* hub = GameManager::instance.get();
    Timeline_Manager* timeline = hub ? hub->timeline_manager.get() : nullptr;
    const engine::timeline::Director* director = timeline ? timeline->timelineDirector.get() : nullptr;
    // The duration is asked for only when the director has an asset to play. This check only logs:
    // the teleport below goes ahead either way.
    if (director && director->playableAsset && point.timeStamp.timelineTiming > director->duration())
        engine::Log::Warning("Teleport point " + point.id + " lies past the end of the timeline (" +
                             engine::ValueText(point.timeStamp.timelineTiming) + " > " +
                             engine::ValueText(director->duration()) + ")");
    point.TeleportHere();
}

// Rumble -----------------------------------------------------------------------------------------

void DebugRumble::Update() {
    // The pad is asked for anew on each update, so the label follows one being plugged in or
    // removed.
    if (auto* label = Device.get()) {
        const engine::Gamepad* pad = engine::Gamepad::current();
        label->SetText(pad ? pad->layout() + " " + pad->displayName() : std::string("No Gamepad"));
    }
    // The motor speeds are sent again on every update, and a missing slider counts as 0.
    if (auto* rumble = Durvik::Porting::GenericRumbleManager::Instance())
        rumble->ForceFrequencyMotorSpeed(RumbleLow ? RumbleLow->value() : 0.0f, RumbleHigh ? RumbleHigh->value() : 0.0f);
}
