// Pausing into the pause snapshots and back, the bus volumes, the pause remarks and the final lines.

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include <set>

#include "engine/core/random.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"

namespace {

using audiotest::AudioScene;
using audiotest::Ogg;
using engine::LogLevel;

// Starts from -1, which no test expects, so a lookup that leaves the result unwritten fails the
// comparison.
float VcaVolume(engine::audio::System& sys, const char* path) {
    engine::audio::Vca v;
    float out = -1.0f;
    sys.getVCA(path, &v);
    v.getVolume(&out);
    return out;
}

// Asks the middleware for the bus's own flag, so the tests see what the service really did to the
// mixer and not what it recorded about itself.
bool BusPaused(engine::audio::System& sys, const char* path) {
    engine::audio::Bus b;
    bool out = false;
    sys.getBus(path, &b);
    b.getPaused(&out);
    return out;
}

// With main at 0.5 the factor is 0.5 * 0.5 = 0.25: music 0.25 * 1, interface 0.25 * 0.5 = 0.125,
// voices 0.25 * 0.8 = 0.2, others 0.
TEST(AudioVolumes, TheFourBussesTakeMainSquaredTimesTheirValue) {
    AudioScene s;
    using B = Audio_Manager::SoundBus;
    // Set first because the later calls multiply by the main volume stored at that moment.
    s.audio->SetVolume(B::main, 0.5f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/MUSIC"), 1.0f);  // main alone changes no control
    s.audio->SetVolume(B::music, 1.0f);
    s.audio->SetVolume(B::ui, 0.5f);
    s.audio->SetVolume(B::voices, 0.8f);
    s.audio->SetVolume(B::other, 0.0f);
    // A number that matches none of the busses set above; the controls and the main volume must
    // keep their values.
    s.audio->SetVolume(static_cast<B>(7), 0.1f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/MUSIC"), 0.25f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/SD_UI"), 0.125f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/VOICES"), 0.2f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/SD_OTHERS"), 0.0f);
    EXPECT_FLOAT_EQ(s.audio->mainVolume, 0.5f);
}

TEST(AudioVolumes, TheHubAppliesTheOptionsOnce) {
    AudioScene s;
    // The order is main, music, interface, voices, other. The last control shows it: 0.5 * 0.5 *
    // 0.4 = 0.1.
    s.hub->optionData->busVolume = {0.5f, 1.0f, 0.5f, 0.8f, 0.4f};
    s.hub->SoundBackOn();
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/MUSIC"), 0.25f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/SD_UI"), 0.125f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/VOICES"), 0.2f);
    EXPECT_FLOAT_EQ(VcaVolume(s.sys(), "vca:/SD_OTHERS"), 0.1f);
    // Left at half, the main volume would quieten whatever reads these options next.
    s.hub->optionData->busVolume = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
}

TEST(AudioPause, FadesIntoTheSnapshotsThenHoldsTheGameSound) {
    // The sounds are stored under keys with the .ogg ending, while the calls below pass the bare
    // ids.
    AudioScene s(GameManager::sceneType::LastDay, {{"Story.ogg", Ogg("tone_440.ogg")}, {"Menu.ogg", Ogg("tone_440.ogg")}});
    s.audio->InstanceTryStart("event:/MUSIC/LASTDAY/Main", true);
    s.audio->PlayDialog("Story");
    s.audio->PlayVoiceline_generic("Menu", false, 1.0f);
    s.Step(0.02f);
    engine::Time::SetScale(0.0f);  // the hub stops game time as it pauses
    s.audio->Pause();
    EXPECT_EQ(s.audio->instanceDict.count("PauseFades"), 1u);
    EXPECT_EQ(s.audio->instanceDict.count("PauseFilter"), 1u);
    EXPECT_FALSE(BusPaused(s.sys(), "PauseGroup1"));
    // 0.04 s is just short of the 0.05 s fade and the next step takes it to 0.06, so the two
    // checks bracket the moment the busses are held. Game time stands still here, so a wait
    // counted in game time would never end.
    s.Step(0.04f);
    EXPECT_FALSE(BusPaused(s.sys(), "PauseGroup1"));
    s.Step(0.02f);  // 0.05 s of real time have passed
    for (const char* bus : {"PauseGroup1", "PauseGroup2", "PauseGroup3", "PauseGroup4"}) EXPECT_TRUE(BusPaused(s.sys(), bus));
    // Each flag starts as the opposite of what is expected, so a query that wrote nothing would
    // fail the check.
    bool storyPaused = false, menuPaused = true;
    ASSERT_EQ(s.player->allCurrentVoice().size(), 1u);
    ASSERT_EQ(s.player->allCurrentVoice_nonDiegetic().size(), 1u);
    s.player->allCurrentVoice()[0].getPaused(&storyPaused);
    s.player->allCurrentVoice_nonDiegetic()[0].getPaused(&menuPaused);
    EXPECT_TRUE(storyPaused);
    EXPECT_FALSE(menuPaused);  // the menu's lines go on while the game stands still

    engine::Time::SetScale(1.0f);
    // Resuming undoes things in two stages: the busses and the story's line are released within
    // the call, while the snapshots stay in the dictionary until their fade is over, which the
    // 0.06 s step below covers.
    s.audio->Resume(false);
    EXPECT_FALSE(BusPaused(s.sys(), "PauseGroup1"));
    s.player->allCurrentVoice()[0].getPaused(&storyPaused);
    EXPECT_FALSE(storyPaused);
    EXPECT_EQ(s.audio->instanceDict.count("PauseFades"), 1u);
    s.Step(0.06f);
    EXPECT_EQ(s.audio->instanceDict.count("PauseFades"), 0u);
    EXPECT_EQ(s.audio->instanceDict.count("PauseFilter"), 0u);
}

TEST(AudioPause, PauseAndResumeWithinTheFadeEndPlaying) {
    AudioScene s;
    // This snapshot is already running before the pause, and Resume has to stop it within the
    // call, unlike the two pause snapshots.
    s.audio->OS_stopWritingSnapshot = "snapshot:/StopWriting";
    s.audio->InstanceTryStart("snapshot:/StopWriting", true);
    s.audio->Pause();
    s.Step(0.02f);
    s.audio->Resume(false);
    EXPECT_EQ(s.audio->instanceDict.count("snapshot:/StopWriting"), 0u);
    // Long enough for the interrupted pause to have held the busses if its coroutine had survived
    // the resume.
    s.Step(0.1f);
    EXPECT_FALSE(BusPaused(s.sys(), "PauseGroup1"));
    EXPECT_TRUE(s.audio->instanceDict.empty());

    // This time the pause completes before the resume. No frame is stepped between Resume and the
    // checks, so nothing may be left to a coroutine.
    s.audio->Pause();
    s.Step(0.1f);
    s.audio->Resume(true);  // immediate: the snapshots go in the same frame
    EXPECT_TRUE(s.audio->instanceDict.empty());
    EXPECT_FALSE(BusPaused(s.sys(), "PauseGroup1"));
    EXPECT_FALSE(s.audio->snapshotCoroutine.IsRunning());
}

TEST(AudioPause, APauseDuringTheResumeStartsTheSnapshotsAgain) {
    AudioScene s;
    s.audio->Pause();
    s.Step(0.1f);
    s.audio->Resume(false);
    // If the old snapshots were still in the dictionary, this start would be refused with the
    // error checked below, and the new pause would run without fresh ones.
    s.audio->Pause();  // the resume is cut and its snapshots stopped first
    EXPECT_EQ(s.audio->instanceDict.count("PauseFades"), 1u);
    EXPECT_FALSE(s.log.Contains(LogLevel::Error, "Already a PauseFades instance playing.  return."));
    s.Step(0.1f);
    EXPECT_TRUE(BusPaused(s.sys(), "PauseGroup1"));
}

// All keys share one tone, since the remark tests look at ids, counts and timing and not at what
// is heard.
std::map<std::string, std::vector<std::uint8_t>> RemarkSounds() {
    std::map<std::string, std::vector<std::uint8_t>> db;
    for (const char* key : {"P0.ogg", "P1.ogg", "P2.ogg", "P3.ogg", "R0.ogg", "R1.ogg", "R2.ogg", "R3.ogg"})
        db[key] = Ogg("tone_440.ogg");
    return db;
}

struct RemarkScene : AudioScene {
    // The base constructor runs first, so audio already points to the service when the body fills
    // in the pairs.
    RemarkScene() : AudioScene(GameManager::sceneType::LastDay, RemarkSounds()) {
        audio->allPausePair = {{"P0", "R0"}, {"P1", "R1"}, {"P2", "R2"}, {"P3", "R3"}};
        // At 1 the chance draw lets a remark through every time; the tests use -1 for the
        // opposite.
        audio->chanceOfhavingALine = 1.0f;
        // R1 and R3 are left out on purpose: their length reads as -1, which brings in the
        // fallback time for the text box.
        Lengths({{"P0", 0.5f}, {"P1", 0.5f}, {"P2", 0.5f}, {"P3", 0.5f}, {"R0", 0.3f}, {"R2", 0.3f}});
    }
};

TEST(AudioPauseRemarks, EachPairIsHeardOnceBeforeAnyComesAgain) {
    RemarkScene s;
    std::set<int> heard;
    for (int i = 0; i < 4; ++i) {
        const int index = s.audio->getNextFreeIndexOnPair();
        ASSERT_GE(index, 0);
        EXPECT_TRUE(heard.insert(index).second) << index;
        // Marked by the test because the search does not mark the pair it returns: after the round
        // starts again below, all flags are still clear.
        s.audio->allPausePair[index].alreadyPlayed = true;
    }
    // A copy of the generator predicts the service's draws without using them up. The discarded
    // value stands for the chance draw, which comes before the start index, so the order of these
    // two calls matters.
    engine::Rng probe = engine::Random::generator();
    probe.value();
    const int start = probe.Range(0, 4);
    EXPECT_EQ(s.audio->getNextFreeIndexOnPair(), start);  // all heard: flags cleared, the random start
    for (const auto& p : s.audio->allPausePair) EXPECT_FALSE(p.alreadyPlayed);

    s.audio->chanceOfhavingALine = -1.0f;
    EXPECT_EQ(s.audio->getNextFreeIndexOnPair(), -1);
    s.audio->chanceOfhavingALine = 1.0f;
    // An empty list must give -1 even when the chance lets a remark through.
    s.audio->allPausePair.clear();
    EXPECT_EQ(s.audio->getNextFreeIndexOnPair(), -1);
}

TEST(AudioPauseRemarks, TheAnswerCutsTheRemarkAndTheBoxEmptiesAfterItsLength) {
    RemarkScene s;
    engine::Time::SetScale(0.0f);
    s.audio->PlayFirstPair();
    // The pair is picked at random, so every id and length below is derived from this index.
    const int index = s.audio->currentPairIndex;
    ASSERT_GE(index, 0);
    const std::string remark = "P" + std::to_string(index);
    ASSERT_EQ(s.dial->shown.size(), 1u);
    EXPECT_EQ(s.dial->shown[0], std::make_pair(remark, remark));  // no text in the table: the id
    EXPECT_EQ(s.player->allCurrentVoice_nonDiegetic().size(), 1u);
    s.Step(0.2f);  // real time runs while the game stands still
    // Called 0.2 s into a remark of 0.5 s, so the remark is still playing and there is something
    // to cut.
    s.audio->PlaySecondPair();
    EXPECT_EQ(s.audio->currentPairIndex, -1);
    const std::string answer = "R" + std::to_string(index);
    EXPECT_EQ(s.dial->shown.back(), std::make_pair(answer, answer));
    EXPECT_EQ(s.player->allCurrentVoice_nonDiegetic().size(), 1u);  // the remark was cut, the answer plays
    // Pairs 0 and 2 have an answer of 0.3 s; for 1 and 3 the box stays for 2 s. The steps below
    // stop 0.05 s before and 0.05 s after that end, at 0.25 and 0.35 s for a 0.3 s answer.
    const float length = s.audio->GetDuration(answer) == -1.0f ? 2.0f : s.audio->GetDuration(answer);
    s.Step(length - 0.05f);
    EXPECT_EQ(s.dial->shown.back().first, answer);
    s.Step(0.1f);
    EXPECT_EQ(s.dial->shown.back().first, "");
    s.audio->PlaySecondPair();  // nothing pending: nothing
    EXPECT_EQ(s.dial->shown.back().first, "");
    engine::Time::SetScale(1.0f);
}

TEST(AudioFinalLines, ThreeListsThenOnlyTheFlag) {
    AudioScene s;
    s.audio->voicelineFinalID1 = {"F1a", "F1b"};
    s.audio->voicelineFinalID2 = {"F2a"};
    s.audio->voicelineFinalID3 = {"F3a"};
    s.Lengths({{"F1a", 0.1f}, {"F1b", 0.1f}, {"F2a", 0.1f}});
    std::vector<std::string> spoken;
    // Each call speaks the next list, and the fourth finds none left yet must still raise the
    // flag. The first list takes 0.1 + 0.1 s, so a step of 0.3 s covers it.
    for (int call = 0; call < 4; ++call) {
        s.audio->PlayFinalVoiceline();
        s.Step(0.3f);
        EXPECT_TRUE(s.audio->voicelineFinalFinish) << call;
    }
    for (const auto& [text, id] : s.dial->shown)
        if (!id.empty()) spoken.push_back(id);
    EXPECT_EQ(spoken, (std::vector<std::string>{"F1a", "F1b", "F2a", "F3a"}));
    EXPECT_EQ(s.dial->shown.back().first, "");
}

TEST(AudioFinalLines, TheValidationListStopsTheTwoEventsAtItsSeventhLine) {
    // Six lines never reach the seventh, so both events must go on; seven lines must end both.
    for (int lines : {6, 7}) {
        AudioScene s;
        // One of the two events is named by this field, the other is started below under its full
        // path.
        s.audio->OS_finalChoice = "event:/MUSIC/OS/FinalChoice";
        s.audio->InstanceTryStart(s.audio->OS_finalChoice, true);
        s.audio->InstanceTryStart("event:/SD/DIEGETIC/LASTDAY/SD_D_H41", true);
        for (int i = 0; i < lines; ++i) {
            s.audio->voicelineFinalID_Validate.push_back("V" + std::to_string(i));
            s.Lengths({{"V" + std::to_string(i), 0.1f}});
        }
        s.audio->PlayFinalVoiceline_Validate();
        EXPECT_FALSE(s.audio->voicelineFinalFinish);
        // At 0.55 s the sixth line, from 0.5 to 0.6, is still on. The next step reaches 0.75 s,
        // past the end of a seventh line at 0.7.
        s.Step(0.55f);
        EXPECT_EQ(s.audio->instanceDict.size(), 2u) << lines;  // six lines heard
        s.Step(0.2f);
        EXPECT_EQ(s.audio->instanceDict.size(), lines == 7 ? 0u : 2u) << lines;
        EXPECT_TRUE(s.audio->voicelineFinalFinish);
    }
}

TEST(AudioService, RestartStopsEverythingItRuns) {
    AudioScene s;
    // 5 s outlasts the whole test, so the line's own length cannot be what empties the voice list.
    s.Lengths({{"A_JUz", 5.0f}});
    s.audio->PlayDialog("A_JUz");
    s.audio->InstanceTryStart("event:/AMB/LASTDAY/Room", true);
    s.audio->TryChangeParam("OffsetLerp", 1.0f, true);
    // No frame is stepped before Restart, so the pause is still in its fade and its coroutine has
    // to be cut.
    s.audio->Pause();
    s.audio->Restart();
    EXPECT_FALSE(s.audio->snapshotCoroutine.IsRunning());
    EXPECT_TRUE(s.audio->instanceDict.empty());
    EXPECT_TRUE(s.audio->listParamInMemories.empty());
    EXPECT_TRUE(s.audio->snapshotValues.empty());
    EXPECT_TRUE(s.player->allCurrentVoice().empty());
    // Four times the 0.05 s fade: a coroutine that outlived Restart would have held the busses by
    // now.
    s.Step(0.2f);
    EXPECT_FALSE(BusPaused(s.sys(), "PauseGroup1"));  // the pause never finished
    // Clearing the remembered list is not enough: the parameter raised to 1 above must read 0
    // again in the middleware too.
    EXPECT_FLOAT_EQ(s.Param("OffsetLerp"), 0.0f);
}

}  // namespace
