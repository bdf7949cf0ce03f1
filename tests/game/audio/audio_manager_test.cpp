// Events by path, the parameter memory, the kill parameters, the time states and the effect command.

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/core/scene.hpp"

namespace {

using audiotest::AudioScene;
using engine::LogLevel;

// Both must exist in the audio project, as the tests start them by path and expect valid
// instances.
const char* const kLoop = "event:/AMB/LASTDAY/Room";
const char* const kMusic = "event:/MUSIC/LASTDAY/Main";

TEST(AudioParameters, MemoryKeepsTheFirstValueAndRoundTripsThroughASave) {
    AudioScene s;
    s.audio->SetParamDirect("OffsetLerp", 0.3f);
    s.audio->TryChangeParam("OffsetLerp", 1.0f, false);
    s.audio->TryChangeParam("OffsetLerp", 2.0f, true);
    s.audio->TryChangeParam("Unknown", 4.0f, true);
    // The first number is the value from before either TryChangeParam, 0.3, and not the 1.0 in
    // force when 2.0 was requested. A name with no earlier value starts from 0.
    const std::vector<Audio_Manager::ParamMemory> expected = {{"OffsetLerp", 0.3f, 2.0f}, {"Unknown", 0.0f, 4.0f}};
    EXPECT_EQ(s.audio->listParamInMemories, expected);
    const Audio_Manager::SoundSave save = s.audio->GetSoundSave();
    EXPECT_EQ(save.paramMemList, expected);
    EXPECT_FLOAT_EQ(s.Param("OffsetLerp"), 1.0f);  // the middleware holds it within its range

    // The service reads parameter names from its own fields, so Restart can only reset this one
    // once the field is filled in.
    s.audio->slowMo = "slowMo";
    s.audio->SetParamDirect("slowMo", 1.0f);
    // Restart writes each remembered first value back and empties the memory. slowMo was set
    // directly and has no entry, yet it returns to 0 as well.
    s.audio->Restart();
    EXPECT_TRUE(s.audio->listParamInMemories.empty());
    EXPECT_FLOAT_EQ(s.Param("OffsetLerp"), 0.3f);
    EXPECT_FLOAT_EQ(s.Param("slowMo"), 0.0f);

    // Loading also writes the values to the middleware: the parameter was 0.3 after Restart and
    // now goes to the saved 2.0, held at 1.0.
    s.audio->LoadSoundSave(save);
    EXPECT_EQ(s.audio->listParamInMemories, expected);
    EXPECT_FLOAT_EQ(s.Param("OffsetLerp"), 1.0f);
    EXPECT_EQ(s.audio->GetExistingParamInMemories("Unknown").currentValue, 4.0f);
    // Looking up a name that is not remembered gives an entry with an empty name, which callers
    // can test for.
    EXPECT_EQ(s.audio->GetExistingParamInMemories("None").name, "");

    // An empty save clears the memory but, unlike Restart, leaves the parameters as they are.
    s.audio->LoadSoundSave({});
    EXPECT_TRUE(s.audio->listParamInMemories.empty());
    EXPECT_FLOAT_EQ(s.Param("OffsetLerp"), 1.0f);
}

TEST(AudioParameters, IncrementAddsToThePresentValueAndStartsTheBedroomMusicAtNine) {
    for (auto type : {GameManager::sceneType::Bedroom, GameManager::sceneType::LastDay}) {
        AudioScene s(type);
        // 8 + 1 = 9, and the memory entry holds both numbers.
        s.audio->TryIncremParam("Music_state", 1.0f);  // 8 by the project's default
        EXPECT_FLOAT_EQ(s.Param("Music_state"), 9.0f);
        EXPECT_EQ(s.audio->listParamInMemories, (std::vector<Audio_Manager::ParamMemory>{{"Music_state", 8.0f, 9.0f}}));
        // Reaching 9 happens in both scenes, but only the Bedroom one starts the event named by
        // musicStateAt9.
        EXPECT_EQ(s.audio->instanceDict.count(s.audio->musicStateAt9), type == GameManager::sceneType::Bedroom ? 1u : 0u);
    }
}

TEST(AudioParameters, KillParametersStopTheirListsBeforeBeingSet) {
    AudioScene s;
    // The second path was never started, so stopping the list also has to cope with an event that
    // is not tracked.
    s.audio->eventWhoNeedToStop = {kLoop, "event:/never/started"};
    s.audio->musicWhoNeedToStop = {kMusic};
    s.audio->InstanceTryStart(kLoop, true);
    s.audio->InstanceTryStart(kMusic, true);
    // A kill parameter acts at 1; at 0.5 both instances keep running.
    s.audio->TryChangeParam("killSS", 0.5f, true);
    EXPECT_EQ(s.audio->instanceDict.size(), 2u);
    // The spaces around the name must be ignored for this to match. Only the ambient list is
    // stopped, so the music stays.
    s.audio->TryChangeParam(" killSS ", 1.0f, true);
    EXPECT_EQ(s.audio->instanceDict.count(kLoop), 0u);
    EXPECT_EQ(s.audio->instanceDict.count(kMusic), 1u);
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Stop all ambient !"));
    s.audio->TryChangeParam("killmusic", 1.0f, true);
    EXPECT_TRUE(s.audio->instanceDict.empty());
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Stop all music !"));
    // The kill value is still set and remembered like that of an ordinary parameter, after the
    // instances are gone.
    EXPECT_FLOAT_EQ(s.Param("killmusic"), 1.0f);
    EXPECT_EQ(s.audio->GetExistingParamInMemories("killmusic").currentValue, 1.0f);
}

TEST(AudioEvents, TrackedStartsAndStops) {
    AudioScene s;
    auto first = s.audio->InstanceTryStart(kLoop, true);
    EXPECT_TRUE(first.isValid());
    // A path can be tracked once. The second start returns an invalid instance and logs an error,
    // and the entry keeps the first instance.
    EXPECT_FALSE(s.audio->InstanceTryStart(kLoop, true).isValid());
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, std::string("Already a ") + kLoop + " instance playing.  return."));
    EXPECT_EQ(s.audio->instanceDict.at(kLoop), first);
    ASSERT_EQ(s.audio->currentEvent.size(), 1u);
    EXPECT_EQ(s.audio->currentEvent[0].name, kLoop);

    EXPECT_FALSE(s.audio->InstanceTryStart("event:/nothing", true).isValid());
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "Event event:/nothing not found in Audio_Manager.InstanceTryStart()"));
    s.audio->InstanceTryStart_NoSave("event:/nothing");
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "nameInstance event:/nothing event not found."));
    // Empty paths are ignored silently, so the number of errors must be the same after the three
    // calls.
    const auto errors = s.log.texts(LogLevel::Error).size();
    s.audio->InstanceTryStart("", true);
    s.audio->InstanceTryStop("", true);
    s.audio->TryAndPlayOneShot("");
    EXPECT_EQ(s.log.texts(LogLevel::Error).size(), errors);

    s.audio->InstanceTryStop(kMusic, true);  // not tracked: only the names are rebuilt
    EXPECT_EQ(s.audio->instanceDict.size(), 1u);
    // Gives the event a few frames of playing, so that the stop below has something to fade.
    s.Step(0.05f);
    // With false the event is left to fade. Its tracking entry goes immediately, though, so only
    // the middleware's own list can show the instance while it fades.
    s.audio->InstanceTryStop(kLoop, false);
    EXPECT_TRUE(s.audio->instanceDict.empty());
    EXPECT_TRUE(s.audio->currentEvent.empty());
    s.Step(0.02f);
    ASSERT_EQ(s.Live(kLoop).size(), 1u);
    EXPECT_EQ(s.Live(kLoop)[0].state, engine::audio::PlaybackState::Stopping);  // fades out
    s.Step(1.0f);
    EXPECT_TRUE(s.Live(kLoop).empty());  // and is released

    s.audio->TryAndPlayOneShot("event:/UI/OS/Boot");
    // One-shots are looked up in the middleware's own list, since no instance is returned to hold
    // on to.
    ASSERT_EQ(s.sys().oneShots().size(), 1u);
    EXPECT_EQ(s.sys().oneShots()[0].path, "event:/UI/OS/Boot");
}

TEST(AudioEvents, StopAllEndsEveryTrackedInstanceAtOnce) {
    AudioScene s;
    s.audio->InstanceTryStart(kLoop, true);
    s.audio->InstanceTryStart(kMusic, true);
    s.Step(0.05f);
    s.audio->UnloadAll();
    EXPECT_TRUE(s.audio->instanceDict.empty());
    EXPECT_TRUE(s.audio->currentEvent.empty());
    s.Step(0.02f);
    // Two frames later nothing is left, not even an instance in its Stopping state: UnloadAll does
    // not wait for fades.
    EXPECT_TRUE(s.sys().liveInstances().empty());
}

TEST(AudioTimeStates, FollowTheTable) {
    AudioScene s;
    auto& a = *s.audio;
    // The parameter and event names are fields of the service, and the checks below look values up
    // by these same names.
    a.slowMo = "slowMo";
    a.freezeTime = "freezeTime";
    a.rewind = "rewind";
    a.slowMoSoundscape = "event:/AMB/CRASH/SlowMoSoundscape";
    a.goingSlowMo = "event:/SD/CRASH/GoingSlowMo";
    a.debug_TimeSpeed = true;
    using S = Timeline_Manager::SpeedState;
    struct Row {
        // A pointer to the member function to call, so every row goes through the same checks.
        void (Audio_Manager::*op)();
        S speed;
        float slow, freeze, rew;
        bool soundscape;
        const char* log;
    };
    // Rows run in order on one scene, each starting from the state the row before left. That is
    // why freezing shows slowMo still at 1 with the soundscape running, and rewinding shows
    // freezeTime still at 1. Reordering the rows would change the expected numbers.
    const Row rows[] = {
        {&Audio_Manager::Time_GoNormalSpeed, S::playing, 0, 0, 0, false, nullptr},  // already applied
        {&Audio_Manager::Time_GoSlowMoSpeed, S::slowdown, 1, 0, 0, true, "Go slowMo speed"},
        {&Audio_Manager::Time_GoSlowMoSpeed, S::slowdown, 1, 0, 0, true, nullptr},
        {&Audio_Manager::Time_GoFreeze, S::paused, 1, 1, 0, true, "Go freeze speed"},
        {&Audio_Manager::Time_GoRewind, S::rewind, 0, 1, 1, false, "Go rewind speed"},
        {&Audio_Manager::Time_GoNormalSpeed, S::playing, 0, 0, 0, false, "Go normal speed"},
    };
    for (const auto& r : rows) {
        // Cleared for each row, so the size check below counts this call's messages alone; a row
        // with no text expects none, as when the state is already in force.
        s.log.Clear();
        (a.*r.op)();
        EXPECT_EQ(a.currentSpeed, r.speed);
        EXPECT_FLOAT_EQ(s.Param("slowMo"), r.slow);
        EXPECT_FLOAT_EQ(s.Param("freezeTime"), r.freeze);
        EXPECT_FLOAT_EQ(s.Param("rewind"), r.rew);
        EXPECT_EQ(a.instanceDict.count(a.slowMoSoundscape), r.soundscape ? 1u : 0u);
        EXPECT_EQ(s.log.size(), r.log ? 1u : 0u) << (r.log ? r.log : "");
        if (r.log) {
            EXPECT_TRUE(s.log.Contains(LogLevel::Info, r.log));
        }
    }
    // Only freezeTime goes through the memory.
    ASSERT_EQ(a.listParamInMemories.size(), 1u);
    EXPECT_EQ(a.listParamInMemories[0].name, "freezeTime");
}

TEST(AudioEffectCommand, StartsSetsAndStopsTheEffect) {
    AudioScene s;
    s.audio->tm_event = "event:/AMB/TM";
    s.audio->tm_param = "TM";
    // The first value from 0 up starts the event as well as setting the parameter.
    s.audio->TM_Value_OnChange(3);
    EXPECT_TRUE(s.audio->tm_on);
    EXPECT_EQ(s.audio->instanceDict.count("event:/AMB/TM"), 1u);
    EXPECT_FLOAT_EQ(s.Param("TM"), 3.0f);
    s.audio->TM_Value_OnChange(3);
    s.audio->TM_Value_OnChange(5);
    EXPECT_FLOAT_EQ(s.Param("TM"), 5.0f);
    // Minus one stops the event, but it is still written to both the parameter and tm_value, so
    // the effect's off state reads as -1, not 0.
    s.audio->TM_Value_OnChange(-1);
    EXPECT_FALSE(s.audio->tm_on);
    EXPECT_EQ(s.audio->instanceDict.count("event:/AMB/TM"), 0u);
    EXPECT_FLOAT_EQ(s.Param("TM"), -1.0f);
    EXPECT_EQ(s.audio->tm_value, -1);
}

TEST(AudioCues, MemoryTablesPickTheirRows) {
    AudioScene s;
    s.audio->startMemories_param = "MemorySoundscape";
    // conch is listed twice on purpose, as is CARE below, to show which row wins: the tables are
    // searched differently, the parameters taking the last match and the music the first.
    s.audio->paramPerMemories = {{MemoryItemEnum::conch, 3}, {MemoryItemEnum::conch, 5}, {MemoryItemEnum::book, 7}};
    s.audio->musicPerMemories = {{KeyThough::CARE, "event:/MUSIC/MEMORIES/Key_04"}, {KeyThough::CARE, kMusic}};
    s.audio->Change_MemoriesScoundscape(MemoryItemEnum::conch);
    EXPECT_FLOAT_EQ(s.Param("MemorySoundscape"), 5.0f);  // the last row
    s.audio->Change_MemoriesScoundscape(MemoryItemEnum::miror);
    // An item without a row logs an error that names it.
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "No param for miror"));
    s.audio->Play_MemoriesMusic_Start(KeyThough::CARE);
    EXPECT_EQ(s.audio->instanceDict.count("event:/MUSIC/MEMORIES/Key_04"), 1u);  // the first row
    s.audio->Play_MemoriesMusic_Start(KeyThough::UNFAIR);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "No event for UNFAIR"));
    // Stopping has to pick the same first row as starting did; choosing kMusic instead would leave
    // Key_04 tracked.
    s.audio->Play_MemoriesMusic_Stop(KeyThough::CARE);
    EXPECT_TRUE(s.audio->instanceDict.empty());
}

TEST(AudioService, ASecondServiceGivesWay) {
    AudioScene s;
    auto* second = engine::Entity::Create("Another")->AddComponent<Audio_Manager>();
    // The first service remains the instance from the moment the second is added, before any frame
    // has run.
    EXPECT_EQ(Audio_Manager::instance.get(), s.audio);
    // The reference turns false once its object is destroyed, so it can be tested where the raw
    // pointer could not be used.
    engine::Ref<Audio_Manager> ref(second);
    s.Step(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Audio_Manager::instance.get(), s.audio);
}

// The audio project is opened once per run: a scene loaded later whose voice player looks for the
// middleware finds the one already open, so no load of a scene opens (and checks) it again.
TEST(AudioService, TheProjectIsOpenedOncePerRunNotPerScene) {
    AudioScene s;
    engine::audio::System* first = &s.sys();
    VoicelinePlayer* later = nullptr;
    // The builder writes to a local by reference, so the scene has to be built before this test
    // ends.
    engine::Scenes::RegisterBuilder("NextRoom", [&later](engine::Scene) {
        later = engine::Entity::Create("Voices")->AddComponent<VoicelinePlayer>();
    });
    engine::Scenes::LoadScene("NextRoom", engine::LoadSceneMode::Single);
    // The load is given two frames to take effect before `later` is read.
    s.Step(0.02f);
    // Asserted, as the next check goes through the pointer.
    ASSERT_NE(later, nullptr);
    // Compares addresses: an equal pointer means the later player shares the system the first
    // scene opened.
    EXPECT_EQ(later->system(), first);
    EXPECT_EQ(AudioStudio::Get(), first);
}

}  // namespace
