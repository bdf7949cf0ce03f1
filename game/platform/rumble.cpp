/*
 * Holds two rumble levels, low and high frequency, and sends them to the current gamepad in
 * Update, after which they fade. Requests raise a level and keep the stronger value, while
 * timeline clips overwrite both levels through the forcing call. On the way out the levels pass
 * through the response curves for the pad's layout; a switched-off option or a stopped game clock
 * sends zeros instead.
 */
#include "game/platform/rumble.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/input/devices.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"

namespace Durvik::Porting {

namespace tl = engine::timeline;

// Creates the manager on first use. The result is null without an engine or once quitting has
// begun, so that no new object appears during shutdown; callers have to test it.
GenericRumbleManager* GenericRumbleManager::Instance() {
    if (instance_) return instance_.get();
    if (!engine::Engine::TryCurrent() || engine::Application::quitRequested()) return nullptr;
    auto* object = engine::Entity::Create("RumbleManager");
    engine::Object::KeepAcrossLoads(object);
    return object->AddComponent<GenericRumbleManager>();
}

void GenericRumbleManager::OnCreate() {
    if (!instance_) instance_ = this;
    std::string problem;
    // The fallback pointer owns nothing: it aliases the shared options through an empty owner, so
    // releasing it doesn't delete them.
    options = engine::Resources::TryLoad<OptionData>("ScriptableObj/Option_Global", problem);
    // Without a resource of that name, the game's one options asset (it lives for the whole run).
    if (!options) options = std::shared_ptr<OptionData>(std::shared_ptr<OptionData>(), &GameManager::SharedOptions());
}

void GenericRumbleManager::OnDestroy() {
    // Sends zero so that the last speed doesn't run on after the manager is gone.
    if (auto* pad = engine::Gamepad::current()) pad->SetMotorSpeeds(0.0f, 0.0f);
    if (instance_.get() == this) instance_.reset();
}

void GenericRumbleManager::RequestLowFrequencyMotorSpeed(float frequency) {
    // Requests between two updates don't add up: 0.3 and 0.7 give 0.7, in either order.
    lowFrequency = std::max(lowFrequency, frequency);
}

void GenericRumbleManager::RequestHighFrequencyMotorSpeed(float frequency) {
    highFrequency = std::max(highFrequency, frequency);
}

void GenericRumbleManager::RequestFrequencyMotorSpeed(float low, float high) {
    lowFrequency = std::max(lowFrequency, low);
    highFrequency = std::max(highFrequency, high);
    SendLevels();
}

void GenericRumbleManager::ForceFrequencyMotorSpeed(float low, float high) {
    lowFrequency = low;
    highFrequency = high;
    SendLevels();
}

void GenericRumbleManager::SendLevels() {
    auto* pad = engine::Gamepad::current();
    const bool rumbleOn = !options || options->rumbleGmPad;
    if (!rumbleOn || engine::Time::scale() <= std::numeric_limits<float>::denorm_min()) {
        if (pad) pad->SetMotorSpeeds(0.0f, 0.0f);
        return;
    }
    if (!pad) return;
    const OptionData::RumbleSettings* curves = nullptr;
    const std::string& layout = pad->layout();
    if (options) {
        if (layout.find("XInput") != std::string::npos) curves = &options->XboxControllerRumbleSettings;
        else if (layout.find("Sense") != std::string::npos) curves = &options->DualsenseControllerRumbleSettings;
        else if (layout.find("Shock") != std::string::npos) curves = &options->DualshockControllerRumbleSettings;
    }
    // Without a matching layout the raw levels are used. With curves, each motor takes the sum of
    // its two curves: outputs of 0.8 and 0.5 make 1.3, which the clamp below cuts to 1.
    float low = lowFrequency, high = highFrequency;
    if (curves) {
        low = curves->lowFrequencyToLowFrequency.Evaluate(lowFrequency) +
              curves->highFrequencyToLowFrequency.Evaluate(highFrequency);
        high = curves->lowFrequencyToHighFrequency.Evaluate(lowFrequency) +
               curves->highFrequencyToHighFrequency.Evaluate(highFrequency);
    }
    // Two curve outputs can sum past what the motors take.
    pad->SetMotorSpeeds(std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f));
}

void GenericRumbleManager::Update() {
    SendLevels();
    // At a delta of 0.02, keep is 0.9, so 0.5 falls to 0.45; from 0.2 on it is 0 and the levels
    // clear at once. The cut below 0.1 ends a fade that multiplying alone would draw out.
    const float keep = 1.0f - std::clamp(5.0f * engine::Time::delta(), 0.0f, 1.0f);
    lowFrequency *= keep;
    highFrequency *= keep;
    if (lowFrequency < 0.1f) lowFrequency = 0.0f;
    if (highFrequency < 0.1f) highFrequency = 0.0f;
}

void RumbleBehaviour::ProcessFrame() {
    if (!engine::Application::isPlaying()) return;
    // Forced anew on each processed frame, so the clip holds its level against the fade; when the
    // clip ends, Update lets the level die away.
    if (auto* rumble = GenericRumbleManager::Instance()) rumble->ForceFrequencyMotorSpeed(lowFrequencyMotor, highFrequencyMotor);
}

RumbleClipAsset RumbleClipAsset::FromClip(const tl::TimelineClip& clip) {
    RumbleClipAsset asset;
    const auto& p = clip.payload;
    if (p.is_object()) {
        // A missing or non-numeric key leaves the behaviour's initial value in place.
        if (auto it = p.find("lowFrequencyMotor"); it != p.end() && it->is_number())
            asset.templateBehaviour.lowFrequencyMotor = it->get<float>();
        if (auto it = p.find("highFrequencyMotor"); it != p.end() && it->is_number())
            asset.templateBehaviour.highFrequencyMotor = it->get<float>();
    }
    return asset;
}

std::unique_ptr<RumbleBehaviour> RumbleClipAsset::CreatePlayable() const {
    auto behaviour = std::make_unique<RumbleBehaviour>();
    behaviour->lowFrequencyMotor = templateBehaviour.lowFrequencyMotor;
    behaviour->highFrequencyMotor = templateBehaviour.highFrequencyMotor;
    return behaviour;
}

namespace {
class RumbleMixer : public tl::TrackMixer {
public:
    void ProcessFrame(const tl::FrameData& frame, engine::Object* boundObject,
                      std::span<const tl::MixerInput> inputs) override {
        (void)frame, (void)boundObject;
        // Weight decides whether a clip runs but doesn't scale its levels. Where clips overlap,
        // the last one in the inputs wins, as it overwrites the levels set before it.
        for (const auto& input : inputs)
            if (input.weight > 0.0f)
                if (auto* b = dynamic_cast<RumbleBehaviour*>(input.behaviour)) b->ProcessFrame();
    }
};
}  // namespace

std::unique_ptr<tl::TrackMixer> RumbleTrack::CreateTrackMixer(const tl::TrackAsset& track) {
    (void)track;
    return std::make_unique<RumbleMixer>();
}

void RegisterRumbleTimelineTypes() {
    tl::RegisterTrackType("RumbleTrack",
                          {.createBehaviour = [](const tl::TimelineClip& clip, const tl::ReferenceResolver&)
                               -> std::unique_ptr<tl::ClipBehaviour> {
                               // The temporary asset may go at the end of the expression, because
                               // CreatePlayable copies both levels into a new behaviour.
                               return RumbleClipAsset::FromClip(clip).CreatePlayable();
                           },
                           .createMixer = &RumbleTrack::CreateTrackMixer});
}

}  // namespace Durvik::Porting
