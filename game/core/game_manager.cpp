/*
 * Runs a scene's hub: it sets up the shared objects, handles the pause key, moves between scenes
 * and writes checkpoints. Several hubs can be alive at once; the instance pointer and the main
 * flag say which is current, and Switch moves both. During a day, progress lives in the story and
 * timeline managers; a checkpoint or an asynchronous load hands it to GameData, from which the
 * slot is written. Pause and Resume keep the pause flag, time scale, sound, cursor and menu in
 * step. The ending methods turn the player's choices into achievements and chapter numbers.
 */
#include "game/core/game_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/control_management.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/option_data.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_manager.hpp"
#include "game/platform/timescale_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/narrative/story_manager.hpp"

// One options object for the whole run, given to hubs that have none of their own. As a local
// static it outlives the hubs, so OnDestroy can still compare with it and use it.
OptionData& GameManager::SharedOptions() {
    static OptionData options;
    return options;
}

std::string GameManager::SceneTypeName(sceneType t) {
    return engine::EnumText(t, {{0, "LastDay"}, {1, "Crash"}, {2, "Bedroom"}, {3, "Memories"}, {4, "Credit"}, {5, "Menu"}});
}

void GameManager::DeclareFields(engine::FieldList<GameManager>& f) {
    f("main", &GameManager::main)("pause", &GameManager::pause)("ui_manager", &GameManager::ui_manager);
    f("currentType", &GameManager::currentType)("story_manager", &GameManager::story_manager);
    f("memorie_manager", &GameManager::memorie_manager)("crash_manager", &GameManager::crash_manager);
    f("bedroom_manager", &GameManager::bedroom_manager)("timeline_manager", &GameManager::timeline_manager);
    f("camera_manager", &GameManager::camera_manager)("segment_manager", &GameManager::segment_manager);
    f("preset_manager", &GameManager::preset_manager)("debugAndTools_manager", &GameManager::debugAndTools_manager);
    f("path", &GameManager::path)("cantClickOnTD", &GameManager::cantClickOnTD);
    f("m_isLastDay", &GameManager::m_isLastDay);
}

// The order counts: the options are chosen before GameData is created, because the new object gets
// the same pointer, and the subscription comes last because it goes through GameData. A hub that
// finds an instance already set leaves it in place; Switch is the way to take over.
void GameManager::OnCreate() {
    engine::tween::Init();
    if (!optionData) optionData = &SharedOptions();
    if (!instance) {
        main = true;
        instance = this;
        AddAllInkPossible();
    }
    // The search also covers a GameData object that exists but has not yet claimed the instance,
    // so no second one is made beside it.
    if (!GameData::instance && !engine::Object::FindFirst<GameData>(true)) {
        auto* holder = engine::Entity::Create("GameData created");
        auto* data = holder->AddComponent<GameData>();
        data->dataForTheOption = optionData;
        holder->AddComponent<TranslationManager>();
        engine::Object::KeepAcrossLoads(holder);
    }
    using Mirevand::UI::MenuOS::MenuOS;
    if (!menu) {
        // Every scene refreshes the options from their file.
        if (optionData) StreamSaveAndLoad::LoadOptionData(*optionData);
        menu = MenuOS::I;
        if (!menu) {
            menu = MenuOS::Create();
            // The handshake starts for a menu made here in a menu scene; one found already
            // standing is left as it is.
            if (menu && currentType == sceneType::Menu) StartSequence(MenuHandshake());
        }
        if (currentType == sceneType::Menu && CursorEmulator::instance) CursorEmulator::instance->ChangeToMenuCursor();
    } else if (MenuOS::state == MenuOS::State::closing) {
        MenuOS::SceneLoadingComplete();
        if (CursorEmulator::instance) CursorEmulator::instance->ChangeToGameCursor();
    }
    // A scene may replace a paused one (a hand-over whose activation was released just before the
    // pause key): it comes up under the open pause menu, with the game's time and sound already
    // paused. This hub holds that pause, so that its resume brings them back and its pause key does
    // not pause a second time.
    if (main && menu && menu->isOpen() && MenuOS::mode == MenuOS::Mode::gamePause) pause = true;
    if (GameData::instance && GameData::instance->dataForTheOption) {
        subscribedOptions_ = GameData::instance->dataForTheOption;
        // The handler holds a raw pointer to this hub and is registered under it, which is what
        // lets OnDestroy remove it. The options object is remembered in its own field because
        // GameData may be gone by then.
        graphicSubscription_ = subscribedOptions_->GraphicQualityChanged.Add(
            this, [this](OptionData::GraphicLevel) { RefreshRenderPipeline(); });
    }
}

void GameManager::Start() { RefreshRenderPipeline(); }

// Checks once a frame, since the menu may take several frames to get ready or may vanish
// meanwhile; if it vanishes, the sequence ends without touching it. The options are applied first,
// so they are in force when the startup begins.
engine::Sequence GameManager::MenuHandshake() {
    while (menu && !menu->isReady()) co_await engine::Wait::NextFrame();
    if (!menu) co_return;
    if (optionData) optionData->ApplyCurrentOption();
    menu->GameStartup();
}

void GameManager::OnDestroy() {
    // The options asset outlives the scenes, so the subscription must not.
    if (subscribedOptions_ && (GameData::instance || subscribedOptions_ == &SharedOptions()))
        subscribedOptions_->GraphicQualityChanged.RemoveAll(this);
    subscribedOptions_ = nullptr;
    // After a Switch another hub may hold the instance, and this one must not clear it.
    if (instance.get() == this) instance.reset();
}

void GameManager::AddAllInkPossible() {
    for (auto& asset : engine::Resources::LoadAll<engine::TextAsset>(path)) allInkLoad.push_back(asset);
}

// Ignores blanks around both names but not case: "Outro " finds "Outro", "outro" does not. Empty
// entries are passed over, the first match wins, and null means that no loaded script has the
// name.
std::shared_ptr<engine::TextAsset> GameManager::SeekInkByName(const std::string& name) const {
    const std::string wanted = engine::text::Trim(name);
    for (const auto& asset : allInkLoad) {
        if (!asset) continue;
        if (engine::text::Trim(asset->name) == wanted) return asset;
    }
    return nullptr;
}

void GameManager::Update() {
    using Mirevand::UI::MenuOS::MenuOS;
    // Counts in unscaled time because Pause sets the time scale to 0: a scaled timer would stand
    // still and block the key that resumes. It comes before the early return, so the delay also
    // runs out in a hub that is not current.
    if (pauseTimer > 0) pauseTimer = std::max(0.0f, pauseTimer - engine::Time::unscaledDelta());
    // While a memory runs its scene hub and the hub's are both alive; only the current one takes
    // the pause key, so one press pauses once.
    if (!main || (crash_manager && !crash_manager->on) || currentType == sceneType::Menu ||
        MenuOS::mode == MenuOS::Mode::gameEnd)
        return;
    if (auto* platform = Durvik::Porting::MobileManager::Instance.get()) platform->ShowPauseButton(menu && !menu->isOpen());
    // escapePress makes one press act once, however long the key is held. A press during the delay
    // is used up too: after Pause sets 1 second, a key pressed at 0.8 and held past 1.0 does
    // nothing until it is let go and pressed again.
    if (ControlManagement::GetPauseKey(0)) {
        if (pauseTimer <= 0 && !escapePress) {
            if (pause) {
                auto* writer = Writer();
                if (writer && writer->entity()->activeInHierarchy()) {
                    // The writer finishes its page and then closes the menu.
                    writer->ResumeWriting();
                    // pause is still true here and falls when the closing menu calls Resume. The
                    // longer delay of 6 seconds keeps another press from asking the writer again
                    // in the meantime.
                    pauseTimer = 6.0f;
                } else {
                    if (Audio_Manager::instance) Audio_Manager::instance->PlaySecondPair();
                    Resume();
                    pauseTimer = 1.0f;
                }
            } else {
                Pause();
                pauseTimer = 1.0f;
            }
        }
        escapePress = true;
    } else if (escapePress) {
        escapePress = false;
    }
}

// Searches the menu's children and keeps the result, searching again when the kept reference is
// empty. A null result makes Update resume directly.
Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter* GameManager::Writer() {
    if (!screen && menu) screen = menu->entity()->GetComponentInChildren<Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter>(true);
    return screen.get();
}

void GameManager::Pause() {
    pause = true;
    Durvik::Porting::TimescaleManager::timeScale(0.0f);
    if (Audio_Manager::instance) Audio_Manager::instance->Pause();
    if (CursorEmulator::instance) CursorEmulator::instance->Pause();
    // By now time and sound have stopped, so the game stands paused even without a menu. The next
    // press of the key goes to Resume, which restores both before it looks for the menu.
    if (!menu) {
        engine::Log::Error("No pause in " + entity()->name() + " | " + SceneTypeName(currentType));
        return;
    }
    // The pause menu shows the latest checkpoint.
    if (auto* facade = Mirevand::UI::MenuOS::MenuOS::saveData()) facade->ReachAllExistingSave();
    menu->Open(Mirevand::UI::MenuOS::MenuOS::Mode::gamePause);
}

void GameManager::Resume() {
    // The menu's close ends by calling Resume again: the game is already running then.
    if (!pause) return;
    if (Audio_Manager::instance) Audio_Manager::instance->TryAndPlayOneShot(Audio_Manager::instance->ui_clickOnResume);
    engine::Log::Info("Resume None");
    // Must fall before the menu is closed below. Close calls Resume again, and the test at the top
    // ends that second call; with the flag still set the two would keep calling each other.
    pause = false;
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
    if (Audio_Manager::instance) Audio_Manager::instance->Resume(false);
    SoundBackOn();
    if (CursorEmulator::instance) CursorEmulator::instance->Resume();
    if (!menu) {
        engine::Log::Error("No pause in " + entity()->name() + " | " + SceneTypeName(currentType));
        return;
    }
    menu->Close();
}

// Ends the pause as Resume does, but plays no click and leaves the menu alone, so the caller
// decides what becomes of the open menu. It does nothing when the game is not paused.
void GameManager::LoadFromPause() {
    if (!pause) return;
    pause = false;
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
    SoundBackOn();
    if (Audio_Manager::instance) Audio_Manager::instance->Resume(false);
    if (auto* cursor = CursorEmulator::instance.get()) {
        cursor->SetFree();
        cursor->Resume();
    }
}

void GameManager::SoundBackOn() {
    // The loop reads entries 0 to 4, so a list of four volumes, for example, changes nothing
    // rather than being read past its end.
    if (!Audio_Manager::instance || !optionData || optionData->busVolume.size() < 5) return;
    // SetVolume scales the four busses by main x main itself, so the stored values go in as they are.
    for (int bus = 0; bus <= 4; ++bus)
        Audio_Manager::instance->SetVolume(static_cast<Audio_Manager::SoundBus>(bus), optionData->busVolume[bus]);
}

engine::AsyncOperation GameManager::LoadSceneASync(SceneName scene, engine::LoadSceneMode mode) {
    const std::string file = SceneIndex::StringFromSceneName(scene);
    engine::Log::Info("Load " + FlagUtils<SceneName>::stringFromEnumValue(scene) + " with " + file + " and number" +
                      std::to_string(SceneIndex::IntFromSceneName(scene)));
    return LoadSceneASync(file, mode);
}

// Hands the day's progress to GameData before the load starts, while the managers that hold it are
// still there. The lists go over as shared pointers, so both sides see one list until one of them
// gets a new one. A hub without a story leaves GameData untouched. LoadScene makes no such
// hand-over.
engine::AsyncOperation GameManager::LoadSceneASync(const std::string& scene, engine::LoadSceneMode mode) {
    if (story_manager && GameData::instance) {
        GameData& data = *GameData::instance;
        data.reachableMemories = story_manager->reachableMemories;
        data.keyMemories = story_manager->keyMemories;
        data.listDoorMet = story_manager->listDoorMet;
        data.failSafe = story_manager->failSafe;
        data.currentVariable = story_manager->currentVariable;
        if (timeline_manager) data.jumpingBridges = timeline_manager->jumpingBridges;
        data.empty = false;
    }
    return engine::Scenes::LoadSceneAsync(scene, mode);
}

void GameManager::LoadScene(SceneName scene, engine::LoadSceneMode mode) {
    LoadScene(SceneIndex::StringFromSceneName(scene), mode);
}

void GameManager::LoadScene(const std::string& scene, engine::LoadSceneMode mode) {
    // The door loops have no end of their own, so they are stopped before the doors that started
    // them go away with the scene.
    if (auto* audio = Audio_Manager::instance.get()) {
        audio->InstanceTryStop(audio->ld_hoverDoorLoop, false);
        audio->InstanceTryStop(audio->memory_hoverDoorLoop, false);
    }
    engine::Scenes::LoadScene(scene, mode);
    engine::Resources::UnloadUnusedAssets();
}

void GameManager::UnloadScene(SceneName scene) {
    StartSequence(UnloadAndFree(engine::Scenes::UnloadSceneAsync(SceneIndex::StringFromSceneName(scene))));
}

// Waits for the unload to finish before freeing assets, because those the scene still uses would
// not count as unused.
engine::Sequence GameManager::UnloadAndFree(engine::AsyncOperation unload) {
    co_await unload;
    engine::Log::Info("Unloading Assets");
    engine::Resources::UnloadUnusedAssets();
}

void GameManager::Switch() {
    // The old hub loses its flag before this one takes it, so two hubs do not answer the pause key
    // together. The test leaves a hub that is already current alone.
    if (instance && instance.get() != this) instance->main = false;
    main = true;
    instance = this;
    engine::Log::Info("Switch GameManager. " + entity()->name());
}

// Saves the game under a checkpoint id, or under the last id when the given one is empty. It works
// in steps: find the position, settle the id, build the record, add the screenplay line, update
// GameData, write the slot. Two cases end early with nothing saved: a memory without its hub, and
// an empty id with no earlier checkpoint.
void GameManager::Checkpoint(const std::string& idIn, bool addText) {
    std::string id = idIn;
    Story_Manager* story = story_manager.get();
    Story_Manager::TimeStamp stamp;
    if (story) {
        stamp = story->GetCurrentTimeStamp(0);
        engine::Log::Info("GetCurrentTimeStamp : " + story->ScriptName());
        // Overwrites the scene the stamp came with: a hub that has a story saves its position as
        // the last day.
        stamp.scene = SceneName::LastDay;
    } else {
        // A scene without a story keeps a blank position: where the hub is, not a line of a script.
        switch (currentType) {
            case sceneType::Crash:
                stamp.scene = SceneName::CrashScene;
                stamp.itemWhoBoughtYouHere = MemoryItemEnum::None;
                // -1 marks the crash hub's own resave, which it reads back when it starts.
                stamp.numberStepOnDialog = id.empty() ? -1 : 0;
                break;
            case sceneType::Bedroom: stamp.scene = SceneName::Bedroom; break;
            case sceneType::Memories: {
                Memorie_Manager* memory = memorie_manager.get();
                GameManager* hub = memory ? memory->hubGameManager.get() : nullptr;
                if (!hub) return;
                // A memory is saved as the scene it was entered from, with the item that led to
                // it, because the position names the hub and not the memory. The hub's crash
                // manager tells the two possible scenes apart.
                stamp.scene = hub->crash_manager ? SceneName::CrashScene : SceneName::Bedroom;
                stamp.itemWhoBoughtYouHere = memory->itemWhoBroughtYouHere;
                break;
            }
            default: stamp.scene = SceneName::Menu; break;
        }
    }
    GameData* data = GameData::instance.get();
    // Settled after the switch above, which must still see whether the caller gave an id: the
    // crash scene writes -1 for an empty one and 0 otherwise. Filling the id in earlier would turn
    // each resave into a 0.
    if (id.empty()) {
        if (!data || !data->lastCheckpoint) return;
        id = data->lastCheckpoint->id;
        engine::Log::Info("Resave with same id : " + id);
    }
    stamp.checkpointID = id;

    auto sound = std::make_shared<Audio_Manager::SoundSave>();
    if (Audio_Manager::instance) *sound = Audio_Manager::instance->GetSoundSave();
    // A borrowed pointer, meant for building the record just below; null when there is no timeline
    // manager or it has no list.
    const std::vector<engine::Vector2>* jumps =
        timeline_manager && timeline_manager->jumpingBridges ? timeline_manager->jumpingBridges.get() : nullptr;
    std::shared_ptr<TPData> record;
    if (story)
        record = std::make_shared<TPData>(id, std::move(stamp), story->listDoorMet.get(), story->reachableMemories,
                                          story->keyMemories, story->currentVariable, story->failSafe, jumps, sound);
    else
        record = std::make_shared<TPData>(id, std::move(stamp), nullptr, KeyThough::None, KeyThough::None, nullptr,
                                          nullptr, jumps, sound);

    // Added before the slot is written, so the saved screenplay already holds this checkpoint's
    // line. A resave passes false where no line is wanted, as TheEndConfirmed does.
    if (addText) AddLineToScreenplayFromId(id);
    if (data) {
        // The slot is written from the game state, which otherwise hears of the story's progress only
        // when the day hands over to another scene: the variables would be those of the last hand-over.
        if (story) {
            data->reachableMemories = story->reachableMemories;
            data->keyMemories = story->keyMemories;
            data->listDoorMet = story->listDoorMet;
            data->failSafe = story->failSafe;
            data->currentVariable = story->currentVariable;
            if (timeline_manager) data->jumpingBridges = timeline_manager->jumpingBridges;
        }
        // The record must be in GameData before the write, which takes its data from there. It
        // also supplies the id for the next call with an empty one.
        data->lastCheckpoint = record;
        StreamSaveAndLoad::SaveSaveFile(*data, data->saveSlotIndex, data->currentID);
    }
    // Matches the marker anywhere in the id, and looks at the settled id, so a resave under such a
    // checkpoint launches it again.
    if (id.find("Diane_001") != std::string::npos && preset_manager) preset_manager->LaunchDianeException();
}

void GameManager::AddLineToScreenplayFromId(const std::string& id) {
    if (GameData::instance) GameData::instance->addLineInfo(GameData::lineInfo(id));
}

// Makes a speech line, with speaker and context read from markers inside the id; an id such as
// "A_JUz_dz_1" gives Junon and Dialogs. The plain variant above makes an exposition line, which
// has neither.
void GameManager::AddVoiceLineToSccreenplayFromId(const std::string& id) {
    if (GameData::instance) GameData::instance->addLineInfo(GameData::lineInfo(GetActorFromID(id), GetContextFromID(id), id));
}

// The order of the table decides, not the place in the id: one that holds both "DRz" and "JUz"
// gives Junon. Case counts, and an id without a marker gives None, for which GetActorText returns
// an empty text.
GameData::lineInfo::lineActor GameManager::GetActorFromID(const std::string& id) {
    using A = GameData::lineInfo::lineActor;
    static const std::pair<const char*, A> kMarkers[] = {
        {"JUz", A::Junon}, {"DRz", A::Doctor}, {"DIz", A::Diane}, {"ALz", A::Alex}, {"ASz", A::Astrid},
        {"FMz", A::Fisherman}, {"YJz", A::YoungJunon}, {"YDz", A::YoungDiane}, {"YAz", A::YoungAstrid},
        {"BAz", A::BabyAstrid}, {"MAz", A::Marie}, {"NAz", A::Narrator}, {"CHz", A::Child},
        {"INz", A::ArtCritic}, {"SAz", A::Sascha}, {"SEz", A::Sound_effect}};
    for (const auto& [marker, actor] : kMarkers)
        if (id.find(marker) != std::string::npos) return actor;
    return A::None;
}

GameData::lineInfo::lineContext GameManager::GetContextFromID(const std::string& id) {
    using C = GameData::lineInfo::lineContext;
    // The tests run in a fixed order, so "_dz" wins over "_tz" and "_pz" when an id holds more
    // than one.
    if (id.find("_dz") != std::string::npos) return C::Dialogs;
    if (id.find("_tz") != std::string::npos) return C::Thoughts;
    if (id.find("_pz") != std::string::npos) return C::Phone;
    return C::None;
}

// Leaves the current game from any state, paused or not: progress is thrown away, time and sound
// run again, and the intro is loaded in place of the current scenes.
void GameManager::Restart() {
    if (story_manager) story_manager->Restart();
    if (timeline_manager) timeline_manager->ResetTimeline();
    // Takes the progress with it. A hub that later starts without a GameData object creates a new
    // one with default values.
    if (GameData::instance) engine::Object::Destroy(GameData::instance->entity());
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
    if (Audio_Manager::instance) Audio_Manager::instance->Restart();
    // Tweens with id 97 run the menu's own animations and outlive every bulk stop.
    engine::tween::KillAll({97});
    SoundBackOn();
    pause = false;
    Durvik::Porting::TimescaleManager::timeScale(1.0f);
    if (Audio_Manager::instance) Audio_Manager::instance->Resume(true);
    if (auto* cursor = CursorEmulator::instance.get()) {
        cursor->Resume();
        cursor->SetFree();
    }
    // LoadScene is used because LoadSceneASync would copy the old story's progress into GameData.
    LoadScene(SceneName::Intro, engine::LoadSceneMode::Single);
}

// Turns the hub into a menu hub in one of two ways. After a final menu choice just the type
// changes, and sound and tweens go on. Otherwise the sound is reset and tweens are stopped, except
// those with id 97.
void GameManager::StopWriting() {
    if (auto* platform = Durvik::Porting::SinglePlayerPlatformManager::Instance()) {
        try {
            platform->ResetActivities();
        } catch (const std::exception&) {
            // The platform's bookkeeping never stops the menu.
        }
    }
    // From now on this hub is a menu hub: the pause key is silent. The end screen's path too, or the
    // key would be live again during the credits and on the start-up desktop.
    if (onFinalMenuChoice) {
        currentType = sceneType::Menu;
        return;
    }
    if (auto* audio = Audio_Manager::instance.get()) {
        audio->InstanceTryStart(audio->OS_stopWritingSnapshot, true);
        audio->Restart();
    }
    engine::tween::KillAll({97});
    currentType = sceneType::Menu;
}

// The first choice is stored as a positive number and a later one as a negative, both shifted by
// one so that 0 can mean no choice yet. Choice 1 gives 2; choosing 0 after that gives -1.
void GameManager::GoesOnMenuFinalChoice(int choice) {
    onFinalMenuChoice = true;
    endingChoose = endingChoose == 0 ? choice + 1 : -(choice + 1);
}

// Reads the number left by GoesOnMenuFinalChoice. A positive value means a single choice and earns
// Adaptation; the size without its sign picks the ending. So 2 unlocks Adaptation and Agree, while
// -3 unlocks Hope alone. Credits and EndGame follow in each case.
void GameManager::CreditStart() {
    if (endingChoose > 0) UnlockAchievement("Adaptation", false);
    const int which = endingChoose < 0 ? -endingChoose : endingChoose;
    if (which == 1) UnlockAchievement("Refuse", false);
    if (which == 2) UnlockAchievement("Agree", false);
    if (which == 3) UnlockAchievement("Hope", false);
    UnlockAchievement("Credits", false);
    UnlockAchievement("EndGame", false);
}

// The whole name must match, case included. 0 means that the name has no number here, as with
// "Credits" and "EndGame", so real entries start at 1.
std::int32_t GameManager::GetAchievementIdFromName(const std::string& id) {
    static const std::pair<const char*, int> kIds[] = {{"Doc", 1}, {"Diane", 2}, {"Hamster", 3}, {"Alex", 4},
                                                       {"Deer", 5}, {"Astrid", 6}, {"BlueSlug", 7}, {"Marie", 8},
                                                       {"Refuse", 9}, {"Agree", 10}, {"Hope", 11}, {"Adaptation", 12}};
    for (const auto& [name, n] : kIds)
        if (id == name) return n;
    return 0;
}

// Names the activity that an achievement closes. GetStartActivityId uses the same names one step
// further on: "Diane" ends chapter1 here and starts chapter2 there, so a change to one table needs
// the matching change in the other.
std::string GameManager::GetEndActivityId(const std::string& id) {
    static const std::pair<const char*, const char*> kEnds[] = {{"Diane", "chapter1"}, {"Alex", "chapter2"},
                                                                {"Astrid", "chapter3"}, {"Marie", "chapter4"},
                                                                {"Credits", "chapter5"}, {"EndGame", "story"}};
    for (const auto& [name, a] : kEnds)
        if (id == name) return a;
    return {};
}

std::string GameManager::GetStartActivityId(const std::string& id) {
    static const std::pair<const char*, const char*> kStarts[] = {{"StartGame", "story"}, {"Start", "chapter1"},
                                                                  {"Diane", "chapter2"}, {"Alex", "chapter3"},
                                                                  {"Astrid", "chapter4"}, {"Marie", "chapter5"}};
    for (const auto& [name, a] : kStarts)
        if (id == name) return a;
    return {};
}

void GameManager::UnlockAchievement(const std::string& rawId, bool onlyStartActivity) {
    (void)onlyStartActivity;
    // Trimmed first because the tables compare whole names, and a stray blank would miss its
    // entry.
    const std::string id = engine::text::Trim(rawId);
    engine::Log::Info("Unlock achiev ACH_" + id);
    // The platform calls come with the platform layer; the chapter follows the activity that ends.
    const std::string end = GetEndActivityId(id);
    if (!end.empty() && GameData::instance) {
        static const char* const kChapters[] = {"chapter1", "chapter2", "chapter3", "chapter4", "chapter5"};
        // Index 0 stands for chapter1, and ending a chapter moves to the next, hence the 2:
        // "Diane" ends chapter1 and sets 2, "Credits" ends chapter5 and sets 6, the value
        // TheEndConfirmed also uses. "EndGame" ends "story", which matches no chapter, so the
        // number stays.
        for (int i = 0; i < 5; ++i)
            if (end == kChapters[i]) GameData::instance->currentChapter = i + 2;
    }
}

void GameManager::UnlockImageForBin(const std::string& imageDesc, const std::string& iconURL,
                                    const std::string& imageURL) {
    engine::Log::Info("Unlock " + imageURL + " (" + imageDesc + " : " + iconURL + ")");
    const std::string entry = imageDesc + "|" + iconURL + "|" + imageURL;
    // The joined text is the key, so the same image with another icon counts as a new entry. A
    // known entry is not added twice, yet the options are still saved and the achievement call
    // still follows.
    if (optionData && std::find(optionData->binUnlock.begin(), optionData->binUnlock.end(), entry) ==
                          optionData->binUnlock.end())
        optionData->binUnlock.push_back(entry);
    if (optionData) StreamSaveAndLoad::SaveOptionData(*optionData);
    UnlockAchievement(imageDesc, false);
}

void GameManager::ResetImageForBin() {
    if (!optionData) return;
    // Cleared in memory and saved at once, so the next load of the options does not bring the
    // images back.
    optionData->binUnlock.clear();
    StreamSaveAndLoad::SaveOptionData(*optionData);
}

void GameManager::ChangeTextLanguage() {
    // The scene's director relabels its own texts; the last day's doors belong to its segments.
    InkThough_Manager* director = nullptr;
    // The first manager that is set takes the call, in the order crash, memory, bedroom. The
    // segments are reached when none of the three is there.
    if (crash_manager) director = crash_manager.get();
    else if (memorie_manager) director = memorie_manager.get();
    else if (bedroom_manager) director = bedroom_manager.get();
    if (director)
        director->ChangeTextLanguage();
    else if (segment_manager)
        segment_manager->ChangeTextLanguage();
}

void GameManager::Resize() {
    // Looks the objects up on each call because the hub keeps no list of them, so ones created
    // since the last resize are covered.
    for (auto* ratio : engine::Object::FindAll<FontSizeRatio>(true)) ratio->Resize();
    for (auto* choices : engine::Object::FindAll<Choice_Manager>(true)) choices->ReSizeButton();
}

void GameManager::Load() { TranslationManager::LoadTranslationDocuments(); }

// Same effect as ChangeScene(false), and the next one as ChangeScene(true). The flag is set before
// the refresh is called.
void GameManager::ChangeRenderer_PostProcess() { m_isLastDay = false; RefreshRenderPipeline(); }
void GameManager::ChangeRenderer_Reflection() { m_isLastDay = true; RefreshRenderPipeline(); }
void GameManager::ChangeScene(bool isLastDay) { m_isLastDay = isLastDay; RefreshRenderPipeline(); }
void GameManager::RefreshRenderPipeline() { engine::Log::Info("RefreshRenderPipeline"); }
