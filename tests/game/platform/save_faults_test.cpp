// What the cloud copy and the local file go through when this device's image holds less, and when
// the real file system refuses the write: the data folder read-only, or the disk full.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/services/kv_store.hpp"
#include "save_platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;
using platformtest::Image;
using Faults = platformtest::SaveWorld;
namespace fs = std::filesystem;

// This device holds one slot, the cloud copy two (another device's progress): stores reach the
// local file, never the cloud, until the player deletes the slot the cloud holds besides.
TEST_F(Faults, AStoreNeverDropsASlotTheCloudCopyHolds) {
    const Bytes cloud = Image({{"/SaveFiles0.tph", "cloud"}, {"/SaveFiles1.tph", "other device"}});
    PutCloud(cloud);
    PutLocal(Image({{"/SaveFiles0.tph", "here"}}));
    StartPlatform();
    Frames(6);
    ASSERT_TRUE(sync->IsSync);
    ASSERT_TRUE(log.Contains("Save read successfully: " + std::to_string(cloud.size())));
    Change({{"/SaveFiles0.tph", "here, later"}});
    Frames(6);
    EXPECT_EQ(Local(), Image({{"/SaveFiles0.tph", "here, later"}}));
    EXPECT_EQ(Cloud(), cloud);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Cannot update remote save: it holds /SaveFiles1.tph, which this image lacks; the cloud copy is kept"));
    EXPECT_FALSE(log.Contains("Savefile written."));
}

// The same slots in both places: deleting one is the player's own choice, and the cloud follows.
TEST_F(Faults, ASlotThePlayerDeletedLeavesTheCloudCopyToo) {
    const Bytes both = Image({{"/SaveFiles0.tph", "a"}, {"/SaveFiles1.tph", "b"}});
    PutCloud(both);
    PutLocal(both);
    StartPlatform();
    Frames(6);
    ASSERT_TRUE(sync->IsSync);
    VirtualFileSystem::Delete("/SaveFiles1.tph");
    Frames(6);
    EXPECT_TRUE(log.Contains("Savefile written."));
    EXPECT_EQ(Cloud(), Image({{"/SaveFiles0.tph", "a"}}));
    EXPECT_EQ(Local(), Image({{"/SaveFiles0.tph", "a"}}));
}

// After playing offline, keeping this device's copy in the conflict dialog is the player's choice:
// the cloud copy with more slots is replaced.
TEST_F(Faults, KeepingThisDevicesCopyReplacesACloudCopyWithMoreSlots) {
    engine::services::KeyValueStore::Instance().SetInt("PlayOffline", 1);
    PutLocal(Image({{"/SaveFiles0.tph", "offline"}}));
    PutCloud(Image({{"/SaveFiles0.tph", "cloud"}, {"/SaveFiles1.tph", "cloud 2"}}));
    StartPlatform();
    Frames(6);
    ASSERT_TRUE(conflictDialog->activeSelf());
    mobile->OnConflictChoiceLocal();
    Change({{"/SaveFiles0.tph", "offline, then on"}});
    Frames(6);
    EXPECT_EQ(Cloud(), Image({{"/SaveFiles0.tph", "offline, then on"}}));
}

// The data folder cannot be written (a mount or permissions): the old file stays whole, no
// temporary is left behind, the player is told, and going on without saving frees the game.
TEST_F(Faults, AReadOnlyDataFolderKeepsTheOldFileAndLetsThePlayerGoOn) {
    const Bytes old = Image({{"/SaveFiles0.tph", "old"}});
    PutLocal(old);
    ::chmod(dir.c_str(), 0555);
    if (::access(dir.c_str(), W_OK) == 0) {
        ::chmod(dir.c_str(), 0755);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    StartPlatform();
    Frames(3);
    ASSERT_TRUE(sync->IsSync);
    Change({{"/SaveFiles0.tph", "new"}});
    Frames(1);
    int temporaries = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        temporaries += entry.path().filename().string().rfind("LocalSave.sav.", 0) == 0;
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(Local(), old);
    EXPECT_EQ(LinesStarting("OnSaveEnd NoEnoughSpace ("), 1);
    EXPECT_EQ(temporaries, 0);
    ASSERT_TRUE(noSpace->entity()->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    noSpace->OnCancelRequested();
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    Frames(3);
    EXPECT_EQ(Stores(), 1) << "the version given up is not stored again";
    Change({{"/SaveFiles0.tph", "newer"}});
    Frames(1);
    EXPECT_EQ(Local(), Image({{"/SaveFiles0.tph", "newer"}})) << "the next change is stored once the folder can be written";
}

// A full disk, in a child whose files may not grow past 4 KB: the write of a larger image fails and
// says so, and the file keeps its old image whole.
TEST(FullDisk, AWriteThatDoesNotFitFailsAndKeepsTheOldImage) {
    const auto dir = fs::temp_directory_path() / ("platform-full-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    const Bytes old = Image({{"/SaveFiles0.tph", std::string(1000, 'o')}});
    ASSERT_TRUE(MobileManager::WriteLocalSave(old, {}));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        int answered = -1, needKB = 0;
        const bool written = MobileManager::WriteLocalSave(Image({{"/SaveFiles0.tph", std::string(20000, 'n')}}),
                                                           [&](SaveDataResult r, int kb) {
                                                               answered = static_cast<int>(r);
                                                               needKB = kb;
                                                           });
        ::_exit(!written && answered == static_cast<int>(SaveDataResult::NoEnoughSpace) && needKB > 20 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success, or no room was asked for";
    EXPECT_EQ(engine::File::ReadAllBytes((dir / "LocalSave.sav").string()), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
    engine::Application::SetPersistentDataPath("");
    fs::remove_all(dir);
}

}  // namespace

#include "engine/ui/event_system.hpp"
#include "game/platform/platform_object.hpp"

namespace {

engine::Entity* Below(engine::Entity* root, const std::string& path) {
    auto* t = root->transform()->Find(path);
    return t ? t->entity() : nullptr;
}

// The platform object as the program makes it: its dialogs' buttons are interface buttons that
// answer the platform, and the dialogs say what they are about.
TEST_F(Faults, TheProgramsPlatformObjectAnswersThroughItsButtons) {
    Service(R"({"signIn": "NetworkError"})");
    PutLocal(Image({{"/SaveFiles0.tph", "here"}}));
    auto* made = CreatePlatformObject();
    ASSERT_EQ(CreatePlatformObject(), made) << "one platform object";
    auto* root = made->entity();
    Frames(3);
    auto* error = Below(root, "GSGErrorMessage");
    ASSERT_TRUE(error && error->activeSelf());
    EXPECT_NE(engine::ui::UIDriver::ShownText(error).find("The game service cannot be reached."), std::string::npos);
    ASSERT_TRUE(engine::ui::UIDriver::Click(Below(root, "GSGErrorMessage/PlayOfflineButton/Text")));
    EXPECT_EQ(made->Status(), PlatformStatus::Offline);
    EXPECT_FALSE(error->activeSelf());
    Frames(1);
    auto* syncLoop = root->GetComponent<PlatformSyncManager>();
    ASSERT_TRUE(syncLoop && syncLoop->IsSync);

    // No room: the dialog shows the size and its buttons retry or give the version up.
    auto* noRoom = root->GetComponentInChildren<PlatformNoSpaceUI>(true);
    ASSERT_NE(noRoom, nullptr);
    made->ShowNoEnoughSave([] {}, [] {}, 1234);
    Frames(1);
    EXPECT_NE(engine::ui::UIDriver::ShownText(noRoom->entity()).find("free 1.24 MB"), std::string::npos)
        << engine::ui::UIDriver::ShownText(noRoom->entity());
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    ASSERT_TRUE(engine::ui::UIDriver::Click(Below(root, "PlatformNoSpaceUI/CancelButton/Text")));
    EXPECT_FALSE(noRoom->entity()->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

}  // namespace
