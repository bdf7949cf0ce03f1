/*
 * Runs the file, streaming and resource code against a real folder that is made new for each test
 * and removed afterwards. P turns a relative name into a full path, and Put writes with a plain
 * stream, so the set-up does not depend on the File functions being tested. Resource tests create
 * an Engine, point Resources::SetRoot at the folder and then load by relative path. Failures are
 * checked through return values and, for resources, through the errors caught by a LogCapture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/sprite.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("engine_core_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped early may have left this folder behind, and leftovers would upset the
        // tests that count its entries.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string P(const std::string& rel) const { return (dir / rel).string(); }
    void Put(const std::string& rel, const std::string& content) const {
        // An output stream does not create missing folders.
        fs::create_directories(fs::path(P(rel)).parent_path());
        // Binary mode keeps the bytes exactly as given. The unnamed stream is closed at the end of
        // the statement, so the file is complete when Put returns.
        std::ofstream(P(rel), std::ios::binary) << content;
    }
    fs::path dir;
};

using Files = TempDir;

TEST_F(Files, WriteReadExistsDelete) {
    // Neither folder exists yet; the write has to create them.
    std::string f = P("sub/deeper/file.bin");
    EXPECT_FALSE(File::ReadAllBytes(f).has_value());
    ASSERT_TRUE(File::WriteAllBytes(f, std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_TRUE(File::Exists(f));
    EXPECT_EQ(*File::ReadAllBytes(f), (std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(f).parent_path()), fs::directory_iterator()), 1)
        << "the temporary was left beside the file";
    EXPECT_TRUE(File::Delete(f));
    EXPECT_FALSE(File::Exists(f));
    EXPECT_TRUE(File::Delete(f));  // already gone
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
    // The temporary cannot be created: the file's name leaves no room for the temporary's suffix.
    std::string f = P(std::string(250, 's'));
    // 250 characters fit the usual limit of 255 bytes for a name on Linux, but not with a longer
    // suffix added.
    Put(std::string(250, 's'), "old contents");
    EXPECT_FALSE(File::WriteAllText(f, "new"));
    EXPECT_EQ(*File::ReadAllText(f), "old contents");
    // the rename cannot replace a folder
    std::string d = P("adir");
    // The inner folder makes the target non-empty, and shows afterwards whether its contents
    // survived.
    fs::create_directories(d + "/inside");
    EXPECT_FALSE(File::WriteAllText(d, "x"));
    EXPECT_TRUE(fs::is_directory(d + "/inside"));
    // The two entries are the long-named file and "adir".
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "a temporary was left";
}

TEST_F(Files, ReadReportsWhyThereAreNoBytes) {
    Put("good.txt", "text");
    fs::create_directories(P("folder.json"));
    struct Case {
        const char* name;
        const char* error;  // after "<path>: "
        bool missing;
    };
    const Case cases[] = {
        {"good.txt", "", false},
        {"none.json", "no such file", true},
        {"folder.json", "is a folder, not a file", false},
        {"good.txt/below", "Not a directory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileContents got = File::Read(P(c.name));
        // An empty error text marks the row that should read successfully.
        EXPECT_EQ(got.ok(), *c.error == 0);
        EXPECT_EQ(got.error, *c.error ? P(c.name) + ": " + c.error : "");
        // Set when the file is simply not there, which lets a caller tell that from a real
        // failure. A path that runs through a file, as "good.txt/below" does, is not counted as
        // missing.
        EXPECT_EQ(got.missing, c.missing);
        EXPECT_EQ(got.text(), *c.error ? "" : "text");
        EXPECT_EQ(File::ReadAllText(P(c.name)).has_value(), got.ok());
    }
    // A file of /proc reports no size and still has contents.
    EXPECT_NE(File::Read("/proc/self/status").text().find("Pid:"), std::string::npos);
}

TEST_F(Files, StaleTemporariesOfInterruptedWritesAreRemoved) {
    Put("prefs.json", "{}");
    Put("prefs.json.123.4.tmp", "half");
    Put("prefs.json.tmp", "older kind");
    Put("LocalSave.sav.123.5.tmp", "someone else's");
    Put("notes.txt", "kept");
    // With a name given, that file's temporaries go, in both the numbered and the plain form. The
    // other file's stays until the call without a name.
    EXPECT_EQ(File::RemoveStaleTemporaries(dir.string(), "prefs.json"), 2);
    EXPECT_TRUE(fs::exists(P("prefs.json")));
    EXPECT_TRUE(fs::exists(P("LocalSave.sav.123.5.tmp")));
    EXPECT_EQ(File::RemoveStaleTemporaries(dir.string()), 1);
    EXPECT_FALSE(fs::exists(P("LocalSave.sav.123.5.tmp")));
    EXPECT_TRUE(fs::exists(P("notes.txt")));
    // The writes' own temporaries are never left behind.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(File::WriteAllText(P("prefs.json"), std::to_string(i)));
    EXPECT_EQ(File::RemoveStaleTemporaries(dir.string()), 0);
    EXPECT_EQ(*File::ReadAllText(P("prefs.json")), "2");
}

// Two writers of one file (the game and its cloud copy, say): each write has a temporary of its own,
// so every write succeeds and the file is always one of them whole.
TEST_F(Files, ConcurrentWritesOfOneFileNeverShareATemporary) {
    const std::string f = P("LocalSave.sav");
    // Each text repeats a single letter, so a file holding parts of both writes would equal
    // neither.
    const std::string a(64 * 1024, 'a'), b(64 * 1024, 'b');
    // Atomic because both threads may count a failure at the same time.
    std::atomic<int> failed{0};
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 100; ++i)
            if (!File::WriteAllText(f, text)) ++failed;
    };
    // std::thread copies its arguments; std::cref hands over the original strings, which outlive
    // the threads because both are joined below.
    std::thread first(writer, std::cref(a)), second(writer, std::cref(b));
    first.join();
    second.join();
    EXPECT_EQ(failed.load(), 0);
    const std::string got = *File::ReadAllText(f);
    EXPECT_TRUE(got == a || got == b) << "a mix of two writes";
    EXPECT_EQ(File::RemoveStaleTemporaries(dir.string()), 0);
}

TEST_F(Files, StreamingFetchCompletesOnTheNextFrame) {
    Engine eng;
    Application::SetStreamingAssetsPath(dir.string());
    Put("table.txt", "hello");
    FetchOperation ok = Streaming::Fetch("table.txt");
    FetchOperation missing = Streaming::Fetch("nope.txt");
    // Even a small local file is not reported as done before the next frame, so callers can rely
    // on having time to start waiting.
    EXPECT_FALSE(ok.isDone());
    std::string seen;
    // The lambda captures nothing: a coroutine's parameters are kept in its frame, while captures
    // would stay in the lambda object. The string behind out must outlive the sequence.
    auto waiter = [](FetchOperation op, std::string* out) -> Sequence {
        co_await op;
        *out = op.result() + ":" + op.text();
    };
    StartSequence(waiter(ok, &seen));
    eng.Step(1.0f / 60);
    EXPECT_TRUE(ok.isDone());
    EXPECT_EQ(ok.result(), "Success");
    EXPECT_EQ(ok.text(), "hello");
    // The waiting sequence resumes within the same Step that completes the fetch.
    EXPECT_EQ(seen, "Success:hello");
    // A missing file also completes, with a failure result and an error text, so a waiter is not
    // left hanging.
    EXPECT_EQ(missing.result(), "ConnectionError");
    EXPECT_FALSE(missing.error().empty());
    // The path was set through a static call and would otherwise outlast this test and its folder.
    Application::SetStreamingAssetsPath("");
}

using ResourcesTest = TempDir;

TEST_F(ResourcesTest, LoadByPathSharesOneObjectAndLoadAllIsSorted) {
    Engine eng;
    Resources::SetRoot(dir.string());
    // Starts with a UTF-8 byte order mark, which must not appear in the loaded text.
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
    // Comparing pointers shows that a second load gives the same object, not an equal copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Translation/1_A").get(), a.get());
    EXPECT_EQ(Resources::Load<TextAsset>("Translation/2_B")->text, "second");

    auto all = Resources::LoadAll<TextAsset>("Translation");
    std::vector<std::string> names;
    for (auto& t : all) names.push_back(t->name);
    // The order follows the path and not the bare name: "0_C" lies in a subfolder and comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"1_A", "2_B", "0_C"}));
    EXPECT_EQ(all[0].get(), a.get());
    // Drops the list's references, so that a is what still keeps "1_A" in use during the unload.
    all.clear();
    Resources::UnloadUnusedAssets();  // "1_A" is still held here
    EXPECT_EQ(Resources::Load<TextAsset>("Translation/1_A").get(), a.get());

    auto opts = Resources::Load<JsonAsset>("Data/options");
    ASSERT_TRUE(opts);
    EXPECT_EQ(opts->data["volume"], 0.5);
    EXPECT_EQ(log.size(), 0u);

    EXPECT_EQ(Resources::Load<TextAsset>("Translation/missing"), nullptr);
    EXPECT_EQ(Resources::Load<JsonAsset>("Data/bad"), nullptr);
    // The missing text gives one error and the bad JSON two.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 3u);  // missing, bad JSON (cause and result)
}

// The first 33 bytes of real PNG files (signature, IHDR and its checksum): 16 x 16, 64 x 48, and a
// zero width with a checksum that matches it.
const std::string kPng16x16("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00\x00\x00\x90\x91\x68\x36", 33);
const std::string kPng64x48("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x40\x00\x00\x00\x30\x08\x02\x00\x00\x00\x2E\x29\xEB\x48", 33);
const std::string kPngNoWidth("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x00\x00\x00\x00\x10\x08\x02\x00\x00\x00\xB7\x3F\xE9\xDE", 33);

TEST_F(ResourcesTest, SpritesComeFromPngFilesSizedByTheirHeader) {
    Engine eng;
    Resources::SetRoot(dir.string());
    // The bytes after the header are not valid picture data, so the load succeeds only if nothing
    // beyond the header is checked.
    Put("icons/rain.png", kPng16x16 + "IDAT and the rest, never read");
    Put("images/rain.png", kPng64x48);
    LogCapture log;
    auto icon = Resources::Load<Sprite>("icons/rain.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name, "rain");
    EXPECT_EQ(icon->size, Vector2(16.0f, 16.0f));
    EXPECT_EQ(Resources::Load<Sprite>("icons/rain.png").get(), icon.get());
    auto full = Resources::Load<Sprite>("images/rain");  // the extension may be left out
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size, Vector2(64.0f, 48.0f));
    // Both pictures are called "rain"; they stay separate because their folders differ.
    EXPECT_EQ(Resources::LoadAll<Sprite>("").size(), 2u);
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
}

TEST_F(ResourcesTest, AMissingOrDamagedPictureIsRefusedNamingIt) {
    Engine eng;
    Resources::SetRoot(dir.string());
    std::string badChecksum = kPng16x16;
    // The signature takes 8 bytes, the chunk length and type 4 each, and the width 4, so the
    // height begins at index 20.
    badChecksum[20] = '\x11';  // the height changed, the checksum not
    std::string badChunk = kPng16x16;
    // Index 12 is the first letter of the chunk type, so the chunk is no longer an IHDR.
    badChunk[12] = 'X';
    // Each row breaks one thing, so its reason names that step of the check. The zero-width
    // picture has a matching checksum, or it would be refused for that before its size was looked
    // at.
    const struct {
        const char* file;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"text.png", "a text file named as a picture", "not a PNG picture (wrong signature)"},
        {"empty.png", "", "not a PNG picture (wrong signature)"},
        {"cut.png", kPng16x16.substr(0, 20), "cut short"},
        {"chunk.png", badChunk, "no 13-byte IHDR"},
        {"checksum.png", badChecksum, "checksum does not match"},
        {"nowidth.png", kPngNoWidth, "a side of 0 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Put(c.file, c.bytes);
        std::string problem;
        // TryLoad hands the reason back to the caller, whereas Load below writes it to the log.
        EXPECT_EQ(Resources::TryLoad<Sprite>(c.file, problem), nullptr);
        EXPECT_NE(problem.find((dir / c.file).string()), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
        // Created anew in each round, so the two errors counted below belong to this file alone.
        LogCapture log;
        EXPECT_EQ(Resources::Load<Sprite>(c.file), nullptr);
        ASSERT_EQ(log.texts(LogLevel::Error).size(), 2u);  // why, then which resource
        EXPECT_NE(log.texts(LogLevel::Error)[0].find(c.why), std::string::npos);
    }
    LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("icons/none.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources.Load: no resource at \"icons/none.png\""));
}

TEST_F(ResourcesTest, RegisteredAssetsLoadersAndTemplates) {
    Engine eng;
    Resources::SetRoot(dir.string());
    // Hides engine::Sprite inside this test, so the resources are stored and loaded under a type
    // of the test's own.
    struct Sprite {
        std::string id;
    };
    Resources::Register("UI/icon", std::make_shared<Sprite>(Sprite{"icon"}));
    EXPECT_EQ(Resources::Load<Sprite>("UI/icon")->id, "icon");
    int calls = 0;
    // The loader answers for a single path and returns null for others.
    Resources::RegisterLoader<Sprite>([&](const std::string& path) {
        ++calls;
        return path == "UI/made" ? std::make_shared<Sprite>(Sprite{"made"}) : nullptr;
    });
    EXPECT_EQ(Resources::Load<Sprite>("UI/made")->id, "made");
    EXPECT_EQ(Resources::Load<Sprite>("UI/made")->id, "made");
    // The second load did not reach the loader, although the test kept no reference to the first
    // result: Resources holds on to it.
    EXPECT_EQ(calls, 1);
    Resources::RegisterTemplate("UI/Menu", [](Transform*) { return Entity::Create("Menu"); });
    auto* parent = Entity::Create("root");
    Entity* menu = Resources::Clone("UI/Menu", parent->transform());
    ASSERT_NE(menu, nullptr);
    // The template ignores the Transform it is given, so it is Clone that puts the new entity
    // under the parent.
    EXPECT_EQ(menu->transform()->parent(), parent->transform());
    LogCapture log;
    EXPECT_EQ(Resources::Clone("UI/Nothing"), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

}  // namespace
