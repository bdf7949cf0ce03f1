// The program a player runs: registers the scene builders, boots the first scene of the build list
// and runs frames, in real time or headless.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_scenes.hpp"
#include "app/options.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/core/demo_screenplay.hpp"

namespace {

std::atomic<bool> g_interrupted{false};

void OnSignal(int) { g_interrupted = true; }

// Stands in for the start-up chain until the game's scenes exist.
class PlaceholderStatus : public engine::Component {
public:
    void Start() override { engine::Log::Info("Placeholder scene started"); }
};

void BuildFromSceneData(const std::string& sceneName) {
    std::string file = engine::Application::contentPath() + "/scenes/" + sceneName + ".json";
    auto text = engine::File::ReadAllText(file);
    if (!text) {
        engine::Log::Error("Scene data \"" + file + "\" is missing");
        return;
    }
    nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.value("objects", nlohmann::json::array()).is_array()) {
        engine::Log::Error("Scene data \"" + file + "\": \"objects\" must be a list");
        return;
    }
    for (const auto& o : data["objects"]) {
        std::string name = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>()
                                                                                         : "Entity";
        engine::Entity::Create(name)->AddComponent<PlaceholderStatus>();
    }
}

void RegisterScenes() {
    engine::Scenes::SetBuildList({"Placeholder"});
    engine::Scenes::RegisterBuilder("Placeholder", [](engine::Scene) { BuildFromSceneData("Placeholder"); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opts = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opts) {
        std::fprintf(stderr, "game_app: %s\n%s", error.c_str(), app::HelpText().c_str());
        return 2;
    }
    if (opts->help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (opts->quiet) engine::Log::SetConsoleEnabled(false);
    if (!opts->dataDir.empty()) engine::Application::SetPersistentDataPath(opts->dataDir);
    if (!opts->contentDir.empty()) engine::Application::SetContentPath(opts->contentDir);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Engine eng;
    if (opts->seed) engine::Random::InitState(*opts->seed);
    eng.AddPlayerLoopUpdate([] {
        if (g_interrupted) engine::Application::Quit(0);
    });
    RegisterScenes();
    app::RegisterGameScenes(eng);
    DemoScreenplay::Keep(eng);
    if (!eng.Boot(opts->scene.empty() ? app::DefaultGameScene() : opts->scene)) return 1;

    engine::Engine::RunOptions run;
    run.maxFrames = opts->frames;
    run.fixedDt = opts->dt;
    run.targetFrameRate = opts->fps;
    int code = eng.Run(run);
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::frame()) + " frames in scene " +
                      engine::Scenes::GetActiveScene().name());
    return code;
}
