// A process killed while it commits a cloud saved game: whatever instant the kill lands on, the next
// start finds the data and the metadata of one and the same commit, and no temporary left behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/services/game_services.hpp"

namespace fs = std::filesystem;
using namespace engine::services;

namespace {

// Large enough that a kill often lands inside the write of the data.
constexpr std::size_t kPadding = 16 * 1024;

std::vector<std::uint8_t> DataOf(int generation) {
  std::string text = "generation " + std::to_string(generation) + ";";
  text.resize(text.size() + kPadding, static_cast<char>('a' + generation % 26));
  return {text.begin(), text.end()};
}

// The generation written into the data, or -1 when the data is not exactly what DataOf wrote.
int GenerationIn(const std::vector<std::uint8_t>& data) {
  const std::string text(data.begin(), data.end());
  int generation = -1;
  if (std::sscanf(text.c_str(), "generation %d;", &generation) != 1 || DataOf(generation) != data) return -1;
  return generation;
}

template <class F>
void PumpUntil(GameServices& s, F&& done) {
  for (int i = 0; i < 50 && !done(); ++i) s.Pump();
}

SavedGameMetadata OpenSavefiles(GameServices& s) {
  bool signedIn = false;
  s.Authenticate([&](const SignInResult&) { signedIn = true; });
  PumpUntil(s, [&] { return signedIn; });
  SavedGameMetadata meta;
  bool opened = false;
  s.OpenWithAutomaticConflictResolution("Savefiles", DataSource::ReadCacheOrNetwork,
                                        ConflictResolutionStrategy::UseMostRecentlySaved,
                                        [&](SavedGameRequestStatus, const SavedGameMetadata& m) {
                                          meta = m;
                                          opened = true;
                                        });
  PumpUntil(s, [&] { return opened; });
  return meta;
}

// The child: commits generation after generation until it is killed.
[[noreturn]] void CommitForever(const fs::path& dir) {
  engine::Log::SetConsoleEnabled(false);
  GameServices s(dir);
  s.Activate();
  const SavedGameMetadata meta = OpenSavefiles(s);
  for (int generation = 1;; ++generation) {
    SavedGameMetadataUpdate up;
    up.description = std::to_string(generation);
    s.CommitUpdate(meta, up, DataOf(generation), nullptr);
    s.Pump();
  }
}

TEST(SavedGameCommit, AKillAtAnyPointLeavesDataAndMetadataOfOneCommit) {
  const fs::path dir = fs::temp_directory_path() /
                       ("gs-kill-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                        std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::mt19937 random(static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed()));
  std::uniform_int_distribution<int> delayUs(0, 6000);
  int generationsSeen = 0;
  for (int run = 0; run < 100; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) CommitForever(dir);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    engine::LogCapture log;
    GameServices s(dir);
    s.Activate();
    std::error_code none;  // a kill before the first commit leaves no folder at all
    for (const auto& f : fs::directory_iterator(dir / "cloud", none))
      EXPECT_EQ(f.path().filename(), "Savefiles.save") << "left behind at the start";
    const SavedGameMetadata meta = OpenSavefiles(s);
    std::vector<std::uint8_t> data;
    bool read = false;
    s.ReadBinaryData(meta, [&](SavedGameRequestStatus, const std::vector<std::uint8_t>& d) {
      data = d;
      read = true;
    });
    PumpUntil(s, [&] { return read; });
    ASSERT_TRUE(read);
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
    if (meta.Description.empty()) {
      // Killed before any commit ended: both are still the old, empty copy.
      EXPECT_TRUE(data.empty());
      continue;
    }
    EXPECT_EQ(std::to_string(GenerationIn(data)), meta.Description) << "data and metadata of different commits";
    ++generationsSeen;
  }
  EXPECT_GT(generationsSeen, 0) << "no kill came after a commit: the test saw nothing";
  fs::remove_all(dir);
}

}  // namespace
