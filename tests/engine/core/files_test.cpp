#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/sequence.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("engine_core_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string P(const std::string& rel) const { return (dir / rel).string(); }
    void Put(const std::string& rel, const std::string& content) const {
        fs::create_directories(fs::path(P(rel)).parent_path());
        std::ofstream(P(rel), std::ios::binary) << content;
    }
    fs::path dir;
};

using Files = TempDir;

TEST_F(Files, WriteReadExistsDelete) {
    std::string f = P("sub/deeper/file.bin");
    EXPECT_FALSE(File::ReadAllBytes(f).has_value());
    ASSERT_TRUE(File::WriteAllBytes(f, std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_TRUE(File::Exists(f));
    EXPECT_EQ(*File::ReadAllBytes(f), (std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_FALSE(fs::exists(f + ".tmp"));
    EXPECT_TRUE(File::Delete(f));
    EXPECT_FALSE(File::Exists(f));
    EXPECT_TRUE(File::Delete(f));  // already gone
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
    std::string f = P("save.sav");
    ASSERT_TRUE(File::WriteAllText(f, "old contents"));
    // the temporary file cannot be created: a folder sits where it would go
    fs::create_directories(f + ".tmp");
    EXPECT_FALSE(File::WriteAllText(f, "new"));
    EXPECT_EQ(*File::ReadAllText(f), "old contents");
    fs::remove_all(f + ".tmp");
    // the rename cannot replace a folder
    std::string d = P("adir");
    fs::create_directories(d + "/inside");
    EXPECT_FALSE(File::WriteAllText(d, "x"));
    EXPECT_TRUE(fs::is_directory(d + "/inside"));
    EXPECT_FALSE(fs::exists(d + ".tmp"));
}

TEST_F(Files, StreamingFetchCompletesOnTheNextFrame) {
    Engine eng;
    Application::SetStreamingAssetsPath(dir.string());
    Put("table.txt", "hello");
    FetchOperation ok = Streaming::Fetch("table.txt");
    FetchOperation missing = Streaming::Fetch("nope.txt");
    EXPECT_FALSE(ok.isDone());
    std::string seen;
    auto waiter = [](FetchOperation op, std::string* out) -> Sequence {
        co_await op;
        *out = op.result() + ":" + op.text();
    };
    StartSequence(waiter(ok, &seen));
    eng.Step(1.0f / 60);
    EXPECT_TRUE(ok.isDone());
    EXPECT_EQ(ok.result(), "Success");
    EXPECT_EQ(ok.text(), "hello");
    EXPECT_EQ(seen, "Success:hello");
    EXPECT_EQ(missing.result(), "ConnectionError");
    EXPECT_FALSE(missing.error().empty());
    Application::SetStreamingAssetsPath("");
}

using ResourcesTest = TempDir;

TEST_F(ResourcesTest, LoadByPathSharesOneObjectAndLoadAllIsSorted) {
    Engine eng;
    Resources::SetRoot(dir.string());
    Put("Translation/2_B.txt", "\xEF\xBB\xBFsecond");
    Put("Translation/1_A.txt", "first");
    Put("Translation/sub/0_C.csv", "third");
    Put("Data/options.json", R"({"volume": 0.5})");
    Put("Data/bad.json", "{nope");
    LogCapture log;

    auto a = Resources::Load<TextAsset>("Translation/1_A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "1_A");
    EXPECT_EQ(a->text, "first");
    EXPECT_EQ(Resources::Load<TextAsset>("Translation/1_A").get(), a.get());
    EXPECT_EQ(Resources::Load<TextAsset>("Translation/2_B")->text, "second");

    auto all = Resources::LoadAll<TextAsset>("Translation");
    std::vector<std::string> names;
    for (auto& t : all) names.push_back(t->name);
    EXPECT_EQ(names, (std::vector<std::string>{"1_A", "2_B", "0_C"}));
    EXPECT_EQ(all[0].get(), a.get());
    all.clear();
    Resources::UnloadUnusedAssets();  // "1_A" is still held here
    EXPECT_EQ(Resources::Load<TextAsset>("Translation/1_A").get(), a.get());

    auto opts = Resources::Load<JsonAsset>("Data/options");
    ASSERT_TRUE(opts);
    EXPECT_EQ(opts->data["volume"], 0.5);
    EXPECT_EQ(log.size(), 0u);

    EXPECT_EQ(Resources::Load<TextAsset>("Translation/missing"), nullptr);
    EXPECT_EQ(Resources::Load<JsonAsset>("Data/bad"), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 3u);  // missing, bad JSON (cause and result)
}

TEST_F(ResourcesTest, RegisteredAssetsLoadersAndTemplates) {
    Engine eng;
    Resources::SetRoot(dir.string());
    struct Sprite {
        std::string id;
    };
    Resources::Register("UI/icon", std::make_shared<Sprite>(Sprite{"icon"}));
    EXPECT_EQ(Resources::Load<Sprite>("UI/icon")->id, "icon");
    int calls = 0;
    Resources::RegisterLoader<Sprite>([&](const std::string& path) {
        ++calls;
        return path == "UI/made" ? std::make_shared<Sprite>(Sprite{"made"}) : nullptr;
    });
    EXPECT_EQ(Resources::Load<Sprite>("UI/made")->id, "made");
    EXPECT_EQ(Resources::Load<Sprite>("UI/made")->id, "made");
    EXPECT_EQ(calls, 1);
    Resources::RegisterTemplate("UI/Menu", [](Transform*) { return Entity::Create("Menu"); });
    auto* parent = Entity::Create("root");
    Entity* menu = Resources::Clone("UI/Menu", parent->transform());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->transform()->parent(), parent->transform());
    LogCapture log;
    EXPECT_EQ(Resources::Clone("UI/Nothing"), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

}  // namespace
