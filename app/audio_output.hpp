#pragma once
// Where the audio middleware's mix goes: a WAV file when one is asked for, else the machine's
// audio device (SDL2's audio subsystem) when one opens, else the null sink. Having no device is
// not an error. One log line says which. The middleware system made here is the program's
// (engine::audio::programSystem) until Close.

#include <memory>
#include <string>

namespace engine::audio {
class System;
class Sink;
}  // namespace engine::audio

namespace app {

class AudioOutput {
public:
    enum class Kind { None, Device, Wav, Null };

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // `manual`: the mix advances only through Advance (runs with a fixed time step), so a
    // recording holds exactly the game's time; otherwise the middleware's thread mixes in real
    // time. False, with `error` set, when the WAV file cannot be written.
    bool Open(const std::string& projectFile, const std::string& wavPath, bool manual, std::string& error);
    // Manual mode: mixes `seconds` more audio.
    void Advance(double seconds);
    // Stops the mix and closes the output (a WAV file gets its final sizes).
    void Close();

    Kind kind() const { return kind_; }
    engine::audio::System* system() const { return system_.get(); }

private:
    Kind kind_ = Kind::None;
    bool manual_ = false;
    std::unique_ptr<engine::audio::System> system_;
};

}  // namespace app
