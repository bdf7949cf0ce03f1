/*
 * Drives a GameServices through sign-in, saved games, conflicts, achievements and damaged files,
 * using a temporary folder as its whole world. service.json scripts the outcomes, and the cloud
 * subfolder holds what commits and achievements store. Requests only queue an answer: callbacks
 * run in a later Pump, so a test asks, pumps until a flag is set and then checks. Saved-game
 * requests need Activate and a sign-in first, and a commit or read takes the metadata that an open
 * returned. A new session is played by destroying one service and making another on the same
 * folder.
 */
#include "engine/services/game_services.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace fs = std::filesystem;
using namespace engine::services;

namespace {

class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps the folders of different tests apart. The folder is emptied first
    // because an aborted run with the same seed may have left files in it.
    dir = fs::temp_directory_path() / ("gs-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Replaces the whole file. Tests call this before Make, or follow it with ReloadSettings when
  // the service already exists.
  void Settings(const std::string& json) {
    std::ofstream(dir / "service.json") << json;
  }
  // Activate is part of making the service because sign-in fails without it, as
  // SignInBeforeActivateFails shows.
  std::unique_ptr<GameServices> Make() {
    auto s = std::make_unique<GameServices>(dir);
    s->Activate();
    return s;
  }
  // Signs in and runs frames until the answer came.
  void SignIn(GameServices& s) {
    // Waits for an answer, not for success: a refused sign-in passes here too. The ASSERT leaves
    // just this helper, so the calling test goes on after a failure.
    bool done = false;
    s.Authenticate([&](const SignInResult&) { done = true; });
    for (int i = 0; i < 10 && !done; ++i) s.Pump();
    ASSERT_TRUE(done);
  }
  // Tests the condition before each frame, so an answer already there costs no Pump. After 50
  // frames it gives up silently, which is why callers check their flag or result afterwards.
  template <class F>
  static void RunUntil(GameServices& s, F&& done) {
    for (int i = 0; i < 50 && !done(); ++i) s.Pump();
  }
  static std::vector<std::uint8_t> Bytes(const std::string& t) { return {t.begin(), t.end()}; }
  // Gives back default metadata if no answer came. The status is checked with EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  static SavedGameMetadata Open(GameServices& s, const std::string& name) {
    SavedGameMetadata meta;
    bool done = false;
    s.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                          ConflictResolutionStrategy::UseMostRecentlySaved,
                                          [&](SavedGameRequestStatus st, const SavedGameMetadata& m) {
                                            EXPECT_EQ(st, SavedGameRequestStatus::Success);
                                            meta = m;
                                            done = true;
                                          });
    RunUntil(s, [&] { return done; });
    return meta;
  }
  // An empty result can mean an empty saved game or no answer within the 50 frames; a failed
  // status is reported separately by the EXPECT.
  static std::vector<std::uint8_t> Read(GameServices& s, const SavedGameMetadata& meta) {
    std::vector<std::uint8_t> out;
    bool done = false;
    s.ReadBinaryData(meta, [&](SavedGameRequestStatus st, const std::vector<std::uint8_t>& d) {
      EXPECT_EQ(st, SavedGameRequestStatus::Success);
      out = d;
      done = true;
    });
    RunUntil(s, [&] { return done; });
    return out;
  }

  fs::path dir;
};

TEST_F(GameServicesTest, SignInOutcomesArriveOnALaterFrame) {
  struct Case {
    const char* settings;
    bool manual;
    SignInStatus expected;
    const char* reason;
  };
  // The fourth case sets the two kinds of sign-in against each other: signIn says Canceled, yet
  // the manual call must follow manualSignIn and succeed.
  const Case cases[] = {
      {"{}", false, SignInStatus::Success, ""},
      {R"({"signIn":"Canceled"})", false, SignInStatus::Canceled, ""},
      {R"({"signIn":"InternalError","signInReason":"no network"})", false, SignInStatus::InternalError, "no network"},
      {R"({"signIn":"Canceled","manualSignIn":"Success"})", true, SignInStatus::Success, ""},
      {R"({"delayFrames":3})", false, SignInStatus::Success, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    Settings(c.settings);
    auto s = Make();
    // Empty means no answer yet, which a default SignInResult could not be told from.
    std::optional<SignInResult> got;
    auto cb = [&](const SignInResult& r) { got = r; };
    c.manual ? s->ManuallyAuthenticate(cb) : s->Authenticate(cb);
    EXPECT_FALSE(got) << "answered before a frame passed";
    int frames = 0;
    while (!got && frames < 10) {
      s->Pump();
      ++frames;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, c.expected);
    EXPECT_EQ(got->reason, c.reason);
    EXPECT_EQ(s->IsAuthenticated(), c.expected == SignInStatus::Success);
    if (c.expected == SignInStatus::Success) {
      EXPECT_EQ(got->playerName, "Player");
    }
    // The delay is exact: with delayFrames 3 the answer comes in the third Pump, without it in the
    // first.
    EXPECT_EQ(frames, std::string(c.settings).find("delayFrames") != std::string::npos ? 3 : 1);
  }
}

TEST_F(GameServicesTest, SignInBeforeActivateFails) {
  GameServices s(dir);
  std::optional<SignInResult> got;
  s.Authenticate([&](const SignInResult& r) { got = r; });
  // One frame is enough for the refusal; it comes through Pump like other answers.
  s.Pump();
  ASSERT_TRUE(got);
  EXPECT_NE(got->status, SignInStatus::Success);
}

TEST_F(GameServicesTest, CloudSaveWrittenThenReadBackByNameInANewSession) {
  {
    // This service is destroyed at the end of the block, so the second session can know the saved
    // game only from the files.
    auto s = Make();
    SignIn(*s);
    auto meta = Open(*s, "Savefiles");
    EXPECT_TRUE(Read(*s, meta).empty()) << "a game never saved opens empty";
    bool committed = false;
    SavedGameMetadataUpdate up;
    up.description = "Saved game at noon";
    // The cover is stored as given: these three letters are no real image, yet Savefiles.png must
    // exist afterwards.
    up.coverImagePng = Bytes("PNG");
    s->CommitUpdate(meta, up, Bytes("image-1"), [&](SavedGameRequestStatus st, const SavedGameMetadata& m) {
      EXPECT_EQ(st, SavedGameRequestStatus::Success);
      EXPECT_EQ(m.Description, "Saved game at noon");
      committed = true;
    });
    // CommitUpdate has returned, but its callback has to wait for a Pump.
    EXPECT_FALSE(committed);
    RunUntil(*s, [&] { return committed; });
    ASSERT_TRUE(committed);
  }
  auto s = Make();
  SignIn(*s);
  auto meta = Open(*s, "Savefiles");
  EXPECT_EQ(meta.Description, "Saved game at noon");
  // A time of zero is what metadata without a stored time has, so a positive count shows that the
  // commit recorded one.
  EXPECT_GT(meta.LastModifiedTimestamp.time_since_epoch().count(), 0);
  EXPECT_EQ(Read(*s, meta), Bytes("image-1"));
  EXPECT_TRUE(fs::exists(dir / "cloud" / "Savefiles.png"));
}

TEST_F(GameServicesTest, ManualConflictResolvedEachWay) {
  for (bool keepUnmerged : {false, true}) {
    SCOPED_TRACE(keepUnmerged ? "keep unmerged" : "keep base");
    // Each round needs its own stored copy, since the round before left the one its resolver
    // chose.
    fs::remove_all(dir / "cloud");
    {
      // The base copy is committed in a session of its own, before the settings below add the
      // conflict against it.
      auto s = Make();
      SignIn(*s);
      auto meta = Open(*s, "Savefiles");
      bool done = false;
      s->CommitUpdate(meta, {}, Bytes("base"), [&](auto, auto&) { done = true; });
      RunUntil(*s, [&] { return done; });
    }
    // "text" becomes the data of the competing copy and modifiedMs its time stamp, 1000 ms after
    // the epoch.
    Settings(R"({"conflict":{"name":"Savefiles","text":"other","description":"d","modifiedMs":1000}})");
    auto s = Make();
    SignIn(*s);
    // Shared ownership lets the test keep the resolver after the conflict callback has returned
    // and answer from outside it.
    std::shared_ptr<ConflictResolver> resolver;
    SavedGameMetadata base, unmerged;
    std::vector<std::uint8_t> baseData, unmergedData;
    std::optional<SavedGameRequestStatus> completed;
    SavedGameMetadata completedMeta;
    s->OpenWithManualConflictResolution(
        "Savefiles", DataSource::ReadCacheOrNetwork, true,
        [&](std::shared_ptr<ConflictResolver> r, const SavedGameMetadata& b, const std::vector<std::uint8_t>& bd,
            const SavedGameMetadata& u, const std::vector<std::uint8_t>& ud) {
          resolver = r;
          base = b;
          unmerged = u;
          baseData = bd;
          unmergedData = ud;
        },
        [&](SavedGameRequestStatus st, const SavedGameMetadata& m) {
          completed = st;
          completedMeta = m;
        });
    RunUntil(*s, [&] { return resolver != nullptr; });
    ASSERT_TRUE(resolver);
    EXPECT_EQ(baseData, Bytes("base"));
    EXPECT_EQ(unmergedData, Bytes("other"));
    EXPECT_EQ(unmerged.LastModifiedTimestamp.time_since_epoch(), std::chrono::milliseconds(1000));
    EXPECT_FALSE(completed) << "the open waits for the resolver";
    // The choice is made by handing back one of the two metadata objects received above; that
    // releases the waiting open.
    resolver->ChooseMetadata(keepUnmerged ? unmerged : base);
    RunUntil(*s, [&] { return completed.has_value(); });
    ASSERT_EQ(completed, SavedGameRequestStatus::Success);
    // Reads through the metadata of the completed open, so the bytes show which copy really became
    // the saved game.
    EXPECT_EQ(Read(*s, completedMeta), Bytes(keepUnmerged ? "other" : "base"));
  }
}

TEST_F(GameServicesTest, ConflictWithoutPrefetchGivesMetadataOnly) {
  Settings(R"({"conflict":{"name":"Savefiles","text":"other"}})");
  auto s = Make();
  SignIn(*s);
  bool called = false;
  s->OpenWithManualConflictResolution(
      "Savefiles", DataSource::ReadCacheOrNetwork, false,
      [&](auto, const SavedGameMetadata&, const std::vector<std::uint8_t>& bd, const SavedGameMetadata&,
          const std::vector<std::uint8_t>& ud) {
        called = true;
        EXPECT_TRUE(bd.empty());
        // This is the telling check: nothing was committed here, so the base has no data anyway,
        // while the other copy holds "other" and must still arrive empty because prefetching is
        // off.
        EXPECT_TRUE(ud.empty());
      },
      [](auto, auto&) {});
  RunUntil(*s, [&] { return called; });
  EXPECT_TRUE(called);
}

TEST_F(GameServicesTest, AutomaticResolutionPicksTheNewerCopy) {
  struct Case {
    std::int64_t conflictMs;
    const char* expected;
  };
  // The stored copy is committed now; a conflict copy from 1970 loses, one from the far future wins.
  for (const Case& c : {Case{1000, "stored"}, Case{4102444800000, "newer"}}) {
    SCOPED_TRACE(c.expected);
    fs::remove_all(dir / "cloud");
    // Without this the second round's first session would already meet the conflict left by the
    // first round, before "stored" is committed.
    fs::remove(dir / "service.json");
    {
      auto s = Make();
      SignIn(*s);
      auto meta = Open(*s, "Savefiles");
      bool done = false;
      s->CommitUpdate(meta, {}, Bytes("stored"), [&](auto, auto&) { done = true; });
      RunUntil(*s, [&] { return done; });
    }
    // The two times lie on either side of the commit: 1000 is one second after the epoch,
    // 4102444800000 is the start of the year 2100.
    Settings(R"({"conflict":{"name":"Savefiles","text":"newer","modifiedMs":)" + std::to_string(c.conflictMs) + "}}");
    auto s = Make();
    SignIn(*s);
    EXPECT_EQ(Read(*s, Open(*s, "Savefiles")), Bytes(c.expected));
  }
}

TEST_F(GameServicesTest, InjectedFailuresCarryTheirStatusNames) {
  struct Case {
    const char* settings;
    const char* op;
    SavedGameRequestStatus expected;
    const char* name;
  };
  // Failures are keyed by operation. The read and commit cases go through Open first, which
  // expects Success, so they also show that a failure does not spill over to another operation.
  const Case cases[] = {
      {R"({"failures":{"open":"TimeoutError"}})", "open", SavedGameRequestStatus::TimeoutError, "TimeoutError"},
      {R"({"failures":{"read":"InternalError"}})", "read", SavedGameRequestStatus::InternalError, "InternalError"},
      {R"({"failures":{"commit":"AuthenticationError"}})", "commit", SavedGameRequestStatus::AuthenticationError,
       "AuthenticationError"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    Settings(c.settings);
    auto s = Make();
    SignIn(*s);
    std::optional<SavedGameRequestStatus> got;
    if (std::string(c.op) == "open") {
      s->OpenWithAutomaticConflictResolution("Savefiles", DataSource::ReadCacheOrNetwork,
                                             ConflictResolutionStrategy::UseMostRecentlySaved,
                                             [&](auto st, auto&) { got = st; });
    } else {
      auto meta = Open(*s, "Savefiles");
      if (std::string(c.op) == "read")
        s->ReadBinaryData(meta, [&](auto st, auto&) { got = st; });
      else
        s->CommitUpdate(meta, {}, Bytes("x"), [&](auto st, auto&) { got = st; });
    }
    RunUntil(*s, [&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.expected);
    // The text form must match the word used in the settings.
    EXPECT_STREQ(ToString(*got), c.name);
  }
}

TEST_F(GameServicesTest, FailureLimitedByTimesThenSucceeds) {
  // The object form limits the failure to a number of requests: the first open uses up the one
  // timeout and the second succeeds.
  Settings(R"({"failures":{"open":{"status":"TimeoutError","times":1}}})");
  auto s = Make();
  SignIn(*s);
  std::vector<SavedGameRequestStatus> got;
  for (int i = 0; i < 2; ++i) {
    s->OpenWithAutomaticConflictResolution("Savefiles", DataSource::ReadCacheOrNetwork,
                                           ConflictResolutionStrategy::UseMostRecentlySaved,
                                           [&](auto st, auto&) { got.push_back(st); });
    // Waits for one answer before asking again: size 1 in the first round, 2 in the second.
    RunUntil(*s, [&] { return got.size() == static_cast<std::size_t>(i + 1); });
  }
  EXPECT_EQ(got, (std::vector{SavedGameRequestStatus::TimeoutError, SavedGameRequestStatus::Success}));
}

TEST_F(GameServicesTest, RequestsWithoutSignInAreAuthenticationErrors) {
  // Activated but not signed in; the refusal still arrives as an ordinary answer through Pump.
  auto s = Make();
  std::optional<SavedGameRequestStatus> got;
  s->OpenWithAutomaticConflictResolution("Savefiles", DataSource::ReadCacheOrNetwork,
                                         ConflictResolutionStrategy::UseMostRecentlySaved,
                                         [&](auto st, auto&) { got = st; });
  RunUntil(*s, [&] { return got.has_value(); });
  EXPECT_EQ(got, SavedGameRequestStatus::AuthenticationError);
}

TEST_F(GameServicesTest, AchievementsUnlockAndPersist) {
  {
    auto s = Make();
    SignIn(*s);
    std::optional<bool> ok;
    s->ReportProgress("ach_1", 100.0, [&](bool b) { ok = b; });
    RunUntil(*s, [&] { return ok.has_value(); });
    EXPECT_EQ(ok, true);
    // Without the reset the next RunUntil would stop at once on the old answer, and the refusal
    // would not be seen.
    ok.reset();
    s->ReportProgress("", 100.0, [&](bool b) { ok = b; });
    RunUntil(*s, [&] { return ok.has_value(); });
    EXPECT_EQ(ok, false) << "an empty identifier is refused";
    int shown = 0;
    s->onShowAchievements.Add([&] { ++shown; });
    s->ShowAchievementsUI();
    // Showing the achievements raises the event inside the call, without a Pump.
    EXPECT_EQ(shown, 1);
  }
  // No sign-in and no frame here: unlocked achievements can be queried as soon as the service is
  // activated.
  auto s = Make();
  EXPECT_TRUE(s->IsAchievementUnlocked("ach_1"));
  EXPECT_FALSE(s->IsAchievementUnlocked("ach_2"));
}

TEST_F(GameServicesTest, UnreadableSettingsAreReportedAndIgnored) {
  struct Case {
    const char* text;
    const char* field;  // named in the error
  };
  // A bad field late in the file must not leave the fields before it applied.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {R"({"signIn":"Maybe"})", "\"signIn\""},
      {R"({"signIn":"Canceled","delayFrames":"x"})", "\"delayFrames\""},
      {R"({"failures":{"open":"Nope"}})", "\"failures.open\""},
      {R"({"failures":{"Open":"TimeoutError"}})", "\"failures.Open\""},
      {R"({"conflict":{"text":"x"}})", "\"conflict.name\""},
      // Out of any sane range: 2^64 - 1 would wrap to -1 and then to one frame; 2^63 failures to
      // "every time"; a time stamp beyond what a time point holds would overflow.
      {R"({"signIn":"Canceled","delayFrames":18446744073709551615})", "\"delayFrames\""},
      {R"({"delayFrames":0})", "\"delayFrames\""},
      {R"({"failures":{"open":{"status":"TimeoutError","times":9223372036854775808}}})", "\"failures.open.times\""},
      {R"({"conflict":{"name":"Savefiles","text":"x","modifiedMs":9300000000000}})", "\"conflict.modifiedMs\""},
      // The conflict file stays inside the service's folder.
      {R"({"conflict":{"name":"Savefiles","file":"../outside.bin"}})", "\"conflict.file\""},
      {R"({"conflict":{"name":"Savefiles","file":"cloud/../../outside.bin"}})", "\"conflict.file\""},
      {R"({"conflict":{"name":"Savefiles","file":"/etc/hostname"}})", "\"conflict.file\""},
  };
  // The file really exists where the escaping paths lead, so a refusal cannot be mistaken for a
  // file that was not found.
  std::ofstream(dir.parent_path() / "outside.bin") << "not the service's";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Settings(c.text);
    // Has to be in place before Make, which is where the settings are read and the error is
    // logged.
    engine::LogCapture log;
    auto s = Make();
    ASSERT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
    const std::string error = log.texts(engine::LogLevel::Error)[0];
    EXPECT_EQ(error.rfind((dir / "service.json").string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    // Some cases carry a valid "signIn":"Canceled" ahead of the bad field. Had that been applied,
    // the sign-in would be canceled and the next check would fail.
    SignIn(*s);
    EXPECT_TRUE(s->IsAuthenticated()) << "defaults hold";
    bool conflicted = false;
    s->OpenWithManualConflictResolution(
        "Savefiles", DataSource::ReadCacheOrNetwork, true, [&](auto, auto&, auto&, auto&, auto&) { conflicted = true; },
        [](auto, auto&) {});
    // No conflict is expected, so this normally runs its full 50 frames to give one the time to
    // appear.
    RunUntil(*s, [&] { return conflicted; });
    EXPECT_FALSE(conflicted) << "a conflict of an ignored file was presented";
  }
  fs::remove(dir.parent_path() / "outside.bin");
}

TEST_F(GameServicesTest, AConflictFileInsideTheFolderIsTaken) {
  // The path in the settings is relative to the service's folder, and subfolders are allowed.
  fs::create_directories(dir / "conflicts");
  std::ofstream(dir / "conflicts" / "other.bin") << "other";
  Settings(R"({"conflict":{"name":"Savefiles","file":"conflicts/other.bin"}})");
  auto s = Make();
  SignIn(*s);
  std::vector<std::uint8_t> unmergedData;
  s->OpenWithManualConflictResolution(
      "Savefiles", DataSource::ReadCacheOrNetwork, true,
      [&](auto, auto&, auto&, auto&, const std::vector<std::uint8_t>& ud) { unmergedData = ud; }, [](auto, auto&) {});
  // The non-empty data serves as the flag here; if the file were not taken, the comparison below
  // would fail on an empty vector.
  RunUntil(*s, [&] { return !unmergedData.empty(); });
  EXPECT_EQ(unmergedData, Bytes("other"));
}

TEST_F(GameServicesTest, AFolderWhereAFileShouldBeIsReportedAndTheDefaultsHold) {
  // Each in turn: the settings, the achievements, and the saved game itself.
  for (const char* where : {"service.json", "cloud/achievements.json", "cloud/Savefiles.save"}) {
    SCOPED_TRACE(where);
    fs::remove_all(dir);
    // Creating a child turns the file's own path into a folder, for example service.json/inside.
    fs::create_directories(dir / where / "inside");
    engine::LogCapture log;
    auto s = Make();
    SignIn(*s);
    EXPECT_TRUE(s->IsAuthenticated());
    EXPECT_FALSE(s->IsAchievementUnlocked("ach_1"));
    // Open expects Success even when Savefiles.save is a folder: the game then counts as never
    // saved and reads empty.
    EXPECT_TRUE(Read(*s, Open(*s, "Savefiles")).empty());
    ASSERT_FALSE(log.texts(engine::LogLevel::Error).empty());
    // Each error must name the path under test. The other files simply do not exist in that round,
    // and that must not be logged as an error.
    for (const auto& e : log.texts(engine::LogLevel::Error))
      EXPECT_NE(e.find((dir / where).string() + ": is a folder, not a file"), std::string::npos) << e;
  }
}

TEST_F(GameServicesTest, SavedGameNamesThatLeaveTheFolderAreBadInput) {
  auto s = Make();
  SignIn(*s);
  // Both kinds of slash are refused, as are the empty name and the two dot names.
  for (const char* name : {"", ".", "..", "../outside", "a/b", "a\\b"}) {
    SCOPED_TRACE(name);
    std::vector<SavedGameRequestStatus> got;
    s->OpenWithManualConflictResolution(name, DataSource::ReadCacheOrNetwork, false, nullptr,
                                        [&](auto st, auto&) { got.push_back(st); });
    s->OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                           ConflictResolutionStrategy::UseMostRecentlySaved,
                                           [&](auto st, auto&) { got.push_back(st); });
    // Built by hand with IsOpen set, so that the refusal has to come from the name and not from a
    // game that was not opened. It shows that commit and read check the name themselves.
    SavedGameMetadata forged;
    forged.Filename = name;
    forged.IsOpen = true;
    s->CommitUpdate(forged, {}, Bytes("x"), [&](auto st, auto&) { got.push_back(st); });
    s->ReadBinaryData(forged, [&](auto st, auto&) { got.push_back(st); });
    // Two opens, a commit and a read give four answers per name.
    RunUntil(*s, [&] { return got.size() == 4; });
    EXPECT_EQ(got, std::vector<SavedGameRequestStatus>(4, SavedGameRequestStatus::BadInputError));
  }
  EXPECT_FALSE(fs::exists(dir / "outside.bin"));
  // Storing "a/b" would have needed this folder.
  EXPECT_FALSE(fs::exists(dir / "cloud" / "a"));
}

TEST_F(GameServicesTest, DamagedMetadataStillOpensTheCopy) {
  // One service stays alive through all rounds while the files change underneath it, so an open
  // must look at the disk again rather than reuse what it read before.
  auto s = Make();
  SignIn(*s);
  const fs::path cloud = dir / "cloud";
  const char* const damaged[] = {
      R"({"description":5})", R"({"modifiedMs":"noon"})", "[1]", "{cut",
      // Beyond what a time point holds (about 9.2e12 ms): converting it would overflow.
      R"({"modifiedMs":9300000000000})", R"({"modifiedMs":-9300000000000})", R"({"modifiedMs":18446744073709551615})",
      R"({"playedMs":-1})", R"({"playedMs":9300000000000})"};
  // The metadata line of a committed copy, and the metadata file of a copy stored as two files.
  for (bool pair : {false, true}) {
    for (const char* text : damaged) {
      SCOPED_TRACE(std::string(pair ? "pair: " : "one file: ") + text);
      fs::remove_all(cloud);
      fs::create_directories(cloud);
      if (pair) {
        std::ofstream(cloud / "Savefiles.bin") << "image";
        std::ofstream(cloud / "Savefiles.meta.json") << text;
      } else {
        // A committed copy is one file: the metadata as a line of JSON, a newline, then the raw
        // data. Damage in the first line must not cost the data after it.
        std::ofstream(cloud / "Savefiles.save") << text << "\nimage";
      }
      engine::LogCapture log;
      const auto meta = Open(*s, "Savefiles");
      EXPECT_EQ(Read(*s, meta), Bytes("image"));
      // Unreadable metadata falls back to defaults: the epoch as the time and nothing played.
      EXPECT_EQ(meta.LastModifiedTimestamp, Clock::time_point{});
      EXPECT_EQ(meta.TotalTimePlayed.count(), 0);
      ASSERT_FALSE(log.texts(engine::LogLevel::Error).empty());
      for (const auto& e : log.texts(engine::LogLevel::Error))
        EXPECT_NE(e.find(pair ? "Savefiles.meta.json: unreadable metadata" : "Savefiles.save: unreadable metadata"),
                  std::string::npos)
            << e;
    }
  }
  // Data cut or grown after its commit: read as it is, and said.
  std::ofstream(cloud / "Savefiles.save") << R"({"description":"d","dataBytes":10})" << "\nimage";
  engine::LogCapture log;
  EXPECT_EQ(Read(*s, Open(*s, "Savefiles")), Bytes("image"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           (cloud / "Savefiles.save").string() + ": holds 5 bytes of data where 10 were written"));
}

TEST_F(GameServicesTest, ACopyStoredAsTwoFilesOpensAndItsNextCommitMakesItOne) {
  const fs::path cloud = dir / "cloud";
  fs::create_directories(cloud);
  // No Savefiles.save exists yet, so the pair has to supply both the data and the metadata.
  std::ofstream(cloud / "Savefiles.bin") << "old";
  std::ofstream(cloud / "Savefiles.meta.json") << R"({"description":"before","modifiedMs":1000,"playedMs":5})";
  {
    auto s = Make();
    SignIn(*s);
    const auto meta = Open(*s, "Savefiles");
    EXPECT_EQ(meta.Description, "before");
    EXPECT_EQ(meta.LastModifiedTimestamp.time_since_epoch(), std::chrono::milliseconds(1000));
    EXPECT_EQ(meta.TotalTimePlayed, std::chrono::milliseconds(5));
    EXPECT_EQ(Read(*s, meta), Bytes("old"));
    bool done = false;
    SavedGameMetadataUpdate up;
    // Newlines are put into both parts on purpose. The first newline in the file ends the
    // metadata, so one inside the description must be stored in another form, and one inside the
    // data must not be taken for the separator.
    up.description = "line one\nline two";
    s->CommitUpdate(meta, up, Bytes("new\ndata"), [&](auto, auto&) { done = true; });
    RunUntil(*s, [&] { return done; });
  }
  std::vector<std::string> files;
  for (const auto& f : fs::directory_iterator(cloud)) files.push_back(f.path().filename().string());
  // The commit must remove both old files. No cover image was given, so there is no picture
  // either.
  EXPECT_EQ(files, std::vector<std::string>{"Savefiles.save"});
  // A fresh session reads the new file back from disk, proving that both newlines survived.
  auto s = Make();
  SignIn(*s);
  const auto meta = Open(*s, "Savefiles");
  EXPECT_EQ(meta.Description, "line one\nline two");
  EXPECT_EQ(Read(*s, meta), Bytes("new\ndata"));
}

TEST_F(GameServicesTest, StaleTemporariesAreRemovedAtTheNextStart) {
  fs::create_directories(dir / "cloud");
  // Two name patterns count as unfinished writes: a .tmp with two numbers before it, and a plain
  // .tmp after the file's name.
  std::ofstream(dir / "cloud" / "Savefiles.save.4242.7.tmp") << "half a commit";
  std::ofstream(dir / "cloud" / "Savefiles.bin.tmp") << "half of an older commit";
  engine::LogCapture log;
  auto s = Make();
  // Make alone has to clean up; there was no sign-in and no Pump.
  EXPECT_FALSE(fs::exists(dir / "cloud" / "Savefiles.save.4242.7.tmp"));
  EXPECT_FALSE(fs::exists(dir / "cloud" / "Savefiles.bin.tmp"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Removed 2 unfinished write(s) in " + (dir / "cloud").string()));
}

TEST_F(GameServicesTest, ACommitThatCannotBeWrittenIsAnInternalError) {
  auto s = Make();
  SignIn(*s);
  auto meta = Open(*s, "Savefiles");
  // This works because opening a game that was never saved does not create the cloud folder. If it
  // did, the path would already be taken by a folder and this file could not be made.
  std::ofstream(dir / "cloud") << "a file where the folder should be";
  engine::LogCapture log;
  std::optional<SavedGameRequestStatus> got;
  s->CommitUpdate(meta, {}, Bytes("image"), [&](auto st, auto&) { got = st; });
  RunUntil(*s, [&] { return got.has_value(); });
  EXPECT_EQ(got, SavedGameRequestStatus::InternalError);
  EXPECT_FALSE(log.texts(engine::LogLevel::Error).empty());
}

// The program's service is left alive on purpose: it is destroyed with the other statics at exit,
// which must not touch what was destroyed before it (the sanitizer run sees it).
TEST_F(GameServicesTest, TheProgramsServiceLivesInThePersistentDataFolder) {
  // Set before Instance is called, since the expected folder is a subfolder of this path.
  engine::Application::SetPersistentDataPath(dir.string());
  EXPECT_EQ(GameServices::Instance().folder(), dir / "game-service");
}

TEST_F(GameServicesTest, AnswersKeepTheOrderOfTheirRequests) {
  Settings(R"({"delayFrames":3})");
  auto s = Make();
  std::vector<std::string> got;
  s->Authenticate([&](const SignInResult&) { got.push_back("first"); });
  Settings(R"({"delayFrames":1})");
  s->ReloadSettings();
  // Alone this request would be due after one frame, but the one ahead of it waits for three.
  // After the first Pump neither has been answered; then they come in the order of asking.
  s->Authenticate([&](const SignInResult&) { got.push_back("second"); });
  s->Pump();
  EXPECT_TRUE(got.empty()) << "the later request overtook the earlier one";
  RunUntil(*s, [&] { return got.size() == 2; });
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(GameServicesTest, AHandlerMayLetGoOfTheService) {
  auto s = Make();
  int answered = 0;
  s->Authenticate([&](const SignInResult&) {
    ++answered;
    // Destroys the service while its own Pump is still running further up the stack, so Pump must
    // not touch the object once this handler returns.
    s.reset();
  });
  s->Authenticate([&](const SignInResult&) { ++answered; });
  s->Pump();
  // The second request was due in the same frame, but it goes away with the service and its
  // handler is not called.
  EXPECT_EQ(answered, 1);
}

TEST_F(GameServicesTest, AResolverOutlivingItsServiceDoesNothing) {
  Settings(R"({"conflict":{"name":"Savefiles","text":"other"}})");
  auto s = Make();
  SignIn(*s);
  std::shared_ptr<ConflictResolver> resolver;
  SavedGameMetadata unmerged;
  bool completed = false;
  s->OpenWithManualConflictResolution(
      "Savefiles", DataSource::ReadCacheOrNetwork, false,
      [&](std::shared_ptr<ConflictResolver> r, auto&, auto&, const SavedGameMetadata& u, auto&) {
        resolver = r;
        unmerged = u;
      },
      [&](auto, auto&) { completed = true; });
  RunUntil(*s, [&] { return resolver != nullptr; });
  ASSERT_TRUE(resolver);
  // The test still owns the resolver, which now has no service behind it and must notice that
  // instead of using it.
  s.reset();
  resolver->ChooseMetadata(unmerged);
  // The pending open is dropped without an answer, and the choice writes nothing to disk in either
  // storage form.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(fs::exists(dir / "cloud" / "Savefiles.save"));
  EXPECT_FALSE(fs::exists(dir / "cloud" / "Savefiles.bin"));
}

}  // namespace

#include "engine/core/engine.hpp"

namespace {

TEST_F(GameServicesTest, TheEnginePumpsAnswersInTheNextFrame) {
  engine::Engine eng;
  auto s = Make();
  std::optional<SignInResult> got;
  s->Authenticate([&](const SignInResult& r) { got = r; });
  EXPECT_FALSE(got);
  // There is no s->Pump here: the engine's step has to reach this service, although it was not
  // obtained through Instance.
  eng.Step(1.0f / 60);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, SignInStatus::Success);
}

TEST_F(GameServicesTest, ARequestFromTheInputPhaseIsAnsweredOnTheNextFrame) {
  engine::Engine eng;
  auto s = Make();
  std::uint64_t askedIn = 0, answeredIn = 0;
  auto handle = eng.AddSystem(engine::Phase::Input, engine::order::AfterInput, [&] {
    // Zero stands for not asked yet, so the request is made in one frame only.
    if (askedIn) return;
    askedIn = eng.frameCount();
    s->Authenticate([&](const SignInResult&) { answeredIn = eng.frameCount(); });
  });
  // Three frames leave room for the answer after the frame that asks.
  eng.StepFrames(3, 1.0f / 60);
  ASSERT_NE(answeredIn, 0u);
  // Asking in the input phase of frame N must give the answer in N + 1, neither later in N nor a
  // frame further on.
  EXPECT_EQ(answeredIn, askedIn + 1);
}

}  // namespace
