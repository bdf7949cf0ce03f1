// The last-day demo scene from the shipped content, played headless with scripted taps.

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game_fixture.hpp"

namespace {

struct DemoRun {
    std::vector<std::string> shown;  // dialogue texts and temporary thoughts, in order
    std::vector<std::string> info;
    std::vector<std::string> errors;
};

DemoRun PlayDemo(int language, int taps) {
    DemoRun run;
    engine::Engine eng;
    engine::LogCapture log;
    TranslationManager::ForgetTables();
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    GameManager::SharedOptions().currentLanguage = language;
    engine::InputTestDriver in;
    auto& kb = in.AddKeyboard();
    in.AddMouse();
    RegisterLastDayScene();
    EXPECT_TRUE(eng.Boot("Tusquel-redoProto"));
    auto* ui = engine::Object::FindFirst<UI_Manager>();
    EXPECT_NE(ui, nullptr);
    if (!ui) return run;
    ui->onDialogChanged.Add([&](const std::string& text, const std::string&) {
        if (!text.empty()) run.shown.push_back(text);
    });
    ui->onTempThoughChanged.Add([&](const std::string& text, const std::string&) {
        if (!text.empty()) run.shown.push_back("~ " + text);
    });
    in.Frames(70);
    for (int i = 0; i < taps; ++i) {
        in.Press(kb.spaceKey());
        in.Frame();
        in.Release(kb.spaceKey());
        in.Frames(40);
    }
    in.Frames(200);
    run.info = log.texts(engine::LogLevel::Info);
    run.errors = log.texts(engine::LogLevel::Error);
    GameManager::SharedOptions().currentLanguage = 0;
    TranslationManager::ForgetTables();
    return run;
}

TEST(LastDayDemo, PlaysTheScriptWithTaps) {
    DemoRun run = PlayDemo(0, 12);
    const std::vector<std::string> expected = {
        "Doctor : Good morning, Junon.",
        "Junon : Is it morning already?",
        "Doctor : Listen to me, just this once.",
        "Junon : The diner smells of coffee.",
        "~ I should call her.",
        "Doctor : We will talk again tomorrow.",
        "Junon : I remember now.",
        "Junon : Tomorrow, then.",
    };
    EXPECT_EQ(run.shown, expected);
    EXPECT_TRUE(run.errors.empty()) << (run.errors.empty() ? "" : run.errors.front());
    const std::vector<std::string> wanted = {
        "traductionPerLangage.count 5 and 17",
        "Reach checkpoint named : Checkpoint_Intro_001, congrats.",
        "Increm param Rain by 2 by ink",
        "Unlock images/rain.png (Rain : icons/rain.png)",
        "Tp to that value : Diner",
        "Load new ink : LastDay_Demo_End",
    };
    // In this order among the information lines.
    auto it = run.info.begin();
    for (const auto& line : wanted) {
        it = std::find(it, run.info.end(), line);
        EXPECT_NE(it, run.info.end()) << line;
        if (it == run.info.end()) break;
    }
}

TEST(LastDayDemo, ShowsTheLanguageOfTheOptions) {
    const std::pair<int, const char*> cases[] = {{1, "Docteure : Bonjour, Junon."}, {4, "医生：早上好，朱农。"}};
    for (const auto& [language, first] : cases) {
        DemoRun run = PlayDemo(language, 0);
        ASSERT_FALSE(run.shown.empty());
        EXPECT_EQ(run.shown.front(), first);
    }
}

// The voiced lines follow one another after their lengths from the voice-line table; within the
// run's 4.5 s that is the first two.
TEST(LastDayDemo, WithoutTapsTheVoicedLinesFollowOnTheirOwn) {
    DemoRun run = PlayDemo(0, 0);
    EXPECT_EQ(run.shown, (std::vector<std::string>{"Doctor : Good morning, Junon.", "Junon : Is it morning already?"}));
}

}  // namespace
