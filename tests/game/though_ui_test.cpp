/*
 * Drives the thought display through a small hand-built interface: a ring of text elements, a
 * spoken line, a white panel and, in one test, tutorial hints. The tests build a fresh Overlay,
 * call the display directly and step the engine by hand, then read back text, alpha, tweens and
 * choice zones. Timing is the heart of it: a call changes some state at once, while entrances,
 * fades and jitter need further frames. A check before a step therefore sees the state just after
 * the call, and one after it the settled result.
 */
#include "game/narrative/though_ui_manager.hpp"

#include <gtest/gtest.h>

#include "game_fixture.hpp"

namespace {

using namespace gametest;

// Keeps the choices it receives in order, so an empty list proves that a choice was ignored rather
// than forwarded.
class ChoosingCrash : public Crash_Manager {
public:
    std::vector<int> chosen;
    void Choose(int choice) override { chosen.push_back(choice); }
};

struct Overlay {
    // Declared first, so the engine exists before the constructor creates entities and is
    // destroyed after the other members.
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    Though_UI_Manager* ui = nullptr;
    OptionData options;

    explicit Overlay(int elements) {
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        auto* go = engine::Entity::Create("Though Holder");
        ui = go->AddComponent<Though_UI_Manager>();
        for (int i = 0; i < elements; ++i)
            ui->thoughText.emplace_back(engine::Entity::Create("Line " + std::to_string(i))->AddComponent<engine::text::RichText>());
        ui->dialText = engine::Entity::Create("Dial")->AddComponent<engine::text::RichText>();
        ui->whitePanel = engine::Entity::Create("White")->AddComponent<engine::ui::Image>();
        // The display reads the fixture's own options, so a test can change a size or a colour
        // after construction.
        ui->Option = &options;
    }
    void Step(float seconds, float dt = 0.01f) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the float
        // division lands just under a whole number. 0.02 s at 0.01 s gives 2 frames, and at 1/60 s
        // 1.2 rounds to 1.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) eng.Step(dt);
    }
    std::string TextOf(int i) const { return ui->thoughText[static_cast<std::size_t>(i)]->text(); }
};

TEST(ThoughtDisplay, RingReusesItsElementsInOrder) {
    Overlay o(3);
    o.Step(0.02f);
    std::vector<int> used;
    for (int line = 0; line < 5; ++line) {
        o.ui->UpdateText("line " + std::to_string(line));
        used.push_back(o.ui->currentThoughIndex);
        EXPECT_EQ(o.TextOf(o.ui->currentThoughIndex), "line " + std::to_string(line));
        // The entrance starts at the end of the frame, not at once.
        EXPECT_FALSE(o.ui->enterTween.IsActive());
        o.Step(0.01f);
        EXPECT_TRUE(o.ui->enterTween.IsActive() || o.ui->GetThoughNumber() == 0);
        o.Step(1.0f);
        // In, jittering, hit again; the one before has gone and is free.
        EXPECT_FLOAT_EQ(o.ui->thoughText[static_cast<std::size_t>(used.back())]->alpha(), 1.0f);
        if (line > 0) {
            EXPECT_EQ(o.TextOf(used[used.size() - 2]), "");
        }
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0, 1}));
    // The index and the number drop to -1 at once, but the text is only checked after the exit has
    // had time to run. The last line, the fifth, sat on element 1.
    o.ui->EmptyThough();
    EXPECT_EQ(o.ui->currentThoughIndex, -1);
    EXPECT_EQ(o.ui->GetThoughNumber(), -1);
    o.Step(1.0f);
    EXPECT_EQ(o.TextOf(1), "");
}

TEST(ThoughtDisplay, LineEmptiedBeforeItCameInNeverComesIn) {
    Overlay o(2);
    o.Step(0.02f);
    o.ui->UpdateText("gone");
    // Called in the same frame as UpdateText, before the entrance starts. The pending entrance has
    // to be dropped too, or the element would be at full alpha a second later.
    o.ui->EmptyThough();
    o.Step(1.0f);
    EXPECT_EQ(o.TextOf(0), "");
    EXPECT_FLOAT_EQ(o.ui->thoughText[0]->alpha(), 0.0f);
}

TEST(ThoughtDisplay, LineBreaksFollowTheDialogueSize) {
    for (float size : {1.0f, 1.25f}) {
        Overlay o(2);
        o.options.dialogueSizeMultiplier = size;
        o.ui->UpdateText("A<br>B <nobr>C</nobr>");
        // The text is written at once, so no step is needed. At size 1 the tags stay; at 1.25 the
        // break becomes a space and the nobr pair disappears, leaving the larger text free to
        // wrap.
        EXPECT_EQ(o.TextOf(0), size == 1.0f ? "A<br>B <nobr>C</nobr>" : "A B C") << size;
    }
}

TEST(ThoughtDisplay, ChoicesGoToTheCrashDirectorOnceTheLineIsIn) {
    Overlay o(2);
    auto* crash = engine::Entity::Create("Crash")->AddComponent<ChoosingCrash>();
    o.hub->crash_manager = crash;
    o.Step(0.02f);
    o.ui->UpdateChoiceText("Which [this] or [that]", 2);
    // For a line with choices the number is how many it offers; it falls to 0 once one is taken.
    EXPECT_EQ(o.ui->GetThoughNumber(), 2);
    o.ui->Choose(nullptr, 1);  // still coming in: ignored
    EXPECT_TRUE(crash->chosen.empty());
    o.Step(1.0f);
    o.ui->Choose(nullptr, 1);
    EXPECT_EQ(crash->chosen, std::vector<int>{1});
    EXPECT_EQ(o.ui->GetThoughNumber(), 0);
    // With neither a crash nor a memory manager on the hub, a choice has no receiver and ends in
    // the error line.
    o.hub->crash_manager.reset();
    o.ui->Choose(nullptr, 0);
    EXPECT_TRUE(o.log.Contains(engine::LogLevel::Error, "Choose for TD in no Crash AND no Memory. Where I am ?"));
}

TEST(ThoughtDisplay, SpokenLineFadesOutBeforeTheNextFadesIn) {
    Overlay o(2);
    // The key is only the tail of the id used below, Crash_01_Dr, so the colour is found by a part
    // of the id and not by the whole.
    o.options.CharacterColors = {{"_Dr", engine::Color{0.0f, 1.0f, 0.0f, 1.0f}}};
    o.Step(0.02f);
    o.ui->UpdateDial("Hello", "Crash_01_Dr");
    o.Step(0.5f);
    EXPECT_FLOAT_EQ(o.ui->dialText->alpha(), 1.0f);
    EXPECT_EQ(o.ui->dialText->color.g, 1.0f);
    EXPECT_EQ(o.ui->dialText->color.r, 0.0f);
    o.ui->UpdateDial("Next", "");
    o.Step(0.1f);
    EXPECT_EQ(o.ui->dialText->text(), "Hello");  // still fading out
    o.Step(0.5f);
    EXPECT_EQ(o.ui->dialText->text(), "Next");
    EXPECT_EQ(o.ui->dialText->color.g, 1.0f);  // an empty id keeps the colour
    o.ui->EmptyDial();
    o.Step(0.5f);
    EXPECT_EQ(o.ui->dialText->text(), "");
}

// The fades step by the frame time once per 1/60 s, so they keep time at 60 frames a second.
TEST(ThoughtDisplay, WhitePanelFades) {
    constexpr float kFrame = 1.0f / 60.0f;
    Overlay o(2);
    o.Step(0.02f, kFrame);
    o.ui->WhitePanelDisappear();
    EXPECT_FLOAT_EQ(o.ui->whitePanel->color.a, 1.0f);
    // The panel holds before it fades: still full after 0.55 s, about half at 1.15 s and gone by
    // 2.15 s.
    o.Step(0.55f, kFrame);
    EXPECT_FLOAT_EQ(o.ui->whitePanel->color.a, 1.0f);
    o.Step(0.6f, kFrame);
    EXPECT_NEAR(o.ui->whitePanel->color.a, 0.5f, 0.1f);
    o.Step(1.0f, kFrame);
    EXPECT_FLOAT_EQ(o.ui->whitePanel->color.a, 0.0f);
    o.ui->WhitePanelAppear();
    o.Step(0.5f, kFrame);
    EXPECT_NEAR(o.ui->whitePanel->color.a, 0.5f, 0.1f);
    o.ui->WhitePanelAppear();  // restarts from transparent
    EXPECT_LT(o.ui->whitePanel->color.a, 0.05f);
    o.Step(1.1f, kFrame);
    EXPECT_FLOAT_EQ(o.ui->whitePanel->color.a, 1.0f);
    EXPECT_EQ(o.ui->whitePanel->color.r, 1.0f);
}

TEST(ThoughtDisplay, ChoiceWordsAreClickableZonesOfTheCurrentLine) {
    Overlay o(2);
    auto* crash = engine::Entity::Create("Crash")->AddComponent<ChoosingCrash>();
    o.hub->crash_manager = crash;
    o.Step(0.02f);
    o.ui->UpdateChoiceText("Which [this] or [that]", 2);
    ASSERT_EQ(o.ui->allCurrentChoice.size(), 2u);
    // The words take the choice colour and lose their brackets; the zones lie on the line's element.
    EXPECT_EQ(o.TextOf(0), std::string("Which ") + Though_Utils::kChoiceColorTag + "this</color> or " +
                               Though_Utils::kChoiceColorTag + "that</color>");
    for (const auto& zone : o.ui->allCurrentChoice) EXPECT_EQ(zone->transform()->parent(), o.ui->thoughText[0]->transform());
    o.Step(1.0f);
    // Goes through the button, as a tap would. Choices count from zero, so the second word sends
    // 1.
    o.ui->allCurrentChoice[1]->button->onClick.Invoke();
    EXPECT_EQ(crash->chosen, std::vector<int>{1});
    EXPECT_TRUE(o.ui->allCurrentChoice.empty());
    // The next line releases the zones of a line still offering its words.
    o.ui->UpdateChoiceText("Again [yes] or [no]", 2);
    ASSERT_EQ(o.ui->allCurrentChoice.size(), 2u);
    // The list is emptied by the next line, so the zone is held by a plain pointer to check that
    // it has also stopped taking taps.
    Though_Choice* kept = o.ui->allCurrentChoice[0].get();
    o.Step(1.0f);
    o.ui->UpdateText("plain");
    EXPECT_TRUE(o.ui->allCurrentChoice.empty());
    EXPECT_EQ(o.ui->GetThoughNumber(), 0);
    EXPECT_FALSE(kept->button->interactable());
}

TEST(ThoughtDisplay, JitterRunsOnTheShownLineOnly) {
    Overlay o(2);
    o.Step(0.02f);
    o.ui->UpdateText("shaking");
    EXPECT_FALSE(o.ui->_temp_though_jitter_tween);
    o.Step(1.0f);
    ASSERT_TRUE(o.ui->_temp_though_jitter_tween.IsActive());
    o.ui->UpdateText("next");
    EXPECT_FALSE(o.ui->_temp_though_jitter_tween);  // stopped while the old line leaves
    o.Step(1.0f);
    EXPECT_TRUE(o.ui->_temp_though_jitter_tween.IsActive());
    o.ui->EmptyThough();
    EXPECT_FALSE(o.ui->_temp_though_jitter_tween);
}

TEST(ThoughtDisplay, TutorialHintsChangeSidesFadeInAndOut) {
    // With no translation tables the hints keep their own texts.
    TranslationManager::ForgetTables();
    engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
    // Puts the shared tables and resource root back for later tests, however this one ends. It is
    // declared before the Overlay, so it runs after the Overlay is gone.
    struct Restore {
        ~Restore() {
            TranslationManager::ForgetTables();
            engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
        }
    } restore;
    Overlay o(2);
    auto* memory = engine::Entity::Create("Memory")->AddComponent<Memorie_Manager>();
    o.hub->memorie_manager = memory;
    // Both start as finished so that the change is visible: DisplayTutorial clears them once the
    // fade-in is over, which is why the left one is still true at 0.5 s.
    memory->tutorialFinishL = memory->tutorialFinishR = true;
    auto hint = [](const char* name, float x) {
        auto* go = engine::ui::CreateUIObject(name, nullptr);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        return go;
    };
    o.ui->tutorialLeftArrow = hint("LeftArrow", -100.0f)->AddComponent<engine::ui::Image>();
    o.ui->tutorialLeftText = hint("LeftText", -100.0f)->AddComponent<engine::text::RichText>();
    o.ui->tutorialRightArrow = hint("RightArrow", 100.0f)->AddComponent<engine::ui::Image>();
    o.ui->tutorialRightText = hint("RightText", 100.0f)->AddComponent<engine::text::RichText>();
    // Called by hand once the hints are assigned and placed, since it moves them: the left pair
    // goes from -100 to 100 and the right pair the other way.
    o.ui->Start();
    EXPECT_FLOAT_EQ(o.ui->tutorialLeftArrow->transform()->position().x, 100.0f);
    EXPECT_FLOAT_EQ(o.ui->tutorialLeftText->transform()->position().x, 100.0f);
    EXPECT_FLOAT_EQ(o.ui->tutorialRightArrow->transform()->position().x, -100.0f);
    EXPECT_FLOAT_EQ(o.ui->tutorialRightText->transform()->position().x, -100.0f);
    o.ui->DisplayTutorial();
    EXPECT_EQ(o.ui->tutorialLeftText->text(), "Tap right to advance");
    EXPECT_EQ(o.ui->tutorialRightText->text(), "Tap left to rewind");
    o.Step(0.5f);
    EXPECT_GT(o.ui->tutorialLeftArrow->color.a, 0.3f);
    EXPECT_LT(o.ui->tutorialLeftArrow->color.a, 0.7f);
    EXPECT_TRUE(memory->tutorialFinishL);
    o.Step(0.6f);
    EXPECT_FLOAT_EQ(o.ui->tutorialRightText->color.a, 1.0f);
    EXPECT_FALSE(memory->tutorialFinishL);
    EXPECT_FALSE(memory->tutorialFinishR);
    // Only the left pair fades, down to zero in the colour channels as well as alpha; the right
    // arrow must stay opaque.
    o.ui->FinishLeftTutorial();
    o.Step(1.1f);
    EXPECT_EQ(o.ui->tutorialLeftArrow->color, (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(o.ui->tutorialLeftText->color, (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(o.ui->tutorialRightArrow->color.a, 1.0f);
}

}  // namespace
