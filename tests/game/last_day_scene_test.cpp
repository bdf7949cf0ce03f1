// The last day's scene data and scripts: bad content is an error naming the file and the field,
// and nothing of the scene is built on it.

#include "game/narrative/last_day_scene.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/input/actions.hpp"
#include "game_fixture.hpp"

namespace {

using namespace gametest;

// Feeds broken scene data, a broken input description and broken ink scripts to the loading code,
// then checks both the error text and what is left standing. The data cases call BuildLastDayScene
// directly and catch SceneDataError. The input case goes through Boot, where the failure shows up
// as a false result and one logged error. The script cases swap the start script of a StoryScene
// before its story starts. Content path and resource root are set through static calls, so the
// test that redirects them also points them back.
struct BadScene {
    const char* data;
    const char* error;  // after "Scene data \"scene.json\": "
};

TEST(LastDaySceneData, BadFieldsAreNamedAndNothingIsBuilt) {
    const BadScene cases[] = {
        {"[]", "\"(root)\" must be an object"},
        {R"({"hub": 5})", "\"hub\" must be an object"},
        {R"({"hub": {"path": 3}})", "\"hub.path\" must be a text"},
        // Beyond a float: narrowing them would be undefined.
        {R"({"ui": {"dialogFadeDuration": 1e39}})", "\"ui.dialogFadeDuration\" is out of range"},
        {R"({"story": {"defaultPauseAfterVoiceline": 1e39}})", "\"story.defaultPauseAfterVoiceline\" is out of range"},
        {R"({"story": {"unskippablityTiming": "soon"}})", "\"story.unskippablityTiming\" must be a number"},
        {R"({"ui": {"dialogFadeDuration": -0.2}})", "\"ui.dialogFadeDuration\" must not be negative"},
        {R"({"audio": {"voiceLineLengths": {"LastDay_Demo_03": 1e39}}})",
         "\"audio.voiceLineLengths.LastDay_Demo_03\" is out of range"},
        {R"({"hub": {"path": "Dialog/Encounters"}, "story": {"startText": "NoSuchScript"}})",
         "\"story.startText\" names no ink script in Dialog/Encounters"},
        {R"({"story": {"currentVariable": [{"id": "metDoctor", "value": 1}]}})",
         "\"story.currentVariable[0].value\" must be true or false"},
        {R"({"story": {"currentVariable": [{"value": true}]}})", "\"story.currentVariable[0]\" needs a text \"id\""},
    };
    // One engine serves all the cases, so an entity left behind by one of them would also fail the
    // root count of those after it.
    engine::Engine eng;
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    for (const BadScene& c : cases) {
        SCOPED_TRACE(c.data);
        try {
            // The scope lives inside the try block: it has already closed when the handler runs
            // and when the roots are counted below.
            engine::BuildScope scope;
            BuildLastDayScene(nlohmann::json::parse(c.data), "scene.json");
            ADD_FAILURE() << "accepted";
        } catch (const SceneDataError& e) {
            // The whole message is compared, so a case that drew a second complaint would fail
            // too.
            EXPECT_EQ(std::string(e.what()), std::string("Scene data \"scene.json\": ") + c.error);
        }
        EXPECT_EQ(engine::Scenes::GetActiveScene().rootCount(), 0) << "something was built";
    }
    // All the bad fields of a file are told at once.
    try {
        BuildLastDayScene(nlohmann::json::parse(R"({"ui": {"dialogFadeDuration": "x"}, "story": {"unskippablityTiming": 1e40}})"),
                          "scene.json");
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        // Each complaint carries the full prefix, and they are joined by "; " with the ui field
        // before the story field. 1e40 is past the largest float, about 3.4e38.
        EXPECT_EQ(std::string(e.what()), "Scene data \"scene.json\": \"ui.dialogFadeDuration\" must be a number; "
                                         "Scene data \"scene.json\": \"story.unskippablityTiming\" is out of range");
    }
}

// Through the engine: the first scene that cannot be built fails the start, and nothing of it runs.
TEST(LastDaySceneData, ABadInputDescriptionFailsTheFirstScene) {
    // The process id keeps test runs going on at the same time out of each other's copy.
    const auto content = std::filesystem::temp_directory_path() / ("last-day-" + std::to_string(::getpid()));
    // A leftover directory must go first: a recursive copy without an overwrite option fails on
    // files that already exist.
    std::filesystem::remove_all(content);
    std::filesystem::copy(GAME_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // This is well-formed JSON with a number where the maps belong, so the error must come from
    // reading the description, not from parsing.
    engine::File::WriteAllText((content / "input" / "BasicMecanic.json").string(), R"({"name": "BasicMecanic", "maps": 5})");
    {
        // The inner block ends the engine before the paths are pointed back and the copied content
        // is deleted.
        engine::Engine eng;
        engine::LogCapture log;
        engine::Application::SetContentPath(content.string());
        engine::Resources::SetRoot((content / "Resources").string());
        RegisterLastDayScene();
        EXPECT_FALSE(eng.Boot("Tusquel-redoProto"));
        ASSERT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
        const std::string error = log.texts(engine::LogLevel::Error)[0];
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; whatever follows "description.maps" is left open.
        EXPECT_EQ(error.rfind("Scene 'Tusquel-redoProto' could not be built: " + (content / "input" / "BasicMecanic.json").string() +
                                  ": description.maps",
                              0),
                  0u)
            << error;
        EXPECT_EQ(engine::Scenes::GetActiveScene().rootCount(), 0);
        EXPECT_EQ(GameManager::instance.get(), nullptr);
    }
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    std::filesystem::remove_all(content);
}

// A script that does not load is said, with its file, instead of passing for the end of the story.
TEST(LastDayScripts, AScriptThatDoesNotLoadIsAnErrorNamingItsFile) {
    const std::string good = Fixture("Bar")->text;
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    // The first two texts fail as JSON. The third parses, so only its ink version 5 can be
    // refused.
    const Case cases[] = {
        {"empty", "", "malformed JSON"},
        {"truncated", good.substr(0, good.size() / 2), "malformed JSON"},
        {"wrong version", R"({"inkVersion":5,"root":[["^hi","\n","done",null],"done",null],"listDefs":{}})", "too old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryScene scene("Bar", {}, [&](StoryScene& s) {
            auto script = std::make_shared<engine::TextAsset>();
            script->name = "Broken";
            // The path is just a label here: the text is set directly, and the error is expected
            // to quote this path.
            script->file = "/content/Resources/Dialog/Encounters/Broken.json";
            script->text = c.text;
            s.story->startText = script;
        });
        scene.StartStory();
        scene.Step(2.0f);
        // (This scene has no text tables: their errors are not the point here.)
        std::vector<std::string> errors;
        for (const auto& e : scene.log.texts(engine::LogLevel::Error))
            if (e.find("Cannot find the text") == std::string::npos) errors.push_back(e);
        // Stops here unless there is exactly one error, because the checks below index the first
        // element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("The ink script /content/Resources/Dialog/Encounters/Broken.json cannot be loaded: ", 0), 0u)
            << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        // No story object and no text sent to the interface: the failed load must not look like a
        // story that ran and ended.
        EXPECT_EQ(scene.story->currentStory, nullptr);
        EXPECT_TRUE(scene.ui->Texts().empty());
    }
}

}  // namespace
