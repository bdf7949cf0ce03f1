/*
 * Builds a small game scene around the audio service, with sound captured in memory instead of
 * played, and gives tests ways to run time and inspect what was heard. The constructor fills the
 * streaming folder, the voice database and the service's default options first, and only then
 * creates the engine and the components. The destructor goes the other way, ending the engine
 * before it clears that shared state. Between the two, tests call the service, step frames, and
 * read parameters, live instances or peak levels.
 */
#pragma once
// The audio service on the middleware's manual mode: what the tests hear is mixed at the end of
// every frame for as long as the frame lasted, so sound and frames stay in step.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../saved_options.hpp"
#include "engine/audio/sink.hpp"
#include "engine/audio/studio.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_studio.hpp"
#include "game/audio/voiceline_player.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/stand_ins.hpp"

namespace audiotest {

// A file that can't be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::vector<std::uint8_t> Ogg(const std::string& name) {
    return FileBytes(std::string(ENGINE_AUDIO_FIXTURES) + "/" + name);
}
// Creates the parent folders first, so keys may contain subfolders; an existing file is replaced.
inline void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Records the mouth layer switches.
class RecordingLips : public CharacterAnimation_Manager {
public:
    std::map<int, bool> mouth;  // slot -> last state
    // Counts every call, including repeats that leave the map unchanged.
    int calls = 0;
    // Does not call the base class, so no real mouth layer is needed.
    void ActivateLabial(bool on, int index) override {
        mouth[index] = on;
        ++calls;
    }
};

// Unlike RecordingLips this passes the call on, so the real dialog change still happens after it
// is noted.
class RecordingDialog : public Dialog_Manager {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    void ChangeDialogTo(const std::string& t, const std::string& i) override {
        shown.emplace_back(t, i);
        Dialog_Manager::ChangeDialogTo(t, i);
    }
};

// A scene hub, the character animation stand-in, and the audio service with its voice player. The
// streaming data folder is a fresh temporary folder, so the voice database holds only what a test
// puts there.
struct AudioScene {
    std::filesystem::path streaming;
    std::shared_ptr<engine::audio::CaptureSink> sink = std::make_shared<engine::audio::CaptureSink>();
    // A pointer, so that the engine can be created after the defaults are set and destroyed before
    // they are reset.
    std::unique_ptr<engine::Engine> engPtr;
    // A member built before the constructor's body runs, so it exists by the time the engine and
    // the components are made.
    engine::LogCapture log;
    GameManager* hub = nullptr;
    RecordingLips* lips = nullptr;
    Audio_Manager* audio = nullptr;
    VoicelinePlayer* player = nullptr;
    RecordingDialog* dial = nullptr;

    // `database` goes into the preloaded voice data in memory, while `looseFiles` are written to
    // disk under Voicelines; in both the key is the file's name or relative path.
    explicit AudioScene(GameManager::sceneType type = GameManager::sceneType::LastDay,
                        std::map<std::string, std::vector<std::uint8_t>> database = {},
                        std::map<std::string, std::vector<std::uint8_t>> looseFiles = {}) {
        static int n = 0;
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for scenes within one program.
        streaming = std::filesystem::temp_directory_path() /
                    ("game-audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        // A process id can come round again, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(streaming);
        std::filesystem::create_directories(streaming);
        for (const auto& [key, bytes] : looseFiles) WriteFile(streaming / "Voicelines" / key, bytes);
        // The interface texts ship in the streaming folder too; the menu waits for them.
        std::filesystem::create_directories(streaming / "UI");
        std::filesystem::copy_file(std::string(GAME_CONTENT_DIR) + "/StreamingAssets/UI/LocalizableUIText.csv",
                                   streaming / "UI" / "LocalizableUIText.csv");
        engine::Application::SetStreamingAssetsPath(streaming.string());
        // The preloaded data is static and would otherwise still hold entries from before this
        // scene.
        VoicelinePlayer::preloadedData().Clear();
        for (const auto& [key, bytes] : database) VoicelinePlayer::preloadedData().AddFile(key, bytes);
        // These defaults are shared by the whole program and must be in place before the
        // components below are added.
        auto& d = AudioStudio::defaults();
        d.settings = engine::audio::Settings{engine::audio::Mode::Manual, sink, 480, true};
        d.pumpEachFrame = true;
        engPtr = std::make_unique<engine::Engine>();
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        hub->currentType = type;
        lips = engine::Entity::Create("Staging")->AddComponent<RecordingLips>();
        hub->preset_manager = lips;
        auto* holder = engine::Entity::Create("Audio_Manager");
        player = holder->AddComponent<VoicelinePlayer>();
        player->voiceSnapshot = "VoiceSnapshot";
        audio = holder->AddComponent<Audio_Manager>();
        dial = holder->AddComponent<RecordingDialog>();
        audio->dial = dial;
    }
    ~AudioScene() {
        // The engine goes first, so its components are gone before the options, voice data and
        // folder are taken from under them.
        engPtr.reset();
        AudioStudio::defaults() = AudioStudio::Options{};
        // The mode is put back to Manual after the reset, so code that runs without an AudioScene
        // afterwards still gets manual mode.
        AudioStudio::defaults().settings.mode = engine::audio::Mode::Manual;
        VoicelinePlayer::preloadedData().Clear();
        engine::Application::SetStreamingAssetsPath("");
        std::filesystem::remove_all(streaming);
    }
    engine::Engine& eng() { return *engPtr; }
    engine::audio::System& sys() { return *audio->studio(); }
    // Takes seconds and stores milliseconds: 1.5 becomes 1500. The two lists are matched by index,
    // so each id and its length must be added together; a second call appends.
    void Lengths(const std::map<std::string, float>& seconds) {
        for (const auto& [id, s] : seconds) {
            audio->idForDuration.push_back(id);
            audio->durationForId.push_back(s * 1000.0f);
        }
    }
    void Step(float seconds, float dt = 0.01f) {
        // Adding a half before the cast rounds to the nearest frame, so a quotient just under 5
        // still gives 5 frames. Less than half of `dt` gives none.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) eng().Step(dt);
    }
    float Param(const std::string& name) { return audio->GetParamValue(name); }
    // Returns copies, one for each live instance of the path, including those already stopping.
    std::vector<engine::audio::InstanceInfo> Live(const std::string& path) {
        std::vector<engine::audio::InstanceInfo> out;
        for (auto& i : sys().liveInstances())
            if (i.path == path) out.push_back(i);
        return out;
    }
    // Peak level of what was mixed between two times of the capture (seconds from its start).
    float Peak(double from, double to) const {
        const auto s = sink->samples();
        float peak = 0.0f;
        // Samples are interleaved in two channels. Doubling after the cast keeps the start on a
        // whole pair. `from` must not be negative, since the result is unsigned.
        const auto a = static_cast<std::size_t>(from * engine::audio::kSampleRate) * 2;
        // The end is cut to what has been captured. A window wholly past it gives 0, the same as
        // silence.
        const auto b = std::min(s.size(), static_cast<std::size_t>(to * engine::audio::kSampleRate) * 2);
        for (std::size_t i = a; i < b; ++i) peak = std::max(peak, std::abs(s[i]));
        return peak;
    }
};

}  // namespace audiotest
