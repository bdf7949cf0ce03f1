/*
 * Starts voice lines and supplies their sounds when the audio middleware asks for them.
 * PlayDialogue turns an id into a key, attaches a PlayData to a new event instance and lists it;
 * DialogueEventCallback later makes the sound through LoadSingleSound and takes the instance off
 * the lists at its end. The sound comes from the preloaded database, or from a file under the
 * sound path when the database lacks the key. The database lock covers the database and that path,
 * the voice lock covers the live lists, and no function here holds both at once.
 */
#include "game/audio/voiceline_player.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "game/audio/audio_studio.hpp"

namespace audio = engine::audio;

namespace {

std::string& SoundFullPathStorage() {
    static std::string path;
    return path;
}

// Removes every equal handle and does nothing when there is none, so a line may be taken off again
// after a cut or an earlier callback. The caller holds the voice lock.
void RemoveFrom(std::vector<audio::EventInstance>& list, const audio::EventInstance& instance) {
    list.erase(std::remove(list.begin(), list.end(), instance), list.end());
}

}  // namespace

VoicelinesFileSet& VoicelinePlayer::preloadedData() {
    static VoicelinesFileSet set;
    return set;
}

std::string VoicelinePlayer::soundFullPath() {
    std::lock_guard lock(preloadedData().Lock());
    return SoundFullPathStorage();
}

void VoicelinePlayer::SetSoundFullPath(std::string path) {
    std::lock_guard lock(preloadedData().Lock());
    SoundFullPathStorage() = std::move(path);
}

// " a12 " gives "a12.ogg", "a12.ogg" stays as it is and an empty id gives ".ogg". A key that was
// already converted comes out unchanged, which matters because PlayDialogue stores the converted
// key and LoadSingleSound converts it again.
std::string VoicelinePlayer::LineKey(const std::string& id) {
    std::string key = engine::text::Trim(id);
    if (key.find('.') == std::string::npos) key += ".wav";
    return engine::text::Replace(key, ".wav", ".ogg");
}

void VoicelinePlayer::OnCreate() {
    system_ = AudioStudio::Get();
    SetSoundFullPath(engine::Application::streamingAssetsPath() + "/" + voicelinePath);
    bool empty;
    {
        // The lock ends with this block because Preload takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(preloadedData().Lock());
        empty = preloadedData().Count() == 0;
    }
    if (empty) StartSequence(Preload());
}

void VoicelinePlayer::OnDestroy() {
    // Lines still live belong to the middleware now; their user data goes with their "destroyed" call.
    std::lock_guard lock(lines_->voiceLock);
    // This drops the handles without stopping the lines. Each PlayData shares lines_, so a
    // callback that comes later still finds a valid lock.
    lines_->allCurrentVoice.clear();
    lines_->allCurrentVoice_nonDiegetic.clear();
}

engine::Sequence VoicelinePlayer::Preload() {
    engine::FetchOperation request = engine::Streaming::Fetch(engine::Application::streamingAssetsPath() + "/VoicelinesDB.bin");
    co_await request;
    if (request.result() == "Success") {
        std::lock_guard lock(preloadedData().Lock());
        try {
            // A failed load keeps the entries read before the fault; lines missing from the set
            // are then looked for as files.
            preloadedData().Load(request.data());
        } catch (const VoicelinesFileSetError& e) {
            engine::Log::Error(e.what());
        }
    } else {
        engine::Log::Error(" -- " + request.error() + " ++ " + request.result());
    }
    engine::Log::Info("Preload Completed.");
}

void VoicelinePlayer::PlayDialogue(const std::string& key, bool diegeticLine, float duration) {
    (void)duration;
    const std::string lineKey = LineKey(key);
    if (!system_) return;
    audio::EventDescription description;
    audio::EventInstance instance;
    if (system_->getEvent(diegeticLine ? eventName : eventName_OS, &description) != audio::Result::Ok ||
        description.createInstance(&instance) != audio::Result::Ok)
        return;
    // The PlayData is allocated only together with the callback, since its "destroyed" call is
    // what frees it. The user data goes in first so that the first callback already finds it.
    if (dialogueCallback) {
        instance.setUserData(new PlayData{this, lineKey, lines_, system_});
        instance.setCallback(dialogueCallback, audio::kCallbackAll);
    }
    {
        // Listed before it starts: a line too short to outlive this call must not be listed after
        // its own "sound stopped" has come and gone.
        std::lock_guard lock(lines_->voiceLock);
        (diegeticLine ? lines_->allCurrentVoice : lines_->allCurrentVoice_nonDiegetic).push_back(instance);
    }
    instance.start();
    // A line whose sound could not be made never reports "sound stopped"; the middleware frees it
    // once it has stopped either way.
    instance.release();
    if (diegeticLine) {
        // Only diegetic lines enter the history; the 21st key pushes the oldest one out.
        lastTwentyVoiceline.push_back(lineKey);
        if (lastTwentyVoiceline.size() > 20) lastTwentyVoiceline.pop_front();
    }
}

void VoicelinePlayer::CutAllCurrentVoiceline() {
    std::lock_guard lock(lines_->voiceLock);
    for (auto& line : lines_->allCurrentVoice) line.stop(audio::StopMode::AllowFadeout);
    lines_->allCurrentVoice.clear();
}

void VoicelinePlayer::CutAllCurrentVoiceline_nonDiegetic() {
    std::lock_guard lock(lines_->voiceLock);
    for (auto& line : lines_->allCurrentVoice_nonDiegetic) line.stop(audio::StopMode::AllowFadeout);
    lines_->allCurrentVoice_nonDiegetic.clear();
}

void VoicelinePlayer::Walk(std::vector<audio::EventInstance>& list, bool pause) {
    std::lock_guard lock(lines_->voiceLock);
    for (auto& line : list) line.setPaused(pause);
}

// Pause and resume touch the diegetic list only; non-diegetic lines play on.
void VoicelinePlayer::PauseAllCurrentVoiceline() { Walk(lines_->allCurrentVoice, true); }
void VoicelinePlayer::ResumeAllCurrentVoiceline() { Walk(lines_->allCurrentVoice, false); }

void VoicelinePlayer::ReloadLastLine(int quantity) {
    // Walks back over that many keys that are not empty; whether to replay the line reached is open,
    // so nothing is played.
    reloadedKey_.clear();
    // With a.ogg, b.ogg, c.ogg in the history and a quantity of 2, c.ogg brings left to 1 and
    // b.ogg brings it to 0, so b.ogg is kept. A quantity of zero or less, or one beyond the keys
    // present, leaves the result empty.
    int left = quantity;
    for (auto it = lastTwentyVoiceline.rbegin(); it != lastTwentyVoiceline.rend() && left > 0; ++it) {
        if (it->empty()) continue;
        if (--left == 0) reloadedKey_ = *it;
    }
}

void VoicelinePlayer::PlayDialog() { PlayDialogue(voicelineID, true, -1.0f); }

std::vector<audio::EventInstance> VoicelinePlayer::allCurrentVoice() const {
    std::lock_guard lock(lines_->voiceLock);
    return lines_->allCurrentVoice;
}

std::vector<audio::EventInstance> VoicelinePlayer::allCurrentVoice_nonDiegetic() const {
    std::lock_guard lock(lines_->voiceLock);
    return lines_->allCurrentVoice_nonDiegetic;
}

audio::Sound VoicelinePlayer::LoadSingleSound(audio::System& system, const std::string& id) {
    const std::string key = LineKey(id);
    VoicelinesFileSet::Bytes bytes;
    std::string path;
    {
        std::lock_guard lock(preloadedData().Lock());
        path = engine::text::Trim(SoundFullPathStorage() + key);
        // The shared pointer keeps the bytes alive after the lock is gone, so createSound runs
        // without holding up a Load.
        bytes = preloadedData()[key];
    }
    audio::Sound sound;
    audio::Result r;
    if (bytes) {
        audio::CreateSoundExInfo info;
        info.length = bytes->size();
        r = system.createSound(reinterpret_cast<const char*>(bytes->data()),
                               audio::SoundMode::NonBlocking | audio::SoundMode::OpenMemory |
                                   audio::SoundMode::CreateStream | audio::SoundMode::LoopNormal,
                               &info, &sound);
    } else {
        r = system.createSound(path.c_str(),
                               audio::SoundMode::NonBlocking | audio::SoundMode::CreateCompressedSample |
                                   audio::SoundMode::LoopNormal,
                               nullptr, &sound);
    }
    if (r != audio::Result::Ok) {
        engine::Log::Error("Sound ." + key + ". return " + audio::resultName(r));
        return audio::Sound();
    }
    return sound;
}

audio::Result VoicelinePlayer::DialogueEventCallback(audio::CallbackType type, audio::EventInstance instance,
                                                     void* parameters) {
    void* raw = nullptr;
    instance.getUserData(&raw);
    auto* data = static_cast<PlayData*>(raw);
    // Without user data there is no PlayData to work with: none was attached, or the "destroyed"
    // call has already cleared it.
    if (!data) return audio::Result::Ok;
    auto* props = static_cast<audio::ProgrammerSoundProperties*>(parameters);
    switch (type) {
        case audio::CallbackType::CreateProgrammerSound:
            if (props) {
                props->sound = LoadSingleSound(*data->system, data->Key);
                props->subsoundIndex = -1;
            }
            break;
        case audio::CallbackType::DestroyProgrammerSound:
            if (props) props->sound.release();
            break;
        case audio::CallbackType::SoundStopped:
            {
                std::lock_guard lock(data->lines->voiceLock);
                RemoveFrom(data->lines->allCurrentVoice, instance);
                RemoveFrom(data->lines->allCurrentVoice_nonDiegetic, instance);
            }
            instance.release();
            break;
        case audio::CallbackType::Destroyed:
            {
                // A line that never had a sound never reports "sound stopped"; it leaves the lists here.
                std::lock_guard lock(data->lines->voiceLock);
                RemoveFrom(data->lines->allCurrentVoice, instance);
                RemoveFrom(data->lines->allCurrentVoice_nonDiegetic, instance);
            }
            // The block above gives the voice lock back before the delete, because this PlayData
            // may hold the last share of the lines that contain the mutex. Clearing the user data
            // first makes a later callback return early instead of reading freed memory.
            instance.setUserData(nullptr);
            delete data;
            break;
        default:
            break;
    }
    return audio::Result::Ok;
}
