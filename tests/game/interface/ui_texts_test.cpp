// The interface text table: its file format, lookups with the fallback language, sprite markers,
// the tags' ids, the asynchronous load with OnReady, and the elements that translate themselves.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/translation_manager.hpp"
#include "game/core/ui_translation_manager.hpp"

namespace {

using UI = UITranslationManager;
using Tag = UITranslationManager::Tag;

// Encodes test text the way the table file is stored: little-endian UTF-16 with a leading byte
// order mark. The UTF-8 is first decoded to code points and then written out as 16-bit units. The
// input must be well-formed, since continuation bytes are taken without a check.
std::string Utf16Le(const std::string& utf8) {
    std::string out = "\xFF\xFE";
    std::u32string cps;
    for (std::size_t i = 0; i < utf8.size();) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and
        // count as a one-byte character.
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The lead byte's length bits are masked off and each continuation byte adds six bits: C3
        // A9 gives 3, then 3 x 64 + 0x29 = 0xE9.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        cps.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    auto unit = [&out](unsigned u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (char32_t cp : cps) {
        if (cp >= 0x10000) {
            // Beyond 16 bits a character takes a surrogate pair: U+1F31F leaves 0xF31F, whose
            // upper bits 0x3C give D83C and whose lower ten bits 0x31F give DF1F.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

// Cells are separated by tabs and hold the id followed by languages 0 to 4. The rows cover the
// shapes a parser has to cope with: too few cells, an empty id, a repeated id, padding, quotes, a
// cell too many. Changing a row can also change the count and the error checks below.
const char* const kTable =
    "TEXT ID\tEN\tFR\tDE\tTC\tSC\r\n"
    "Popup - Yes\tYes\tOui\tJa\t\u662f\t\u662f\r\n"
    "\r\n"
    "Only English\tHello\r\n"
    "Popup - Yes\tDuplicate\r\n"
    "Plus\t\\+1 life\r\n"
    "Quoted\t\"He said \"\"hi\"\"\"\r\n"
    "Quote\t\"\r\n"
    "Lonely\r\n"
    "\tno id\r\n"
    "  Padded  \t  spaced  \tx\ty\tz\tw\textra\r\n"
    "Logo\tPress [logo_ButtonA] and [logo_B2] or [logo_]\r\n"
    "Star\t\U0001F31F\r\n";

// The table is reached through statics, so it is emptied before and after each test. The log
// capture is a member and therefore already listening when SetUp parses, which is how the
// duplicate's error can be counted later.
struct Table : ::testing::Test {
    engine::LogCapture log;
    void SetUp() override {
        UI::Reset();
        UI::Loc.Parse(kTable);
    }
    void TearDown() override { UI::Reset(); }
};

TEST_F(Table, RowsCellsAndTheirQuoting) {
    struct Case {
        const char* id;
        int lang;
        int fallback;
        std::string want;
    };
    // A fallback of -1 means none, so those rows prove that the text comes from the language asked
    // for. Quoted shows two steps: the outer quotes go, leaving He said ""hi"", and then each
    // doubled quote becomes one.
    const Case cases[] = {
        {"Popup - Yes", 0, -1, "Yes"},
        {"Popup - Yes", 2, -1, "Ja"},
        {"Popup - Yes", 3, -1, "\u662f"},
        {"Only English", 2, 0, "Hello"},          // a language the row does not fill falls back
        {"Plus", 0, -1, "+1 life"},               // "\+" lets a text begin with "+"
        {"Quoted", 0, -1, "He said \"hi\""},      // wrapped in quotes, doubled quotes halved
        {"Quote", 0, -1, "\""},                   // one character: kept as it is
        {"Padded", 0, -1, "spaced"},              // id and texts trimmed
        {"Padded", 4, -1, "w"},                   // cells after the sixth ignored
        {"Star", 0, -1, "\U0001F31F"},
    };
    for (const auto& c : cases) EXPECT_EQ(UI::Loc.GetText(c.id, c.lang, c.fallback), c.want) << c.id << " " << c.lang;
    EXPECT_TRUE(UI::Loc.loaded());
    // Of the table's 13 lines five are dropped, which leaves 8.
    EXPECT_EQ(UI::Loc.Count(), 8u);  // header, blank, one-cell, id-less and duplicate rows are not texts
}

TEST_F(Table, ARepeatedIdKeepsTheFirstRowWithOneError) {
    EXPECT_EQ(log.Count("UITranslationManager \u25ba The ID \"Popup - Yes\" is used multiple times when instead every ID should be univocal"), 1u);
    EXPECT_EQ(UI::Loc.GetText("Popup - Yes", 0, -1), "Yes");
}

TEST_F(Table, MissingTextsAreEmptyAndLogged) {
    const std::string missing = "UITranslationManager \u25ba No text (including fallback language) could be found for ID ";
    struct Case {
        const char* id;
        int lang;
        int fallback;
    };
    // No German without a fallback; an unknown id; languages outside the five (from the options file).
    const Case cases[] = {{"Only English", 2, -1}, {"Nothing here", 0, 0}, {"Popup - Yes", 5, 0}, {"Popup - Yes", -7, 0}};
    for (const auto& c : cases) {
        log.Clear();
        // The two cases with languages 5 and -7 have a usable fallback of 0 and still get nothing:
        // a bad language isn't replaced by the fallback.
        EXPECT_EQ(UI::Loc.GetText(c.id, c.lang, c.fallback), "") << c.id;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, missing + "\"" + c.id + "\"")) << c.id;
    }
    // A fallback outside the five is no fallback.
    EXPECT_EQ(UI::Loc.GetText("Only English", 1, 9), "");
}

// The part of a marker after logo_ becomes the sprite name, even when it is empty. A colour is
// added to the tag only if the caller passes one.
TEST_F(Table, LogoMarkersBecomeSpritesAtDoubleSize) {
    EXPECT_EQ(UI::Loc.GetText("Logo", 0, -1),
              "Press <size=200%><sprite name=\"ButtonA\"></size> and <size=200%><sprite name=\"B2\"></size> or "
              "<size=200%><sprite name=\"\"></size>");
    // Half opacity is 127.5, which rounds to the even 128; channels are clamped.
    EXPECT_EQ(UI::Loc.GetText("Logo", 0, -1, engine::Color{1.0f, 0.0f, 1.7f, 0.5f}).substr(0, 55),
              "Press <size=200%><sprite name=\"ButtonA\" color=#ff00ff80");
}

// The ids follow from the tag names: an underscore becomes a spaced dash and a capital inside a
// word starts a new one, so Popup_TooManySaves_Title gives Popup - Too Many Saves - Title. No
// table is parsed here.
TEST(TableTags, EveryTagNamesItsId) {
    UI::Reset();
    const std::pair<Tag, const char*> cases[] = {
        {Tag::Unset, "Unset"},
        {Tag::Quality_Ultra, "Quality - Ultra"}, {Tag::Quality_High, "Quality - High"},
        {Tag::Quality_Medium, "Quality - Medium"}, {Tag::Quality_Low, "Quality - Low"},
        {Tag::Popup_GotIt, "Popup - Got It"}, {Tag::Popup_Confirm, "Popup - Confirm"},
        {Tag::Popup_Cancel, "Popup - Cancel"}, {Tag::Popup_Yes, "Popup - Yes"}, {Tag::Popup_No, "Popup - No"},
        {Tag::Popup_KeepEditing, "Popup - Keep Editing"}, {Tag::Popup_Close, "Popup - Close"},
        {Tag::Popup_DeleteSaveGame, "Popup - Delete Save Game"},
        {Tag::Popup_TooManySaves_Title, "Popup - Too Many Saves - Title"},
        {Tag::Popup_TooManySaves, "Popup - Too Many Saves"}, {Tag::Popup_Quit, "Popup - Quit"},
        {Tag::Popup_StopWriting, "Popup - Stop Writing"}, {Tag::Popup_EndValidate, "Popup - End Validate"},
        {Tag::Popup_ScriptValidated, "Popup - Script Validated"}, {Tag::Popup_RebindTitle, "Popup - Rebind Title"},
        {Tag::Popup_RebindKeyboard, "Popup - Rebind Keyboard"}, {Tag::Popup_RebindGamepad, "Popup - Rebind Gamepad"},
        {Tag::Save_CompletedPercentage, "Save - Completed Percentage"},
        {Tag::Screenplayer_Chapter, "Screenplayer - Chapter"},
        {Tag::Screenplayer_LastSavedTime, "Screenplayer - Last Saved Time"},
        {Tag::Screenplayer_TimeAgo, "Screenplayer - Time Ago"},
        {Tag::Input_ValidateButton, "Input - Validate Button"}, {Tag::Input_ChoiceUp, "Input - Choice Up"},
        {Tag::Input_ChoiceDown, "Input - Choice Down"}, {Tag::Input_ForwardMemory, "Input - Forward Memory"},
        {Tag::Input_BackwardMemory, "Input - Backward Memory"}, {Tag::Input_Pause, "Input - Pause"},
    };
    for (const auto& [tag, id] : cases) {
        EXPECT_EQ(UI::Loc.TagToId(tag), id);
        EXPECT_EQ(UI::Loc.TagToId(tag), id);  // the cached id
    }
    // The prefix is put in front unchanged. In the next line digits stay attached to the word
    // before them, and the capital after them starts a new word.
    EXPECT_EQ(UI::ConvertToTagString("Screenshot", "Input - "), "Input - Screenshot");
    EXPECT_EQ(UI::ConvertToTagString("Area51Gate"), "Area51 Gate");
    EXPECT_EQ(UI::GetLanguageLabel(1), "Fran\u00e7ais");
    EXPECT_EQ(UI::GetLanguageLabel(4), "\u7b80\u4f53\u4e2d\u6587");
    EXPECT_EQ(UI::GetLanguageLabel(5), "None");
}

TEST(TableFile, BytesAsTheFileHoldsThem) {
    engine::LogCapture log;
    // UTF-16 LE with its mark, a character beyond the first plane included.
    EXPECT_EQ(UI::DecodeTable(Utf16Le("A\t\U0001F31F\r\n")), "A\t\U0001F31F\r\n");
    EXPECT_TRUE(log.texts(engine::LogLevel::Warning).empty());
    // Cut short in the middle of a character: what is whole is kept, the rest is flagged.
    auto cut = Utf16Le("AB");
    // Six bytes become five: the mark, a whole A and only the low byte of B.
    cut.pop_back();
    EXPECT_EQ(UI::DecodeTable(cut), "A");
    EXPECT_EQ(log.texts(engine::LogLevel::Warning).size(), 1u);
    // UTF-8 with its mark is taken too; a byte that starts no character shows as U+FFFD.
    log.Clear();
    // 0xC3 announces a second byte, but a carriage return follows; only the 0xC3 is replaced and
    // the line ending survives.
    EXPECT_EQ(UI::DecodeTable("\xEF\xBB\xBFId\tOk\xC3\r\n"), "Id\tOk\xEF\xBF\xBD\r\n");
    EXPECT_EQ(log.texts(engine::LogLevel::Warning).size(), 1u);
}

// The table read from a streaming folder of the test's own.
struct Loading : ::testing::Test {
    engine::Engine eng;
    engine::LogCapture log;
    std::string dir;
    std::string before;
    int ready = 0;
    void SetUp() override {
        UI::Reset();
        TranslationManager::ForgetTables();
        before = engine::Application::streamingAssetsPath();
        // The process id keeps test processes running side by side out of each other's folder.
        dir = (std::filesystem::temp_directory_path() / ("ui-texts-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/StreamingAssets/UI");
        engine::Application::SetStreamingAssetsPath(dir + "/StreamingAssets");
        UI::OnReady.Add(this, [this] { ++ready; });
    }
    void TearDown() override {
        UI::Reset();
        engine::Application::SetStreamingAssetsPath(before);
        std::filesystem::remove_all(dir);
    }
    // Binary mode keeps the UTF-16 bytes and line endings as given. The temporary stream closes at
    // the end of the statement, so the file is complete before a load starts.
    void Write(const std::string& bytes) {
        std::ofstream(dir + "/StreamingAssets/UI/LocalizableUIText.csv", std::ios::binary) << bytes;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
};

TEST_F(Loading, TheTableComesOnALaterFrameWithOneOnReady) {
    Write(Utf16Le("TEXT ID\tEN\tFR\r\nTitle\tSettings\tR\u00e9glages\r\n"));
    UI::StartLoading();
    UI::StartLoading();  // a second start joins the first
    EXPECT_TRUE(UI::isLoading);
    EXPECT_EQ(ready, 0);
    Frames(3);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(UI::isReady);
    EXPECT_FALSE(UI::isLoading);
    EXPECT_TRUE(log.Contains("UITranslationManager \u25ba Loaded and ready"));
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(UI::Loc.GetText("Title", 1, 0), "R\u00e9glages");
}

TEST_F(Loading, AMissingTableIsAnErrorAndNoOnReady) {
    UI::StartLoading();
    Frames(3);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(UI::isReady);
    EXPECT_FALSE(UI::isLoading);
    // The path as from the folder holding the streaming folder, seven characters before it.
    const std::string path = dir + "/StreamingAssets/UI/LocalizableUIText.csv";
    // With process id 1234 the text starts at s-1234/StreamingAssets, the seven characters being
    // the slash and the six before it.
    const std::string shown = path.substr(path.rfind("StreamingAssets") - 7);
    EXPECT_EQ(log.texts(engine::LogLevel::Error),
              std::vector<std::string>{"File \"" + shown + "\" doesn't exist. Maybe you never exported the texts to localize?"});
}

TEST_F(Loading, TranslatedElementsWaitForTheTableAndFollowTheLanguage) {
    Write(Utf16Le("TEXT ID\tEN\tFR\r\nTitle\tSettings\tR\u00e9glages\r\nSecond\tMore\tPlus\r\n"));
    // The id is set after AddComponent, which relies on the element not reading it until a frame
    // is stepped.
    auto make = [](const std::string& id, const std::string& sceneText) {
        auto* go = engine::ui::CreateUIObject("Text " + id);
        auto* text = go->AddComponent<engine::text::RichText>();
        text->SetText(sceneText);
        auto* t = go->AddComponent<UITranslatable>();
        t->univocalId = id;
        return std::pair{text, t};
    };
    auto [title, titleT] = make("Title", "scene title");
    auto [missing, missingT] = make("Not in the table", "Fallback");
    auto [both, bothT] = make("Title", "");
    bothT->combineWithAnother = true;
    bothT->otherUnivocalId = "Second";
    bothT->combineSeparator = " / ";
    Frames(1);  // the elements start before the table is there
    // The scene text is hidden while waiting but not lost: the element without a table row shows
    // its own again after loading.
    EXPECT_EQ(title->text(), "");
    EXPECT_FALSE(titleT->isReady());
    UI::StartLoading();
    Frames(3);
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(missing->text(), "Fallback");
    EXPECT_EQ(both->text(), "Settings / More");
    EXPECT_TRUE(titleT->isReady());
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    engine::Entity::Create("Translation")->AddComponent<TranslationManager>();
    TranslationManager::LoadTranslationDocuments();
    UI::ChangeLanguage(TranslationManager::LangageEnum::fr);
    // Read without a frame in between: ChangeLanguage updates the elements before it returns.
    EXPECT_EQ(title->text(), "R\u00e9glages");
    EXPECT_EQ(both->text(), "R\u00e9glages / Plus");
    // An element that is gone hears of no later change.
    engine::Object::Destroy(title->entity());
    // Destruction takes effect with the frame, so the element is gone before the next change;
    // title must not be read from here on.
    Frames(1);
    UI::ChangeLanguage(TranslationManager::LangageEnum::en);
    EXPECT_EQ(both->text(), "Settings / More");
}

}  // namespace

#include "engine/ui/canvas.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/option_data.hpp"
#include "game/narrative/though_utils.hpp"

namespace {

TEST(DialogueTextSize, FollowsTheOptionAndWaitsForAThoughtChoicesText) {
    engine::Engine eng;
    engine::LogCapture log;
    OptionData options;
    // Held by pointer so that it can end at a chosen place: after both texts have their fields set
    // and before the first frame.
    engine::BuildScope* scope = new engine::BuildScope;
    auto* hub = engine::Entity::Create("Hub")->AddComponent<GameManager>();
    hub->optionData = &options;
    auto make = [](const std::string& name, bool choice) {
        auto* go = engine::ui::CreateUIObject(name);
        go->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({400.0f, 100.0f});
        auto* text = go->AddComponent<engine::text::RichText>();
        auto* ratio = go->AddComponent<FontSizeRatio>();
        ratio->ratioFromTheRect = true;
        ratio->ratio = 0.5f;
        if (choice) go->AddComponent<Though_Choice>();
        return std::pair{text, ratio};
    };
    auto [plain, plainRatio] = make("Dialogue", false);
    auto [choice, choiceRatio] = make("Choice", true);
    delete scope;
    options.dialogueSizeMultiplier = 1.5f;  // after the hub has read the options file
    eng.Step(1.0f / 60);
    // 1.5 x 1.2 x 0.5 x 100 = 90, the 100 being the rect's height and not its 400 width.
    EXPECT_FLOAT_EQ(plain->fontSize(), 1.5f * 1.2f * 0.5f * 100.0f);
    // The choice text keeps another size and leaves its resize pending until its real text
    // arrives; the new text is then picked up on the next frame.
    const float before = choice->fontSize();
    EXPECT_NE(before, plain->fontSize());
    EXPECT_TRUE(choiceRatio->scheduleResize);
    choice->SetText("[now] written");
    eng.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(choice->fontSize(), plain->fontSize());
    // The setting changes: the hub resizes every dialogue text.
    options.dialogueSizeMultiplier = 1.0f;
    // Takes effect at once, without a frame: 1.0 x 1.2 x 0.5 x 100 = 60.
    hub->Resize();
    EXPECT_FLOAT_EQ(plain->fontSize(), 1.2f * 0.5f * 100.0f);
}

}  // namespace
