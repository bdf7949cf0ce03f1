#pragma once
// The audio middleware of a run: one studio system per engine, opened from the audio project of the
// content folder on first use and closed with the engine.
//
// The program runs it threaded (the middleware's own thread mixes in real time). Tests and fixed-step
// recordings choose the manual mode before the first use; with `pumpEachFrame` the end of every frame
// then mixes as much audio as the frame lasted, so what is heard follows the frames exactly.

#include <memory>
#include <string>

#include "engine/audio/studio.hpp"

class AudioStudio {
public:
    struct Options {
        engine::audio::Settings settings;
        // Manual mode only: pump Time::unscaledDelta() seconds of audio at the end of every frame.
        bool pumpEachFrame = false;
        // Empty: <content>/audio/project.json.
        std::string projectFile;
    };

    // The options the next studio is opened with (process-wide; a running studio keeps its own).
    static Options& defaults();
    // The current engine's studio, opened on first use; none without an engine.
    static engine::audio::System* Get();

    AudioStudio() = default;
    ~AudioStudio();
    AudioStudio(const AudioStudio&) = delete;
    AudioStudio& operator=(const AudioStudio&) = delete;

private:
    void Open();
    std::unique_ptr<engine::audio::System> system_;
    bool opened_ = false;
};
