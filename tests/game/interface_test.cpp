// The in-game interface: the dialogue box, the choice presenter, the white panel, the blur and
// the facade in front of them, built as the scene builds them and stepped with a fixed dt.

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/control_management.hpp"
#include "game/interface/blur_for_ui.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;

// 50 frames a second: every 1/60 s wait of the fades ends on the next frame.
constexpr float kDt = 0.02f;

struct UIScene {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    RecordingAudio* audio = nullptr;
    UI_Manager* ui = nullptr;

    explicit UIScene(bool withContent = false) {
        const nlohmann::json data = nlohmann::json::object();
        Calls().clear();
        TranslationManager::ForgetTables();
        engine::Resources::SetRoot(withContent ? std::string(GAME_CONTENT_DIR) + "/Resources"
                                               : std::string(GAME_TEST_FIXTURES) + "/NoResources");
        {
            engine::BuildScope scope;
            hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
            audio = engine::Entity::Create("Audio")->AddComponent<RecordingAudio>();
            ui = BuildInGameInterface(data, "test");
            hub->ui_manager = ui;
        }
        Frames(1);
    }
    ~UIScene() {
        GameManager::SharedOptions().CharacterColors.clear();
        GameManager::SharedOptions().dialogueSizeMultiplier = 1.0f;
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    }
    Dialog_Manager& dialog() const { return *ui->dialog_Manager; }
    engine::text::RichText& box() const { return *ui->dialog_Manager->dialog; }
    Choice_Manager& choices() const { return *ui->choice_Manager; }
    OverallUI& overall() const { return *ui->overallUI; }
    float panel() const { return ui->overallUI->panelWhite->color.a; }
};

ink::Choice Choice(int index, std::string text) {
    ink::Choice c;
    c.index = index;
    c.text = std::move(text);
    return c;
}

std::vector<std::string> Slots(const Choice_Manager& m) {
    std::vector<std::string> out;
    for (const auto& t : m.choiceTxt) out.push_back(t && t->entity()->activeInHierarchy() ? t->text() : "");
    return out;
}

// The dialogue box --------------------------------------------------------------------------------

// Alpha 0.1 per frame at a fade of 0.2 s: the old line out, then the new one in its speaker's colour.
TEST(DialogBox, FadesTheOldLineOutAndTheNewOneInAtItsSpeed) {
    UIScene s;
    GameManager::SharedOptions().CharacterColors.push_back({"Doctor", engine::Color{0.2f, 0.4f, 0.6f, 1.0f}});
    s.ui->ChangeDialogTo("Hello", "Intro_Doctor");
    // The empty box has nothing to fade out: the line starts coming in at once.
    EXPECT_EQ(s.box().text(), "Hello");
    EXPECT_NEAR(s.box().alpha(), 0.1f, 1e-4f);
    EXPECT_NEAR(s.box().color.b, 0.6f, 1e-6f);
    s.Frames(4);
    EXPECT_NEAR(s.box().alpha(), 0.5f, 1e-4f);
    s.Frames(6);
    EXPECT_FLOAT_EQ(s.box().alpha(), 1.0f);
    EXPECT_TRUE(s.dialog().rise);

    s.ui->ChangeDialogTo("Bye", "Intro_Nurse");  // no colour for this speaker: yellow
    EXPECT_FALSE(s.dialog().rise);
    s.Frames(4);
    EXPECT_EQ(s.box().text(), "Hello");
    EXPECT_NEAR(s.box().alpha(), 0.5f, 1e-4f);
    s.Frames(7);
    EXPECT_EQ(s.box().text(), "Bye");
    EXPECT_LT(s.box().alpha(), 0.35f);
    EXPECT_NEAR(s.box().color.g, 0.92156863f, 1e-6f);
    s.Frames(12);
    EXPECT_FLOAT_EQ(s.box().alpha(), 1.0f);
    EXPECT_FALSE(s.dialog().dialogSwap);
}

// An empty text only fades out, whether the line was still coming in or already going out.
TEST(DialogBox, AnEmptyTextEndsWithAnEmptyBox) {
    struct Case {
        int framesBeforeEmptying;  // after asking for "Second" over a shown "First"
        const char* what;
    };
    const Case cases[] = {{3, "while the old line fades out"}, {14, "while the new line fades in"}};
    for (const auto& c : cases) {
        UIScene s;
        s.ui->ChangeDialogTo("First", "a");
        s.Frames(12);
        s.ui->ChangeDialogTo("Second", "a");
        s.Frames(c.framesBeforeEmptying);
        s.ui->ChangeDialogTo("", "");
        s.Frames(30);
        EXPECT_EQ(s.box().text(), "") << c.what;
        EXPECT_FLOAT_EQ(s.box().alpha(), 0.0f) << c.what;
    }
}

TEST(DialogBox, UnscaledFadesGoOnWhileGameTimeStands) {
    for (bool unscaled : {false, true}) {
        UIScene s;
        s.dialog().unscaledTime = unscaled;
        engine::Time::SetScale(0.0f);
        s.Frames(1);
        s.ui->ChangeDialogTo("Remark", "");
        s.Frames(15);
        EXPECT_FLOAT_EQ(s.box().alpha(), unscaled ? 1.0f : 0.0f) << unscaled;
        engine::Time::SetScale(1.0f);
    }
}

// The choice presenter ---------------------------------------------------------------------------

TEST(ChoicePresenter, HiddenChoiceKeepsItsSlotUntilItsNumberIsUnlocked) {
    UIScene s;
    s.ui->ChangeChoiceTo({Choice(0, "Yes ♪_07"), Choice(2, "No ♪_09")}, {{4, Choice(1, "Later ♪_08")}}, "Diner_03");
    EXPECT_TRUE(s.log.Contains("Change choice To in chance manager"));
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"Yes ", "", "No "}));
    EXPECT_EQ(s.choices().numerChoice, 2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"Play_UnlockChoice"});
    s.Frames(25);
    Calls().clear();
    s.ui->UnlockChoice(4);
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"Yes ", "Later ", "No "}));
    EXPECT_EQ(s.choices().numerChoice, 3);
    EXPECT_EQ(Calls(), std::vector<std::string>{"Play_UnlockChoice"});
    // Once shown it is no longer hidden: the same number again (a second thought with the same
    // key) shows nothing more and is no fault; a number this choice point has not is only noted.
    s.ui->UnlockChoice(4);
    EXPECT_EQ(s.choices().numerChoice, 3);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Info, "The choice under the lock number 4 is shown already"));
    s.ui->UnlockChoice(6);
    EXPECT_EQ(s.choices().numerChoice, 3);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "No hidden choice under the lock number 6"));
    EXPECT_FALSE(s.log.Contains(engine::LogLevel::Error, "No hidden choice under the lock number"));
    // The next choice point starts with nothing unlocked: its own 4 is hidden again.
    s.ui->ChangeChoiceTo({Choice(0, "Yes ♪_07")}, {{4, Choice(1, "Later ♪_08")}}, "Diner_03");
    s.ui->UnlockChoice(4);
    EXPECT_EQ(s.choices().numerChoice, 2);
    // The pad counts the shown slots: with all three shown, index 1 is slot 1.
    s.choices().StartOver_ByController(1);
    EXPECT_EQ(s.choices().indexUse, 1);
}

// Fades at alpha +3 and -6 a second: picks and hover wait for the fade-in to end.
TEST(ChoicePresenter, FadesInBeforeTakingPicksAndFadesOutAfter) {
    UIScene s;
    s.ui->ChangeChoiceTo({Choice(0, "A ♪_1"), Choice(1, "B ♪_2")}, {}, "S");
    s.Frames(10);
    EXPECT_FALSE(s.choices().on);
    EXPECT_NEAR(s.choices().choiceTxt[0]->alpha(), 0.54f, 0.061f);
    s.Frames(10);
    EXPECT_TRUE(s.choices().on);
    EXPECT_FLOAT_EQ(s.choices().choiceTxt[0]->alpha(), 1.0f);
    s.ui->CleanChoice(false);
    EXPECT_FALSE(s.choices().on);
    EXPECT_EQ(s.choices().numerChoice, 0);
    s.Frames(4);
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"A ", "B ", ""}));
    EXPECT_NEAR(s.choices().choiceTxt[0]->alpha(), 0.52f, 0.13f);
    s.Frames(6);
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"", "", ""}));
}

// A clear while the choices still fade in is not undone when that fade would have ended.
TEST(ChoicePresenter, AClearDuringTheFadeInStays) {
    UIScene s;
    s.ui->ChangeChoiceTo({Choice(0, "A ♪_1")}, {}, "S");
    s.Frames(5);
    s.ui->CleanChoice(true);
    s.Frames(30);
    EXPECT_FALSE(s.choices().on);
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"", "", ""}));
}

TEST(ChoicePresenter, HoverByPointerAndPadDriftsTheLooks) {
    UIScene s;
    auto& m = s.choices();
    s.ui->ChangeChoiceTo({Choice(0, "A ♪_1"), Choice(2, "C ♪_3")}, {}, "S");
    s.Frames(25);
    Calls().clear();
    // The pointer enters slot 2's button (as bound by the scene).
    engine::ui::UIDriver::Enter(m.choiceTxt[2]->transform()->parent()->entity());
    EXPECT_EQ(m.indexUse, 2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"Play_HoverChoice"});
    s.Frames(100);
    EXPECT_NEAR(m.choiceTxt[2]->transform()->localScale().x, m.overValue.sizeTxt, 1e-3f);
    EXPECT_NEAR(m.choiceTxt[0]->transform()->localScale().x, m.notCValue.sizeTxt, 1e-3f);
    engine::ui::UIDriver::Exit(m.choiceTxt[2]->transform()->parent()->entity());
    EXPECT_EQ(m.indexUse, -1);
    s.Frames(100);
    EXPECT_NEAR(m.choiceTxt[0]->transform()->localScale().x, m.idleValue.sizeTxt, 1e-3f);
    // The pad's index 1 is the second shown slot: slot 2, past the empty one.
    m.StartOver_ByController(1);
    EXPECT_EQ(m.indexUse, 2);
    m.EndOver_ByController(0);
    EXPECT_EQ(m.indexUse, 2);
    m.EndOver_ByController(1);
    EXPECT_EQ(m.indexUse, -1);
}

// The pointer entering the slot the pad highlighted keeps it hovered.
TEST(ChoicePresenter, PointerOverThePadsHighlightKeepsTheHover) {
    UIScene s;
    auto* control = engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
    auto* story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
    story->startText = Fixture("Choices");
    s.hub->story_manager = story;
    s.ui->ChangeChoiceTo({Choice(0, "A ♪_1"), Choice(1, "B ♪_2")}, {}, "S");
    s.Frames(25);
    control->UpdateChoiceFocus(0, -1, -1);
    ASSERT_EQ(s.choices().indexUse, 0);
    s.choices().StartOver(0);
    EXPECT_EQ(s.choices().indexUse, 0);
    EXPECT_EQ(control->diagHighLight, -1);
}

TEST(ChoicePresenter, ResizeFollowsTheDialogueSizeOption) {
    UIScene s;
    GameManager::SharedOptions().dialogueSizeMultiplier = 1.5f;
    auto& m = s.choices();
    const float H = m.choiceBox->rect().height;
    ASSERT_GT(H, 0.0f);
    m.ReSizeButton();
    auto* parent = static_cast<engine::ui::RectTransform*>(m.choiceTxt[0]->transform()->parent());
    EXPECT_NEAR(parent->rect().height, H * 1.4f * 0.25f * 1.5f, 1e-3f);
    EXPECT_NEAR(m.choiceTxt[0]->fontSizeMax, H * 1.4f * 0.25f * 1.5f, 1e-3f);
    EXPECT_NEAR(m.choiceImg[0]->rectTransform()->rect().height, H * 0.2f * 2.25f, 1e-3f);
}

// Bad input is logged and shown as best it can be; nothing stops the story.
TEST(ChoicePresenter, BadChoiceListsAreLoggedAndShownSafely) {
    struct Case {
        std::vector<ink::Choice> shown;
        std::map<int, ink::Choice> hidden;
        std::string script;
        std::vector<std::string> slots;
        const char* error;
    };
    const Case cases[] = {
        {{Choice(0, "A ♪_1"), Choice(1, "B ♪_2"), Choice(2, "C ♪_3"), Choice(3, "D ♪_4")}, {}, "S",
         {"A ", "B ", "C "}, "No slot for choice D ♪_4 (ink index 3)"},
        {{}, {{2, Choice(0, "A ♪_1")}}, "S", {"", "", ""}, "Every choice is hidden: the choice point waits for an unlock"},
        {{}, {}, "S", {"", "", ""}, "A choice point with no choice to show"},
        {{Choice(0, "Yes ♪_07")}, {}, "", {"Yes ", "", ""}, "Choices shown without a script name: their ids have no script prefix"},
        {{Choice(1, "Plain words")}, {}, "S", {"", "Plain words", ""}, "No id for choice : Plain words | in file : S"},
    };
    for (const auto& c : cases) {
        UIScene s;
        s.ui->ChangeChoiceTo(c.shown, c.hidden, c.script);
        EXPECT_EQ(Slots(s.choices()), c.slots) << c.error;
        EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, c.error)) << c.error;
    }
    // The choice point whose choices are all hidden goes on once one is unlocked.
    UIScene s;
    s.ui->ChangeChoiceTo({}, {{2, Choice(0, "A ♪_1")}}, "S");
    s.ui->UnlockChoice(2);
    s.Frames(25);
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"A ", "", ""}));
    EXPECT_TRUE(s.choices().on);
}

// A choice text's id is the script name and the part after the first ♪; the text before it is the
// fallback, untrimmed.
TEST(ChoicePresenter, ChoiceIdsReadTheTranslationUnderTheScriptName) {
    UIScene s(true);
    s.ui->ChangeChoiceTo({Choice(0, "Whatever ♪ _07"), Choice(1, "Maybe ♪_99🔒")}, {}, "LastDay_Demo");
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"Yes", "Maybe ", ""}));
}

// The white panel and the blur ---------------------------------------------------------------------

// 1 s fades on linear curves: opacity 0.02 a frame; the one-shot lists run once, in order.
TEST(WhitePanel, FillsAndEmptiesOnItsCurvesAndRunsEachListOnce) {
    UIScene s;
    std::vector<std::string> ran;
    s.ui->PanelWhiteShow({[&] { ran.push_back("full 1"); }, [&] { ran.push_back("full 2"); }},
                         {[&] { ran.push_back("empty"); }});
    EXPECT_TRUE(s.overall().panelWhite->enabled());
    EXPECT_NEAR(s.panel(), 0.02f, 1e-5f);
    s.Frames(24);
    EXPECT_NEAR(s.panel(), 0.5f, 1e-4f);
    s.Frames(24);
    EXPECT_FALSE(s.ui->PanelWhiteFull());
    EXPECT_TRUE(ran.empty());
    s.Frames(3);
    EXPECT_TRUE(s.ui->PanelWhiteFull());
    EXPECT_FLOAT_EQ(s.panel(), 1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"full 1", "full 2"}));
    EXPECT_EQ(s.overall().onPanelFull.Count(), 0u);

    s.ui->PanelWhiteHide();
    EXPECT_FALSE(s.ui->PanelWhiteFull());
    s.Frames(26);
    EXPECT_NEAR(s.panel(), 0.5f, 0.021f);
    s.Frames(30);
    EXPECT_TRUE(s.ui->PanelWhiteEmpty());
    EXPECT_FALSE(s.overall().panelWhite->enabled());
    EXPECT_EQ(ran, (std::vector<std::string>{"full 1", "full 2", "empty"}));
    EXPECT_TRUE(s.log.Contains("WhitePanel Hide finish : 1"));

    // A second round runs nothing from the first.
    s.ui->PanelWhiteShow();
    s.Frames(60);
    s.ui->PanelWhiteHide();
    s.Frames(60);
    EXPECT_EQ(ran.size(), 3u);
}

// A show during a fill goes on from the panel's opacity; a hide stops the fill and the full list
// waits for the next completed fill.
TEST(WhitePanel, ASecondRegistrationDuringAFadeRunsWithTheFirst) {
    UIScene s;
    int first = 0, second = 0;
    s.ui->PanelWhiteShow({[&] { ++first; }}, {});
    s.Frames(24);
    s.ui->PanelWhiteShow({[&] { ++second; }}, {});
    EXPECT_NEAR(s.panel(), 0.52f, 1e-4f);
    s.Frames(10);  // one fill goes on, at its own speed
    EXPECT_NEAR(s.panel(), 0.72f, 1e-4f);
    s.Frames(20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    UIScene h;
    h.ui->PanelWhiteShow({[&] { ++first; }}, {});
    h.Frames(24);
    h.ui->PanelWhiteHide();
    h.Frames(60);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(h.ui->PanelWhiteEmpty());
    h.ui->PanelWhiteShow();
    h.Frames(60);
    EXPECT_EQ(first, 2);

    // A show while the panel empties stops the emptying and fills it from where it stands.
    h.ui->PanelWhiteHide();
    h.Frames(20);
    h.ui->PanelWhiteShow();
    h.Frames(30);
    EXPECT_TRUE(h.ui->PanelWhiteFull());
    EXPECT_FLOAT_EQ(h.panel(), 1.0f);
}

TEST(WhitePanel, StandsStillWithoutGameTimeWhileTheBlurMoves) {
    UIScene s;
    engine::Time::SetScale(0.0f);
    s.Frames(1);
    s.ui->PanelWhiteShow();
    s.ui->SetBlurSmoothly(1.0f, 0.5f);
    s.Frames(30);
    EXPECT_FLOAT_EQ(s.panel(), 0.0f);
    EXPECT_FLOAT_EQ(s.overall().blurEffect->blurVolume->weight, 1.0f);
    engine::Time::SetScale(1.0f);
}

TEST(WhitePanel, AfterTheOpeningItHoldsASecondThenClearsWithTheLogo) {
    UIScene s;
    int emptied = 0;
    s.overall().onPanelEmpty.Add([&] { ++emptied; });
    s.ui->CameFromOpening();
    EXPECT_FLOAT_EQ(s.panel(), 1.0f);
    EXPECT_FLOAT_EQ(s.overall().logoFromOpening->color.a, 1.0f);
    s.Frames(49);
    EXPECT_FLOAT_EQ(s.panel(), 1.0f);
    s.Frames(26);
    EXPECT_NEAR(s.panel(), 0.5f, 0.041f);
    EXPECT_NEAR(s.overall().logoFromOpening->color.a, s.panel(), 1e-5f);
    s.Frames(30);
    EXPECT_TRUE(s.ui->PanelWhiteEmpty());
    EXPECT_FALSE(s.overall().logoFromOpening->enabled());
    EXPECT_EQ(emptied, 0);  // the opening runs no empty-panel actions
}

// A scene without its panel image still times its fades and runs its actions.
TEST(WhitePanel, WithoutItsImageTheFadesStillEnd) {
    UIScene s;
    s.overall().panelWhite.reset();
    int full = 0;
    s.ui->PanelWhiteShow({[&] { ++full; }}, {});
    s.Frames(55);
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "OverallUI has no white panel: the fade runs unseen"));
}

TEST(Blur, BlendsOnUnscaledTimeAndStopsAtItsTarget) {
    UIScene s;
    auto& blur = *s.overall().blurEffect;
    EXPECT_FLOAT_EQ(blur.blurVolume->weight, 0.0f);  // applied on the first frame
    s.ui->SetBlurSmoothly(1.0f, 0.5f);
    s.Frames(12);
    EXPECT_NEAR(blur.blurVolume->weight, 0.48f, 1e-4f);
    s.Frames(13);
    EXPECT_FLOAT_EQ(blur.blurVolume->weight, 1.0f);
    s.Frames(10);
    EXPECT_FLOAT_EQ(blur.blurIntensity, 1.0f);
    s.ui->SetBlurImmediattly(0.25f);
    s.Frames(1);
    EXPECT_FLOAT_EQ(blur.blurVolume->weight, 0.25f);
    s.ui->SetBlurSmoothly(0.75f, 0.0f);  // no time to spread it over: at once
    s.Frames(1);
    EXPECT_FLOAT_EQ(blur.blurVolume->weight, 0.75f);

    blur.blurVolume.reset();
    s.ui->SetBlurImmediattly(0.5f);
    s.Frames(1);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Blur volume not set"));
}

// The facade ---------------------------------------------------------------------------------------

TEST(InterfaceFacade, ThoughtClicksAndChoicesGoToTheLastDoorThatTakesThem) {
    struct Door {
        int thoughIndex;
        bool waitForClick, canSkip, finishAppear;
    };
    struct Case {
        std::vector<Door> doors;
        std::vector<std::string> click;   // what a click advances
        std::vector<std::string> choose;  // what a choice reaches
    };
    const Case cases[] = {
        {{{0, true, true, true}, {1, true, true, true}}, {"Thought.OnClick D1 True"}, {"Choose D1 2"}},
        {{{0, true, true, true}, {1, false, true, true}}, {"Thought.OnClick D0 True"}, {"Choose D1 2"}},
        {{{0, true, false, true}, {-1, true, true, true}}, {}, {"Choose D0 2"}},
        {{{0, true, true, false}}, {}, {"Choose D0 2"}},
        {{}, {}, {}},
    };
    struct Thought : RecordingThought {
        void Choose(ThoughDoor* door, int i) override { Record("Choose " + door->corresponding_ID + " " + std::to_string(i)); }
    };
    for (const auto& c : cases) {
        UIScene s;
        auto* thought = engine::Entity::Create("Thought")->AddComponent<Thought>();
        s.ui->though_Manager = thought;
        for (std::size_t i = 0; i < c.doors.size(); ++i) {
            auto* door = engine::Entity::Create("Door")->AddComponent<RecordingDoor>();
            door->corresponding_ID = "D" + std::to_string(i);
            door->thoughIndex = c.doors[i].thoughIndex;
            door->waitForClick = c.doors[i].waitForClick;
            door->canSkipDialogByClicking = c.doors[i].canSkip;
            door->finishAppear = c.doors[i].finishAppear;
            thought->activeThoughList.emplace_back(door);
        }
        Calls().clear();
        s.ui->UI_Manager::NextStepOnThough();
        EXPECT_EQ(Calls(), c.click);
        Calls().clear();
        s.ui->UI_Manager::ChooseOnThough(2);
        EXPECT_EQ(Calls(), c.choose);
        EXPECT_EQ(s.ui->TDalreadyActive(), !c.doors.empty());
    }
}

TEST(InterfaceFacade, ALaunchedThoughtClosesTheOtherDoorsUntilItEnds) {
    UIScene s;
    auto* door = engine::Entity::Create("Door")->AddComponent<RecordingDoor>();
    door->corresponding_ID = "Window";
    door->thoughAlreadyFInished = true;
    door->currentThoughStory = std::make_unique<ink::Story>(Fixture("Bar")->text);
    s.ui->LaunchThought(*door);
    EXPECT_TRUE(s.hub->cantClickOnTD);
    EXPECT_TRUE(s.ui->TDalreadyActive());
    EXPECT_EQ(s.ui->GetThoughNumber(), 0);
    s.ui->FinishThough(*door);
    EXPECT_FALSE(s.hub->cantClickOnTD);
    EXPECT_FALSE(s.ui->TDalreadyActive());
    EXPECT_EQ(s.ui->GetThoughNumber(), -1);
}

TEST(InterfaceFacade, TextsHideAndShowAroundARewind) {
    UIScene s;
    s.ui->ChangeChoiceTo({Choice(0, "A ♪_1")}, {}, "S");
    s.ui->DeactivateAllText();
    EXPECT_FALSE(s.box().entity()->activeSelf());
    EXPECT_EQ(Slots(s.choices()), (std::vector<std::string>{"", "", ""}));
    s.ui->ReactivateText();
    EXPECT_TRUE(s.box().entity()->activeSelf());
}

TEST(InterfaceFacade, MissingPiecesAreLoggedAndTheStoryGoesOn) {
    // A scene whose box has no text element: logged at start, its lines simply not shown.
    StoryScene s("Bar", {}, [](StoryScene& sc) { sc.ui->dialog_Manager->dialog.reset(); });
    s.StartStory();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Dialog_Manager has no dialogue text: the lines are not shown"));
    s.Step(0.6f);
    s.Tap();
    EXPECT_EQ(s.ui->Texts(), (std::vector<std::string>{"Hello ", "Second "}));
}

TEST(InterfaceFacade, AFacadeWithoutItsPiecesDoesWhatItCan) {
    UIScene bare;
    auto* lone = engine::Entity::Create("Lone")->AddComponent<UI_Manager>();
    bare.Frames(1);
    EXPECT_TRUE(bare.log.Contains(engine::LogLevel::Error, "UI_Manager has no choice_Manager: choices are not shown"));
    int ran = 0;
    lone->PanelWhiteShow({[&] { ++ran; }}, {[&] { ++ran; }});
    EXPECT_EQ(ran, 2);
    lone->ChangeDialogTo("x", "y");
    lone->ChangeChoiceTo({Choice(0, "A ♪_1")}, {}, "S");
    EXPECT_FLOAT_EQ(lone->GetDialogFadeDuration(), 0.2f);

    // A temporary thought with no main story to name its script.
    bare.ui->TempThough("Passing", "_05", 0.0f);
    EXPECT_TRUE(bare.log.Contains(engine::LogLevel::Error,
                                  "Temporary thought without a main-story script: its id has no script prefix"));
    EXPECT_TRUE(bare.ui->TempThoughDisplay());
    EXPECT_EQ(bare.ui->though_Manager->thoughGlyphLineList[0]->textGlyph->text(), "Passing");
}

TEST(InterfaceFacade, StartLastDayStartsTheTimelineThenTheStory) {
    StoryScene s("Bar");
    s.StartStory();
    const auto info = s.log.texts(engine::LogLevel::Info);
    EXPECT_TRUE(std::any_of(info.begin(), info.end(), [](const std::string& l) { return l.rfind("StartLastDay() :1.0", 0) == 0; }));
    EXPECT_EQ(s.ui->Texts(), std::vector<std::string>{"Hello "});
}

// The story's calls across ------------------------------------------------------------------------

TEST(StoryAcross, ATapOrTheEndOfTheScriptCutsTheVoices) {
    StoryScene s("Bar", {{"Bar_01", 3.0f}});
    s.StartStory();
    s.Step(0.6f);
    Calls().clear();
    s.Tap();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Cut", "PlayDialog Bar_02"}));
    s.Step(0.6f);
    Calls().clear();
    s.Tap();  // the script has run out
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Cut", "Cut"}));
    EXPECT_FALSE(s.story->globalClickIsAuthorize);
}

// Clicking a shown choice: the story takes its ink index and its gate closes until the line's
// own timing opens it, so the same click cannot also advance the new line.
TEST(StoryAcross, APickedChoiceClosesTheClickGate) {
    StoryScene s("Choices");
    s.story->AddChoiceToUnlock(3);
    s.StartStory();
    s.Step(0.6f);
    s.Tap();
    auto& m = *s.ui->choice_Manager;
    // A pick while the choices still fade in is refused.
    m.ChoiceMade(1);
    EXPECT_TRUE(s.story->choiceMade.empty());
    s.Step(0.5f);
    ASSERT_TRUE(m.on);
    // A pointer click while the cursor navigates by selection is the pad's to make.
    auto* cursor = engine::Entity::Create("Cursor")->AddComponent<CursorEmulator>();
    cursor->isUsingSelection = true;
    engine::ui::UIDriver::Click(m.choiceTxt[1]->transform()->parent()->entity());
    EXPECT_TRUE(s.story->choiceMade.empty());
    cursor->isUsingSelection = false;
    engine::ui::UIDriver::Click(m.choiceTxt[1]->transform()->parent()->entity());
    EXPECT_EQ(s.story->choiceMade, std::vector<int>{1});
    EXPECT_FALSE(s.story->globalClickIsAuthorize);
    EXPECT_EQ(s.ui->dialogText, "No then ");
    s.Tap();
    EXPECT_EQ(s.ui->dialogText, "No then ");
}

// A pick of a choice the story does not offer changes nothing: the choices stay and can be taken.
TEST(StoryAcross, AChoiceNotOnOfferChangesNothing) {
    StoryScene s("Choices");
    s.StartStory();
    s.Step(0.6f);
    s.Tap();
    s.Step(0.5f);
    auto& m = *s.ui->choice_Manager;
    s.story->Choose(7);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Choose 7 but their is currently no choice.Ask ♪_01"));
    EXPECT_TRUE(s.story->choiceMade.empty());
    s.ui->ChoiceMade(0);  // slot 0 holds the hidden choice: nothing on screen there
    EXPECT_TRUE(s.story->choiceMade.empty());
    EXPECT_TRUE(m.on);
    EXPECT_EQ(Slots(m), (std::vector<std::string>{"", "No ", ""}));
    s.ui->ChoiceMade(1);
    EXPECT_EQ(s.story->choiceMade, std::vector<int>{1});
}

// Two hidden choices under one lock number: the first keeps the number and is the one unlocked.
TEST(StoryAcross, TheFirstHiddenChoiceOfALockNumberWins) {
    StoryScene s("TwoLocks");
    s.StartStory();
    s.Step(0.6f);
    s.Tap();
    ASSERT_EQ(s.ui->hiddenLists.size(), 1u);
    EXPECT_EQ(s.ui->hiddenLists[0], (std::map<int, int>{{4, 0}}));
    s.ui->UnlockChoice(4);
    s.Step(0.5f);
    EXPECT_EQ(Slots(*s.ui->choice_Manager), (std::vector<std::string>{"Early ", "", "Open "}));
    s.ui->ChoiceMade(0);
    EXPECT_EQ(s.ui->dialogText, "Early then ");
}

// A branch that reaches the next choice point at once keeps its choices on screen.
TEST(StoryAcross, AChoiceLeadingStraightToTheNextKeepsItsChoicesShown) {
    StoryScene s("Chain");
    s.StartStory();
    s.Step(0.6f);
    s.Tap();
    s.Step(0.5f);
    s.ui->ChoiceMade(0);
    s.Step(0.5f);
    auto& m = *s.ui->choice_Manager;
    EXPECT_EQ(Slots(m), (std::vector<std::string>{"Again ", "Stop ", ""}));
    EXPECT_TRUE(m.on);
    EXPECT_EQ(s.story->GetChoiceCurrentSize(), 2);
    s.ui->ChoiceMade(1);
    EXPECT_EQ(s.story->choiceMade, (std::vector<int>{0, 1}));
}

}  // namespace
