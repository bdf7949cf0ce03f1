// Segments of the last day: the current one follows the timeline's time, forwards and when the
// timeline rewinds, and hands its doors, shots, characters and items to the story.

#include <gtest/gtest.h>

#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game_fixture.hpp"

namespace {

using gametest::Calls;
using gametest::Record;

struct Animation : CharacterAnimation_Manager {
    void ChangeSegment(Segment* s) override { Record("Animation " + (s ? s->id : std::string("none"))); }
};

// Segments starting at 0, 30 and 60 s on a 100 s timeline that nothing pauses.
struct SegmentScene {
    engine::Engine eng;
    engine::LogCapture log;
    GameManager* hub = nullptr;
    Timeline_Manager* timeline = nullptr;
    engine::timeline::Director* director = nullptr;
    Segment_Manager* manager = nullptr;
    Story_Manager* story = nullptr;
    Camera_Manager* camera = nullptr;
    std::vector<Segment*> segments;

    explicit SegmentScene(std::vector<std::pair<const char*, float>> starts = {{"Segment_Hall", 0.0f},
                                                                               {"Segment_Diane", 30.0f},
                                                                               {"Segment_Roof", 60.0f}}) {
        Calls().clear();
        engine::BuildScope scope;
        hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
        auto* staging = engine::Entity::Create("Staging");
        director = staging->AddComponent<engine::timeline::Director>();
        director->playableAsset = engine::timeline::LoadTimeline(
            nlohmann::json{{"name", "Test"}, {"duration", 100.0}, {"tracks", nlohmann::json::array()}}, "test.json");
        timeline = staging->AddComponent<Timeline_Manager>();
        timeline->timelineDirector = director;
        camera = staging->AddComponent<Camera_Manager>();
        hub->camera_manager = camera;
        hub->preset_manager = staging->AddComponent<Animation>();
        manager = staging->AddComponent<Segment_Manager>();
        story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
        hub->story_manager = story;
        hub->timeline_manager = timeline;
        hub->segment_manager = manager;
        for (const auto& [name, start] : starts) {
            auto* go = engine::Entity::Create(name);
            auto* segment = go->AddComponent<Segment>();
            segment->timelineStartValue = start;
            segment->mySegmentCamera = go->AddComponent<SegmentCamera>();
            segments.push_back(segment);
        }
    }
    void Frames(int n, float dt = 0.5f) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
    std::string Current() const { return story->currentSegment ? story->currentSegment->id : std::string("none"); }
};

TEST(Segments, TheSegmentOfATimeIsTheLastStartedNotAfterIt) {
    SegmentScene s;
    s.Frames(1);
    const std::pair<float, const char*> cases[] = {{45.0f, "Dia"}, {30.0f, "Dia"}, {60.0f, "Roof"},
                                                   {0.0f, "Hall"}, {99.0f, "Roof"}, {29.99f, "Hall"}};
    for (const auto& [t, id] : cases) {
        s.manager->ChangeCurrentSegmentByTimelineTiming(t);
        EXPECT_EQ(s.Current(), id) << t;
        EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, std::string("Set : ") + id));
        EXPECT_EQ(s.manager->GetCurrentSegment(), s.story->currentSegment.get());
        // The camera takes the segment's shots, the animation manager its characters.
        EXPECT_EQ(s.camera->currentCameraSegment.get(), s.story->currentSegment->mySegmentCamera.get());
        EXPECT_EQ(Calls().back(), std::string("Animation ") + id);
    }
}

// The segment changes as the time passes each start, strictly after it; a rewind of the timeline
// brings the earlier segments back as it crosses their starts.
TEST(Segments, TheCurrentSegmentFollowsTheTimelineForwardsAndBack) {
    SegmentScene s;
    s.manager->forceUpdate = true;
    s.Frames(1);
    s.timeline->StartLastDay();
    std::vector<std::pair<float, std::string>> changes;
    std::string last = s.Current();
    auto watch = [&](int frames) {
        // The segments are updated before the timeline advances: a frame acts on the time it starts at.
        for (int i = 0; i < frames; ++i) {
            const float seen = s.timeline->GetTime();
            s.Frames(1);
            if (s.Current() != last) changes.emplace_back(seen, last = s.Current());
        }
    };
    EXPECT_EQ(s.Current(), "Hall");  // asked for by the scene at t = 0
    EXPECT_FALSE(s.manager->forceUpdate);
    watch(140);  // to 70 s
    EXPECT_EQ(last, "Roof");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (std::pair<float, std::string>{30.5f, "Dia"}));
    EXPECT_EQ(changes[1], (std::pair<float, std::string>{60.5f, "Roof"}));

    changes.clear();
    s.timeline->jumpingBridges->push_back({70.0f, 70.0f});
    Story_Manager::TimeStamp stamp;
    stamp.timelineTiming = 5.0f;
    stamp.onPlay = true;
    s.timeline->RewindToThePastTime(stamp);
    watch(60);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].second, "Dia");
    EXPECT_LT(changes[0].first, 60.0f);
    EXPECT_EQ(changes[1].second, "Hall");
    EXPECT_LT(changes[1].first, 30.0f);
    EXPECT_EQ(s.Current(), "Hall");
}

// Before the first start there is no segment: the change fails, the next frame logs and resets the
// index, and so on while the time stays there.
TEST(Segments, BeforeTheFirstStartThereIsNoSegment) {
    SegmentScene s({{"Segment_Late", 10.0f}, {"Segment_Later", 20.0f}});
    s.Frames(1);
    s.manager->ChangeCurrentSegmentByTimelineTiming(5.0f);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Cannot find which Segment to change too"));
    EXPECT_EQ(s.manager->currentIndex, -1);
    EXPECT_EQ(s.manager->GetCurrentSegment(), nullptr);
    s.log.Clear();
    s.Frames(1);
    EXPECT_EQ(s.log.texts(engine::LogLevel::Error), std::vector<std::string>{"Index error"});
    EXPECT_EQ(s.manager->currentIndex, 0);
    s.log.Clear();
    s.Frames(1);  // t = 0 is before segment 0's start: the change is tried again
    EXPECT_EQ(s.log.texts(engine::LogLevel::Error), std::vector<std::string>{"Cannot find which Segment to change too"});
}

TEST(Segments, TheListIsSortedByStartAndRebuiltWhenASegmentGoes) {
    SegmentScene s({{"Segment_B", 30.0f}, {"Segment_A", 0.0f}, {"Segment_C", 30.0f}, {"Segment_D", 10.0f}});
    s.Frames(1);
    std::vector<std::string> ids;
    for (const auto& seg : s.manager->allSegment) ids.push_back(seg->id);
    // A character-set trim of "Segment_": Segment_A gives "A", Segment_Diane gives "Dia".
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "D", "B", "C"}));
    s.manager->ChangeCurrentSegmentByTimelineTiming(30.0f);
    EXPECT_EQ(s.Current(), "B");  // the first of equal starts
    engine::Object::Destroy(s.segments[0]->entity());
    s.Frames(2);  // gone at the end of the first frame, seen on the second
    EXPECT_TRUE(s.manager->allSegment.empty());
    s.Frames(1);
    EXPECT_EQ(s.manager->allSegment.size(), 3u);
}

// The Diane segment shows the item for the number of her keys held; the story rebuilds it so.
TEST(Segments, TheDianeSegmentShowsAnItemPerKeyHeld) {
    SegmentScene s;
    Segment* diane = s.segments[1];
    for (int i = 0; i < 4; ++i) diane->dynamicItem.emplace_back(engine::Entity::Create("Item" + std::to_string(i)));
    s.Frames(1);
    s.manager->ChangeCurrentSegmentByTimelineTiming(40.0f);
    EXPECT_TRUE(diane->dynamicItem[0]->activeSelf());  // the segment shows its item when it becomes current
    EXPECT_FALSE(diane->dynamicItem[1]->activeSelf());
    s.story->keyMemories = KeyThough::CARE | KeyThough::TRUST_ME | KeyThough::UNFAIR;
    s.story->SetSegmentDynamicIndex_Diane();
    EXPECT_EQ(diane->currentItemIndex, 2);
    EXPECT_TRUE(diane->dynamicItem[2]->activeSelf());
    EXPECT_FALSE(diane->dynamicItem[0]->activeSelf());
    s.story->SetSegmentDynamicIndex(5);
    for (const auto& item : diane->dynamicItem) EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Dynamic item for Dia have only 4 item, and you ask for item 5"));
    // Another segment's id does not name Diane.
    s.manager->ChangeCurrentSegmentByTimelineTiming(70.0f);
    s.story->SetSegmentDynamicIndex_Diane();
    EXPECT_EQ(s.segments[2]->currentItemIndex, 0);
}

// A choice switches off the current segment's doors; the handlers switch off theirs when a story
// starts.
TEST(Segments, DoorsGoOutOfPlayWithTheSegmentAndTheHandlers) {
    SegmentScene s;
    auto* door = engine::Entity::Create("Door")->AddComponent<ThoughDoor>();
    door->corresponding_ID = "Door";
    s.segments[0]->allThoughDoor = {door};
    auto* handler = engine::Entity::Create("Handler")->AddComponent<InteractionHandler>();
    auto* inner = engine::Entity::Create("Inner")->AddComponent<ThoughDoor>();
    inner->entity()->transform()->SetParent(handler->entity()->transform());
    inner->entity()->SetActive(false);
    inner->inactive = false;
    s.Frames(1);
    s.manager->ChangeCurrentSegmentByTimelineTiming(1.0f);
    s.segments[0]->ActivateThoughDoor("door");
    EXPECT_FALSE(door->inactive);
    s.story->DeactivateAllThoughDoor();
    EXPECT_TRUE(door->inactive);
    handler->StartByGameManager();
    EXPECT_TRUE(handler->ready);
    EXPECT_TRUE(inner->inactive);
    s.segments[1]->FillThough();
    EXPECT_TRUE(s.segments[1]->allThoughDoor.empty());
    handler->entity()->transform()->SetParent(s.segments[1]->entity()->transform());
    s.segments[1]->FillThough();
    EXPECT_EQ(s.segments[1]->allThoughDoor.size(), 1u);
}

}  // namespace
