// The demo's first three lines recorded to a WAV file through the shipped voice database and length
// table: each line is heard from the frame it is shown for as long as the table says, the story
// waits that length plus the line's delay, and a tap cuts the line to silence.

#include <gtest/gtest.h>

#include <cmath>

#include "audio_fixture.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/last_day_scene.hpp"

namespace {

constexpr double kRate = engine::audio::kSampleRate;
constexpr float kDt = 0.01f;  // one mixer block per frame

struct Shown {
    std::string id;
    std::uint64_t sample;  // where the line's sound can begin: the next block mixed
};

struct Segment {
    double start, end;  // seconds of the recording
};

// Runs of sound in the recording, split where at least 0.3 s are silent.
std::vector<Segment> Segments(const std::vector<float>& s) {
    std::vector<Segment> out;
    const std::size_t frames = s.size() / 2;
    std::size_t lastLoud = 0;
    bool open = false;
    for (std::size_t i = 0; i < frames; ++i) {
        const bool loud = std::abs(s[2 * i]) > 2e-3f || std::abs(s[2 * i + 1]) > 2e-3f;
        if (!loud) continue;
        if (!open || i - lastLoud > static_cast<std::size_t>(0.3 * kRate)) {
            if (open) out.back().end = static_cast<double>(lastLoud + 1) / kRate;
            out.push_back({static_cast<double>(i) / kRate, 0.0});
            open = true;
        }
        lastLoud = i;
    }
    if (open) out.back().end = static_cast<double>(lastLoud + 1) / kRate;
    return out;
}

TEST(DemoRecording, TheFirstThreeLinesAreHeardForTheirLengthsAndATapCutsTheSecond) {
    const std::string wav = (std::filesystem::temp_directory_path() / ("demo-lines-" + std::to_string(::getpid()) + ".wav")).string();
    std::shared_ptr<engine::audio::WavFileSink> sink;
    ASSERT_EQ(engine::audio::WavFileSink::create(wav, &sink), engine::audio::Result::Ok);
    std::vector<Shown> shown;
    std::map<std::string, float> table;
    double tapAt = 0.0;
    {
        AudioStudio::defaults().settings = engine::audio::Settings{engine::audio::Mode::Manual, sink, 480, false};
        AudioStudio::defaults().pumpEachFrame = true;
        VoicelinePlayer::preloadedData().Clear();
        engine::Engine eng;
        engine::LogCapture log;
        TranslationManager::ForgetTables();
        engine::Application::SetContentPath(GAME_CONTENT_DIR);
        engine::Application::SetStreamingAssetsPath("");
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        engine::InputTestDriver in;
        auto& kb = in.AddKeyboard();
        in.AddMouse();
        RegisterLastDayScene();
        ASSERT_TRUE(eng.Boot("Tusquel-redoProto"));
        auto* audio = Audio_Manager::instance.get();
        ASSERT_NE(audio, nullptr);
        for (std::size_t i = 0; i < audio->idForDuration.size(); ++i) table[audio->idForDuration[i]] = audio->durationForId[i];
        // Only the voices: the music, the interface clicks and the ambiences are turned down.
        audio->SetVolume(Audio_Manager::SoundBus::music, 0.0f);
        audio->SetVolume(Audio_Manager::SoundBus::ui, 0.0f);
        audio->SetVolume(Audio_Manager::SoundBus::other, 0.0f);
        // A line is shown in the frame its voice starts: the voice player lists its key then, before
        // that frame's sound is mixed.
        auto* voices = audio->voicelinePlayer.get();
        ASSERT_NE(voices, nullptr);
        std::size_t heard = voices->lastTwentyVoiceline.size();
        auto frame = [&] {
            const auto before = audio->studio()->framesMixed();
            in.Frame(kDt);
            for (; heard < voices->lastTwentyVoiceline.size(); ++heard) {
                std::string key = voices->lastTwentyVoiceline[heard];
                if (auto dot = key.rfind(".ogg"); dot != std::string::npos) key.erase(dot);
                shown.push_back({key, before});
            }
        };
        while (shown.size() < 2 && eng.frameCount() < 1000) frame();
        ASSERT_EQ(shown.size(), 2u);
        for (int i = 0; i < 60; ++i) frame();  // 0.6 s into the second line, once taps are let through
        tapAt = static_cast<double>(audio->studio()->framesMixed()) / kRate;
        in.Press(kb.spaceKey());
        frame();
        in.Release(kb.spaceKey());
        while (shown.size() < 3 && eng.frameCount() < 2000) frame();
        ASSERT_EQ(shown.size(), 3u);
        in.Frames(250, kDt);
        EXPECT_TRUE(VoicelinePlayer::preloadedData().ContainsKey("LastDay_Demo_03.ogg"));
        for (const auto& e : log.texts(engine::LogLevel::Error)) ADD_FAILURE() << e;
    }
    AudioStudio::defaults() = AudioStudio::Options{};
    AudioStudio::defaults().settings.mode = engine::audio::Mode::Manual;
    VoicelinePlayer::preloadedData().Clear();
    TranslationManager::ForgetTables();

    std::vector<float> samples;
    unsigned rate = 0, channels = 0;
    ASSERT_TRUE(engine::audio::readWavFile(wav, &samples, &rate, &channels));
    std::filesystem::remove(wav);
    EXPECT_EQ(rate, kRate);
    const auto segments = Segments(samples);
    ASSERT_EQ(segments.size(), 3u);
    const std::vector<std::string> ids = {"LastDay_Demo_01", "LastDay_Demo_02", "LastDay_Demo_03"};
    constexpr double kBlock = 0.01;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].id, ids[i]);
        const double showAt = static_cast<double>(shown[i].sample) / kRate;
        EXPECT_NEAR(segments[i].start, showAt, kBlock) << ids[i];
        if (i == 1) continue;
        EXPECT_NEAR(segments[i].end - segments[i].start, table[ids[i]] / 1000.0, kBlock) << ids[i];
    }
    // Without a tap the second line waits for the first's length, its delay and the two fades, and
    // for the timeline's pause at 3 s, whichever comes later (here the pause).
    const double wait = static_cast<double>(shown[1].sample - shown[0].sample) / kRate;
    EXPECT_GE(wait, table[ids[0]] / 1000.0 + 0.5 + 2 * 0.2 - kBlock);
    EXPECT_NEAR(wait, 3.0, 2 * kBlock);
    // The tap cut the second line: its fade-out ends within 0.15 s, and silence follows.
    EXPECT_GT(segments[1].end, tapAt);
    EXPECT_LT(segments[1].end, tapAt + 0.15 + kBlock * 2);
    EXPECT_LT(segments[1].end - segments[1].start, table[ids[1]] / 1000.0 - 0.3);
}

}  // namespace
