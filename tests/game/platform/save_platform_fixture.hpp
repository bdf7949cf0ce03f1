/*
 * Gives each save test its own folder, game service, key-value store, clock and file table, and
 * takes them away again afterwards. A test first places the cloud and local copies with PutCloud
 * and PutLocal, then calls StartPlatform, runs frames, and compares Cloud() and Local() with
 * images built by Image. Finished stores are counted from the log, not from the files, and Change
 * uses that count to pick its version. The file table and the service instances are static, so
 * SetUp and TearDown both have to reset them.
 */
#pragma once
// The phone's platform over the local stand-ins, in a folder of its own: the game service (with its
// settings and cloud folder), the key-value store and the persistent data folder. The platform
// object carries its two message dialogs and the two save-problem dialogs.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/application.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/services/game_services.hpp"
#include "engine/services/kv_store.hpp"
#include "engine/ui/canvas.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_dialogs.hpp"
#include "game/platform/platform_sync_manager.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "platform_fixture.hpp"

namespace platformtest {

namespace fs = std::filesystem;
using Durvik::Porting::Bytes;

// An image of the file table with these files, in the table's own layout.
inline Bytes Image(const std::vector<std::pair<std::string, std::string>>& files) {
    using Durvik::Porting::VirtualFileSystem;
    // Building an image goes through the one static file table, so its files and version are kept
    // here and put back below. Tests call this in the middle of a run, even inside an expectation,
    // and must not disturb the state they check.
    const auto keptFiles = VirtualFileSystem::files;
    const auto keptVersion = VirtualFileSystem::Version;
    Bytes image;
    {
        Bytes build;
        // Encoded by hand: int32 1, count, then path and data of each.
        auto i32 = [&](std::uint32_t v) {
            // Lowest byte first: 300 becomes 44, 1, 0, 0.
            for (int b = 0; b < 4; ++b) build.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
        };
        i32(1);
        i32(static_cast<std::uint32_t>(files.size()));
        for (const auto& [path, data] : files) {
            // The path length takes a single byte, so paths must stay short. One file
            // "/SaveFiles0.tph" holding "cloud" gives 4 + 4 + 1 + 15 + 4 + 5 = 33 bytes.
            build.push_back(static_cast<std::uint8_t>(path.size()));
            build.insert(build.end(), path.begin(), path.end());
            i32(static_cast<std::uint32_t>(data.size()));
            build.insert(build.end(), data.begin(), data.end());
        }
        // Loaded and written out again, so the result is what the table itself produces and tests
        // can compare stored files with it byte for byte.
        VirtualFileSystem::Deserialize(build);
        image = VirtualFileSystem::Serialize();
    }
    VirtualFileSystem::files = keptFiles;
    VirtualFileSystem::Version = keptVersion;
    return image;
}

struct SaveWorld : EngineFixture {
    fs::path dir;
    // This pointer and those below are null until StartPlatform has run.
    Durvik::Porting::MobileManager* mobile = nullptr;
    Durvik::Porting::PlatformSyncManager* sync = nullptr;
    Durvik::Porting::PlatformCorruptedUI* corrupted = nullptr;
    Durvik::Porting::PlatformNoSpaceUI* noSpace = nullptr;
    engine::Entity* errorDialog = nullptr;
    engine::Entity* conflictDialog = nullptr;
    engine::ui::Text* remoteDate = nullptr;
    engine::ui::Text* localDate = nullptr;
    engine::ui::Image* pauseButton = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name keep tests that run at the same time in separate
        // folders. What an earlier run may have left under the same name is removed first.
        dir = fs::temp_directory_path() / ("platform-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        // Has to come before the store and Service(): an output stream creates a file but not the
        // folders above it.
        fs::create_directories(dir / "game-service" / "cloud");
        engine::Application::SetPersistentDataPath(dir.string());
        engine::services::KeyValueStore::SetInstance(std::make_unique<engine::services::KeyValueStore>(dir / "prefs.json"));
        // A fixed time, 100,000,000 seconds later than the default modification time PutCloud
        // writes.
        engine::Clock::SetNowForTests(std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)));
        Durvik::Porting::VirtualFileSystem::Deserialize({});
        Durvik::Porting::VirtualFileSystem::Initialize();
        Service("{}");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The service and the store go before the folder they were given is deleted, and the data
        // path is cleared before that too.
        engine::services::GameServices::SetInstance(nullptr);
        engine::services::KeyValueStore::SetInstance(nullptr);
        engine::Clock::SetNowForTests(std::nullopt);
        Durvik::Porting::VirtualFileSystem::Deserialize({});
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(dir);
    }
    // What the game service does (service.json); a new service reads it.
    void Service(const std::string& settings) {
        // The temporary stream is closed at the end of this statement, so the settings are on disk
        // before the new service is made.
        std::ofstream(dir / "game-service" / "service.json") << settings;
        engine::services::GameServices::SetInstance(std::make_unique<engine::services::GameServices>(dir / "game-service"));
    }
    void PutCloud(const Bytes& data, long long modifiedMs = 1600000000000LL) {
        std::ofstream f(dir / "game-service" / "cloud" / "Savefiles.save", std::ios::binary);
        // The cloud file is one line of JSON followed by the raw image. Cloud() relies on that
        // newline to find where the image starts.
        f << R"({"modifiedMs": )" << modifiedMs << "}\n";
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    std::optional<Bytes> Cloud() const {
        auto bytes = engine::File::ReadAllBytes((dir / "game-service" / "cloud" / "Savefiles.save").string());
        if (!bytes) return std::nullopt;
        // Only the first newline ends the header; later bytes of the same value belong to the
        // image.
        auto nl = std::find(bytes->begin(), bytes->end(), std::uint8_t{'\n'});
        return Bytes(nl + 1, bytes->end());
    }
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
    // on.
    void PutLocal(const Bytes& data) { ASSERT_TRUE(engine::File::WriteAllBytes(LocalPath(), data)); }
    std::optional<Bytes> Local() const { return engine::File::ReadAllBytes(LocalPath()); }
    std::string LocalPath() const { return (dir / "LocalSave.sav").string(); }

    engine::Entity* HiddenChild(engine::Entity* parent, const std::string& name) {
        auto* e = engine::Entity::Create(name);
        e->SetActive(false);
        e->transform()->SetParent(parent->transform());
        return e;
    }
    // The platform object as the first scene makes it.
    void StartPlatform() {
        auto* object = engine::Entity::Create("Platform");
        // Kept inactive while it is put together, so the components become active only after all
        // the dialog and text fields below are set.
        object->SetActive(false);
        mobile = object->AddComponent<Durvik::Porting::MobileManager>();
        errorDialog = HiddenChild(object, "GSGErrorMessage");
        conflictDialog = HiddenChild(object, "GSGConflictMessage");
        remoteDate = engine::Entity::Create("Remote")->AddComponent<engine::ui::Text>();
        localDate = engine::Entity::Create("Local")->AddComponent<engine::ui::Text>();
        auto* button = engine::Entity::Create("PauseButton");
        button->transform()->SetParent(object->transform());
        pauseButton = button->AddComponent<engine::ui::Image>();
        corrupted = HiddenChild(object, "Corrupted")->AddComponent<Durvik::Porting::PlatformCorruptedUI>();
        noSpace = HiddenChild(object, "NoSpace")->AddComponent<Durvik::Porting::PlatformNoSpaceUI>();
        mobile->GSGErrorMessage = errorDialog;
        mobile->GSGConflictMessage = conflictDialog;
        mobile->ConflictDateRemote = remoteDate;
        mobile->ConflictDateLocal = localDate;
        mobile->PauseButton = pauseButton;
        mobile->CorruptedUI = corrupted;
        mobile->NoSpaceUI = noSpace;
        object->SetActive(true);
        // The fixture adds no sync manager itself; it is looked up once the object is active.
        sync = object->GetComponent<Durvik::Porting::PlatformSyncManager>();
    }
    // A committed change of the file table.
    void Change(const std::vector<std::pair<std::string, std::string>>& files) {
        // Replaces the whole table, so a file that is not named here is gone afterwards.
        Durvik::Porting::VirtualFileSystem::Deserialize(Image(files));
        // The version must differ from the last one stored, or no store follows. Before any store
        // it is 1000, after one finished store 1001; two changes without a store between them get
        // the same number.
        Durvik::Porting::VirtualFileSystem::Version = 1000 + Stores();
    }
    int Stores() const { return LinesStarting("OnSaveEnd "); }
    int LinesStarting(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start, so this adds 1 for each text that
        // begins with the prefix.
        for (const auto& t : log.texts()) n += t.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace platformtest
