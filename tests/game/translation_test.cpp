/*
 * Takes the text tables from raw tab-separated text to the string a player would see. Text is
 * split into a grid, the grid is loaded into the static tables of TranslationManager, a language
 * is applied, and an id is then looked up. A test that expects a loaded text applies the language
 * after loading, because the lookup answers from the language last applied. The tables, the
 * resource root and the device language are shared by the whole process, so the fixture empties
 * the tables around each test, and tests that move the root or the device language set them again.
 * Loading problems show up in the captured log rather than as return values.
 */
#include "game/core/translation_manager.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "game/platform/platform_texts.hpp"
#include "game_fixture.hpp"

namespace {

using Lang = TranslationManager::LangageEnum;

// The tables are static and outlive a test object, so they are dropped on both sides of a test:
// before, so nothing loaded elsewhere answers a lookup, and after, so nothing leaks onwards.
// Forgetting must also clear the mark that stops a second load of the shipped documents, or only
// the first test calling LoadTranslationDocuments would load anything.
struct TablesTest : ::testing::Test {
    engine::LogCapture log;
    void SetUp() override { TranslationManager::ForgetTables(); }
    void TearDown() override { TranslationManager::ForgetTables(); }
    // Passes "default" as the caller's own text, so a result of "default" means that the lookup
    // gave nothing usable.
    static std::string Text(const std::string& id, const std::string& script = "") {
        return TranslationManager::GetTextFromIdWithError("default", id, script);
    }
};

// Cells are addressed as (column, row). Doubled quotes shrink to one and a single quote stays as
// it is, so quotes don't group text here.
TEST_F(TablesTest, GridKeepsQuotesAndAbsentCells) {
    auto grid = CSV_Reader::SplitCsvGrid("a\t\"\"b\"\"\t\"c\"\nd");
    ASSERT_EQ(grid.columns(), 4u);  // widest row (3) + 1
    ASSERT_EQ(grid.rows(), 3u);     // rows (2) + 1
    EXPECT_EQ(*grid.cell(1, 0), "\"b\"");
    EXPECT_EQ(*grid.cell(2, 0), "\"c\"");
    EXPECT_EQ(*grid.cell(0, 1), "d");
    // An absent cell is a null pointer even inside columns() and rows(): the second row has one
    // cell, and the extra column and row counted above are empty. Code walking the grid by its
    // counts must test each pointer.
    EXPECT_EQ(grid.cell(1, 1), nullptr);
    EXPECT_EQ(grid.cell(3, 0), nullptr);
    EXPECT_EQ(grid.cell(0, 2), nullptr);
    // The carriage return does not stay attached to "y"; it leaves an empty cell at the end
    // instead.
    EXPECT_EQ(CSV_Reader::SplitCsvLine("x\ty\r"), (std::vector<std::string>{"x", "y", ""}));
}

// Peak resident memory of the process so far, in MB.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. It is a high-water mark that doesn't fall when memory
    // is released, so a difference of two readings shows growth beyond the earlier peak.
    return usage.ru_maxrss / 1024;
}

// A 54 KB table with one wide row and many short ones: a square grid of (widest row + 1) by
// (rows + 1) cells would take some 1.4 GB for it.
TEST_F(TablesTest, AWideRowCostsOnlyItsOwnCells) {
    std::string table = "id\ten" + std::string(6000, '\t') + "\n";
    for (int i = 0; i < 6000; ++i) table += "k" + std::to_string(i) + "\tt\n";
    // Taken after the text is built and before it is split, so the difference covers the grid and
    // the loading but not the text itself.
    const long before = PeakMegabytes();
    const auto grid = CSV_Reader::SplitCsvGrid(table);
    // "id", "en" and the 6000 tabs make 6002 cells, plus one.
    EXPECT_EQ(grid.columns(), 6003u);
    // The header, 6000 short rows and the empty row after the last newline make 6002, plus one.
    EXPECT_EQ(grid.rows(), 6003u);
    TranslationManager::LoadAFile(grid);
    EXPECT_LT(PeakMegabytes() - before, 100) << "the table took memory out of proportion to its text";
    TranslationManager::ChangeLangage(Lang::en, false);
    EXPECT_EQ(Text("k5999"), "t");
}

// Goes through real files so that the error can be checked with the full path in it. The process
// id in the folder name keeps test programs running side by side out of each other's files.
TEST_F(TablesTest, ATableNotInTheFormatIsAnErrorNamingIt) {
    engine::Engine eng;
    const std::string root = (std::filesystem::temp_directory_path() / ("tables-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(root + "/Translation");
    engine::Resources::SetRoot(root);
    struct Case {
        const char* text;
        const char* error;  // after "<file>"
        const char* loaded;  // the text of id "k" afterwards
    };
    // Without a language column the whole table is refused, while a bad row costs just that row.
    // Rows are counted from the header as row 0, so in the last case k is row 1 and "j,Hi" is row
    // 2.
    const Case cases[] = {
        // No header: the first row is taken for one and names no language.
        {"k\tHello\tBonjour\n", ": its first row names no language column (en, fr, de, tc, sc, separated by TABs)",
         "default"},
        // Commas for TABs throughout.
        {"id,en,fr\nk,Hello,Bonjour\n", ": its first row names no language column (en, fr, de, tc, sc, separated by TABs)",
         "default"},
        // Commas in some rows only: the good rows load, the others are reported.
        {"id\ten\nk\tHello\nj,Hi\nl,Hey\n",
         ", 2 row(s) hold no text in any language column, the first being row 2 (j,Hi); are its cells separated by TABs?",
         "Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A text kept from one case would otherwise answer the lookup of the next.
        TranslationManager::ForgetTables();
        engine::File::WriteAllText(root + "/Translation/1_Doctor.txt", c.text);
        log.Clear();
        TranslationManager::LoadAFile(CSV_Reader::LoadDocument("Resources/Translation/", "1_Doctor"));
        // Every case rewrites the same file name, so the document read from it is let go before
        // the next case loads it.
        engine::Resources::UnloadUnusedAssets();
        const std::string file = root + "/Translation/1_Doctor.txt";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. A message starting with ": " refuses the whole table and has a different
        // opening from one about single rows.
        const bool whole = std::string(c.error).rfind(": ", 0) == 0;
        EXPECT_EQ(log.texts(engine::LogLevel::Error),
                  std::vector<std::string>{(whole ? "Cannot read the text table " : "In the text table ") + file + c.error});
        TranslationManager::ChangeLangage(Lang::en, false);
        EXPECT_EQ(Text("k"), c.loaded);
    }
    std::filesystem::remove_all(root);
    // The temporary folder is gone, so later tests need the root back on the game's content.
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
}

TEST_F(TablesTest, LanguageColumnsByHeaderWithLfOrCrLfRows) {
    for (const char* table : {"id\ten\t fr \tFR\tes\nhello\tHello\tBonjour\tX\tHola\n",
                              "id\ten\t fr \tFR\tes\r\nhello\tHello\tBonjour\tX\tHola\r\n"}) {
        TranslationManager::ForgetTables();
        TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid(table));
        // Only "en" and the first "fr" count: header cells are trimmed, "FR" doesn't match because
        // case matters, and "es" is not a known language.
        EXPECT_EQ(TranslationManager::traductionPerLangage.size(), 2u);
        TranslationManager::ChangeLangage(Lang::fr, false);
        EXPECT_EQ(Text("hello"), "Bonjour");
        TranslationManager::ChangeLangage(Lang::en, false);
        EXPECT_EQ(Text("hello"), "Hello");
    }
}

// Loading order is precedence: a later table adds ids that are still missing, here y, but doesn't
// replace x, and the same holds for a repeated row within one table.
TEST_F(TablesTest, EarlierTableAndFirstRowWin) {
    TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\nx\tchapter\nx\tsecond row\nempty\t\n"));
    TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\nx\tmemory\ny\tonly here\n"));
    TranslationManager::ChangeLangage(Lang::en, true);
    EXPECT_EQ(Text("x"), "chapter");
    EXPECT_EQ(Text("y"), "only here");
    // Stored empty, so the caller's text stands.
    EXPECT_EQ(TranslationManager::GetTextFromId("empty"), std::optional<std::string>(""));
    EXPECT_EQ(Text("empty"), "default");
}

TEST_F(TablesTest, LookupKeysAndSpecialIds) {
    TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\nBar_04\tfound\nScreenplay_Dialogs\tnever\n"));
    TranslationManager::ChangeLangage(Lang::en, false);
    // Script and id are trimmed and then joined, so " Bar " and " _04 " look up "Bar_04".
    EXPECT_EQ(Text(" _04 ", " Bar "), "found");
    // This id is in the table with a text, yet the lookup still answers with the caller's.
    EXPECT_EQ(Text("Screenplay_Dialogs"), "default");
    EXPECT_EQ(TranslationManager::GetTextFromIdWithError("default", nullptr, "Bar"), "default");
    EXPECT_EQ(Text("nothing"), "default");
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
    // A no-break space counts as blank, so the id is empty after trimming. Unlike a null or
    // unknown id, this is logged as an error, with the script name shown untrimmed.
    EXPECT_EQ(Text(" \u00A0 ", "Bar "), "default");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No id for choice : default | in file : Bar "));
}

// A text that falls back to the script's own is reported only while the developer switch is on.
TEST_F(TablesTest, FallbackIsReportedBehindTheDeveloperSwitch) {
    engine::Engine eng;
    auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
    // The lookup finds the switch through the game manager, so a tools manager has to be attached
    // to it. LookupKeysAndSpecialIds has neither, and its unknown id goes unreported.
    hub->debugAndTools_manager = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
    TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\nBar_01\t \nBar_02\tfound\n"));
    TranslationManager::ChangeLangage(Lang::en, false);
    const char* const fallback = "No value for text default with id : .Bar_01.";
    for (bool on : {false, true}) {
        hub->debugAndTools_manager->displayErrorForVoiceLine = on;
        log.Clear();
        EXPECT_EQ(Text("_01", "Bar"), "default");  // stored, but blank
        EXPECT_EQ(Text("_02", "Bar"), "found");
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, fallback), on);
        // The exact count shows that the found text "_02" adds no report of its own.
        EXPECT_EQ(log.texts(engine::LogLevel::Error).size(), on ? 1u : 0u);
    }
}

// The table has no sc column, so asking for it gives English, and the configuration records the
// language really in use rather than the one requested.
TEST_F(TablesTest, MissingLanguageFallsBackToEnglishAndForceReapplies) {
    TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\tfr\nk\tE\tF\n"));
    TranslationManager::ChangeLangage(Lang::sc, false);
    EXPECT_EQ(Text("k"), "E");
    EXPECT_EQ(Durvik::Porting::GameConfiguration::CurrentLanguage(), TranslationManager::SystemLanguage::English);
    TranslationManager::ChangeLangage(Lang::fr, false);
    EXPECT_EQ(Durvik::Porting::GameConfiguration::CurrentLanguage(), TranslationManager::SystemLanguage::French);
    EXPECT_EQ(Text("k"), "F");
}

// The second call asks for the language already chosen, without force. It must still take up the
// new tables instead of returning because nothing changed.
TEST_F(TablesTest, LanguageBeforeTablesDoesNotHideThemLater) {
    TranslationManager::ChangeLangage(Lang::en, false);
    EXPECT_EQ(Text("k"), "default");
    TranslationManager::LoadAFile(CSV_Reader::SplitCsvGrid("id\ten\nk\tloaded\n"));
    TranslationManager::ChangeLangage(Lang::en, false);
    EXPECT_EQ(Text("k"), "loaded");
}

TEST_F(TablesTest, LanguageNamesAndCycling) {
    EXPECT_EQ(TranslationManager::stringToLangageEnum("tc"), 3);
    EXPECT_EQ(TranslationManager::stringToLangageEnum("EN"), -1);
    // The five languages form a ring over 0 to 4. An index of -1, which an unknown name yields,
    // moves on to 0.
    EXPECT_EQ(TranslationManager::GetPreviousLanguage(0), 4);
    EXPECT_EQ(TranslationManager::GetNextLanguage(4), 0);
    EXPECT_EQ(TranslationManager::GetNextLanguage(-1), 0);
    auto& device = engine::services::Device::Instance();
    const auto before = device.systemLanguage();
    // Chinese without a script maps to simplified, and a language the game doesn't have, such as
    // Spanish, maps to English.
    const std::pair<TranslationManager::SystemLanguage, Lang> devices[] = {
        {TranslationManager::SystemLanguage::Chinese, Lang::sc}, {TranslationManager::SystemLanguage::ChineseSimplified, Lang::sc},
        {TranslationManager::SystemLanguage::ChineseTraditional, Lang::tc}, {TranslationManager::SystemLanguage::French, Lang::fr},
        {TranslationManager::SystemLanguage::German, Lang::de}, {TranslationManager::SystemLanguage::Spanish, Lang::en}};
    for (const auto& [system, game] : devices) {
        device.setSystemLanguage(system);
        EXPECT_EQ(TranslationManager::SeekForSystemLanguage(), game) << engine::services::ToString(system);
    }
    device.setSystemLanguage(before);
}

// The tables shipped with the game: every table loads, and the demo's lines exist in all five
// languages.
TEST_F(TablesTest, ShippedTablesInEveryLanguage) {
    engine::Engine eng;
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    TranslationManager::LoadTranslationDocuments();
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(TranslationManager::traductionPerLangage.size(), 5u);
    const std::pair<Lang, const char*> cases[] = {
        {Lang::en, "Doctor : Good morning, Junon."},
        {Lang::fr, "Docteure : Bonjour, Junon."},
        {Lang::de, "Ärztin : Guten Morgen, Junon."},
        {Lang::tc, "醫生：早安，朱農。"},
        {Lang::sc, "医生：早上好，朱农。"},
    };
    for (const auto& [lang, text] : cases) {
        TranslationManager::ChangeLangage(lang, false);
        EXPECT_EQ(Text("_01", "LastDay_Demo"), text);
        EXPECT_NE(Text("Key_CARE_Title"), "default");
    }
    // Loading twice in a run does nothing.
    log.Clear();
    // A load writes a line with the language counts, as MissingTableIsLoggedAndSkipped shows, so a
    // log with no entry at any level means the second call did no work.
    TranslationManager::LoadTranslationDocuments();
    EXPECT_EQ(log.size(), 0u);
}

// Errors for two different tables show that one missing file doesn't end the loading. The tables
// stay empty and lookups still return the caller's text.
TEST_F(TablesTest, MissingTableIsLoggedAndSkipped) {
    engine::Engine eng;
    engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
    TranslationManager::LoadTranslationDocuments();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Cannot find the text : Translation/1_Doctor in the Assets/Resources folder"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Cannot find the text : Translation/Memories/Key_13-YOUR FAULT in the Assets/Resources folder"));
    EXPECT_TRUE(log.Contains("traductionPerLangage.count 0 and 0"));
    EXPECT_EQ(Text("anything"), "default");
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
}

}  // namespace
