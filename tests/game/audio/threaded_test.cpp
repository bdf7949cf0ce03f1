// The middleware's own thread answering the voice lines' calls while the main thread starts, cuts,
// pauses and resumes lines, reloads the database and unloads scenes. Run under ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_fixture.hpp"
#include "engine/core/scene.hpp"

namespace {

using audiotest::Ogg;

struct ThreadedScene {
    std::unique_ptr<engine::Engine> eng;
    Audio_Manager* audio = nullptr;
    VoicelinePlayer* player = nullptr;
    std::vector<std::uint8_t> database;

    ThreadedScene() {
        database = VoicelinesFileSet::Pack({{"A.ogg", Ogg("blip_22k_mono.ogg")}, {"B.ogg", Ogg("tone_440.ogg")},
                                            {"Bad.ogg", Ogg("not_ogg.ogg")}});
        VoicelinePlayer::preloadedData().Load(database);
        AudioStudio::defaults().settings = engine::audio::Settings{engine::audio::Mode::Threaded, nullptr, 48, false};
        eng = std::make_unique<engine::Engine>();
        engine::Scenes::RegisterBuilder("Room", [](engine::Scene) {
            auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
            hub->currentType = GameManager::sceneType::LastDay;
        });
        engine::BuildScope scope;
        engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        auto* holder = engine::Entity::Create("Audio_Manager");
        player = holder->AddComponent<VoicelinePlayer>();
        player->voiceSnapshot = "VoiceSnapshot";
        audio = holder->AddComponent<Audio_Manager>();
        audio->idForDuration = {"A", "B", "Bad"};
        audio->durationForId = {250, 500, 100};
    }
    ~ThreadedScene() {
        eng.reset();
        AudioStudio::defaults() = AudioStudio::Options{};
        AudioStudio::defaults().settings.mode = engine::audio::Mode::Manual;
        VoicelinePlayer::preloadedData().Clear();
    }
    void Frame() {
        eng->Step(0.001f);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
};

TEST(ThreadedVoiceLines, CallbacksRaceCutsPausesReloadsAndSceneUnloads) {
    ThreadedScene s;
    engine::LogCapture log;
    const char* const ids[] = {"A", "B", "Bad", "Missing"};
    for (int i = 0; i < 300; ++i) {
        s.audio->PlayDialog(ids[i % 4]);
        if (i % 2 == 0) s.audio->PlayVoiceline_generic(ids[(i / 2) % 4], false, 1.0f);
        if (i % 3 == 0) s.audio->CutAllCurrentVoiceline();
        if (i % 7 == 0) s.player->CutAllCurrentVoiceline_nonDiegetic();
        if (i % 5 == 0) s.audio->Pause();
        if (i % 5 == 2) s.audio->Resume(i % 10 == 2);
        if (i % 50 == 25) {
            std::lock_guard lock(VoicelinePlayer::preloadedData().Lock());
            VoicelinePlayer::preloadedData().Load(s.database);
        }
        if (i % 60 == 30) engine::Scenes::LoadScene("Room", engine::LoadSceneMode::Single);
        s.Frame();
    }
    s.audio->Resume(true);
    s.audio->CutAllCurrentVoiceline();
    s.player->CutAllCurrentVoiceline_nonDiegetic();
    // Every line ends, is taken off the lists by its own calls and is freed by the middleware (slowly
    // under ThreadSanitizer, where every sound is decoded on that thread).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((!s.audio->studio()->liveInstances().empty() || s.audio->studio()->liveSoundCount() != 0) &&
           std::chrono::steady_clock::now() < until)
        s.Frame();
    EXPECT_TRUE(s.audio->studio()->liveInstances().empty());
    EXPECT_EQ(s.audio->studio()->liveSoundCount(), 0u);
    EXPECT_TRUE(s.player->allCurrentVoice().empty());
    EXPECT_TRUE(s.player->allCurrentVoice_nonDiegetic().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sound .Bad.ogg. return ERR_FORMAT"));
}

TEST(ThreadedVoiceLines, TheEngineGoesAwayWhileLinesStillPlay) {
    for (int round = 0; round < 20; ++round) {
        ThreadedScene s;
        engine::LogCapture log;
        for (int i = 0; i < 10; ++i) {
            s.audio->PlayDialog(i % 2 ? "A" : "B");
            s.audio->PlayVoiceline_generic("A", false, 1.0f);
            s.Frame();
        }
        // The scene, the player and then the middleware go while the thread is still calling back.
    }
}

}  // namespace
