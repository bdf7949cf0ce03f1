#include "engine/audio/project.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio_test_support.hpp"

namespace {

using engine::audio::parseProject;
using engine::audio::Project;
using engine::audio::ProjectError;

struct BadProject {
  const char* json;
  const char* message;  // the whole message after "t.json: "
};

void PrintTo(const BadProject& c, std::ostream* os) { *os << c.json; }

class BadProjects : public ::testing::TestWithParam<BadProject> {};

TEST_P(BadProjects, ErrorNamesTheFileAndTheField) {
  try {
    parseProject(GetParam().json, "t.json", AUDIO_FIXTURES);
    FAIL() << "accepted " << GetParam().json;
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("t.json: ") + GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, BadProjects,
    ::testing::Values(
        BadProject{R"({"events": [], "sounds": []})", "(root).sounds: unknown field"},
        BadProject{R"({})", "events: missing"},
        BadProject{R"({"events": {}})", "events: must be an array"},
        BadProject{R"({"events": [{"loop": true}]})", "events[0].path: missing"},
        BadProject{R"({"events": [{"path": ""}]})", "events[0].path: must not be empty"},
        BadProject{R"({"events": [{"path": "a"}, {"path": "a"}]})", "events[1].path: \"a\" is already an event or snapshot"},
        BadProject{R"({"events": [{"path": "a"}], "snapshots": [{"path": "a"}]})",
                   "snapshots[0].path: \"a\" is already an event or snapshot"},
        BadProject{R"({"events": [{"path": "a", "length": -1}]})", "events[0].length: must be a number >= 0"},
        BadProject{R"({"events": [{"path": "a", "length": "2"}]})", "events[0].length: must be a number"},
        BadProject{R"({"events": [{"path": "a", "loop": 1}]})", "events[0].loop: must be true or false"},
        BadProject{R"({"events": [{"path": "a", "bus": "bus:/X"}]})", "events[0].bus: \"bus:/X\" is not a bus"},
        BadProject{R"({"events": [{"path": "a", "parameters": ["p"]}]})", "events[0].parameters[0]: \"p\" is not a parameter"},
        BadProject{R"({"events": [{"path": "a", "programmerSound": true, "file": "tone_440.ogg"}]})",
                   "events[0].file: an event whose sound the program supplies has no file of its own"},
        BadProject{R"({"events": [{"path": "a", "file": "missing.ogg"}]})",
                   "events[0].file: cannot be read: " AUDIO_FIXTURES "/missing.ogg: no such file"},
        // A folder where the sound should be is reported like any file that cannot be read.
        BadProject{R"({"events": [{"path": "a", "file": "."}]})",
                   "events[0].file: cannot be read: " AUDIO_FIXTURES "/.: is a folder, not a file"},
        // Beyond what a float holds: narrowing it would be undefined.
        BadProject{R"({"events": [{"path": "a", "fadeOut": 1e39}]})", "events[0].fadeOut: is out of range"},
        BadProject{R"({"events": [], "snapshots": [{"path": "s", "buses": {"bus:/": 1e39}}]})",
                   "snapshots[0].buses.bus:/: is out of range"},
        BadProject{R"({"events": [{"path": "a", "file": "tone_truncated.ogg"}]})",
                   "events[0].file: cannot decode \"" AUDIO_FIXTURES "/tone_truncated.ogg\": ERR_FILE_EOF"},
        BadProject{R"({"events": [], "buses": [{"path": "b", "parent": "c"}, {"path": "c"}]})",
                   "buses[0].parent: \"c\" is not a bus declared before it"},
        BadProject{R"({"events": [], "buses": [{"path": "bus:/"}]})", "buses[0].path: \"bus:/\" is already a bus"},
        BadProject{R"({"events": [], "vcas": [{"path": "v", "buses": ["b"]}]})", "vcas[0].buses[0]: \"b\" is not a bus"},
        BadProject{R"({"events": [], "vcas": [{"path": "v"}]})", "vcas[0].buses: missing"},
        BadProject{R"({"events": [], "parameters": [{"name": "p", "min": 2, "max": 1}]})",
                   "parameters[0].max: must not be below min"},
        BadProject{R"({"events": [], "parameters": [{"name": "p", "default": 3}]})",
                   "parameters[0].default: must lie between min and max"},
        BadProject{R"({"events": [], "parameters": [{"name": "p"}, {"name": "p"}]})",
                   "parameters[1].name: \"p\" is already a parameter"},
        BadProject{R"({"events": [], "snapshots": [{"path": "s", "buses": {"bus:/": -1}}]})",
                   "snapshots[0].buses.bus:/: must be a number >= 0"}));

TEST(AudioProject, NotJsonNamesTheFile) {
  try {
    parseProject("{", "t.json", AUDIO_FIXTURES);
    FAIL();
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("t.json: not valid JSON: ", 0), 0u) << e.what();
  }
}

TEST(AudioProject, DefaultsOfAnEvent) {
  Project p = parseProject(R"({"events": [{"path": "event:/UI/click"}]})", "t.json", AUDIO_FIXTURES);
  ASSERT_EQ(p.events.size(), 1u);
  const auto& e = p.events[0];
  EXPECT_FALSE(e.loop);
  EXPECT_FALSE(e.programmerSound);
  EXPECT_EQ(e.soundName, "click");
  EXPECT_EQ(e.bus, "bus:/");
  EXPECT_FALSE(e.sound);
}

const engine::audio::EventDef* findEvent(const Project& p, const std::string& path) {
  auto it = std::find_if(p.events.begin(), p.events.end(), [&](const auto& e) { return e.path == path; });
  return it == p.events.end() ? nullptr : &*it;
}

// The demo game's project must carry every name its code uses directly.
TEST(AudioProject, GameProjectHasTheNamesTheCodeUses) {
  Project p = engine::audio::loadProjectFile(std::string(AUDIO_CONTENT) + "/project.json");
  for (const char* path : {"event:/SD/JuiceSFX/MEMORIES/SD_J_FB02", "event:/SD/DIEGETIC/LASTDAY/SD_D_H41",
                           "event:/MUSIC/OPENING/MI02"})
    EXPECT_NE(findEvent(p, path), nullptr) << path;
  for (const char* path : {"event:/VOICE/lines", "event:/VOICE/lines_OS"}) {
    const auto* e = findEvent(p, path);
    ASSERT_NE(e, nullptr) << path;
    EXPECT_TRUE(e->programmerSound) << path;
  }
  for (const char* path : {"PauseFades", "PauseFilter"}) {
    const auto* e = findEvent(p, path);
    ASSERT_NE(e, nullptr) << path;
    EXPECT_TRUE(e->snapshot) << path;
  }
  auto hasBus = [&](const std::string& b) {
    return std::any_of(p.buses.begin(), p.buses.end(), [&](const auto& x) { return x.path == b; });
  };
  for (const char* b : {"PauseGroup1", "PauseGroup2", "PauseGroup3", "PauseGroup4"}) EXPECT_TRUE(hasBus(b)) << b;
  for (const char* v : {"vca:/MUSIC", "vca:/SD_UI", "vca:/VOICES", "vca:/SD_OTHERS"})
    EXPECT_TRUE(std::any_of(p.vcas.begin(), p.vcas.end(), [&](const auto& x) { return x.path == v; })) << v;
  for (const char* n : {"OpeningMusic", "killSS", "killmusic", "Music_state"})
    EXPECT_TRUE(std::any_of(p.parameters.begin(), p.parameters.end(), [&](const auto& x) { return x.name == n; })) << n;
}

}  // namespace
