/*
 * Turns small JSON projects into Project objects and checks what is refused and with what message,
 * which defaults an event gets, and when its sound file is decoded. The refused inputs run through
 * one parameterised test that parses a literal string against the fixtures folder and compares the
 * full ProjectError text. The decoding test goes further: it keeps shared pointers to the sounds,
 * moves the project into a System in manual mode and watches the sounds from outside. The final
 * test loads the game's own project.json and looks up names in it.
 */
#include "engine/audio/project.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "audio_test_support.hpp"
#include "engine/audio/studio.hpp"

namespace {

using engine::audio::parseProject;
using engine::audio::Project;
using engine::audio::ProjectError;

// One refused input. Both pointers refer to string literals, so gtest can copy the rows freely and
// nobody owns or frees the text.
struct BadProject {
  const char* json;
  const char* message;  // the whole message after "t.json: "
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BadProject.
// With it, a failing row shows its JSON instead of a dump of the struct's bytes.
void PrintTo(const BadProject& c, std::ostream* os) { *os << c.json; }

class BadProjects : public ::testing::TestWithParam<BadProject> {};

// The comparison is for equality, not for a substring, so a change to the wording in the parser
// has to be made in the table below too.
TEST_P(BadProjects, ErrorNamesTheFileAndTheField) {
  try {
    parseProject(GetParam().json, "t.json", AUDIO_FIXTURES);
    FAIL() << "accepted " << GetParam().json;
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("t.json: ") + GetParam().message);
  }
}

// Rows hold one fault each, so the expected text does not depend on the order in which the parser
// checks things. Indexes count from zero: with two events both called "a", the second is the one
// reported, as events[1].path. AUDIO_FIXTURES is joined to its neighbours as adjacent literals,
// which works only while the macro expands to a string literal.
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
        BadProject{R"({"events": [{"path": "a", "file": "tone_corrupt.ogg"}]})",
                   "events[0].file: cannot decode \"" AUDIO_FIXTURES "/tone_corrupt.ogg\": ERR_FILE_BAD"},
        BadProject{R"({"events": [{"path": "a", "file": "not_ogg.ogg"}]})",
                   "events[0].file: cannot decode \"" AUDIO_FIXTURES "/not_ogg.ogg\": ERR_FORMAT"},
        // A file met a second time is checked once, but each event that names it is reported.
        BadProject{R"({"events": [{"path": "a", "file": "tone_440.ogg"}, {"path": "b", "file": "tone_corrupt.ogg"}]})",
                   "events[1].file: cannot decode \"" AUDIO_FIXTURES "/tone_corrupt.ogg\": ERR_FILE_BAD"},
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
    // rfind with a start of 0 can match only at the very beginning, so a result of 0 means "starts
    // with". What follows the prefix is left open.
    EXPECT_EQ(std::string(e.what()).rfind("t.json: not valid JSON: ", 0), 0u) << e.what();
  }
}

TEST(AudioProject, DefaultsOfAnEvent) {
  // The path is the one field given. The expected sound name "click" is the last segment of
  // "event:/UI/click", and the bus is "bus:/" although the project declares no buses.
  Project p = parseProject(R"({"events": [{"path": "event:/UI/click"}]})", "t.json", AUDIO_FIXTURES);
  ASSERT_EQ(p.events.size(), 1u);
  const auto& e = p.events[0];
  EXPECT_FALSE(e.loop);
  EXPECT_FALSE(e.programmerSound);
  EXPECT_EQ(e.soundName, "click");
  EXPECT_EQ(e.bus, "bus:/");
  // An event with neither a file nor programmerSound is accepted and simply has no sound object.
  EXPECT_FALSE(e.sound);
}

// The result points into p.events, so it is usable only while that project lives and its vector is
// left alone. An unknown path gives null, which callers check before they dereference.
const engine::audio::EventDef* findEvent(const Project& p, const std::string& path) {
  auto it = std::find_if(p.events.begin(), p.events.end(), [&](const auto& e) { return e.path == path; });
  return it == p.events.end() ? nullptr : &*it;
}

// Opening a project decodes nothing: an event's file is decoded when the first instance of the
// event is made (or its length asked), once, for every event that plays the same file.
TEST(AudioProject, EventSoundsAreDecodedOnceOnFirstUse) {
  Project p = audio_test::testProject();
  const auto* music = findEvent(p, "event:/MUSIC/tone");
  const auto* voice = findEvent(p, "event:/VOICE/tone");
  const auto* blip = findEvent(p, "event:/SFX/blip");
  ASSERT_TRUE(music && voice && blip && music->sound && blip->sound);
  // Compares pointers: two events that name the same file share one sound object, which is what
  // makes a single decode possible.
  EXPECT_EQ(music->sound, voice->sound);
  // These copies are taken before the project is moved into the System. They keep the sounds
  // reachable for the checks below, where the event pointers are no longer used.
  const auto tone = music->sound;
  const auto blipSound = blip->sound;
  EXPECT_EQ(tone->ifDecoded(), nullptr);
  EXPECT_EQ(blipSound->ifDecoded(), nullptr);

  engine::audio::Settings s;
  s.mode = engine::audio::Mode::Manual;
  engine::audio::System sys(std::move(p), s);
  engine::audio::EventDescription d;
  ASSERT_EQ(sys.getEvent("event:/MUSIC/tone", &d), engine::audio::Result::Ok);
  // Looking an event up is not a use of its sound; the decode comes with createInstance below.
  EXPECT_EQ(tone->ifDecoded(), nullptr);
  engine::audio::EventInstance i;
  ASSERT_EQ(d.createInstance(&i), engine::audio::Result::Ok);
  const engine::audio::PcmBuffer* pcm = tone->ifDecoded();
  ASSERT_NE(pcm, nullptr);
  // Frames divided by the sample rate give seconds: half a second, give or take two milliseconds.
  EXPECT_NEAR(static_cast<double>(pcm->frames()) / engine::audio::kSampleRate, 0.5, 0.002);
  // The decode is per file, so making an instance of the tone leaves the blip untouched.
  EXPECT_EQ(blipSound->ifDecoded(), nullptr);

  // The other event of the same file finds it decoded: the same samples, not a second decode.
  ASSERT_EQ(sys.playOneShot("event:/VOICE/tone"), engine::audio::Result::Ok);
  EXPECT_EQ(tone->ifDecoded(), pcm);

  ASSERT_EQ(sys.getEvent("event:/SFX/blip", &d), engine::audio::Result::Ok);
  int ms = 0;
  // Asking for the length is the second way to trigger a decode; no instance of the blip has been
  // made here.
  ASSERT_EQ(d.getLength(&ms), engine::audio::Result::Ok);
  EXPECT_NEAR(ms, 250, 2);
  EXPECT_NE(blipSound->ifDecoded(), nullptr);
}

// What only decoding used to find is still refused when the project opens, naming the file.
TEST(AudioProject, AFileOnlyTheDecodeRefusedIsStillRefusedAtOpen) {
  // The process id in the folder name keeps test processes that run side by side from writing to
  // the same file.
  const auto dir = std::filesystem::temp_directory_path() / ("audio-project-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto bytes = audio_test::toneAtRate(500);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // parseProject reads the file. Binary mode keeps the bytes from being translated as text.
  std::ofstream(dir / "slow.ogg", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
  try {
    parseProject(R"({"events": [{"path": "a", "file": "slow.ogg"}]})", "t.json", dir);
    // Unlike FAIL, ADD_FAILURE does not return from the test, so the folder is still removed at
    // the end.
    ADD_FAILURE() << "accepted a file at 500 Hz";
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()), "t.json: events[0].file: cannot decode \"" + (dir / "slow.ogg").string() + "\": ERR_FILE_BAD");
  }
  std::filesystem::remove_all(dir);
}

// The demo game's project must carry every name its code uses directly.
TEST(AudioProject, GameProjectHasTheNamesTheCodeUses) {
  Project p = engine::audio::loadProjectFile(std::string(AUDIO_CONTENT) + "/project.json");
  // These names are only looked up, so EXPECT is enough and one run reports several missing names.
  // The next two loops dereference what they find and need ASSERT first.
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
    // Snapshots are found through p.events, marked by a flag, though the JSON lists them in an
    // array of their own. That is also why an event and a snapshot cannot share a path.
    EXPECT_TRUE(e->snapshot) << path;
  }
  auto hasBus = [&](const std::string& b) {
    return std::any_of(p.buses.begin(), p.buses.end(), [&](const auto& x) { return x.path == b; });
  };
  for (const char* b : {"PauseGroup1", "PauseGroup2", "PauseGroup3", "PauseGroup4"}) EXPECT_TRUE(hasBus(b)) << b;
  for (const char* v : {"vca:/MUSIC", "vca:/SD_UI", "vca:/VOICES", "vca:/SD_OTHERS"})
    EXPECT_TRUE(std::any_of(p.vcas.begin(), p.vcas.end(), [&](const auto& x) { return x.path == v; })) << v;
  // Parameters are matched by name, while buses, VCAs and events are matched by path.
  for (const char* n : {"OpeningMusic", "killSS", "killmusic", "Music_state"})
    EXPECT_TRUE(std::any_of(p.parameters.begin(), p.parameters.end(), [&](const auto& x) { return x.name == n; })) << n;
}

}  // namespace
