// Timelines named by the fields of scene files: read once per path, and a missing or bad one
// refuses the scene with one error naming the file, the object, the component and the field.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/timeline/asset.hpp"
#include "tests/engine/core/scene_file_fixture.hpp"

namespace {

namespace tl = engine::timeline;

// A director's timeline is held const.
class Staging : public engine::Component {
public:
    // Two fields of the same kind let one scene name the same path twice, so that the resulting
    // pointers can be compared.
    std::shared_ptr<const tl::TimelineAsset> timeline, again;
    static void DeclareFields(engine::FieldList<Staging>& f) { f("timeline", &Staging::timeline)("again", &Staging::again); }
};

class TimelineSceneFileTest : public engine::testing::SceneFileFixture {
protected:
    void SetUp() override {
        engine::RegisterComponentType<Staging>("Staging");
        SceneFileFixture::SetUp();
        // Day.json loads without errors. Each of the two files after it holds a single fault, so a
        // refusal can be traced to one cause.
        Write("Resources/Timelines/Day.json", R"({"name": "Day", "duration": 4,
            "tracks": [{"type": "MarkerTrack", "name": "Cues"}, {"type": "GroupTrack", "name": "Shots"}]})");
        Write("Resources/Timelines/Unknown.json", R"({"tracks": [{"type": "NoSuchTrack", "name": "T"}]})");
        Write("Resources/Timelines/Backwards.json",
              R"({"tracks": [{"type": "MarkerTrack", "clips": [{"start": 2, "end": 1}]}]})");
    }
    // The text of fields is pasted between the braces of the "fields" object as it stands, so
    // callers pass bare JSON members such as "timeline": "Timelines/Day", with commas between them
    // and no braces around them. The component sits on a child of Hub, which gives the path
    // "Hub/Staging" used in the tests.
    static std::string StagingWith(const std::string& fields) {
        return R"({"objects": [{"name": "Hub", "children": [{"name": "Staging", "components": [{"type": "Staging", "fields": {)" +
               fields + "}}]}]}]}";
    }
};

TEST_F(TimelineSceneFileTest, AFieldLoadsTheTimelineOncePerPath) {
    Scene(StagingWith(R"("timeline": "Timelines/Day", "again": "Timelines/Day")"));
    LoadNew();
    auto* staging = engine::Entity::Find("Hub/Staging")->GetComponent<Staging>();
    // The message looks at the error count first, because indexing an empty list would break the
    // report itself.
    ASSERT_TRUE(staging && staging->timeline) << (Errors().empty() ? "" : Errors()[0]);
    EXPECT_EQ(staging->timeline->name, "Day");
    EXPECT_EQ(staging->timeline->duration, 4.0);
    // Both the marker track and the group count here, since a group is a root track too.
    EXPECT_EQ(staging->timeline->GetRootTracks().size(), 2u);
    // Comparing shared_ptr compares addresses, so a second load with equal content would fail
    // here.
    EXPECT_EQ(staging->again, staging->timeline);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TimelineSceneFileTest, AMissingOrBadTimelineRefusesTheScene) {
    const std::string where = "New.json: object \"Hub/Staging\", component \"Staging\", field \"timeline\"";
    const struct {
        const char* path;
        std::string says;
    } cases[] = {
        {"Timelines/Missing", "names the asset \"Timelines/Missing\", which cannot be loaded: there is no such resource"},
        {"Timelines/Unknown", "Unknown.json: track 0 \"T\": unknown track type \"NoSuchTrack\""},
        {"Timelines/Backwards", "Backwards.json: track 0, clip 0: ends before it starts"},
    };
    for (const auto& c : cases) {
        // Errors of the previous case must go first, or they would mix with those of this one.
        log.Clear();
        Scene(StagingWith(std::string(R"("timeline": ")") + c.path + "\""));
        LoadNew();
        ExpectRefused({where, c.says}, c.path);
    }
}

}  // namespace
