// Voice lines through the middleware's manual mode: the sound supplied from the database or a
// file, the live lists, the snapshot points and the lips, and what goes wrong with bad sounds.

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "game/core/game_data.hpp"

namespace {

using audiotest::AudioScene;
using audiotest::Ogg;
using engine::LogLevel;
using engine::audio::CallbackType;

// Filters the system's callback record by event path and keeps the order of arrival, so a test can
// compare an event's whole life with one vector while callbacks of other events stay out of it.
std::vector<CallbackType> CallbacksOf(engine::audio::System& sys, const std::string& path) {
    std::vector<CallbackType> out;
    for (const auto& c : sys.callbacks())
        if (c.path == path) out.push_back(c.type);
    return out;
}

// The key is passed with a space on either side: the length and the sound are still found under
// the bare name, while the screenplay record keeps the text exactly as it was given.
TEST(VoiceLine, SoundComesFromTheDatabaseAndTheLineEndsAfterItsLength) {
    AudioScene s(GameManager::sceneType::LastDay, {{"Intro_DRz_dz_01.ogg", Ogg("tone_440.ogg")}});
    s.Lengths({{"Intro_DRz_dz_01", 0.5f}});
    EXPECT_FLOAT_EQ(s.audio->PlayDialog(" Intro_DRz_dz_01 "), 0.5f);
    EXPECT_EQ(s.player->allCurrentVoice().size(), 1u);
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 1.0f);
    EXPECT_TRUE(s.lips->mouth[1]);
    EXPECT_FALSE(s.lips->mouth[0]);
    ASSERT_FALSE(GameData::instance->screenplayText->empty());
    const auto& line = GameData::instance->screenplayText->back();
    EXPECT_EQ(line.textID, " Intro_DRz_dz_01 ");
    EXPECT_EQ(line.actor, GameData::lineInfo::lineActor::Doctor);

    s.Step(0.3f);
    EXPECT_GT(s.Peak(0.05, 0.3), 0.1f);
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 1.0f);
    s.Step(0.25f);
    // The timer ran out at 0.5 s of game time: the point is gone, the lips closed.
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 0.0f);
    EXPECT_FALSE(s.lips->mouth[1]);
    EXPECT_TRUE(s.player->allCurrentVoice().empty());
    EXPECT_LT(s.Peak(0.52, 0.55), 1e-4f);
    using C = CallbackType;
    // Comparing the whole vector checks order and number at once: the supplied sound is destroyed
    // before the stop is reported, and a second Started or a missing Destroyed would fail as well.
    EXPECT_EQ(CallbacksOf(s.sys(), "event:/VOICE/lines"),
              (std::vector<C>{C::Started, C::CreateProgrammerSound, C::DestroyProgrammerSound, C::SoundStopped,
                              C::Stopped, C::Destroyed}));
    EXPECT_EQ(s.sys().liveSoundCount(), 0u);
    EXPECT_TRUE(s.sys().liveInstances().empty());
    EXPECT_TRUE(s.log.texts(LogLevel::Error).empty());
}

TEST(VoiceLine, KeysMissingFromTheDatabaseComeFromTheirFileOrStaySilent) {
    AudioScene s(GameManager::sceneType::LastDay,
                 {{"Bad.ogg", Ogg("not_ogg.ogg")}, {"Cut.ogg", Ogg("tone_truncated.ogg")}, {"Empty.ogg", {}}},
                 {{"Loose.ogg", Ogg("blip_22k_mono.ogg")}});
    // Cut and Empty.ogg get no length here, which is why the table below expects -1 for them;
    // Missing and Bad return their length although no sound can be played.
    s.Lengths({{"Loose", 0.25f}, {"Missing", 0.4f}, {"Bad", 0.3f}});
    EXPECT_FLOAT_EQ(s.audio->PlayDialog("Loose"), 0.25f);
    s.Step(0.2f);
    EXPECT_GT(s.Peak(0.02, 0.2), 0.1f);
    s.Step(0.2f);
    // Samples of both channels lie in one buffer, so the count is halved before dividing by the
    // rate. The result is the second at which the bad lines begin.
    const double quiet = s.sink->samples().size() / 2.0 / engine::audio::kSampleRate;
    const struct {
        const char* id;
        float length;
        const char* error;
    } cases[] = {
        {"Missing", 0.4f, "Sound .Missing.ogg. return ERR_FILE_NOTFOUND"},
        {"Bad", 0.3f, "Sound .Bad.ogg. return ERR_FORMAT"},
        {"Cut", -1.0f, "Sound .Cut.ogg. return ERR_FILE_EOF"},
        {"Empty.ogg", -1.0f, "Sound .Empty.ogg. return ERR_INVALID_PARAM"},
    };
    // The cases share one scene and follow each other, 0.05 s each, so a line left behind by one
    // case would show up in the lists of the next.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(s.audio->PlayDialog(c.id), c.length) << c.id;
        s.Step(0.05f);
        EXPECT_TRUE(s.log.Contains(LogLevel::Error, c.error)) << c.id;
        // Silent, and gone from the lists and the middleware although no sound ever stopped.
        EXPECT_TRUE(s.player->allCurrentVoice().empty()) << c.id;
        EXPECT_TRUE(s.sys().liveInstances().empty()) << c.id;
    }
    EXPECT_LT(s.Peak(quiet, quiet + 0.2), 1e-4f);
}

// Lengths are chosen so that the lines end at different moments: with JUz in slot 0 and DRz in
// slot 1, each mouth and each point can be seen to go with its own line.
TEST(VoiceLine, SnapshotPointsAndLipsFollowTheLinesHeard) {
    AudioScene s;
    s.Lengths({{"A_JUz_01", 1.0f}, {"A_DRz_02", 0.5f}, {"A_JUz_tz_03", 0.3f}, {"A_DRz_pz_04", 0.2f}});
    s.audio->PlayDialog("A_JUz_01");
    s.audio->PlayDialog("A_DRz_02");
    EXPECT_TRUE(s.lips->mouth[0]);
    EXPECT_TRUE(s.lips->mouth[1]);
    EXPECT_EQ(s.audio->snapshotValues.size(), 2u);
    s.Step(0.6f);
    EXPECT_TRUE(s.lips->mouth[0]);
    EXPECT_FALSE(s.lips->mouth[1]);
    EXPECT_EQ(s.audio->snapshotValues.size(), 1u);

    // A thought raises the level to 2 for its own length, and moves no lips.
    s.audio->PlayThough("A_JUz_tz_03");
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 2.0f);
    EXPECT_EQ(s.audio->currentVoicelineVal, 2);
    s.Step(0.2f);
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 2.0f);
    // 0.6 + 0.2 + 0.15 = 0.95 s: the thought of 0.3 s, begun at 0.6 s, is over, but the first line
    // lasts until 1.0 s, so the level falls back to 1 and not to 0.
    s.Step(0.15f);
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 1.0f);
    EXPECT_TRUE(s.lips->mouth[0]);

    s.audio->PlayDialog("A_DRz_pz_04");  // a phone line: level 2, no lips
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 2.0f);
    EXPECT_FALSE(s.lips->mouth[1]);

    s.audio->CutAllCurrentVoiceline();  // at once, before any sound has stopped
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 0.0f);
    EXPECT_FALSE(s.lips->mouth[0]);
    EXPECT_FALSE(s.lips->mouth[1]);
    EXPECT_TRUE(s.audio->snapshotValues.empty());
    EXPECT_TRUE(s.audio->killCoroutines.empty());
}

TEST(VoiceLine, ALineWithoutLengthLeavesItsPointAtTheNextFrame) {
    AudioScene s;
    // No length is registered, so -1 comes back; the point is still set at once and has to be
    // taken away by the next frame instead of staying for good.
    EXPECT_FLOAT_EQ(s.audio->PlayDialog("NoLength_JUz"), -1.0f);
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 1.0f);
    s.eng().Step(0.01f);
    EXPECT_TRUE(s.audio->snapshotValues.empty());
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 0.0f);
}

TEST(VoiceLine, MemoryScenesChangeTheSnapshotButNeverTheLips) {
    AudioScene s(GameManager::sceneType::Memories);
    s.Lengths({{"M_JUz_01", 0.2f}});
    s.audio->PlayDialog("M_JUz_01");
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 1.0f);
    s.Step(0.3f);
    EXPECT_FLOAT_EQ(s.Param("VoiceSnapshot"), 0.0f);
    // Counts calls rather than looking at the mouths, so even a call that closes an already closed
    // mouth would fail.
    EXPECT_EQ(s.lips->calls, 0);
}

// Slot 1 is shared by four speaker tags, and -1 means that no mouth belongs to the id. The last
// case shows that the tag is found without an underscore before it.
TEST(VoiceLine, SpeakerSlots) {
    AudioScene s;
    const std::pair<const char*, int> cases[] = {{"x_JUz", 0}, {"x_DRz", 1}, {"x_DIz", 1}, {"x_ALz", 1},
                                                 {"x_ASz", 1}, {"x_FMz", -1}, {"x", -1}, {"YJzJUz", 0}};
    for (const auto& [id, slot] : cases) EXPECT_EQ(s.audio->GetIndexWhoTalkFromId(id), slot) << id;
}

TEST(VoiceLine, TheLastTwentyStoryLinesAreKeptAndMenuLinesStayOutOfTheRecord) {
    AudioScene s;
    const auto before = GameData::instance->screenplayText->size();
    for (int i = 1; i <= 21; ++i) s.audio->PlayDialog("L" + std::to_string(i));
    // Stops the test on a wrong size, since front() and back() need a filled list. Of L1 to L21
    // the oldest, L1, has been dropped.
    ASSERT_EQ(s.player->lastTwentyVoiceline.size(), 20u);
    EXPECT_EQ(s.player->lastTwentyVoiceline.front(), "L2.ogg");
    EXPECT_EQ(s.player->lastTwentyVoiceline.back(), "L21.ogg");
    // Counts back from the newest line as 1: L21, L20, L19.
    s.player->ReloadLastLine(3);
    EXPECT_EQ(s.player->reloadedKey(), "L19.ogg");
    const auto afterStory = GameData::instance->screenplayText->size();
    EXPECT_GT(afterStory, before);
    s.audio->PlayVoiceline_generic("Menu_01", false, 1.0f);
    EXPECT_EQ(GameData::instance->screenplayText->size(), afterStory);
    EXPECT_EQ(s.player->lastTwentyVoiceline.back(), "L21.ogg");
    EXPECT_EQ(s.player->allCurrentVoice_nonDiegetic().size(), 1u);
    s.audio->CutAllCurrentVoiceline();  // the story's cut leaves menu lines alone
    EXPECT_EQ(s.player->allCurrentVoice_nonDiegetic().size(), 1u);
    s.player->CutAllCurrentVoiceline_nonDiegetic();
    EXPECT_TRUE(s.player->allCurrentVoice_nonDiegetic().empty());
}

TEST(VoiceDatabasePreload, LoadsTheStreamingFileOnceAndLogsItsErrors) {
    // A.ogg is packed twice: the second is reported and not added, hence a count of 2 from three
    // entries.
    const auto db = VoicelinesFileSet::Pack(
        {{"A.ogg", Ogg("tone_440.ogg")}, {"B.ogg", Ogg("blip_22k_mono.ogg")}, {"A.ogg", Ogg("blip_22k_mono.ogg")}});
    {
        AudioScene s;
        audiotest::WriteFile(s.streaming / "VoicelinesDB.bin", db);
        // The fixture made its player before the file was there: a player made now preloads it.
        s.player->OnCreate();
        s.eng().Step(0.01f);
        s.eng().Step(0.01f);
        EXPECT_TRUE(s.log.Contains(LogLevel::Error, "VoicelinesDB: the key A.ogg is already present"));
        EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Preload Completed."));
        EXPECT_EQ(VoicelinePlayer::preloadedData().Count(), 2u);
    }
    {
        AudioScene s;  // no file at all
        s.eng().Step(0.01f);
        s.eng().Step(0.01f);
        EXPECT_TRUE(s.log.Contains(LogLevel::Error, " -- Cannot connect to destination host ++ ConnectionError"));
        EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Preload Completed."));
    }
}

TEST(VoiceDatabasePreload, LinesPlayedBeforeTheDatabaseIsReadTakeTheirFile) {
    AudioScene s(GameManager::sceneType::LastDay, {}, {{"Early.ogg", Ogg("blip_22k_mono.ogg")}});
    // The database entry is three bytes that are no Ogg sound, so audible output can only have
    // come from the loose file.
    audiotest::WriteFile(s.streaming / "VoicelinesDB.bin", VoicelinesFileSet::Pack({{"Early.ogg", {1, 2, 3}}}));
    s.player->OnCreate();
    s.audio->PlayDialog("Early");
    s.sys().pump();  // the middleware asks for the sound before the fetch has answered
    s.Step(0.1f);
    // The database has been read by now, which shows that the line was early and not that the
    // database was absent.
    EXPECT_EQ(VoicelinePlayer::preloadedData().Count(), 1u);
    for (const auto& e : s.log.texts(LogLevel::Error)) EXPECT_EQ(e.find("Sound ."), std::string::npos) << e;
    EXPECT_GT(s.Peak(0.0, 0.1), 0.1f);
}

}  // namespace
