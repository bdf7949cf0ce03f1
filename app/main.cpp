// The program a player runs: registers the game's scene builders, opens the audio output, puts the player
// (screen and keys) around the frame, boots the first scene of the build list and runs frames, in
// real time or headless.

#include <cstdio>
#include <string>
#include <vector>

#include "app/audio_output.hpp"
#include "app/game_scenes.hpp"
#include "app/keys.hpp"
#include "app/options.hpp"
#include "app/player.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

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
    app::PlayerSettings playerSettings;
    playerSettings.lines = opts->lines;
    if (!opts->keysFile.empty()) {
        auto script = app::LoadKeyScript(opts->keysFile, error);
        if (!script) {
            std::fprintf(stderr, "game_app: --keys %s\n", error.c_str());
            return 2;
        }
        playerSettings.script = std::move(*script);
    }
    if (opts->quiet) engine::Log::SetConsoleEnabled(false);
    if (!opts->dataDir.empty()) engine::Application::SetPersistentDataPath(opts->dataDir);
    if (!opts->contentDir.empty()) engine::Application::SetContentPath(opts->contentDir);

    // Made before the engine, so that it outlives the objects that may still stop their sounds as
    // the engine destroys them.
    app::AudioOutput audio;
    engine::Engine eng;
    if (opts->seed) engine::Random::InitState(*opts->seed);
    app::RegisterGameScenes(eng);
    // Before the screen is taken: the device search may have something to say.
    if (!audio.Open(engine::Application::contentPath() + "/audio/project.json", opts->wavFile, opts->dt > 0.0f, error)) {
        std::fprintf(stderr, "game_app: %s\n", error.c_str());
        return 1;
    }
    eng.AddSystem(engine::Phase::EndOfFrame, engine::order::Quit - 50,
                  [&audio] { audio.Advance(engine::Time::unscaledDelta()); });
    app::Player player(eng, std::move(playerSettings));
    app::ConnectGameToPlayer(eng, player);
    const std::string gameScene = opts->scene.empty() ? app::DefaultGameScene() : opts->scene;
    if (!engine::Scenes::IsKnown(gameScene)) {
        engine::Log::Error("Scene '" + gameScene +
                          "' couldn't be loaded because it has not been added to the build settings or has no builder.");
        return 1;
    }
    app::RegisterPlatformStart(eng, gameScene);
    if (!eng.Boot(app::kPlatformStartScene)) return 1;

    engine::Engine::RunOptions run;
    run.maxFrames = opts->frames;
    run.fixedDt = opts->dt;
    run.targetFrameRate = opts->fps;
    int code = eng.Run(run);
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::frame()) + " frames in scene " +
                      engine::Scenes::GetActiveScene().name());
    return code;
}
