#include "game/audio/audio_studio.hpp"

#include "engine/audio/program.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

AudioStudio::Options& AudioStudio::defaults() {
    static Options options;
    return options;
}

engine::audio::System* AudioStudio::Get() {
    // The program's own system, with the output it chose (device, WAV file or null sink), when
    // there is one; tests open a studio of their own.
    if (engine::audio::System* program = engine::audio::programSystem()) return program;
    engine::Engine* eng = engine::Engine::TryCurrent();
    if (!eng) return nullptr;
    AudioStudio& studio = eng->Service<AudioStudio>();
    if (!studio.opened_) studio.Open();
    return studio.system_.get();
}

void AudioStudio::Open() {
    opened_ = true;
    const Options options = defaults();
    const std::string file =
        options.projectFile.empty() ? engine::Application::contentPath() + "/audio/project.json" : options.projectFile;
    engine::audio::Project project;
    try {
        project = engine::audio::loadProjectFile(file);
    } catch (const std::exception& e) {
        // Without a project every event is unknown: the game goes on silent, logging each miss.
        engine::Log::Error(e.what());
        project = engine::audio::Project{};
        project.fileName = file;
    }
    system_ = std::make_unique<engine::audio::System>(std::move(project), options.settings);
    if (options.pumpEachFrame && options.settings.mode == engine::audio::Mode::Manual) {
        engine::audio::System* sys = system_.get();
        engine::Engine::Current().AddSystem(engine::Phase::EndOfFrame, engine::order::Quit + 1, [sys] {
            sys->pumpSeconds(engine::Time::unscaledDelta());
        });
    }
}

AudioStudio::~AudioStudio() = default;
