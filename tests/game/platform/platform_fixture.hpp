#pragma once
// A running engine with the platform's shared state put back to the start of a run.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/platform/platform_manager.hpp"
#include "game/platform/timescale_manager.hpp"

namespace platformtest {

// A platform that does nothing but count what the input facade and the clock ask of it.
struct StubPlatform : Durvik::Porting::ISinglePlayerPlatformManager {
    using PlatformStatus = Durvik::Porting::PlatformStatus;
    using Bytes = Durvik::Porting::Bytes;
    // Set by a test to choose what IsInBackground reports.
    bool background = false;
    int pops = 0;
    PlatformStatus Status() const override { return PlatformStatus::Online; }
    bool IsInBackground() const override { return background; }
    bool AutoloadSavegame() const override { return false; }
    void AutoloadSavegame(bool) override {}
    bool CanBrowse() const override { return false; }
    void UnlockAchievement(const std::string&, int) override {}
    void StartActivity(const std::string&) override {}
    void EndActivity(const std::string&) override {}
    void ResumeActivity(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override {}
    void ResetActivities() override {}
    // The callback is dropped without being called, as in Save and Delete, so code that waits for
    // an answer from this platform keeps waiting.
    void Load(LoadCallback) override {}
    void Save(const Bytes&, SaveCallback) override {}
    void Delete(DeleteCallback) override {}
    void ShowNoEnoughSave(std::function<void()>, std::function<void()>, int) override {}
    void ShowDataCorrupted(std::function<void()>, std::function<void()>) override {}
    void OpenAchievements() override {}
    void ShowPauseButton(bool) override {}
    void PopPauseButton() override { ++pops; }
};

inline void ResetPlatformStatics() {
    Durvik::Porting::SinglePlayerPlatformManager::platformTimescaleHolders = 0;
    Durvik::Porting::SinglePlayerPlatformManager::SetInstance(nullptr);
    Durvik::Porting::TimescaleManager::gameTimescale = 1.0f;
}

struct EngineFixture : ::testing::Test {
    std::unique_ptr<engine::Engine> eng;
    // Built with the fixture, before SetUp runs, so messages logged while the engine is created
    // are captured as well.
    engine::LogCapture log;
    void SetUp() override {
        ResetPlatformStatics();
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The engine is destroyed while the platform statics are still set, so components going
        // down with it can still reach them.
        eng.reset();
        ResetPlatformStatics();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) { eng->StepFrames(n, dt); }
};

}  // namespace platformtest
