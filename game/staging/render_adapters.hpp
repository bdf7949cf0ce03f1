#pragma once
// Small rendering components of the scenes.

#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Material;
}

// The light-leak overlay: its material's "_Position" follows the look offset of the free look.
class LightLeaksOffset : public engine::Component {
public:
    // The first overlay made; cleared when it goes, so a later scene's overlay can take its place.
    static inline engine::Ref<LightLeaksOffset> instance;
    std::shared_ptr<engine::Material> mat;
    engine::Vector2 offsetIntensity{1.0f, 1.0f};
    float speedLerp = 100.0f;

    void OnCreate() override;
    void OnDestroy() override;
    void Reposition(float posX, float posY, float speed);
};
