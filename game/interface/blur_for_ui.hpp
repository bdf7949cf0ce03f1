#pragma once
// The blur behind the in-game interface: a post-processing volume whose weight is blended on real
// time, so it keeps moving while the game is paused.

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"

class BlurForUI : public engine::Component {
public:
    float blurIntensity = 0.0f;
    float lastBlurIntensity = 0.0f;
    float blurIntensityTarget = 0.0f;
    float speed = 1.0f;
    engine::Ref<engine::Volume> blurVolume;

    void Start() override;
    void Update() override;

    void SetBlurImmediattly(float intensity);
    void SetBlurSmoothly(float intensity, float transitionDuration);
    void SetBlurIntensity(float value);
};
