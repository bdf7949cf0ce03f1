/*
 * Runs the mobile save platform through sign-in, loading, storing and the player's choices, with a
 * simulated game service and real image files. A test seeds the local and cloud images and the
 * service's answers, calls StartPlatform, and then steps frames, because sign-in, cloud reads and
 * stores are answered on later frames. Dialog choices are made by calling the manager's handlers
 * directly. Results are read from the manager's status, the dialogs, the log, the stored images
 * and the static VirtualFileSystem table. Two tests at the end cover the local-only platform and
 * the hiding of browsing buttons.
 */
#include "game/platform/mobile_manager.hpp"

#include <gtest/gtest.h>

#include "engine/services/kv_store.hpp"
#include "game/platform/other_platforms.hpp"
#include "save_platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;
using platformtest::Image;
using Platform = platformtest::SaveWorld;

// Compared twice: once with the preference written when offline play starts, and once with the
// date shown in the conflict dialog after a restart, so the text must survive the restart
// unchanged.
const char* const kOfflineDate = "14 November 2023 22:13:20";

TEST_F(Platform, SignInOutcomes) {
    struct Case {
        const char* signIn;
        PlatformStatus status;
        const char* line;
        bool errorShown;
    };
    const Case cases[] = {
        {"Success", PlatformStatus::Online, "Authenticated: Success", false},
        {"Canceled", PlatformStatus::Uninitialized, "Cannot authenticate: Canceled", true},
        {"NetworkError", PlatformStatus::Uninitialized, "Cannot authenticate: NetworkError", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signIn);
        // Rebuilds the world so that no case sees the files, dialogs or log of the one before. The
        // test framework's own SetUp and TearDown enclose the loop, so the calls stay paired.
        TearDown();
        SetUp();
        Service(std::string(R"({"signIn": ")") + c.signIn + "\"}");
        // The local image must exist before the platform starts, as the first load after a
        // successful sign-in reads it.
        PutLocal(Image({{"/SaveFiles0.tph", "local"}}));
        StartPlatform();
        EXPECT_EQ(mobile->Status(), PlatformStatus::Uninitialized) << "the answer comes on a later frame";
        Frames(3);
        EXPECT_EQ(mobile->Status(), c.status);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(errorDialog->activeSelf(), c.errorShown);
        // The sync loop waits for a settled sign-in; a successful one loads the local file first.
        EXPECT_EQ(sync->IsSync, !c.errorShown);
        EXPECT_EQ(VirtualFileSystem::Exists("/SaveFiles0.tph"), !c.errorShown);
        if (!c.errorShown) {
            EXPECT_TRUE(log.Contains("Try to load locally"));
        }
    }
}

TEST_F(Platform, PlayingOfflineIsRememberedAndSettledAtTheNextOnlineStart) {
    Service(R"({"signIn": "NetworkError"})");
    PutCloud(Image({{"/SaveFiles0.tph", "cloud"}}));
    StartPlatform();
    Frames(3);
    ASSERT_TRUE(errorDialog->activeSelf());
    // The choice takes effect at once: the dialog closes, the flag and date are stored and the
    // status changes, all before another frame runs.
    mobile->OnPlayOffline();
    EXPECT_FALSE(errorDialog->activeSelf());
    auto& prefs = engine::services::KeyValueStore::Instance();
    EXPECT_EQ(prefs.GetInt("PlayOffline"), 1);
    EXPECT_EQ(prefs.GetString("PlayOfflineDate"), kOfflineDate);
    EXPECT_EQ(mobile->Status(), PlatformStatus::Offline);
    Frames(1);
    EXPECT_TRUE(sync->IsSync);
    Change({{"/SaveFiles0.tph", "offline progress"}});
    Frames(2);
    const Bytes offlineImage = Image({{"/SaveFiles0.tph", "offline progress"}});
    EXPECT_EQ(Local(), offlineImage);
    EXPECT_EQ(Cloud(), Image({{"/SaveFiles0.tph", "cloud"}})) << "offline stores stay on the device";

    // Next start, online: the cloud copy meets the offline progress.
    engine::Object::DestroyImmediate(mobile->entity());
    VirtualFileSystem::Initialize();
    Service("{}");
    StartPlatform();
    Frames(6);
    EXPECT_TRUE(log.Contains("Local conflict"));
    ASSERT_TRUE(conflictDialog->activeSelf());
    EXPECT_EQ(localDate->text(), kOfflineDate);
    // The flag is already cleared when the dialog appears, so the offline session is not taken up
    // again at a later start.
    EXPECT_EQ(prefs.GetInt("PlayOffline"), 0);
    mobile->OnConflictChoiceLocal();
    EXPECT_FALSE(conflictDialog->activeSelf());
    // Choosing the local copy sets the synchronized image and the online status straight away; the
    // table is checked after two more frames.
    EXPECT_EQ(mobile->synchronizedData, offlineImage);
    EXPECT_EQ(mobile->Status(), PlatformStatus::Online);
    EXPECT_TRUE(mobile->isCloudSynchronized);
    Frames(2);
    ASSERT_TRUE(VirtualFileSystem::files.Find("/SaveFiles0.tph"));
    EXPECT_EQ(VirtualFileSystem::files.Find("/SaveFiles0.tph")->buffer, Bytes({'o', 'f', 'f', 'l', 'i', 'n', 'e', ' ', 'p', 'r', 'o', 'g', 'r', 'e', 's', 's'}));
}

TEST_F(Platform, KeepingTheCloudCopyAfterPlayingOfflineLoadsItIntoTheTable) {
    // Sets the flag directly instead of playing a whole offline session first; together with two
    // different images it leads to the conflict dialog.
    engine::services::KeyValueStore::Instance().SetInt("PlayOffline", 1);
    PutLocal(Image({{"/SaveFiles0.tph", "offline"}}));
    PutCloud(Image({{"/SaveFiles0.tph", "cloud"}, {"/SaveFiles1.tph", "cloud 2"}}));
    StartPlatform();
    Frames(6);
    ASSERT_TRUE(conflictDialog->activeSelf());
    EXPECT_EQ(Stores(), 0) << "nothing stored while the player has not chosen";
    mobile->OnConflictChoiceRemote();
    Frames(4);
    EXPECT_TRUE(VirtualFileSystem::Exists("/SaveFiles1.tph"));
    // The cloud choice also replaces the local file, so the offline image is gone from there and
    // both files of the cloud image are present.
    EXPECT_EQ(Local(), (Image({{"/SaveFiles0.tph", "cloud"}, {"/SaveFiles1.tph", "cloud 2"}})));
}

TEST_F(Platform, ANewDeviceTakesTheCloudCopyBeforeStoringAnything) {
    // Both images hold an options file, but only the cloud one has progress. If the fresh options
    // were stored first, the progress in the cloud would be lost.
    const Bytes cloud = Image({{"/OptionGlobal.tph", "options"}, {"/SaveFiles0.tph", "far progress"}});
    PutCloud(cloud);
    StartPlatform();
    Frames(2);
    ASSERT_TRUE(sync->IsSync);
    EXPECT_FALSE(VirtualFileSystem::Exists("/SaveFiles0.tph")) << "the first load is the (missing) local file";
    // This change raises a need to store before the cloud copy has been read. The read must win,
    // which is why the final local image holds the cloud's options and not the fresh ones.
    Change({{"/OptionGlobal.tph", "fresh options"}});  // the first start writes its options
    Frames(6);
    EXPECT_TRUE(log.Contains("Save read successfully: " + std::to_string(cloud.size())));
    EXPECT_TRUE(VirtualFileSystem::Exists("/SaveFiles0.tph"));
    EXPECT_EQ(Cloud(), cloud) << "the cloud progress was never replaced";
    EXPECT_EQ(Local(), cloud);
}

// A cloud copy that could not be read is never replaced by what this device holds: stores go to the
// local file, the player is told, and the game goes on.
TEST_F(Platform, ACloudCopyThatCannotBeReadIsNotStoredOver) {
    const Bytes cloud = Image({{"/SaveFiles0.tph", "far progress"}});
    PutCloud(cloud);
    Service(R"({"failures": {"read": "TimeoutError"}})");
    StartPlatform();
    Frames(6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnSavedGameDataRead TimeoutError"));
    EXPECT_TRUE(errorDialog->activeSelf());
    // A failed read does not end the online status, so that status alone does not mean that the
    // cloud copy may be written.
    EXPECT_EQ(mobile->Status(), PlatformStatus::Online);
    Change({{"/OptionGlobal.tph", "fresh options"}});
    Frames(6);
    EXPECT_EQ(Local(), Image({{"/OptionGlobal.tph", "fresh options"}}));
    EXPECT_EQ(Cloud(), cloud);
}

TEST_F(Platform, AServiceConflictIsResolvedByThePlayersPick) {
    for (bool keepCloud : {true, false}) {
        SCOPED_TRACE(keepCloud ? "keep cloud" : "keep local");
        TearDown();
        SetUp();
        const Bytes base = Image({{"/SaveFiles0.tph", "base"}});
        const Bytes other = Image({{"/SaveFiles0.tph", "other device"}});
        // The service configuration below refers to this file by name, so it has to be on disk
        // before the platform starts. The assertion stops the test if it could not be written.
        ASSERT_TRUE(engine::File::WriteAllBytes((dir / "game-service" / "other.save-image").string(), other));
        Service(R"({"conflict": {"name": "Savefiles", "file": "other.save-image", "modifiedMs": 1650000000000}})");
        // Local and cloud hold the same image, so the dialog can come only from the conflict
        // reported by the service and not from a difference between the two.
        PutCloud(base);
        PutLocal(base);
        StartPlatform();
        Frames(4);
        ASSERT_TRUE(conflictDialog->activeSelf());
        EXPECT_FALSE(remoteDate->text().empty());
        EXPECT_FALSE(localDate->text().empty());
        keepCloud ? mobile->OnConflictChoiceRemote() : mobile->OnConflictChoiceLocal();
        Frames(6);
        // The pending resolver is released once the pick has been carried out; one left behind
        // would mean an unanswered conflict.
        EXPECT_EQ(mobile->resolver, nullptr);
        const Bytes chosen = keepCloud ? other : base;
        EXPECT_EQ(Cloud(), chosen);
        // The pick has to reach the in-memory table as well as the cloud, or the next store would
        // bring back the rejected copy.
        EXPECT_EQ(VirtualFileSystem::Serialize(), chosen);
    }
}

TEST_F(Platform, StoresFollowTheVersion) {
    StartPlatform();
    Frames(3);
    ASSERT_TRUE(sync->IsSync);
    Frames(5);
    EXPECT_EQ(Stores(), 0) << "a table never changed is never stored";
    Change({{"/SaveFiles0.tph", "a"}});
    Change({{"/SaveFiles0.tph", "ab"}});
    Frames(1);
    EXPECT_EQ(Stores(), 1) << "two changes between two runs, one store";
    EXPECT_TRUE(log.Contains("OnSaveEnd Success (0)"));
    EXPECT_TRUE(log.Contains("Saved successfully"));
    Frames(5);
    EXPECT_EQ(Stores(), 1);
    EXPECT_EQ(Local(), Image({{"/SaveFiles0.tph", "ab"}}));
    // The store is counted and the local file written well before this point; the cloud write is
    // checked only after these further frames.
    Frames(4);
    EXPECT_TRUE(log.Contains("Savefile written."));
    EXPECT_EQ(Cloud(), Image({{"/SaveFiles0.tph", "ab"}}));
}

TEST_F(Platform, AnUnreadableLocalImageIsKeptAsideAndThePlayerAsked) {
    Bytes damaged = Image({{"/SaveFiles0.tph", "progress"}});
    // The first byte carries the format, so changing it alone makes the loader reject an otherwise
    // intact image.
    damaged[0] = 2;  // another format
    PutLocal(damaged);
    engine::services::KeyValueStore::Instance().SetInt("PlayOffline", 0);
    Service(R"({"signIn": "NetworkError"})");
    StartPlatform();
    Frames(3);
    mobile->OnPlayOffline();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsupported File System format"));
    EXPECT_TRUE(log.Contains("Load Failed: DataCorrupted"));
    // The rejected image is copied to a second file as soon as loading fails, before the player
    // can choose to delete it.
    EXPECT_EQ(engine::File::ReadAllBytes(LocalPath() + ".bad"), damaged);
    ASSERT_TRUE(corrupted->entity()->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 0.0f) << "game time stands still while the dialog shows";
    Frames(5);
    EXPECT_EQ(Local(), damaged) << "nothing stored over it";
    EXPECT_FALSE(sync->IsSync);
    // Retrying reads the same file again, so it fails in the same way, and game time must remain
    // stopped.
    corrupted->OnRetryRequested();
    EXPECT_TRUE(corrupted->entity()->activeSelf()) << "the same image fails again";
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    // Deleting empties the table, closes the dialog, restarts game time and lets syncing begin.
    // The copy set aside is left alone.
    corrupted->OnDeleteRequested();
    EXPECT_FALSE(corrupted->entity()->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_TRUE(log.Contains("Delete Success"));
    EXPECT_TRUE(sync->IsSync);
    EXPECT_TRUE(VirtualFileSystem::files.entries.empty());
    EXPECT_EQ(engine::File::ReadAllBytes(LocalPath() + ".bad"), damaged);
}

TEST_F(Platform, PauseButtonFades) {
    StartPlatform();
    // The button has to start hidden, because showing one that is already visible does not restart
    // its fade.
    pauseButton->entity()->SetActive(false);
    mobile->ShowPauseButton(true);
    // Pairs of elapsed seconds and expected alpha: full for three seconds, then a straight fall to
    // zero during the fourth, so 3.5 s gives 0.5.
    const std::pair<float, float> at[] = {{3.0f, 1.0f}, {3.5f, 0.5f}, {4.0f, 0.0f}, {5.0f, 0.0f}};
    float t = 0.0f;
    for (const auto& [time, alpha] : at) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame to
        // float error. From 3.0 to 3.5 s this gives 50 frames of 0.01 s.
        const int frames = static_cast<int>((time - t) * 100 + 0.5f);
        Frames(frames, 0.01f);
        t = time;
        EXPECT_NEAR(pauseButton->color.a, alpha, 0.02f) << time << " s";
    }
    mobile->ShowPauseButton(true);  // already shown: no restart
    Frames(1, 0.01f);
    EXPECT_NEAR(pauseButton->color.a, 0.0f, 0.02f);
    mobile->PopPauseButton();
    Frames(1, 0.01f);
    EXPECT_NEAR(pauseButton->color.a, 1.0f, 0.02f);
    TimescaleManager::timeScale(0.0f);
    // 500 frames of 0.01 s are five seconds, longer than the whole fade, so an unchanged alpha
    // shows that the fade follows game time.
    Frames(500, 0.01f);
    EXPECT_NEAR(pauseButton->color.a, 1.0f, 0.02f) << "the fade waits while game time stands";
}

TEST_F(Platform, AchievementsOnlyOnline) {
    // The automatic sign-in fails but the one requested by the player succeeds, so a single test
    // can cover both the offline and the online state.
    Service(R"({"signIn": "Canceled", "manualSignIn": "Success"})");
    StartPlatform();
    Frames(3);
    mobile->OnPlayOffline();
    mobile->UnlockAchievement("Credits", 3);
    Frames(3);
    EXPECT_FALSE(log.Contains("Achievement Report"));
    EXPECT_EQ(MobileManager::AchievementIdentifier(0), "");
    EXPECT_EQ(MobileManager::AchievementIdentifier(13), "");
    mobile->OnSignInRequest();
    Frames(3);
    ASSERT_EQ(mobile->Status(), PlatformStatus::Online);
    mobile->UnlockAchievement("Credits", 3);
    Frames(3);
    EXPECT_TRUE(log.Contains("Achievement Report: True"));
    EXPECT_TRUE(engine::services::GameServices::Instance().IsAchievementUnlocked(MobileManager::AchievementIdentifier(3)));
    mobile->OpenAchievements();
    EXPECT_TRUE(log.Contains("Show Achievements"));
    EXPECT_EQ(engine::services::GameServices::Instance().achievementsShownCount(), 1);
}

}  // namespace

namespace {

TEST_F(Platform, TheLocalOnlyPlatformKeepsTheImageInTheLocalFile) {
    SinglePlayerXboxManager local;
    // Counts the callbacks, so an answer that never comes fails the test instead of silently
    // skipping the checks inside it.
    int answers = 0;
    local.Load([&](SaveDataResult r, const Bytes* data) {
        ++answers;
        EXPECT_EQ(r, SaveDataResult::Success);
        // A missing file is reported as Success with a null pointer, so a caller has to test the
        // pointer and not just the result.
        EXPECT_EQ(data, nullptr) << "no file yet";
    });
    const Bytes image = platformtest::Image({{"/SaveFiles0.tph", "x"}});
    local.Save(image, [&](SaveDataResult r, int) { EXPECT_EQ(r, SaveDataResult::Success); ++answers; });
    EXPECT_EQ(Local(), image);
    local.Load([&](SaveDataResult, const Bytes* data) {
        ++answers;
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(*data, image);
    });
    // No frame has been run, so all three answers came from within the calls themselves.
    EXPECT_EQ(answers, 3);
    EXPECT_THROW(local.PopPauseButton(), std::logic_error);
}

TEST_F(Platform, BrowsingButtonsStayHiddenOnThePhone) {
    StartPlatform();
    auto* panel = engine::Entity::Create("Browse");
    auto* buttonObject = engine::Entity::Create("Store");
    buttonObject->transform()->SetParent(panel->transform());
    buttonObject->AddComponent<engine::ui::Button>();
    // Added last, when the button is already a child of the panel and can be found there.
    panel->AddComponent<BrowsingEnabler>();
    Frames(1);
    EXPECT_FALSE(buttonObject->activeSelf());
}

}  // namespace
