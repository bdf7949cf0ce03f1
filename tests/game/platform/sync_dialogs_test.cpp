/*
 * Checks the loop that loads and stores the file table, the two save dialogs, and the local file
 * when a write is refused or the process is killed. For the loop, a stub platform holds on to each
 * callback until the test answers it, so a test can change the table's version while a request is
 * open. A store is due when that version differs from lastVersionSaved. The dialogs share one
 * static count of time holders, and the game runs again only when it is back at 0. The last two
 * groups use the real file system.
 */
#include "game/platform/platform_sync_manager.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/ui/canvas.hpp"
#include "save_platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;
using platformtest::Image;

// A platform that answers when the test says so, with the result the test picks.
struct LaterPlatform : platformtest::StubPlatform {
    PlatformStatus status = PlatformStatus::Online;
    // A copy of each image handed over, in order, so its size is also the number of stores asked
    // for.
    std::vector<Bytes> saved;
    SaveCallback pendingSave;
    LoadCallback pendingLoad;
    std::function<void()> retry, cancel;
    int neededKB = 0;
    PlatformStatus Status() const override { return status; }
    void Load(LoadCallback cb) override { pendingLoad = std::move(cb); }
    void Save(const Bytes& data, SaveCallback cb) override {
        saved.push_back(data);
        pendingSave = std::move(cb);
    }
    void ShowNoEnoughSave(std::function<void()> onRetry, std::function<void()> onCancel, int kb) override {
        retry = std::move(onRetry);
        cancel = std::move(onCancel);
        neededKB = kb;
    }
    // The callback is taken out before it is called, so a new request made inside it is not wiped
    // afterwards. A request must be open: calling an empty std::function throws.
    void AnswerSave(SaveDataResult r, int amount = 0) { std::exchange(pendingSave, nullptr)(r, amount); }
    void AnswerLoad(SaveDataResult r, const Bytes* data) { std::exchange(pendingLoad, nullptr)(r, data); }
};

// The stub is a member, so it outlives the sync manager's use of it, and it is installed before
// that component is created.
struct SyncLoop : platformtest::EngineFixture {
    LaterPlatform platform;
    PlatformSyncManager* sync = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        VirtualFileSystem::Deserialize({});
        VirtualFileSystem::Initialize();
        SinglePlayerPlatformManager::SetInstance(&platform);
        sync = engine::Entity::Create("Sync")->AddComponent<PlatformSyncManager>();
    }
    void TearDown() override {
        VirtualFileSystem::Deserialize({});
        EngineFixture::TearDown();
    }
};

TEST_F(SyncLoop, WaitsForThePlatformThenLoadsOnce) {
    platform.status = PlatformStatus::Uninitialized;
    Frames(3);
    // No load may be asked for while the platform is still uninitialized, however many frames
    // pass.
    EXPECT_FALSE(platform.pendingLoad);
    platform.status = PlatformStatus::Online;
    Frames(1);
    ASSERT_TRUE(platform.pendingLoad);
    EXPECT_TRUE(log.Contains("Reloading State..."));
    EXPECT_EQ(sync->State, PlatformSyncManager::Status::Loading);
    platform.AnswerLoad(SaveDataResult::Offline, nullptr);
    EXPECT_TRUE(log.Contains("Offline... retrying"));
    // The offline answer used up the callback; this frame lets the loop ask again, which the next
    // answer depends on.
    Frames(1);
    const Bytes image = Image({{"/SaveFiles0.tph", "x"}});
    platform.AnswerLoad(SaveDataResult::Success, &image);
    EXPECT_TRUE(log.Contains("Load Success"));
    EXPECT_TRUE(sync->IsSync);
    EXPECT_EQ(sync->lastVersionSaved, 0);
    EXPECT_TRUE(VirtualFileSystem::Exists("/SaveFiles0.tph"));
    Frames(3);
    // The loaded table counts as saved at version 0, so it is not written straight back.
    EXPECT_TRUE(platform.saved.empty());
}

// A change made while a store is under way is stored after the answer, never marked saved unseen.
TEST_F(SyncLoop, AChangeDuringAStoreIsStoredAfterTheAnswer) {
    Frames(1);
    // Success with a null image is how the platform says that there is no save; the loop goes on
    // and may store.
    platform.AnswerLoad(SaveDataResult::Success, nullptr);
    // The version alone triggers the store; the table's content has not changed.
    VirtualFileSystem::Version = 1;
    Frames(1);
    ASSERT_EQ(platform.saved.size(), 1u);
    VirtualFileSystem::Version = 2;  // a checkpoint while the platform is busy
    Frames(2);
    EXPECT_EQ(platform.saved.size(), 1u) << "one request at a time";
    platform.AnswerSave(SaveDataResult::Success);
    // The version recorded is the one the store began with, 1, not the current 2. Recording 2
    // would lose the change made meanwhile.
    EXPECT_EQ(sync->lastVersionSaved, 1);
    Frames(1);
    EXPECT_EQ(platform.saved.size(), 2u);
    platform.AnswerSave(SaveDataResult::Success);
    Frames(3);
    EXPECT_EQ(platform.saved.size(), 2u);
}

TEST_F(SyncLoop, NoRoomAsksTheDialogAndRetryTakesANewImage) {
    Frames(1);
    platform.AnswerLoad(SaveDataResult::Success, nullptr);
    VirtualFileSystem::Deserialize(Image({{"/SaveFiles0.tph", "one"}}));
    VirtualFileSystem::Version = 1;
    Frames(1);
    platform.AnswerSave(SaveDataResult::NoEnoughSpace, 1234);
    EXPECT_TRUE(log.Contains("OnSaveEnd NoEnoughSpace (1234)"));
    EXPECT_EQ(platform.neededKB, 1234);
    VirtualFileSystem::Deserialize(Image({{"/SaveFiles0.tph", "two"}}));
    VirtualFileSystem::Version = 2;
    Frames(2);
    EXPECT_EQ(platform.saved.size(), 1u) << "held while the dialog is up";
    // The retry stores within this call, without a frame, and takes the table as it is now: "two",
    // not the "one" that did not fit.
    platform.retry();
    ASSERT_EQ(platform.saved.size(), 2u);
    EXPECT_EQ(platform.saved[1], Image({{"/SaveFiles0.tph", "two"}}));
    platform.AnswerSave(SaveDataResult::NoEnoughSpace, 10);
    VirtualFileSystem::Version = 3;
    // Cancelling gives up the current version, 3, and not just version 2 that failed, so the loop
    // has nothing left to store.
    platform.cancel();
    EXPECT_EQ(sync->State, PlatformSyncManager::Status::Idle);
    EXPECT_EQ(sync->lastVersionSaved, 3);
}

struct Dialogs : platformtest::EngineFixture {
    template <class T>
    T* Dialog(const std::string& name) {
        // Left inactive, as the dialogs start hidden and count as time holders only once shown.
        auto* e = engine::Entity::Create(name);
        e->SetActive(false);
        return e->AddComponent<T>();
    }
};

TEST_F(Dialogs, EachVisibleDialogHoldsTimeOnce) {
    auto* corrupted = Dialog<PlatformCorruptedUI>("Corrupted");
    auto* noSpace = Dialog<PlatformNoSpaceUI>("NoSpace");
    EXPECT_EQ(SinglePlayerPlatformManager::platformTimescaleHolders, 0);
    int retried = 0, deleted = 0;
    corrupted->Show([&] { ++retried; }, [&] { ++deleted; });
    // The count follows visible dialogs, not calls: 1 after both of these, 2 with the other
    // dialog, 1 after the delete and 0 after the retry.
    corrupted->Show([&] { ++retried; }, [&] { ++deleted; });  // shown again: no second holder
    EXPECT_EQ(SinglePlayerPlatformManager::platformTimescaleHolders, 1);
    noSpace->Show([&] { ++retried; }, 5);
    EXPECT_EQ(SinglePlayerPlatformManager::platformTimescaleHolders, 2);
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    Frames(2);
    EXPECT_EQ(engine::Time::delta(), 0.0f);
    corrupted->OnDeleteRequested();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    noSpace->OnRetryRequested();
    // Only the no-space dialog's callback ran; the corrupted dialog was answered with delete, so
    // its retry stays unused.
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(SinglePlayerPlatformManager::platformTimescaleHolders, 0);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

TEST_F(Dialogs, NoSpaceShowsTheSizeInMegabytes) {
    auto* noSpace = Dialog<PlatformNoSpaceUI>("NoSpace");
    auto* labelObject = engine::Entity::Create("Description");
    labelObject->transform()->SetParent(noSpace->entity()->transform());
    auto* label = labelObject->AddComponent<engine::ui::Text>();
    auto* description = labelObject->AddComponent<LocalizedText>();
    description->Text = label;
    description->entries = {{SystemLanguage::English, "Free {SIZE} MB"}, {SystemLanguage::French, "Libérez {SIZE} Mo"}};
    noSpace->Description = description;
    GameConfiguration::CurrentLanguage(SystemLanguage::English);
    // Kilobytes are divided by 1000 and rounded up to hundredths: 1.234 shows 1.24 and 0.001 shows
    // 0.01, so the player is never told too little. 1240 is exact and must not climb to 1.25.
    const std::pair<int, const char*> cases[] = {{1234, "Free 1.24 MB"}, {1, "Free 0.01 MB"}, {1240, "Free 1.24 MB"}};
    for (const auto& [kb, text] : cases) {
        noSpace->Show([] {}, kb);
        EXPECT_EQ(label->text(), text) << kb;
    }
    GameConfiguration::CurrentLanguage(SystemLanguage::French);
    // The open dialog is not shown again; one frame is enough for it to take the new language and
    // keep its last size, 1240.
    Frames(1);
    EXPECT_EQ(label->text(), "Libérez 1.24 Mo");
    // The language is static and would carry over into later tests.
    GameConfiguration::currentLanguage.reset();
}

// The data folder refuses the write: the platform says so, the old file stays whole, and the
// no-space dialog holds the game until the player retries.
using RefusedWrite = platformtest::SaveWorld;
TEST_F(RefusedWrite, ARefusedWriteShowsTheNoSpaceDialogAndKeepsTheOldFile) {
    const Bytes old = Image({{"/SaveFiles0.tph", "old"}});
    PutLocal(old);
    StartPlatform();
    Frames(3);
    ASSERT_TRUE(sync->IsSync);
    Change({{"/SaveFiles0.tph", std::string(4000, 'n')}});
    // Files may not grow past 1 KB for a moment: the image does not fit.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered, since a process without privileges cannot raise its hard
    // limit again.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // A single frame runs under the limit, because it applies to every file this process writes.
    Frames(1);
    setrlimit(RLIMIT_FSIZE, &before);
    // By default SIGXFSZ ends the process; while it is ignored the write fails with an error
    // instead. The old handler returns only after the limit is lifted.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(LinesStarting("OnSaveEnd NoEnoughSpace ("), 1);
    EXPECT_EQ(Local(), old);
    ASSERT_TRUE(noSpace->entity()->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    // The retry writes at once, now without the limit, so the new image is in the file before
    // another frame runs.
    noSpace->OnRetryRequested();
    EXPECT_FALSE(noSpace->entity()->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_EQ(Local(), (Image({{"/SaveFiles0.tph", std::string(4000, 'n')}})));
}

}  // namespace

namespace {

// The program killed at random points while it stores checkpoints: the local file is always one
// whole image, old or new, and it loads.
TEST(LocalSaveKilled, TheFileIsAlwaysAWholeImage) {
    const auto dir = std::filesystem::temp_directory_path() / ("platform-kill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    const Bytes small = Image({{"/SaveFiles0.tph", std::string(300, 'a')}});
    // The two images differ greatly in size and content, so a file cut short or mixed from both
    // equals neither.
    const Bytes large = Image({{"/SaveFiles0.tph", std::string(70000, 'b')}, {"/SaveFiles1.tph", "c"}});
    // Written before the first child starts, so there is a whole file to read even if a child is
    // killed before it stores anything.
    ASSERT_TRUE(MobileManager::WriteLocalSave(small, {}));
    std::mt19937 random(12345);
    for (int run = 0; run < 200; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never returns; the child ends only by the kill. It begins with the large image and
            // then alternates.
            for (int i = 0;; ++i) MobileManager::WriteLocalSave(i % 2 ? small : large, {});
        }
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        ::kill(child, SIGKILL);
        // Waiting for the child's end makes sure that nothing is still writing when the file is
        // read.
        int status = 0;
        ::waitpid(child, &status, 0);
        std::optional<Bytes> stored;
        ASSERT_TRUE(MobileManager::ReadLocalSave(stored)) << "run " << run;
        ASSERT_TRUE(stored == small || stored == large) << "run " << run << ": " << (stored ? stored->size() : 0) << " bytes";
        EXPECT_NO_THROW(VirtualFileSystem::Deserialize(*stored));
    }
    // This test has no fixture, so it clears the table it loaded, the data path and the folder
    // itself.
    VirtualFileSystem::Deserialize({});
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(dir);
}

}  // namespace
