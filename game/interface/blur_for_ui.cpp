/*
 * Moves the blur weight towards a target at a constant speed and writes it to the volume only when
 * it has changed. SetBlurImmediattly and SetBlurSmoothly just store values; Update does the
 * blending and the write.
 */
#include "game/interface/blur_for_ui.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/stand_ins.hpp"

void BlurForUI::Start() {
    // A volume assigned beforehand is kept; otherwise the current camera's is looked up once,
    // here.
    auto* hub = GameManager::instance.get();
    if (hub && !blurVolume && hub->camera_manager)
        if (auto* cam = hub->camera_manager->getCurrentCamera()) blurVolume = cam->GetComponent<engine::Volume>();
    blurIntensity = 0.0f;
    // Differs from the value, so the first frame applies it.
    lastBlurIntensity = 1.0f;
}

void BlurForUI::SetBlurImmediattly(float intensity) { blurIntensity = blurIntensityTarget = intensity; }

void BlurForUI::SetBlurSmoothly(float intensity, float transitionDuration) {
    // No duration to spread the change over: it is made at once (a zero division would stall it).
    if (!(transitionDuration > 0.0f)) {
        SetBlurImmediattly(intensity);
        return;
    }
    blurIntensityTarget = intensity;
    // Signed units per second: from 0.8 down to 0.2 in 0.5 s gives -1.2, and Update uses the sign
    // to detect overshoot.
    speed = (intensity - blurIntensity) / transitionDuration;
}

void BlurForUI::Update() {
    if (blurIntensityTarget != blurIntensity) {
        blurIntensity += speed * engine::Time::unscaledDelta();
        // Landing exactly on the target makes the inequality above false, which ends the blend.
        if ((speed >= 0.0f && blurIntensity > blurIntensityTarget) || (speed < 0.0f && blurIntensity < blurIntensityTarget))
            blurIntensity = blurIntensityTarget;
    }
    if (blurIntensity != lastBlurIntensity) {
        SetBlurIntensity(blurIntensity);
        lastBlurIntensity = blurIntensity;
    }
}

void BlurForUI::SetBlurIntensity(float value) {
    if (!blurVolume) {
        engine::Log::Error("Blur volume not set");
        return;
    }
    blurVolume->weight = value;
}
