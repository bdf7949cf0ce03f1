#pragma once
// The voice-line player: starts the two voice events whose sound the program supplies, keeps the
// live lines, and answers the middleware's calls for their sounds on the middleware's own thread.

#include "engine/core/fields.hpp"
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/studio.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"
#include "game/audio/voicelines_file_set.hpp"

class VoicelinePlayer : public engine::Component {
public:
    // The live lines and the voice lock, shared with every line's user data so that the
    // middleware's thread never reaches a player that is gone.
    struct LiveLines {
        std::mutex voiceLock;
        std::vector<engine::audio::EventInstance> allCurrentVoice;
        std::vector<engine::audio::EventInstance> allCurrentVoice_nonDiegetic;
    };

    // What each voice instance carries: created before its start, freed on its "destroyed" call.
    struct PlayData {
        VoicelinePlayer* Player = nullptr;  // for identification only; the thread reads `lines`
        std::string Key;
        std::shared_ptr<LiveLines> lines;
        engine::audio::System* system = nullptr;
    };

    std::string eventName = "event:/VOICE/lines";
    std::string eventName_OS = "event:/VOICE/lines_OS";
    std::string voiceSnapshot;
    static void DeclareFields(engine::FieldList<VoicelinePlayer>& f) { f("voiceSnapshot", &VoicelinePlayer::voiceSnapshot); }
    std::deque<std::string> lastTwentyVoiceline;
    engine::audio::EventCallback dialogueCallback;
    std::string voicelineID;

    static inline const std::string voicelinePath = "Voicelines/";
    // Streaming data folder + "/" + voicelinePath; read on the middleware's thread under the
    // database lock.
    static std::string soundFullPath();
    static void SetSoundFullPath(std::string path);
    static VoicelinesFileSet& preloadedData();

    // The line key of an id: trimmed, ".wav" added when it has no ".", every ".wav" made ".ogg".
    static std::string LineKey(const std::string& id);

    void OnCreate() override;
    void OnDestroy() override;

    virtual void PlayDialogue(const std::string& key, bool diegeticLine, float duration);
    virtual void CutAllCurrentVoiceline();
    virtual void CutAllCurrentVoiceline_nonDiegetic();
    virtual void PauseAllCurrentVoiceline();
    virtual void ResumeAllCurrentVoiceline();
    virtual void ReloadLastLine(int quantity);
    void PlayDialog();

    static engine::audio::Sound LoadSingleSound(engine::audio::System& system, const std::string& id);
    static engine::audio::Result DialogueEventCallback(engine::audio::CallbackType type,
                                                       engine::audio::EventInstance instance, void* parameters);

    // Copies of the live lists, taken under the voice lock.
    std::vector<engine::audio::EventInstance> allCurrentVoice() const;
    std::vector<engine::audio::EventInstance> allCurrentVoice_nonDiegetic() const;
    const std::shared_ptr<LiveLines>& liveLines() const { return lines_; }
    // The key ReloadLastLine reached last ("" when it walked off the list).
    const std::string& reloadedKey() const { return reloadedKey_; }
    engine::audio::System* system() const { return system_; }

private:
    engine::Sequence Preload();
    void Walk(std::vector<engine::audio::EventInstance>& list, bool pause);
    std::shared_ptr<LiveLines> lines_ = std::make_shared<LiveLines>();
    engine::audio::System* system_ = nullptr;
    std::string reloadedKey_;
};
