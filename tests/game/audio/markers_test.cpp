// Audio markers fired through the service, the receiver on a playing timeline, and the parameter
// track's mixer.

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/audio/audio_markers.hpp"

namespace {

using audiotest::AudioScene;
using engine::LogLevel;
namespace tl = engine::timeline;

const char* const kRoom = "event:/AMB/LASTDAY/Room";
const char* const kMusic = "event:/MUSIC/LASTDAY/Main";

// The dictionary of running instances is checked after each call: a repeated start must not add an
// entry, a stop must remove it, and a stop with nothing running must only log.
TEST(AudioMarkers, StartRestartsStopStopsOnceAndWarnsAfter) {
    AudioScene s;
    s.audio->AudioMarkerEvent(true, kRoom);
    s.Step(0.02f);
    // Kept to compare after the second start. An equal handle together with a single live instance
    // shows that the running instance is restarted, not joined by a second one.
    const auto first = s.audio->instanceDict.at(kRoom);
    s.audio->AudioMarkerEvent(true, kRoom);
    s.Step(0.02f);
    EXPECT_EQ(s.audio->instanceDict.at(kRoom), first);
    EXPECT_EQ(s.Live(kRoom).size(), 1u);
    s.audio->AudioMarkerEvent(false, kRoom);
    EXPECT_TRUE(s.audio->instanceDict.empty());
    EXPECT_TRUE(s.audio->currentEvent.empty());
    s.audio->AudioMarkerEvent(false, kRoom);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, std::string("Event ") + kRoom +
                                                    " not currently played. But you ask to stop it. || For now : still doing it."));
    // An unknown path must log its own error and leave no entry behind in the dictionary.
    s.audio->AudioMarkerEvent(true, "event:/none");
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "Event event:/none not found in AudioMarkerEvent "));
    EXPECT_TRUE(s.audio->instanceDict.empty());
    // The log already holds the errors provoked above, so only the difference counts: a blank path
    // has to return without adding one.
    const auto errors = s.log.texts(LogLevel::Error).size();
    s.audio->AudioMarkerEvent(false, "  ");
    EXPECT_EQ(s.log.texts(LogLevel::Error).size(), errors);

    // The same service reached through a marker object. No frame is stepped here, because the
    // dictionary changes within the call itself.
    MarkerAudioEvent marker;
    marker.Event = kMusic;
    s.audio->PlayMarkerAudioEvent(marker);
    EXPECT_EQ(s.audio->instanceDict.count(kMusic), 1u);
    marker.action = MarkerAudioEvent::state::start_offset;
    s.audio->PlayMarkerAudioEvent(marker);  // every action but start stops
    EXPECT_EQ(s.audio->instanceDict.count(kMusic), 0u);
}

TEST(AudioMarkers, MarkersAreReadFromTimelineData) {
    // Comes before the load, which has to turn the type names in the text into these marker
    // classes.
    RegisterAudioTimelineTypes();
    // The action is written once as a name and once as a number, and 1 must read as end. The third
    // marker has another type, so the search for MarkerAudioEvent must find two markers, not
    // three.
    auto asset = tl::LoadTimelineText(R"({"name": "T", "tracks": [{"type": "MarkerTrack", "name": "Audio", "markers": [
        {"time": 1, "type": "MarkerAudioEvent", "payload": {"action": "end_offset", "Event": "e", "music": true}},
        {"time": 2, "type": "MarkerAudioEvent", "payload": {"action": 1, "Event": "f"}},
        {"time": 3, "type": "MarkerAudioParam", "payload": {"Param": "Rain", "value": 4}}]}]})",
                                      "test.json");
    ASSERT_TRUE(asset);
    auto events = asset->GetMarkersOfExactType<MarkerAudioEvent>();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->action, MarkerAudioEvent::state::end_offset);
    EXPECT_TRUE(events[0]->music);
    EXPECT_EQ(events[1]->action, MarkerAudioEvent::state::end);
    auto params = asset->GetMarkersOfExactType<MarkerAudioParam>();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0]->Param, "Rain");
    EXPECT_EQ(params[0]->value, 4);
}

// Builds a 3 s timeline with one marker track: the room plays from 0.5 to 1.0 and again from 2.0,
// the music from 1.0 on. The gap between 1.0 and 2.0 is where the receiver test looks for a
// stopped room.
std::shared_ptr<tl::TimelineAsset> MarkerTimeline() {
    auto asset = std::make_shared<tl::TimelineAsset>();
    asset->duration = 3.0;
    auto track = std::make_unique<tl::TrackAsset>();
    track->typeName = "MarkerTrack";
    // Must match the name given to SetReferenceValue, which ties the track to the object carrying
    // the receiver.
    track->bindingName = "Receiver";
    auto add = [&](double t, MarkerAudioEvent::state a, const char* path) {
        auto m = std::make_unique<MarkerAudioEvent>();
        m->time = t;
        m->action = a;
        m->Event = path;
        track->AddMarker(std::move(m));
    };
    add(0.5, MarkerAudioEvent::state::start, kRoom);
    // Two markers share the time 1.0. The expected log has the music's start before the room's
    // end, so markers at equal times must fire in the order they were added.
    add(1.0, MarkerAudioEvent::state::start, kMusic);
    add(1.0, MarkerAudioEvent::state::end, kRoom);
    add(2.0, MarkerAudioEvent::state::start, kRoom);
    // A marker of the other type amid the event markers. It must not add to or disturb the list of
    // event lines the receiver test compares.
    auto param = std::make_unique<MarkerAudioParam>();
    param->time = 1.5;
    track->AddMarker(std::move(param));
    // The track is moved away here, so every marker has to be added before this line; add holds a
    // reference to the same pointer.
    asset->AddTrack(std::move(track));
    return asset;
}

TEST(AudioMarkerReceiver, HearsEveryMarkerOnceInOrderAtAnyFrameSize) {
    // The sizes cover markers falling on a frame boundary (0.25) and several passed in one frame:
    // with 0.7 the second frame goes from 0.7 to 1.4 and crosses both markers at 1.0.
    for (float dt : {1.0f / 60, 1.0f / 30, 0.25f, 0.7f}) {
        AudioScene s;
        auto* object = engine::Entity::Create("Receiver");
        object->AddComponent<ReceiverAudioEvent>();
        auto* director = engine::Entity::Create("Timeline")->AddComponent<tl::Director>();
        director->playableAsset = MarkerTimeline();
        director->SetReferenceValue("Receiver", object);
        director->Play();
        s.Step(1.4f, dt);
        EXPECT_EQ(s.audio->instanceDict.count(kRoom), 0u) << "dt " << dt;  // its end marker stopped it
        EXPECT_EQ(s.audio->instanceDict.count(kMusic), 1u) << "dt " << dt;
        s.Step(1.5f, dt);
        // Only the receiver's event lines are collected. Comparing the whole list catches a missed
        // marker, a repeated one and a wrong order alike.
        std::vector<std::string> heard;
        for (const auto& line : s.log.texts(LogLevel::Info))
            if (line.find("event by Timeline") != std::string::npos) heard.push_back(line);
        const std::vector<std::string> expected = {
            std::string("start event by Timeline : ") + kRoom, std::string("start event by Timeline : ") + kMusic,
            std::string("end event by Timeline : ") + kRoom, std::string("start event by Timeline : ") + kRoom};
        EXPECT_EQ(heard, expected) << "dt " << dt;
        EXPECT_EQ(s.audio->instanceDict.count(kRoom), 1u) << "dt " << dt;  // started again at 2 s
        EXPECT_EQ(s.audio->instanceDict.count(kMusic), 1u) << "dt " << dt;
    }
}

TEST(AudioParamTrack, BlendsItsClipsByWeight) {
    AudioScene s;
    AudioParamSpace::AudioParamMixerBehaviour mixer;
    AudioParamSpace::AudioParamAsset a{"MemorieSpeed", 2.0f}, b{"MemorieSpeed", 4.0f};
    auto ba = a.CreatePlayable(), bb = b.CreatePlayable();
    // The inputs hold plain pointers into ba and bb, which must therefore outlive each
    // ProcessFrame call. The blend is 0.25 * 2 + 0.75 * 4 = 3.5.
    const tl::MixerInput inputs[] = {{0.25f, ba.get(), nullptr, 0.0}, {0.75f, bb.get(), nullptr, 0.0}};
    mixer.ProcessFrame({}, nullptr, inputs);
    EXPECT_FLOAT_EQ(s.Param("MemorieSpeed"), 3.5f);
    EXPECT_FLOAT_EQ(mixer.lastValue, 3.5f);
    EXPECT_EQ(s.audio->GetExistingParamInMemories("MemorieSpeed").currentValue, 3.5f);
    // Changes the parameter behind the mixer's back. The blend is still 3.5, equal to lastValue,
    // so a value that stays at 1 proves the mixer skipped the write.
    s.audio->SetParamDirect("MemorieSpeed", 1.0f);
    mixer.ProcessFrame({}, nullptr, inputs);  // unchanged: not written again
    EXPECT_FLOAT_EQ(s.Param("MemorieSpeed"), 1.0f);
    mixer.ProcessFrame({}, nullptr, {});  // no clips: nothing to name
    EXPECT_FLOAT_EQ(s.Param("MemorieSpeed"), 1.0f);
}

TEST(AudioParamTrack, AClipEasingInWritesARisingValueUntilItsWeightHolds) {
    RegisterAudioTimelineTypes();
    AudioScene s;
    // The test recognises a write by the Info line it leaves in the log, so this has to be on
    // before the first frame.
    s.audio->debugEvent = true;
    auto asset = tl::LoadTimelineText(R"({"name": "T", "duration": 3, "tracks": [{"type": "AudioParamTrack",
        "name": "Speed", "clips": [{"start": 0, "end": 3, "easeIn": 1, "asset": "AudioParamAsset",
        "payload": {"Param": "MemorieSpeed", "value": 4}}]}]})",
                                      "test.json");
    ASSERT_TRUE(asset);
    auto* director = engine::Entity::Create("Timeline")->AddComponent<tl::Director>();
    director->playableAsset = asset;
    director->Play();
    std::vector<float> written;
    // Ten frames of 0.25 s reach 2.5 s, short of the clip's end at 3, so only the ease-in can
    // change the value. The first frame gives 0.25 * 4 = 1.
    for (int frame = 0; frame < 10; ++frame) {
        const auto before = s.log.texts(LogLevel::Info).size();
        s.eng().Step(0.25f);
        const auto after = s.log.texts(LogLevel::Info).size();
        // -100 stands for a frame without a new log line; it lies far outside the 0 to 4 the clip
        // can produce.
        written.push_back(after > before ? s.Param("MemorieSpeed") : -100.0f);
    }
    // Weights 0.25, 0.5, 0.75, then 1 from the fourth frame on: written while rising, then never.
    EXPECT_EQ(written, (std::vector<float>{1, 2, 3, 4, -100, -100, -100, -100, -100, -100}));
}

}  // namespace
