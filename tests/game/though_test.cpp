// Thought doors and the thoughts of the last day: picking a door by pointer and by pad, the lock
// door's key, a thought's lines on their voice timing, its bracketed words taken by pointer and by
// pad, the keys and hidden choices it gives, its end by a jump of the main story, and bad input.

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/control_management.hpp"
#include "game/platform/rumble.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;

constexpr float kDt = 0.05f;

// The last day's main story on "DoorStory" with two doors of one segment in front of the camera:
// "Window" (open, thought `script`) and the lock door of TRUST_ME (thought "Thought_Back").
struct DoorScene {
    std::unique_ptr<StoryScene> s;
    ControlManagement* control = nullptr;
    ThoughDoor* window = nullptr;
    ThoughDoor* lock = nullptr;

    explicit DoorScene(const std::string& script = "Thought_Words", std::map<std::string, float> voices = {}) {
        s = std::make_unique<StoryScene>("DoorStory", std::move(voices), [&](StoryScene& sc) {
            sc.ui->passThoughts = true;
            auto* view = engine::Entity::Create("Main Camera");
            view->SetTag("MainCamera");
            view->AddComponent<engine::Camera>();
            control = engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
            auto makeDoor = [&](const char* name, float x) {
                auto* e = engine::Entity::Create(name);
                e->transform()->SetPosition({x, 0.4f, 10.0f});
                auto* door = e->AddComponent<ThoughDoor>();
                sc.segment->allThoughDoor.emplace_back(door);
                return door;
            };
            window = makeDoor("Window", -2.0f);
            window->corresponding_ID = "Window";
            window->textToPlay = Fixture(script);
            lock = makeDoor("Lock", 2.0f);
            lock->needKey = true;
            lock->correspondingFlag = KeyThough::TRUST_ME;
            lock->textToPlay = Fixture("Thought_Back");
            sc.story->currentSegment = sc.segment;
        });
        s->StartStory();
    }
    Though_Manager& thoughts() const { return *s->ui->though_Manager; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) s->eng.Step(kDt);
    }
    // Both doors in play, then the story reaches its ⌛ and waits for them.
    void SpawnDoorsAndWait() {
        s->segment->ActivateThoughDoor("Window");
        s->segment->ActivateThoughDoor("trust_me");
        Frames(12);  // past the first line's unskippable time
        s->Tap();
        Frames(1);
    }
    engine::Vector2 PointOf(ThoughDoor* door) const { return gametest::DoorScreenPoint(*door); }
    void Click(engine::Vector2 at) { gametest::ClickAt(at, [this](int n) { Frames(n); }); }
    // The current line of the open thought, as shown.
    std::string Line() const {
        for (const auto& door : thoughts().activeThoughList)
            if (auto* line = door ? door->GetCurrentGlyph_Text() : nullptr) return engine::text::Trim(line->shownText());
        return "";
    }
    void UntilWords() {
        for (int i = 0; i < 60 && !(thoughts().tdChoice && thoughts().tdChoice->finishAppear); ++i) Frames(1);
    }
    engine::Vector2 WordPoint(int k) const {
        for (const auto& zone : thoughts().allCurrentChoice)
            if (zone && zone->indexChoice == k) {
                const auto r = engine::ui::RectTransformUtility::ScreenRect(zone->rectTransform.get());
                return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            }
        ADD_FAILURE() << "no word " << k;
        return {};
    }
};

TEST(ThoughtDoors, PickedByThePointerHoverPressAndRelease) {
    DoorScene d;
    d.SpawnDoorsAndWait();
    ASSERT_TRUE(d.s->story->onThoughPause);
    EXPECT_EQ(d.s->story->thoughRunning, 2);
    // Hovering lights the door up; leaving it dims it again.
    engine::ui::UIDriver::PointerMove(d.PointOf(d.window));
    d.Frames(40);
    EXPECT_TRUE(d.window->focusOn);
    EXPECT_NEAR(d.window->colorValue.a, d.window->overColor.a, 1e-2f);
    engine::ui::UIDriver::PointerMove({1.0f, 1.0f});
    d.Frames(40);
    EXPECT_FALSE(d.window->focusOn);
    EXPECT_NEAR(d.window->colorValue.a, d.window->idleColor.a, 1e-2f);
    // A door the timeline lets in halfway shows halfway and takes no tap.
    d.window->activenessByTimeline = 0.5f;
    d.Click(d.PointOf(d.window));
    EXPECT_FALSE(d.s->ui->TDalreadyActive());
    d.Frames(40);
    EXPECT_NEAR(d.window->colorValue.a, d.window->idleColor.a * 0.5f, 1e-2f);
    // Fully let in, a press and release opens its thought.
    d.window->activenessByTimeline = 1.0f;
    d.Click(d.PointOf(d.window));
    EXPECT_TRUE(d.s->ui->TDalreadyActive());
    EXPECT_TRUE(d.window->inactive);
    EXPECT_FALSE(d.window->skip);
    EXPECT_EQ(d.Line(), "Should I stay or go?");
    // While it runs the other door is gray and refuses.
    d.Frames(1);
    EXPECT_FALSE(d.lock->inactive);
    EXPECT_EQ(d.lock->colorValueTarget, d.lock->grayColor);
}

TEST(ThoughtDoors, PickedByPadThroughTheFacadesDoorCount) {
    DoorScene d;
    d.SpawnDoorsAndWait();
    EXPECT_EQ(d.control->GetTDCurrentNumber(), 2);
    ControlManagement::IsClickUsed = false;
    d.control->ValidateChoice();  // learns the counts: doors are up, nothing else happens
    // The lock door without its key scatters as soon as the pad highlights it, and leaves the count.
    d.control->UpdateChoiceFocus(-1, -1, 1);
    EXPECT_TRUE(d.lock->inactive);
    EXPECT_TRUE(d.lock->skip);
    EXPECT_EQ(d.s->story->thoughRunning, 1);
    EXPECT_EQ(d.control->GetTDCurrentNumber(), 1);
    d.control->UpdateChoiceFocus(-1, -1, -1);
    ControlManagement::IsClickUsed = false;
    d.control->ValidateChoice();  // a count changed: learnt again
    // The window highlighted turns to its hover colour; validating opens it.
    d.control->UpdateChoiceFocus(-1, -1, 0);
    d.Frames(40);
    EXPECT_TRUE(d.window->focusOn_byController);
    EXPECT_NEAR(d.window->colorValue.a, d.window->overColor.a, 1e-2f);
    ControlManagement::IsClickUsed = false;
    d.control->ValidateChoice();
    EXPECT_TRUE(d.s->ui->TDalreadyActive());
    EXPECT_EQ(d.control->TDHighLight, -1);
}

TEST(ThoughtDoors, ALockDoorRefusesWithoutItsKeyAndOpensWithIt) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "key held" : "no key");
        DoorScene d;
        if (held) d.s->story->keyMemories = KeyThough::TRUST_ME | KeyThough::CARE;
        else d.s->story->keyMemories = KeyThough::ALL_OR_NOTHING;
        d.SpawnDoorsAndWait();
        d.Click(d.PointOf(d.lock));
        EXPECT_TRUE(d.lock->inactive);
        EXPECT_EQ(d.lock->skip, !held);
        EXPECT_EQ(d.s->ui->TDalreadyActive(), held);
        if (!held) {
            // The skip gradient plays for 2 s, then the door is hidden and stays out of play.
            d.Frames(30);
            EXPECT_NE(d.lock->colorGradientValue, -1.0f);
            d.Frames(15);
            EXPECT_EQ(d.lock->colorGradientValue, -1.0f);
            d.Frames(60);
            EXPECT_NEAR(d.lock->colorValue.a, 0.0f, 1e-2f);
            EXPECT_TRUE(d.lock->inactive);
        }
    }
}

// A thought whose first line has a 2.4 s voice and no delay advances 2.4 + 0.5 s after it appeared;
// a line of 0.2 s with -300 ms has no automatic advance; a line without voice waits for a tap.
TEST(ThoughtLines, TimedByTheirVoiceWithAFixedStep) {
    DoorScene d("Thought_Timed", {{"Thought_Timed_01", 2.4f}, {"Thought_Timed_02", 0.2f}});
    d.thoughts().defaultPauseAfterVoiceline = 0.5f;
    d.SpawnDoorsAndWait();
    d.Click(d.PointOf(d.window));
    EXPECT_EQ(d.Line(), "First thought.");
    EXPECT_TRUE(d.s->log.Contains("Auto next in : 2.9"));
    d.Frames(50);  // 2.5 s of the 2.9
    EXPECT_EQ(d.Line(), "First thought.");
    d.Frames(10);
    EXPECT_EQ(d.Line(), "Second thought.");
    d.Frames(100);
    EXPECT_EQ(d.Line(), "Second thought.");
    // A tap on the line advances it once it has appeared.
    d.s->ui->NextStepOnThough();
    EXPECT_EQ(d.Line(), "Third thought.");
    d.s->ui->NextStepOnThough();  // still coming in: nothing
    EXPECT_EQ(d.Line(), "Third thought.");
    d.Frames(100);
    EXPECT_EQ(d.Line(), "Third thought.");
    d.s->ui->NextStepOnThough();
    EXPECT_FALSE(d.s->ui->TDalreadyActive());
    EXPECT_FALSE(d.s->hub->cantClickOnTD);
    EXPECT_EQ(d.s->story->thoughRunning, 1);
}

// The bracketed words become zones: "go" taken by the pointer, or by the pad through the facade's
// thought count; it gives CARE and unlocks lock 4, which the story's next choices then show.
TEST(ThoughtWords, TakenByPointerAndByPadGiveTheKeyAndUnlockTheHiddenChoice) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "pointer");
        DoorScene d;
        d.SpawnDoorsAndWait();
        d.Click(d.PointOf(d.window));
        d.UntilWords();
        EXPECT_EQ(d.Line(), "Should I stay or go?");
        EXPECT_EQ(d.s->ui->GetThoughNumber(), 2);
        if (pad) {
            EXPECT_EQ(d.control->GetThoughChoiceCurrentNumber(), 2);
            ControlManagement::IsClickUsed = false;
            d.control->ValidateChoice();  // learns the counts
            d.control->UpdateChoiceFocus(-1, 1, -1);
            EXPECT_EQ(d.thoughts().currentIndexChoiceInThough, 1);
            ControlManagement::IsClickUsed = false;
            d.control->ValidateChoice();
        } else {
            d.Click(d.WordPoint(1));
        }
        EXPECT_EQ(d.Line(), "Going.");
        EXPECT_TRUE(d.s->story->CurrentlyHaveKey(KeyThough::CARE));
        EXPECT_EQ(d.s->story->choiceToUnlock, std::vector<int>{4});
        // The lock door needs TRUST_ME, not CARE: refused; the story then goes on to its choices.
        d.Frames(60);
        d.s->ui->NextStepOnThough();
        d.Click(d.PointOf(d.lock));
        d.Frames(20);
        EXPECT_EQ(d.s->story->thoughRunning, 0);
        EXPECT_EQ(engine::text::Trim(d.s->ui->BoxText()), "After the doors");
        d.s->Tap();
        d.Frames(20);
        ASSERT_FALSE(d.s->ui->choiceLists.empty());
        EXPECT_EQ(d.s->ui->choiceLists.back(), (std::vector<std::string>{"Stay ♪_03", "Remember ♪_04", "Leave ♪_05"}));
    }
}

// 🔽 with a knot ends the thought and the main story jumps there; with none the story is told once
// that the thought ended: either way the count of thoughts it waits for drops exactly once.
TEST(ThoughtEnds, AJumpOfTheMainStory) {
    struct Case {
        const char* script;
        const char* box;
    };
    for (const Case& c : {Case{"Thought_Jump", "Jumped from a thought"}, Case{"Thought_Back", "Before the doors"}}) {
        SCOPED_TRACE(c.script);
        DoorScene d(c.script);
        d.s->segment->ActivateThoughDoor("Window");
        EXPECT_EQ(d.s->story->thoughRunning, 1);
        d.Click(d.PointOf(d.window));
        d.Frames(40);
        d.s->ui->NextStepOnThough();
        d.Frames(10);
        EXPECT_EQ(d.s->story->thoughRunning, 0);
        EXPECT_EQ(engine::text::Trim(d.s->ui->BoxText()), c.box);
        EXPECT_FALSE(d.s->ui->TDalreadyActive());
        d.Frames(20);
        EXPECT_EQ(d.s->story->thoughRunning, 0);
    }
}

// Bad input: a door naming no script, a line with fewer bracket pairs than choices, a bracket left
// open, a key name that names no key. Each is logged, the thought closes cleanly and the story
// waiting for it goes on.
TEST(ThoughtBadInput, LoggedAndTheStoryGoesOn) {
    struct Case {
        const char* script;
        const char* id;  // ID_textToPlay
        const char* error;
    };
    const Case cases[] = {
        {"Thought_Words", "Nowhere", "Thought door Window has no thought to run (script .Nowhere.)"},
        {"Thought_ThreeChoices", "",
         "Display a choice but didn't have enough [] in it (needed 3). Seek the translation document for more info. \n"
         "Pick [one] or [two]. "},
        {"Thought_Unclosed", "",
         "Display a choice but didn't have enough [] in it (needed 2). Seek the translation document for more info. \n"
         "Should I [stay or go? "},
        {"Thought_NoKey", "", "Flag name = NOBODY)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        DoorScene d(c.script);
        d.window->ID_textToPlay = c.id;
        d.s->segment->ActivateThoughDoor("Window");
        d.Frames(12);
        d.s->Tap();
        d.Frames(1);
        ASSERT_TRUE(d.s->story->onThoughPause);
        d.Click(d.PointOf(d.window));
        EXPECT_TRUE(d.s->log.Contains(engine::LogLevel::Error, c.error)) << c.error;
        // Taps move whatever is shown on to the thought's end.
        for (int i = 0; i < 4; ++i) {
            d.Frames(40);
            d.s->ui->NextStepOnThough();
        }
        d.Frames(10);
        EXPECT_FALSE(d.s->ui->TDalreadyActive());
        EXPECT_FALSE(d.s->hub->cantClickOnTD);
        EXPECT_EQ(d.s->story->thoughRunning, 0);
        EXPECT_FALSE(d.s->story->onThoughPause);
        EXPECT_EQ(engine::text::Trim(d.s->ui->BoxText()), "After the doors");
    }
}

// The story waits for each door in play once: a door switched on twice counts once, and a door
// taken out of play unopened, like a door that is not there, lets a waiting story go on.
TEST(ThoughtDoors, TheStoryWaitsForEachDoorOnce) {
    {
        DoorScene d;
        d.s->segment->ActivateThoughDoor("Window");
        d.s->segment->ActivateThoughDoor("window");
        EXPECT_EQ(d.s->story->thoughRunning, 1);
        d.Frames(12);
        d.s->Tap();
        ASSERT_TRUE(d.s->story->onThoughPause);
        d.window->DeactivateDoor(true);
        EXPECT_EQ(d.s->story->thoughRunning, 0);
        EXPECT_FALSE(d.s->story->onThoughPause);
        EXPECT_EQ(engine::text::Trim(d.s->ui->dialogText), "After the doors");
    }
    // A name no door of the segment has: logged once, and a waiting story goes on.
    DoorScene e;
    e.s->story->thoughRunning = 1;
    e.s->story->WaitForThoughEnd();
    ASSERT_TRUE(e.s->story->onThoughPause);
    e.s->log.Clear();
    e.s->story->SpawnThoughDoor("Nowhere", true);
    EXPECT_EQ(e.s->log.texts(engine::LogLevel::Error), std::vector<std::string>{"No door with flag .Nowhere."});
    // Released, the story has moved on to its own ⌛.
    EXPECT_EQ(e.s->story->GetCurrentText(), "⌛");
}

// A door's colour drives the pad's motors: no low motor below half blue.
TEST(ThoughtDoors, RumbleFollowsTheColour) {
    struct Motors : Durvik::Porting::GenericRumbleManager {
        float low = -1.0f, high = -1.0f;
        // Raised to at least what any door asks.
        void RequestFrequencyMotorSpeed(float l, float h) override { low = std::max(low, l), high = std::max(high, h); }
    };
    DoorScene d;
    // The one rumble service of the run is the recording one.
    if (auto* service = Durvik::Porting::GenericRumbleManager::Instance())
        engine::Object::DestroyImmediate(service->entity());
    auto* motors = engine::Entity::Create("RumbleManager")->AddComponent<Motors>();
    const std::pair<engine::Color, std::pair<float, float>> cases[] = {
        {{1.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.2f}}, {{1.0f, 1.0f, 1.0f, 1.0f}, {0.4f, 0.7f}}};
    for (const auto& [colour, expected] : cases) {
        d.window->inactive = false;
        d.window->hiddenColor = d.window->idleColor = d.window->colorValue = colour;
        motors->low = motors->high = -1.0f;
        d.Frames(1);
        EXPECT_NEAR(motors->low, expected.first, 1e-5f);
        EXPECT_NEAR(motors->high, expected.second, 1e-5f);
    }
}

}  // namespace
