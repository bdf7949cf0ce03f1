/*
 * Runs the game's start-up step by step and as a whole: logos, platform sync, loading, menu, and
 * the opening that leads into the last day. Each fixture boots an empty scene, builds one step by
 * hand and advances frame by frame, about 60 to a second. The base fixture records the name of
 * each loaded scene, so the order of the chain can be compared as a list that begins with the
 * booted scene. Statics and content path outlive an engine, so they are set up anew for each test.
 */
#include "game/core/start_up_chain.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/control_management.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/platform/platform_sync_manager.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "../platform/platform_fixture.hpp"

namespace {

using Durvik::Porting::PlatformStatus;
using Durvik::Porting::PlatformSyncManager;
using Durvik::Porting::SaveDataResult;

// A platform whose first load is answered when the test says so; counts the activity resets.
struct HeldPlatform : platformtest::StubPlatform {
    PlatformStatus status = PlatformStatus::Online;
    // Kept until a test calls it; while it is held, the load counts as unanswered.
    LoadCallback pendingLoad;
    int resets = 0;
    PlatformStatus Status() const override { return status; }
    void Load(LoadCallback cb) override { pendingLoad = std::move(cb); }
    void ResetActivities() override { ++resets; }
};

// The content without its menu scene, so that the chain ends in whatever "Menu" a test registers.
std::string ChainContent() {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("chain-content-" + std::to_string(::getpid()));
    // An existing folder is used as it is; TearDown deletes it, so the next test builds it afresh.
    if (fs::exists(folder)) return folder.string();
    const fs::path content = GAME_CONTENT_DIR;
    // The scenes folder is a real one and its files are linked singly; a link to the whole folder
    // could not leave Menu.json out.
    fs::create_directories(folder / "scenes");
    for (const auto& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), folder / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(content / "scenes"))
        if (entry.path().filename() != "Menu.json") fs::create_symlink(entry.path(), folder / "scenes" / entry.path().filename());
    return folder.string();
}

// An engine with the input devices, the scenes of the chain known by name and every scene load
// recorded by name.
struct Chain : ::testing::Test {
    std::unique_ptr<engine::Engine> eng;
    engine::InputTestDriver in;
    engine::Keyboard* keyboard = nullptr;
    engine::LogCapture log;
    std::vector<std::string> loaded;

    void SetUp() override {
        // These statics live as long as the process, so an earlier test could have left them
        // changed.
        platformtest::ResetPlatformStatics();
        UITranslationManager::Reset();
        engine::Application::SetContentPath(ChainContent());
        eng = std::make_unique<engine::Engine>();
        keyboard = &in.AddKeyboard();
        in.AddMouse();
        engine::Scenes::SetBuildList({"Boot", "Logos", "Sync", "Menu", "Next"});
        engine::Scenes::RegisterBuilder("Boot", [](engine::Scene) {
            engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
        });
        // Boot is recorded too: after a fixture's SetUp or Make has booted, the list already holds
        // one name.
        engine::Scenes::sceneLoaded().Add([this](engine::Scene s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
        RegisterStartUpChain();
        RegisterStartUpScenes();
    }
    void TearDown() override {
        // The engine goes first, so its objects are torn down before the statics are reset.
        eng.reset();
        UITranslationManager::Reset();
        platformtest::ResetPlatformStatics();
        // remove_all deletes the links themselves and does not follow them, so the real content
        // stays.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("chain-content-" + std::to_string(::getpid())));
    }
    void Frames(int n) { in.Frames(n); }
    // Press and release take a frame each, so a tap moves time on by two frames.
    void Tap(engine::InputControl& key) {
        in.Press(key);
        in.Frame();
        in.Release(key);
        in.Frame();
    }
    // Returns the log lines that equal one of the given texts, in log order and with repeats, so
    // that a whole sequence of calls can be compared.
    std::vector<std::string> Lines(std::initializer_list<std::string> keep) const {
        std::vector<std::string> out;
        for (const auto& t : log.texts())
            for (const auto& k : keep)
                if (t == k) out.push_back(t);
        return out;
    }
};

// Logos ------------------------------------------------------------------------------------------

struct Logos : Chain {
    LogoSplashPlayer* player = nullptr;
    std::vector<engine::video::VideoPlayer*> videos;
    // Logos of these lengths (0: a clip that cannot be loaded) under the player.
    void Make(std::vector<double> lengths, bool allowSkipping = true) {
        ASSERT_TRUE(eng->Boot("Boot"));
        auto* root = engine::Entity::Create("Logos");
        player = root->AddComponent<LogoSplashPlayer>();
        player->nextScene = SceneName::Menu;
        player->allowSkipping = allowSkipping;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            // The index in the name shows up again in the log: the second logo is reported as
            // Logo1.
            auto* child = engine::Entity::Create("Logo" + std::to_string(i));
            child->transform()->SetParent(root->transform());
            auto* video = child->AddComponent<engine::video::VideoPlayer>();
            video->clip = {lengths[i] > 0 ? "Logo" + std::to_string(i) : "", lengths[i]};
            videos.push_back(video);
        }
    }
    // The index of the first logo that plays, or -1 if none does.
    int Playing() const {
        for (std::size_t i = 0; i < videos.size(); ++i)
            if (videos[i]->isPlaying()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Logos, PlayEachInTurnThenTheNextSceneLoads) {
    Make({1.0, 1.0, 1.0});
    // The checks fall at frames 1, 4, 64, 126 and 188: each logo needs its 60 frames and a few
    // more to be prepared.
    Frames(1);
    for (auto* v : videos) EXPECT_TRUE(v == videos[0] || !v->enabled()) << "only the current logo is enabled";
    Frames(3);
    EXPECT_EQ(Playing(), 0);
    Frames(60);
    EXPECT_EQ(Playing(), 1);
    EXPECT_FALSE(videos[0]->enabled());
    Frames(62);
    EXPECT_EQ(Playing(), 2);
    // The one entry is Boot: nothing is loaded while the last logo still plays.
    EXPECT_TRUE(loaded.size() == 1u);
    Frames(62);
    EXPECT_EQ(loaded.back(), "Menu");
    const std::vector<std::string> one{"PlayNextVideo", "Prepare", "OnVideoPrepared", "OnVideoFinished"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), one.begin(), one.end());
    // A last call finds no logo left and loads the next scene, so three logos give 3 x 4 + 1 = 13
    // lines.
    expected.push_back("PlayNextVideo");
    EXPECT_EQ(Lines({"PlayNextVideo", "Prepare", "OnVideoPrepared", "OnVideoFinished"}), expected);
}

TEST_F(Logos, AClickOrThePauseKeySkipsOnlyWhenAllowed) {
    struct Case {
        bool allow;
        bool pauseKey;
        int playingAfter;
    };
    for (const Case c : {Case{true, false, 2}, Case{true, true, 2}, Case{false, false, 1}, Case{false, true, 1}}) {
        SCOPED_TRACE(std::string(c.allow ? "allowed" : "not allowed") + (c.pauseKey ? ", pause key" : ", click"));
        // The four cases share one test body, so the fixture is taken down and set up by hand for
        // each.
        TearDown();
        SetUp();
        // The pointers belong to the engine just destroyed.
        videos.clear();
        loaded.clear();
        Make({1.0, 1.0, 1.0}, c.allow);
        Frames(66);  // the second logo plays
        ASSERT_EQ(Playing(), 1);
        if (c.pauseKey) Tap(keyboard->escapeKey());
        else Tap(keyboard->spaceKey());  // the space bar is a main click
        // The tap and this wait come to 5 frames, far too few for the second logo to end by
        // itself, so index 2 can only come from a skip.
        Frames(3);
        EXPECT_EQ(Playing(), c.playingAfter);
    }
}

TEST_F(Logos, AClipThatCannotLoadIsSkippedWithALogLine) {
    Make({1.0, 0.0, 1.0});
    // With three good clips the second logo would be playing at this point; here the third is,
    // since the bad clip takes up no playing time.
    Frames(66);
    EXPECT_EQ(Playing(), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Logo Logo1: the clip \"\" could not be loaded; skipped"));
    Frames(62);
    EXPECT_EQ(loaded.back(), "Menu");
}

TEST_F(Logos, NoLogoAtAllLoadsTheNextSceneAtOnce) {
    // Without children the player has nothing to wait for: two frames are enough.
    Make({});
    Frames(2);
    EXPECT_EQ(loaded.back(), "Menu");
}

// Sync -------------------------------------------------------------------------------------------

struct Sync : Chain {
    HeldPlatform platform;
    PlatformSyncManager* loop = nullptr;
    void SetUp() override {
        Chain::SetUp();
        Durvik::Porting::VirtualFileSystem::Deserialize({});
        Durvik::Porting::VirtualFileSystem::Initialize();
        ASSERT_TRUE(eng->Boot("Boot"));
    }
    void TearDown() override {
        // The file system image is static as well, so it is cleared on the way out as on the way
        // in.
        Durvik::Porting::VirtualFileSystem::Deserialize({});
        Chain::TearDown();
    }
    void WithLoop() {
        // The platform is installed before the loop that works with it is created.
        Durvik::Porting::SinglePlayerPlatformManager::SetInstance(&platform);
        auto* object = engine::Entity::Create("Platform");
        // The loop has to outlive the scene change that ends the sync step.
        engine::Object::KeepAcrossLoads(object);
        loop = object->AddComponent<PlatformSyncManager>();
    }
    // The target is set after the component is added but before a frame runs.
    void Scene(SceneName next) { engine::Entity::Create("Sync")->AddComponent<SyncScene>()->nextScene = next; }
};

TEST_F(Sync, HoldsUntilTheImageIsLoadedThenResetsActivitiesAndLoadsOnce) {
    WithLoop();
    platform.status = PlatformStatus::Uninitialized;  // signing in takes its time
    Scene(SceneName::Menu);
    // Half a second without a sign-in: the scene waits and does not give up.
    Frames(30);
    EXPECT_EQ(loaded, std::vector<std::string>{"Boot"});
    platform.status = PlatformStatus::Offline;  // the player chose to play offline: the local file
    Frames(1);
    ASSERT_TRUE(platform.pendingLoad);
    // The load has been asked for but not answered, so neither the next scene nor the activity
    // reset may come yet.
    Frames(5);
    EXPECT_EQ(loaded, std::vector<std::string>{"Boot"});
    EXPECT_EQ(platform.resets, 0);
    // The stored callback is emptied before it is called, so a load requested from inside it would
    // be kept and not wiped afterwards.
    std::exchange(platform.pendingLoad, nullptr)(SaveDataResult::Success, nullptr);
    // Three frames leave room for a second load or reset, which the exact list and count below
    // would show.
    Frames(3);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Menu"}));
    EXPECT_EQ(platform.resets, 1);
}

TEST_F(Sync, WithoutASyncLoopTheChainGoesOnToTheLoadingStep) {
    // With None as the target the chain falls back to its own next step, the loading scene.
    Scene(SceneName::None);
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "No platform sync loop: the start-up goes on with the save image as it is"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Loading"}));
}

// Loading ----------------------------------------------------------------------------------------

struct Loading : Chain {
    BasicLoading* bar = nullptr;
    // A handle: the loading scene and its bar go once the menu is loaded.
    engine::Ref<engine::ui::RectTransform> rect;
    bool menuBuilt = false;
    void SetUp() override {
        Chain::SetUp();
        engine::Scenes::RegisterBuilder("Menu", [this](engine::Scene) { menuBuilt = true; });
        // Spreads the menu's load over several frames; otherwise there would be no partial
        // progress to observe.
        engine::Scenes::SetAsyncLoadFrames(4);
        ASSERT_TRUE(eng->Boot("Boot"));
    }
    void Make() {
        auto* object = engine::ui::CreateUIObject("Bar");
        rect = object->GetComponent<engine::ui::RectTransform>();
        // The full size has to be in place before the first SetProgress; all widths checked below
        // are fractions of these 200 units.
        rect->SetSizeDelta({200.0f, 10.0f});
        auto* host = engine::Entity::Create("InitialLoading");
        bar = host->AddComponent<BasicLoading>();
        bar->m_progressBar = rect;
        // Shrinks the bar to zero width, so later values come out right only if the full width was
        // remembered.
        bar->SetProgress(0.0f);
        host->AddComponent<InitialLoading>()->m_basicLoading = bar;
    }
};

TEST_F(Loading, TheBarRemembersItsFullSizeAndKeepsItsHeight) {
    Make();
    // The values go up and then down: 100, 200, 50. Scaling the current width instead would stay
    // at 0 from the start.
    for (float p : {0.5f, 1.0f, 0.25f}) {
        bar->SetProgress(p);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, 200.0f * p);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, 10.0f);
    }
}

TEST_F(Loading, TheMenuWaitsForTheTextTableAndIsHeldAtNineTenths) {
    UITranslationManager::OnReady.Clear();
    Make();
    // Adding the loading component already starts the text table; no frame has run yet.
    EXPECT_TRUE(UITranslationManager::isLoading);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 0.0f);
    // Each frame: the bar's width, and whether the menu is there.
    std::vector<float> widths;
    int fullFrames = 0;
    // Twelve frames at most, so a menu that never comes fails the check below and does not hang
    // the test.
    for (int i = 0; i < 12 && !menuBuilt; ++i) {
        Frames(1);
        // The handle turns empty once the scene and its bar are gone; -1 stands for that.
        widths.push_back(rect ? rect->sizeDelta().x : -1.0f);
        if (!menuBuilt && widths.back() == 200.0f) ++fullFrames;
    }
    ASSERT_TRUE(menuBuilt);
    EXPECT_TRUE(log.Contains("UITranslationManager \u25ba Loaded and ready"));
    // It rose below 0.9, then showed full: the frame it got there, and the next, at whose end the
    // activation is released; the menu comes at the end of the frame after that.
    EXPECT_EQ(fullFrames, 2);
    // The last entry is left out: it belongs to the frame in which the menu came and may be the -1
    // of a vanished bar.
    for (std::size_t i = 1; i + 1 < widths.size(); ++i) EXPECT_LE(widths[i - 1], widths[i]);
    // 180 is nine tenths of 200. At least one frame must show a width in between, so a bar that
    // jumps straight from empty to full fails.
    EXPECT_GT(std::count_if(widths.begin(), widths.end(), [](float w) { return w > 0.0f && w < 180.0f; }), 0);
}

TEST_F(Loading, NoTextTableNoMenu) {
    // The table is not there: the chain stops here, and the log says why.
    engine::Application::SetStreamingAssetsPath(std::string(GAME_CONTENT_DIR) + "/no-such-folder");
    Make();
    Frames(20);
    // Put back before the checks, since the path is static and would reach later tests.
    engine::Application::SetStreamingAssetsPath("");
    EXPECT_FALSE(menuBuilt);
    // One error over twenty frames: the failure is reported once, not in each frame.
    EXPECT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 0.0f);
}

// The whole chain from the content's scene files ------------------------------------------------

TEST_F(Chain, TheContentBootsFromTheLogosThroughTheSyncAndTheLoadingIntoTheMenu) {
    // The scenes come from content files here, and these name their components by type.
    RegisterGameComponentTypes();
    bool menu = false;
    // Takes the place of Menu.json, which the linked content leaves out.
    engine::Scenes::RegisterBuilder("Menu", [&menu](engine::Scene) { menu = true; });
    ASSERT_TRUE(eng->Boot("Logos")) << ::testing::PrintToString(log.texts());
    // Gives the chain up to 480 frames, about eight seconds, and stops as soon as the menu is
    // built.
    for (int i = 0; i < 60 * 8 && !menu; ++i) Frames(1);
    EXPECT_TRUE(menu);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Logos", "Sync", "Loading", "Menu"}));
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
}

TEST_F(Chain, AClickSkipsTheContentsLogos) {
    RegisterGameComponentTypes();
    ASSERT_TRUE(eng->Boot("Logos"));
    Frames(10);
    // Two taps within 24 frames bring the chain to the sync step, long before logos could play
    // out.
    Tap(keyboard->spaceKey());
    Frames(5);
    Tap(keyboard->spaceKey());
    Frames(5);
    // At least two, not exactly: the chain may already have moved past the sync.
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], "Sync");
}

// The audio service is kept from the first scene that makes one: the menu's, from a start-up, and
// the day's, from a start in the day. Both must be the same service.
TEST(ChainContent, TheMenuAndTheDayMakeTheSameAudioService) {
    // Finds the first object of that name in a scene file, or returns a null value; objects
    // without a name are passed over.
    auto object = [](const std::string& scene) {
        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/scenes/" + scene + ".json");
        const auto data = nlohmann::json::parse(in);
        for (const auto& o : data.at("objects"))
            if (o.value("name", "") == "Audio_Manager") return o;
        return nlohmann::json();
    };
    const auto menu = object("Menu");
    // Without this check, two scenes that both lack the object would compare equal.
    ASSERT_FALSE(menu.is_null());
    EXPECT_EQ(menu, object("Tusquel-redoProto"));
}

// Opening ----------------------------------------------------------------------------------------

struct OpeningScene : Chain {
    Opening* opening = nullptr;
    engine::timeline::Director* director = nullptr;
    engine::ui::TextGraphic* caption = nullptr;
    DebugAndToolsManager* tools = nullptr;
    bool lastDayBuilt = false;
    void SetUp() override {
        Chain::SetUp();
        // The last day of this test is its builder alone, not the content's scene file: a content
        // folder with the input description and nothing else.
        const auto folder = std::filesystem::temp_directory_path() / ("opening-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_CONTENT_DIR) / "input", folder / "input");
        // Replaces the path the base SetUp has just set, before anything is booted.
        engine::Application::SetContentPath(folder.string());
        engine::Scenes::SetBuildList({"Boot", SceneIndex::StringFromSceneName(SceneName::LastDay)});
        engine::Scenes::RegisterBuilder(SceneIndex::StringFromSceneName(SceneName::LastDay),
                                        [this](engine::Scene) { lastDayBuilt = true; });
        ASSERT_TRUE(eng->Boot("Boot"));
        // The menu the opening is reached from, with its text table ready.
        UITranslationManager::isReady = true;
        // The menu object has to survive later scene loads, since the opening looks at whether a
        // menu exists.
        engine::Object::KeepAcrossLoads(engine::Entity::Create("MenuOS"));
        engine::Entity::Find("MenuOS")->AddComponent<Mirevand::UI::MenuOS::MenuOS>();
    }
    void TearDown() override {
        // The engine is destroyed before the folder its content path points to is removed.
        Chain::TearDown();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("opening-content-" + std::to_string(::getpid())));
    }
    void Make() {
        auto asset = std::make_shared<engine::timeline::TimelineAsset>();
        // Long enough to hold the caption's pause at 34.55 s.
        asset->duration = 40.0;
        auto* object = engine::Entity::Create("Opening");
        director = object->AddComponent<engine::timeline::Director>();
        director->playableAsset = asset;
        tools = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
        caption = engine::ui::CreateUIObject("Caption")->AddComponent<engine::ui::Text>();
        // Starts fully transparent, so the fade can be followed from 0.
        caption->color.a = 0.0f;
        opening = object->AddComponent<Opening>();
        opening->subtitle = caption;
        opening->debugTools = tools;
    }
};

TEST_F(OpeningScene, CountsItsInstances) {
    EXPECT_FALSE(Opening::Exists());
    Make();
    EXPECT_TRUE(Opening::Exists());
    // Destroyed at once, without waiting for a frame, so the count can be checked on the next
    // line.
    engine::Object::DestroyImmediate(opening->entity());
    EXPECT_FALSE(Opening::Exists());
}

TEST_F(OpeningScene, PreloadsTheLastDayAndLetsItInOnlyAtTheTimelinesEnd) {
    Make();
    Frames(1);
    // The switch is true by default, so the opening itself has turned it off.
    EXPECT_FALSE(tools->debug_on);
    Frames(30);
    EXPECT_TRUE(director->isPlaying());  // a menu exists: the opening plays once the day is loaded
    EXPECT_FALSE(lastDayBuilt);
    // Two more seconds pass and the preloaded day is still held back: time alone does not let it
    // in.
    Frames(120);
    EXPECT_FALSE(lastDayBuilt);
    // Called by hand here; in the content a timeline signal makes this call.
    opening->CallNextScene();
    Frames(3);
    EXPECT_TRUE(lastDayBuilt);
}

TEST_F(OpeningScene, TheCaptionWaitsForATapAfterFiveSeconds) {
    Make();
    Frames(31);
    ASSERT_TRUE(director->isPlaying());
    // Paused directly on the director, so a tap that wrongly resumed it would show up as playing.
    director->Pause();
    director->SetTime(2.0);
    Tap(keyboard->spaceKey());
    EXPECT_FALSE(director->isPlaying()) << "no tap before 5 s";
    // The opening's own pause does more than stop: it moves the time to 34.55 and sets the
    // caption's text.
    opening->Pause();
    EXPECT_DOUBLE_EQ(director->time(), 34.55);
    EXPECT_EQ(caption->text(), "Tap to start the game");
    // The fade takes about a second: 30 frames give 0.5, and after 70 the alpha rests at 1 without
    // going beyond.
    Frames(30);
    EXPECT_NEAR(caption->color.a, 0.5f, 0.02f);
    Frames(40);
    EXPECT_FLOAT_EQ(caption->color.a, 1.0f);
    // Press and release are split here to show that the press already resumes the timeline and the
    // release changes nothing.
    in.Press(keyboard->spaceKey());
    in.Frame();
    EXPECT_TRUE(director->isPlaying());
    in.Release(keyboard->spaceKey());
    in.Frame();
    EXPECT_TRUE(director->isPlaying());
    Frames(60);
    EXPECT_FLOAT_EQ(caption->color.a, 0.0f);
}

// The content's opening timeline, its signals sent to the Opening its track is bound to: the pause
// on the caption, then, once tapped, the last day let in at its end.
TEST_F(OpeningScene, TheContentsTimelinePausesOnTheCaptionThenLetsTheDayIn) {
    Make();
    director->playableAsset = engine::timeline::LoadTimelineFile(std::string(GAME_CONTENT_DIR) + "/Resources/Timelines/Opening.json");
    ASSERT_TRUE(director->playableAsset);
    // Bound after the asset is swapped in, so that the signals of the new timeline's track reach
    // this Opening.
    BindTimelineObjects(*director);
    // The time condition keeps the loop going before playback has begun; past 30 s, the first
    // frame that is not playing ends it. The limit is 2400 frames, the full 40 s.
    for (int i = 0; i < 60 * 40 && (director->isPlaying() || director->time() < 30.0); ++i) Frames(1);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 34.55);
    EXPECT_EQ(caption->text(), "Tap to start the game");
    // Five idle seconds: the pause lasts until a tap and does not run out.
    Frames(60 * 5);
    EXPECT_FALSE(lastDayBuilt);
    Tap(keyboard->spaceKey());
    EXPECT_TRUE(director->isPlaying());
    for (int i = 0; i < 60 * 10 && !lastDayBuilt; ++i) Frames(1);
    EXPECT_TRUE(lastDayBuilt);
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty()) << log.texts(engine::LogLevel::Error).front();
}

TEST_F(OpeningScene, ASignalWithAnUnknownCallIsReportedAndSkipped) {
    RegisterStartUpChain();
    // Two markers alike but for the call: "Jump" is unknown, "CallNextScene" is valid.
    const auto asset = engine::timeline::LoadTimelineText(
        R"({"tracks": [{"type": "MarkerTrack", "name": "Signals", "markers": [
            {"time": 1.0, "type": "OpeningSignal", "payload": {"call": "Jump"}},
            {"time": 2.0, "type": "OpeningSignal", "payload": {"call": "CallNextScene"}}]}]})",
        "Signals.json");
    ASSERT_TRUE(asset);
    const auto signals = asset->GetMarkersOfExactType<OpeningSignal>();
    // Only the bad marker is dropped; the one after it is still read.
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0]->call, OpeningSignal::Call::CallNextScene);
    const auto errors = log.texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(log.texts());
    // The error names both the source and the unknown call, so a content author can find the
    // marker.
    EXPECT_NE(errors[0].find("Signals.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Jump"), std::string::npos) << errors[0];
}

}  // namespace
