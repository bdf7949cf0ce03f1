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
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "app/player.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/narrative/stand_ins.hpp"

namespace app {
namespace {

// The engine's log lines, kept in a file so that the terminal shows the dialogue alone.
class FileLogSink : public engine::LogSink {
public:
    explicit FileLogSink(std::FILE* file) : file_(file) {}
    void Write(engine::LogLevel level, std::string_view text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (level != engine::LogLevel::Info) std::fprintf(file_, "%s: ", engine::LogLevelName(level).data());
        std::fprintf(file_, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(file_);
    }

private:
    std::FILE* file_;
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
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::Log::Warning("Cannot write the log file " + path + "; log lines stay on the console");
        return;
    }
    // Kept to the end of the process: lines logged while the program shuts down still land.
    static FileLogSink* sink = nullptr;
    if (sink) return;
    sink = new FileLogSink(file);
    engine::Log::AddSink(sink);
    engine::Log::SetConsoleEnabled(false);
    if (console) std::fprintf(stderr, "(log lines: %s; GAME_LOG=console shows them here)\n\n", path.c_str());
}

}  // namespace

void RegisterGameScenes([[maybe_unused]] engine::Engine& eng) {
    std::vector<std::string> names;
    for (const auto& e : EnumTable<SceneName>::values)
        if (e.value != SceneName::None) names.push_back(SceneIndex::StringFromSceneName(e.value));
    engine::Scenes::SetBuildList(names);
    RegisterLastDayScene();
    RouteLogLines();
}

std::string DefaultGameScene() { return SceneIndex::StringFromSceneName(SceneName::LastDay); }

namespace {

// Until the interface draws its own dialogue box, the stand-in's lines are shown in a plain one: a
// frame along the bottom of the screen with the line in it, and the temporary thought above it.
void ShowStandInLines(UI_Manager& ui) {
    using engine::ui::CreateUIObject;
    using engine::ui::RectTransform;
    auto place = [](engine::Entity* e, engine::Vector2 min, engine::Vector2 max) {
        auto* rt = static_cast<RectTransform*>(e->transform());
        rt->SetAnchors(min, max);
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
    };
    engine::Entity* root = CreateUIObject("Dialogue (stand-in)");
    root->AddComponent<engine::ui::Canvas>();
    engine::Entity* frame = CreateUIObject("Frame", root->transform());
    place(frame, {0.08f, 0.04f}, {0.92f, 0.24f});
    auto* image = frame->AddComponent<engine::ui::Image>();
    image->type = engine::ui::Image::Type::Sliced;
    image->fillCenter = false;
    image->color = engine::Color{0.55f, 0.55f, 0.6f, 1.0f};
    image->raycastTarget = false;
    auto text = [](engine::Entity* e) {
        auto* t = e->AddComponent<engine::text::RichText>();
        t->SetFontSize(40.0f);
        t->margin = engine::Vector4{60.0f, 50.0f, 60.0f, 30.0f};
        t->raycastTarget = false;
        return engine::Ref<engine::text::RichText>(t);
    };
    engine::Entity* lineObject = CreateUIObject("Line", frame->transform());
    place(lineObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto line = text(lineObject);
    engine::Entity* thoughtObject = CreateUIObject("Thought", root->transform());
    place(thoughtObject, {0.15f, 0.28f}, {0.85f, 0.45f});
    auto thought = text(thoughtObject);
    thought->alignment = engine::text::TextAlignment::Center;
    thought->color = engine::Color{0.75f, 0.85f, 1.0f, 1.0f};
    ui.onDialogChanged.Add(root, [line](const std::string& t, const std::string&) {
        if (line) line->SetText(t);
    });
    ui.onTempThoughChanged.Add(root, [thought](const std::string& t, const std::string&) {
        if (thought) thought->SetText(t);
    });
}

}  // namespace

void ConnectGameToPlayer(engine::Engine& eng, Player& player) {
    player.SetChapterSource([]() -> std::string {
        auto* data = GameData::instance.get();
        return data ? std::to_string(data->currentChapter) : std::string();
    });
    // Once the day's last script has run out and its last line has left the box, say so.
    auto endShown = std::make_shared<bool>(false);
    eng.AddPlayerLoopUpdate([endShown, &player] {
        auto* hub = GameManager::instance.get();
        auto* story = hub ? hub->story_manager.get() : nullptr;
        auto* ui = hub ? hub->ui_manager.get() : nullptr;
        if (*endShown || !story || !story->currentStory || !ui) return;
        if (story->currentStory->canContinue() || !story->currentStory->currentChoices().empty()) return;
        if (!ui->dialogText.empty() || ui->tempThoughShown) return;
        *endShown = true;
        player.Notice("(the end of the demo; q quits)");
    });
    engine::Scenes::sceneLoaded().Add([](engine::Scene, engine::LoadSceneMode) {
        for (auto* ui : engine::Object::FindAll<UI_Manager>(true)) ShowStandInLines(*ui);
    });
}

}  // namespace app
