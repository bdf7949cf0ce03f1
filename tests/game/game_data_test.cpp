/*
 * Pins down how GameData keeps its record of screenplay lines through adding, loading a save and
 * resetting, and how a single line compares and turns its id into display text. The GameDataTest
 * fixture gives each test a new engine and component, while the LineInfo tests work on plain line
 * values. Translation tables are static and outlive a test, so they are forgotten before use and
 * again once the display test is done.
 */
#include "game/core/game_data.hpp"

#include <gtest/gtest.h>

#include "game_fixture.hpp"

namespace {

using Line = GameData::lineInfo;

struct GameDataTest : ::testing::Test {
    engine::Engine eng;
    engine::LogCapture log;
    GameData* data = nullptr;
    void SetUp() override {
        TranslationManager::ForgetTables();
        data = engine::Entity::Create("GameData")->AddComponent<GameData>();
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        // Flattens the record to its ids, oldest first, so one expectation covers both content and
        // order.
        for (const auto& l : *data->screenplayText) ids.push_back(l.textID);
        return ids;
    }
};

TEST_F(GameDataTest, RepeatedLineBackToBackIsRecordedOnce) {
    data->addLineInfo(Line(Line::lineActor::Junon, Line::lineContext::Dialogs, "A"));
    // Has another actor and context but the same id as the last entry, so it is dropped: the id
    // alone decides. The final A is kept because B lies between.
    data->addLineInfo(Line(Line::lineActor::Doctor, Line::lineContext::Phone, "A"));
    data->addLineInfo(Line("B"));
    data->addLineInfo(Line("A"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(GameDataTest, RecordKeepsTheLastSixteenLines) {
    for (int i = 0; i < 20; ++i) data->addLineInfo(Line("L" + std::to_string(i)));
    auto ids = Ids();
    ASSERT_EQ(ids.size(), 16u);
    // Of L0 to L19 the four oldest fall out, which leaves L4 to L19.
    EXPECT_EQ(ids.front(), "L4");
    EXPECT_EQ(ids.back(), "L19");
}

TEST_F(GameDataTest, LoadedRecordIsCutToTheLastSixteenAndHandlesMissingParts) {
    GameData::SaveData save;
    for (int i = 0; i < 20; ++i) save._screenplayText.push_back(Line("S" + std::to_string(i)));
    save._outro_ink_name = "";
    save._keyMemories = static_cast<int>(KeyThough::CARE);
    data->LoadDataFromSystem(save);
    EXPECT_EQ(data->screenplayText->size(), 16u);
    EXPECT_EQ(data->screenplayText->front().textID, "S4");
    // The save never set this part, yet loading must leave a container behind the pointer, as it
    // is dereferenced here.
    EXPECT_TRUE(data->jumpingBridges->empty());
    EXPECT_TRUE(data->outro_ink.empty());
    EXPECT_EQ(data->keyMemories, KeyThough::CARE);
    EXPECT_FALSE(data->empty);
}

TEST_F(GameDataTest, NewScreenplayStartsWithTheTwoOpeningLines) {
    data->addLineInfo(Line("X"));
    data->currentChapter = 3;
    data->ResetData();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Checkpoint_Intro_001", "Checkpoint_Doctor_001"}));
    EXPECT_EQ(data->currentChapter, 0);
    // The flag stays true although the record now holds two lines, so it doesn't mirror the
    // record's size.
    EXPECT_TRUE(data->empty);
    EXPECT_EQ(data->outro_flagToTpTo, TimelineFlagEnum::ParkingOutro);
}

TEST(LineInfo, EqualityComparesIdsValueEqualityAllFields) {
    Line a(Line::lineActor::Junon, Line::lineContext::Dialogs, "id");
    Line b(Line::lineActor::Diane, Line::lineContext::Thoughts, "id");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(Line(Line::lineActor::Junon, Line::lineContext::Dialogs, "id")));
    // These two are equal under == yet hash differently, so the hash belongs with Equals; a hashed
    // container has to pair it with that.
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    Line e("id");
    EXPECT_EQ(e.type, Line::lineType::exposition);
    EXPECT_EQ(a.type, Line::lineType::speech);
}

TEST(LineInfo, DisplayTextsStripMarkupAndOneLeadingSpeaker) {
    TranslationManager::ForgetTables();
    CSV_Reader::Grid grid = CSV_Reader::SplitCsvGrid(
        "id\ten\n"
        "t1\tJunon : Hello\n"
        "t2\tDiane:Hi<br>there\n"
        "t3\tAstrid said : no\n"
        "t4\t[Doctor] : <nobr>Sit</nobr>\n"
        "t5\tAlex : Junon : twice\n"
        "Screenplay_Junon\tJUNON\n");
    TranslationManager::LoadAFile(grid);
    TranslationManager::ChangeLangage(TranslationManager::LangageEnum::en, true);
    // Only a speaker directly followed by a colon is removed, and just once: t5 keeps "Junon :",
    // t3 keeps its whole text, and t1 keeps the space after the colon. A blank id gives empty
    // text, not the message for a missing one.
    const std::pair<const char*, const char*> cases[] = {
        {"t1", " Hello"}, {"t2", "Hithere"}, {"t3", "Astrid said : no"}, {"t4", " Sit"}, {"t5", " Junon : twice"},
        {"missing", "Translation id missing or null."}, {"  ", ""},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(Line(id).GetText(), text) << id;
    EXPECT_EQ(Line(Line::lineActor::Junon, Line::lineContext::None, "x").GetActorText(), "JUNON");
    // The table has an entry for Junon but none for Marie, so her name appears in parentheses
    // instead.
    EXPECT_EQ(Line(Line::lineActor::Marie, Line::lineContext::Phone, "x").GetActorText(), "(Marie)");
    EXPECT_EQ(Line(Line::lineActor::Marie, Line::lineContext::Phone, "x").GetContextText(), "(Phone)");
    EXPECT_EQ(Line("x").GetActorText(), "");
    TranslationManager::ForgetTables();
}

}  // namespace
