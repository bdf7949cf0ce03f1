#include "app/game_scenes.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/rich_text.hpp"
#include "app/player.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/interface/credits.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/scenes/memory_item.hpp"
#include "game/scenes/memory_scenes.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_object.hpp"
#include "game/platform/platform_sync_manager.hpp"
#include "game/platform/timescale_manager.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace app {
namespace {

// The engine's log lines, kept in a file so that the terminal shows the dialogue alone. Errors are
// shown on the terminal too (unless it is quiet): a content or data error must not pass for a game
// with nothing to say.
class FileLogSink : public engine::LogSink {
public:
    FileLogSink(std::FILE* file, bool errorsOnConsole) : file_(file), errorsOnConsole_(errorsOnConsole) {}
    void Write(engine::LogLevel level, std::string_view text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (level != engine::LogLevel::Info) std::fprintf(file_, "%s: ", engine::LogLevelName(level).data());
        std::fprintf(file_, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(file_);
        if (errorsOnConsole_ && level == engine::LogLevel::Error)
            std::fprintf(stderr, "Error: %.*s\n", static_cast<int>(text.size()), text.data());
    }

private:
    std::FILE* file_;
    bool errorsOnConsole_;
    std::mutex mutex_;
};

// GAME_LOG=console keeps the log lines on the console beside the dialogue; otherwise they go to
// "game.log" in the persistent data folder (also with --quiet), and the console says where once.
void RouteLogLines() {
    const char* mode = std::getenv("GAME_LOG");
    const bool console = engine::Log::consoleEnabled();
    if (mode && std::string(mode) == "console" && console) return;
    std::error_code ec;
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::filesystem::create_directories(folder, ec);
    const std::string path = (folder / "game.log").string();
    // The previous run's log is kept beside it as "game.log.1", so a run that went wrong can still be
    // read after the game was started again.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::rename(path, path + ".1", ec);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::Log::Warning("Cannot write the log file " + path + "; log lines stay on the console");
        return;
    }
    // Kept to the end of the process: lines logged while the program shuts down still land.
    static FileLogSink* sink = nullptr;
    if (sink) return;
    sink = new FileLogSink(file, console);
    engine::Log::AddSink(sink);
    engine::Log::SetConsoleEnabled(false);
    if (console) std::fprintf(stderr, "(log lines: %s; GAME_LOG=console shows them here)\n\n", path.c_str());
}

// Until the start-up chain exists: makes the platform object, waits until the stored save image is
// in the file table (the player may first have to answer one of its dialogs), then loads the game's
// scene, which reads its options and slots from that table.
class PlatformStart : public engine::Component {
public:
    std::string next;
    void Update() override {
        auto* platform = Durvik::Porting::MobileManager::Instance.get();
        auto* sync = platform ? platform->entity()->GetComponent<Durvik::Porting::PlatformSyncManager>() : nullptr;
        if (!sync || !sync->IsSync) return;
        if (asked_) {
            // Still here a frame after asking: the scene's data was refused (the error line says why).
            engine::Application::Quit(1);
            return;
        }
        asked_ = true;
        engine::Scenes::LoadScene(next);
    }

private:
    bool asked_ = false;
};

}  // namespace

void RegisterGameScenes([[maybe_unused]] engine::Engine& eng) {
    std::vector<std::string> names;
    for (const auto& e : EnumTable<SceneName>::values)
        if (e.value != SceneName::None) names.push_back(SceneIndex::StringFromSceneName(e.value));
    engine::Scenes::SetBuildList(names);
    RegisterLastDayScene();
    RegisterMemoryScenes();
    RouteLogLines();
    // From the first scene on, the engine's time scale is the game's factor times the platform's.
    eng.AddStartupHook(engine::StartupStage::AfterFirstSceneLoad, [] {
        Durvik::Porting::TimescaleManager::Initialize();
        Durvik::Porting::VirtualFileSystem::Initialize();
    });
}

void RegisterPlatformStart(engine::Engine& eng, const std::string& gameScene) {
    engine::Scenes::RegisterBuilder(kPlatformStartScene, [gameScene](engine::Scene) {
        Durvik::Porting::CreatePlatformObject();
        engine::Entity::Create("PlatformStart")->AddComponent<PlatformStart>()->next = gameScene;
    });
    // A game scene whose builder failed is left empty: the program stops, as when the first scene
    // cannot be built.
    auto checked = std::make_shared<bool>(false);
    eng.AddPlayerLoopUpdate([checked, gameScene] {
        if (*checked) return;
        const engine::Scene active = engine::Scenes::GetActiveScene();
        if (active.name() != gameScene) return;
        *checked = true;
        if (active.rootCount() == 0) engine::Application::Quit(1);
    });
}

// The game boots through its start-up chain, from the logos.
std::string DefaultGameScene() { return SceneIndex::StringFromSceneName(SceneName::Logos); }

void ConnectGameToPlayer(engine::Engine& eng, Player& player) {
    // The hubs pick their memory items by a tap where the item stands: those in play are targets.
    // A door is tapped too, as on the phone: a door reads a tap on its rectangle whatever lies over
    // it, while a click reaches it only where no line of the interface takes the pointer (a memory's
    // floating line stays over its door while it waits for it).
    player.SetTapTargets([](const engine::Entity* go) {
        if (go->GetComponent<ThoughDoor>()) return true;
        auto* item = go->GetComponent<MemoryItem>();
        return item && item->enabled() && item->active;
    });
    // The desktop menu (pause, end screen) hides the scene: what lies behind it is not pointed at.
    player.SetSceneCovered([] { using Menu = Mirevand::UI::MenuOS::MenuOS;
        return Menu::state != Menu::State::closed; });
    player.SetPointerSource([]() -> std::optional<PointerMark> {
        auto* cursor = CursorEmulator::instance.get();
        if (!cursor || !cursor->enabled() || !cursor->entity()->activeInHierarchy()) return std::nullopt;
        return PointerMark{cursor->GetCursorPosition(), cursor->opacity()};
    });
    player.SetChapterSource([]() -> std::string {
        auto* data = GameData::instance.get();
        return data ? std::to_string(data->currentChapter) : std::string();
    });
    // The day leads on to the crash and the bedroom: the demo ends once an ending's credits have
    // rolled (the desktop then boots again).
    enum class End { playing, ending, credits };
    auto end = std::make_shared<End>(End::playing);
    eng.AddPlayerLoopUpdate([end, &player] {
        using Menu = Mirevand::UI::MenuOS::MenuOS;
        if (*end == End::playing) {
            if (Menu::mode == Menu::Mode::gameEnd) *end = End::ending;
            return;
        }
        auto* credits = engine::Object::FindFirst<Mirevand::UI::MenuOS::MenuOSComponents::EndCreditsPanel>();
        const bool rolling = credits && credits->entity()->activeInHierarchy();
        if (*end == End::ending && rolling) *end = End::credits;
        else if (*end == End::credits && !rolling) {
            *end = End::playing;
            player.Notice("(the end of the demo; q quits)");
        }
    });
}

}  // namespace app
