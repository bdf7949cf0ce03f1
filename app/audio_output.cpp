/*
 * Opens one audio system over one of three sinks and hands it to the rest of the program. Open
 * picks the sink, loads the project, builds the system around both and registers it through
 * setProgramSystem; Advance pumps the mix in manual mode, and Close unregisters and destroys the
 * system. The device sink holds one reference to SDL's audio subsystem, so a successful open has
 * to be matched by one close.
 */
#include "app/audio_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/program.hpp"
#include "engine/audio/studio.hpp"
#include "engine/core/log.hpp"

#ifdef APP_HAVE_SDL2
#include <SDL.h>
#endif

namespace app {

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;

#ifdef APP_HAVE_SDL2
// The device's own queue: blocks are pushed as the middleware mixes them. A queue that has grown
// past a quarter of a second (the mixer running ahead of the device's clock) drops blocks rather
// than let the delay grow.
class DeviceSink final : public engine::audio::Sink {
public:
    static std::shared_ptr<DeviceSink> Open(std::string& detail) {
        // The sound libraries write their complaints about missing cards to stderr, which is the
        // player's screen: they are kept off it while the device is sought.
        const int saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        // Needs both descriptors: without the saved one stderr could not be put back below.
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        std::shared_ptr<DeviceSink> sink;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            detail = SDL_GetError();
        } else {
            SDL_AudioSpec want{}, have{};
            want.freq = kRate;
            want.format = AUDIO_F32SYS;
            want.channels = kChannels;
            want.samples = 512;
            // No callback is set, which puts the device in queue mode, and no changes are allowed,
            // so SDL converts from the wanted format if the hardware differs and `have` needs no
            // look.
            const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (dev == 0) {
                // The error is copied before the subsystem is shut down, as later SDL calls may
                // replace it.
                detail = SDL_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            } else {
                const char* driver = SDL_GetCurrentAudioDriver();
                detail = driver ? driver : "unknown";
                // SDL opens a device paused; without this the queue would fill and not play.
                SDL_PauseAudioDevice(dev, 0);
                sink = std::shared_ptr<DeviceSink>(new DeviceSink(dev));
            }
        }
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
        if (null >= 0) ::close(null);
        return sink;
    }
    ~DeviceSink() override { close(); }
    void write(std::span<const float> interleaved) override {
        if (!dev_) return;
        // A quarter of a second in bytes: 48000 * 2 * 4 / 4 = 96000.
        constexpr Uint32 kMaxQueued = kRate * kChannels * sizeof(float) / 4;
        if (SDL_GetQueuedAudioSize(dev_) > kMaxQueued) return;
        SDL_QueueAudio(dev_, interleaved.data(), static_cast<Uint32>(interleaved.size_bytes()));
    }
    void close() override {
        // Makes a second close, such as the destructor's after an explicit one, do nothing, so the
        // subsystem reference is given back once.
        if (!dev_) return;
        SDL_CloseAudioDevice(dev_);
        dev_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    explicit DeviceSink(SDL_AudioDeviceID dev) : dev_(dev) {}
    SDL_AudioDeviceID dev_;
};
#endif

}  // namespace

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open(const std::string& projectFile, const std::string& wavPath, bool manual, std::string& error) {
    // Reopening ends the previous system first, which also leaves kind_ at None if the WAV file
    // then fails.
    Close();
    std::shared_ptr<engine::audio::Sink> sink;
    std::string line;
    if (!wavPath.empty()) {
        std::shared_ptr<engine::audio::WavFileSink> wav;
        if (engine::audio::WavFileSink::create(wavPath, &wav) != engine::audio::Result::Ok) {
            error = "cannot write the WAV file " + wavPath;
            return false;
        }
        sink = wav;
        kind_ = Kind::Wav;
        line = "Audio: the mix is recorded to " + wavPath;
    } else {
#ifdef APP_HAVE_SDL2
        std::string detail;
        if (auto device = DeviceSink::Open(detail)) {
            sink = device;
            kind_ = Kind::Device;
            line = "Audio: the mix plays on the audio device (" + detail + ")";
        } else {
            line = "Audio: no audio device (" + detail + "); the mix goes to the null sink";
        }
#else
        line = "Audio: built without SDL2; the mix goes to the null sink";
#endif
        if (!sink) {
            sink = std::make_shared<engine::audio::NullSink>();
            kind_ = Kind::Null;
        }
    }
    engine::audio::Project project;
    try {
        // A project that fails to load is not fatal: the default-constructed one stays, the system
        // is still made and Open returns true.
        project = engine::audio::loadProjectFile(projectFile);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Audio: ") + e.what() + "; no event can play");
    }
    engine::audio::Settings settings;
    settings.mode = manual ? engine::audio::Mode::Manual : engine::audio::Mode::Threaded;
    settings.sink = std::move(sink);
    manual_ = manual;
    system_ = std::make_unique<engine::audio::System>(std::move(project), std::move(settings));
    engine::audio::setProgramSystem(system_.get());
    engine::Log::Info(line);
    return true;
}

void AudioOutput::Advance(double seconds) {
    if (system_ && manual_ && seconds > 0.0) system_->pumpSeconds(seconds);
}

void AudioOutput::Close() {
    if (!system_) return;
    // Another system may have been registered since, and that one is left in place. Unregistering
    // comes before the reset so that the program pointer does not dangle.
    if (engine::audio::programSystem() == system_.get()) engine::audio::setProgramSystem(nullptr);
    system_.reset();
    kind_ = Kind::None;
}

}  // namespace app
