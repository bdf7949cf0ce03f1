// Progression: keys, lock doors met, the fail-safe, and the developer read-outs.

#include <gtest/gtest.h>

#include "game_fixture.hpp"

namespace {

using namespace gametest;

void Advance(StoryScene& s) {
    s.Step(0.6f);
    s.Tap();
}

TEST(Keys, AKeyIsHeldWhenEveryBitOfItIs) {
    StoryScene s("Doors");
    s.story->keyMemories = KeyThough::CARE | KeyThough::TRUST_ME;
    const std::pair<KeyThough, bool> cases[] = {
        {KeyThough::CARE, true},
        {KeyThough::CARE | KeyThough::TRUST_ME, true},
        {KeyThough::CARE | KeyThough::UNFAIR, false},
        {KeyThough::UNFAIR, false},
        {KeyThough::None, true},
    };
    for (const auto& [key, held] : cases)
        EXPECT_EQ(s.story->CurrentlyHaveKey(key), held) << FlagUtils<KeyThough>::stringFromEnumValue(key);
}

TEST(Keys, UnlockingAKeyAlreadyHeldIsLoggedAndNoneAddsNothing) {
    StoryScene s("Doors");
    s.story->keyMemories = KeyThough::CARE | KeyThough::TRUST_ME;
    const auto before = s.log.lines().size();  // the scene's own creation lines
    s.story->UnlockKeyMemory(KeyThough::None);
    EXPECT_EQ(s.log.lines().size(), before);
    EXPECT_EQ(s.story->keyMemories, KeyThough::CARE | KeyThough::TRUST_ME);
    s.story->UnlockKeyMemory(KeyThough::CARE);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Wait, you already unlock CARE as you have : TRUST_ME, CARE"));
    s.story->UnlockKeyMemory(KeyThough::UNFAIR);
    EXPECT_EQ(s.story->keyMemories, KeyThough::CARE | KeyThough::TRUST_ME | KeyThough::UNFAIR);
}

// The doors of Doors.ink: a lock door of key CARE and a plain door, in the current segment.
struct DoorScene {
    std::unique_ptr<StoryScene> scene;
    ThoughDoor* care = nullptr;
    ThoughDoor* window = nullptr;
    explicit DoorScene(KeyThough held) {
        scene = std::make_unique<StoryScene>("Doors", std::map<std::string, float>{}, [&](StoryScene& s) {
            s.story->keyMemories = held;
            care = engine::Entity::Create("Care")->AddComponent<ThoughDoor>();
            care->needKey = true;
            care->correspondingFlag = KeyThough::CARE;
            window = engine::Entity::Create("Window")->AddComponent<ThoughDoor>();
            window->corresponding_ID = " Window ";
            s.segment->allThoughDoor = {care, window};
            s.story->currentSegment = s.segment;
        });
    }
    StoryScene* operator->() { return scene.get(); }
};

// 🚪 and ☁️ put their doors in play. With its key the lock door opens on the gamepad's choice and
// its thought runs while the story keeps waiting; without it the choice is ignored and the focus
// scatters its letters: out of play with the skip gradient, its thought never started, and the story
// no longer waits for it.
TEST(LockDoors, ALockDoorOpensWithItsKeyAndRefusesWithout) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        DoorScene s(held ? KeyThough::CARE : KeyThough::TRUST_ME);
        s.care->textToPlay = Fixture("Thought_Back");
        s->StartStory();
        s->story->thoughRunning = 1;  // a thought is open: ⌛ waits
        Advance(*s.scene);            // 🚪 CARE, ☁️ Window, ⌛
        EXPECT_FALSE(s.care->inactive);
        EXPECT_FALSE(s.window->inactive);
        EXPECT_TRUE(s->story->onThoughPause);
        EXPECT_EQ(s->story->GetTDCurrentSize(), 2);
        s->story->ChooseTD_ByController(0);
        EXPECT_EQ(s.care->inactive, held);
        EXPECT_EQ(s->ui->TDalreadyActive(), held);
        s->story->FocusOnTD(0, true);
        EXPECT_TRUE(s.care->inactive);
        EXPECT_EQ(s.care->skip, !held);
        EXPECT_EQ(s->ui->TDalreadyActive(), held);
        EXPECT_EQ(s->ui->dialogText, held ? "" : "After ");
        EXPECT_EQ(s->story->onThoughPause, held);
    }
}

TEST(LockDoors, DoorNamesMatchWithoutCaseOrUnderscores) {
    const std::pair<const char*, bool> names[] = {{"TRUST_ME", true}, {"trust_me", true}, {"TrustMe", true},
                                                  {"Trust Me", false}, {"CARE", false}};
    for (const auto& [name, matches] : names) {
        StoryScene s("Doors");
        auto* door = engine::Entity::Create("Door")->AddComponent<ThoughDoor>();
        door->needKey = true;
        door->correspondingFlag = KeyThough::TRUST_ME;
        door->corresponding_ID = "CARE";  // a lock door goes by its key, not its id
        s.segment->allThoughDoor = {door};
        s.segment->ActivateThoughDoor(name);
        EXPECT_EQ(door->inactive, !matches) << name;
        EXPECT_EQ(s.log.Contains(engine::LogLevel::Error, std::string("No door with flag .") + name + "."), !matches)
            << name;
    }
}

// Each key has one door record, taken at the 🚪 with its line offset; a name that is no key is
// warned about once in the log per line and once in the developer list.
TEST(LockDoors, EachKeyIsRecordedOnceAtItsPosition) {
    DoorScene s(KeyThough::CARE);
    auto* tools = engine::Entity::Create("Tools")->AddComponent<DebugAndToolsManager>();
    tools->debugSave = std::make_shared<Debug_scriptable>();
    s->hub->debugAndTools_manager = tools;
    auto* doorText = engine::Entity::Create("DoorText")->AddComponent<engine::ui::Text>();
    s->story->debug_door = doorText;
    s->StartStory();
    Advance(*s.scene);
    s.window->TestClickOnTD_OnClick();
    s.care->TestClickOnTD_OnClick();  // After
    ASSERT_EQ(s->ui->dialogText, "After ");
    ASSERT_EQ(s->story->listDoorMet->size(), 1u);
    const auto first = s->story->listDoorMet->front();
    EXPECT_EQ(first->id, KeyThough::CARE);
    EXPECT_FALSE(first->visited);
    EXPECT_EQ(first->timeStamp.numberStepOnDialog, 3);  // Start, 🚪: resumes on the line after it
    EXPECT_EQ(first->timeStamp.textAsset_name, "Doors");
    EXPECT_EQ(doorText->text(), "Door \nin wait = CARE\n");
    Advance(*s.scene);  // 🚪 nosuchkey twice, 🚪 care 1, Done
    ASSERT_EQ(s->ui->dialogText, "Done ");
    EXPECT_EQ(s->story->listDoorMet->size(), 1u);
    EXPECT_TRUE(s->log.Contains(engine::LogLevel::Warning, "Flag (lockDoor) name didn't work : .nosuchkey."));
    EXPECT_EQ(tools->debugSave->flagNameNeverSee, std::vector<std::string>{"nosuchkey"});
    EXPECT_TRUE(s->log.Contains(engine::LogLevel::Warning, "Flag already in it :CARE"));
    s->story->UnlockDoorProto(KeyThough::CARE);
    EXPECT_TRUE(first->visited);
    EXPECT_EQ(doorText->text(), "Door \nCARE visited. \n");
    s->story->UnlockDoorProto(KeyThough::UNFAIR);
    EXPECT_TRUE(s->log.Contains(engine::LogLevel::Warning,
                                "Normally, you encounter this only one time : first meeting with Astrid. If not, "
                                "please report to competent authority."));
}

TEST(LockDoors, RecordingADoorStepsTheVoiceHistoryBack) {
    struct Audio : RecordingAudio {
        void ReloadLastLine(int n) override { Record("ReloadLastLine " + std::to_string(n)); }
    };
    StoryScene s("Doors", {}, [](StoryScene& sc) {
        // At once: the service keeps to one instance, and a second one made while the first lives gives way.
        engine::Object::DestroyImmediate(sc.audio->entity());
        sc.audio = nullptr;
        engine::Entity::Create("Audio2")->AddComponent<Audio>();
    });
    s.StartStory();
    s.story->numberOfDialogIncrement = 7;
    Calls().clear();
    s.story->TakeCareOfLockDoor("TRUST_ME", 2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"ReloadLastLine 3"});
    EXPECT_EQ(s.story->listDoorMet->back()->timeStamp.numberStepOnDialog, 10);
}

// The fail-safe is the last 🏴 met, resuming on the line after it, with no key.
TEST(FailSafe, ALaterFlagReplacesTheFailSafe) {
    StoryScene s("Replay");
    s.StartStory();
    EXPECT_EQ(s.story->failSafe, nullptr);
    Advance(s);
    Advance(s);
    s.story->Choose(1);  // Leave: Left
    Advance(s);          // After, 🚪, Door
    Advance(s);
    s.story->Choose(0);  // A: Took A
    Advance(s);          // Rest one
    Advance(s);          // 🏴, Rest two
    ASSERT_EQ(s.ui->dialogText, "Rest two ");
    const auto first = s.story->failSafe;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, KeyThough::None);
    EXPECT_FALSE(first->visited);
    EXPECT_EQ(first->timeStamp.numberStepOnDialog, 4);  // Took A, Rest one, 🏴, then Rest two
    Advance(s);  // ⛺, Rest three
    EXPECT_EQ(s.story->failSafe, first);  // kept until the next 🏴
    Advance(s);  // 🏴, Rest four
    ASSERT_EQ(s.ui->dialogText, "Rest four ");
    ASSERT_NE(s.story->failSafe, first);
    EXPECT_EQ(s.story->failSafe->timeStamp.numberStepOnDialog, 8);
    EXPECT_EQ(*s.story->failSafe->timeStamp.choiceTaken, (nrbf::List<std::int32_t>{1, 0}));
}

TEST(Progression, TheKeyReadOutListsTheReachableMemories) {
    StoryScene s("Doors");
    auto* keyText = engine::Entity::Create("KeyText")->AddComponent<engine::ui::Text>();
    s.story->debug_key = keyText;
    s.story->UnlockKeyMemory(KeyThough::CARE);
    EXPECT_EQ(keyText->text(), "Key : \n");
    s.story->AddReachableMemory(KeyThough::CARE | KeyThough::TRUST_ME);
    EXPECT_EQ(keyText->text(), "Key : \nTRUST_ME : on hold.\nCARE : reach.\n");
}

}  // namespace
