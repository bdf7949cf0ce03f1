#include "game/staging/render_adapters.hpp"

#include "engine/render/material.hpp"

void LightLeaksOffset::OnCreate() {
    if (!instance) instance = this;
}

void LightLeaksOffset::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void LightLeaksOffset::Reposition(float posX, float posY, float speed) {
    if (!mat) return;
    const engine::Vector4 now = mat->GetVector("_Position");
    const engine::Vector2 goal{offsetIntensity.x * posX, offsetIntensity.y * posY};
    const float t = engine::math::Clamp01(speedLerp * speed);
    mat->SetVector("_Position", {engine::math::LerpUnclamped(now.x, goal.x, t),
                                 engine::math::LerpUnclamped(now.y, goal.y, t), 0.0f, 0.0f});
}
