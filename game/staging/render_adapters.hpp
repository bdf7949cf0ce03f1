#pragma once
// Small rendering components of the scenes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
class CameraBrain;
class Light;
class Material;
class Renderer;
}  // namespace engine

class OptionData;

// The options of the game state, which carry the graphic-quality event; none in a scene opened
// without a game state or hub.
OptionData* CurrentOptions();

// The rendering adapters that answer the options' graphic-quality event: on enable they subscribe
// and apply their state, on every change of quality they apply it again, on disable they unsubscribe.
class QualityAdapter : public engine::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    // Whether the class's optimisation switch is on; off, the adapter neither listens nor applies.
    virtual bool Enabled() const = 0;
    virtual void Check() = 0;

private:
    OptionData* options_ = nullptr;
    std::uint64_t sub_ = 0;
};

class OptimizedShadow : public QualityAdapter {
public:
    static constexpr bool OptimizationEnabled = false;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    std::vector<int> m_initialShadowCastingModes;
    void OnCreate() override;

protected:
    bool Enabled() const override { return OptimizationEnabled; }
    void Check() override;
};

class CameraBackgroundColor : public QualityAdapter {
public:
    static constexpr bool OptimizationEnabled = true;
    engine::Color m_backgroundColor = engine::Color::black;
    static void DeclareFields(engine::FieldList<CameraBackgroundColor>& f);
    void OnCreate() override;
    int initialClearFlags = 0;
    engine::Color initialBackgroundColor;

protected:
    bool Enabled() const override { return OptimizationEnabled; }
    void Check() override;
};

class DisableCameraPostProcessing : public QualityAdapter {
public:
    static constexpr bool OptimizationEnabled = true;
    bool initialPostProcessing = false;
    void OnCreate() override;

protected:
    bool Enabled() const override { return OptimizationEnabled; }
    void Check() override;
};

class DisableRenderer : public QualityAdapter {
public:
    static constexpr bool OptimizationEnabled = true;
    bool initialEnabled = true;
    void OnCreate() override;

protected:
    bool Enabled() const override { return OptimizationEnabled; }
    void Check() override;
};

class OverrideLight : public QualityAdapter {
public:
    static constexpr bool OptimizationEnabled = false;
    float m_intensityInLowQuality = 0.0f;
    float initialIntensity = 1.0f;
    static void DeclareFields(engine::FieldList<OverrideLight>& f);
    void OnCreate() override;

protected:
    bool Enabled() const override { return OptimizationEnabled; }
    void Check() override;
};

// Letterboxes the camera to a target ratio; the bars' edges go to the shaders.
class ViewportLimiter : public engine::Component {
public:
    static inline int limiters = 0;
    float TargetRatio = 1.7777778f;
    engine::Ref<engine::Entity> Bars;
    static void DeclareFields(engine::FieldList<ViewportLimiter>& f);
    void OnActivate() override;
    void OnDeactivate() override;
};

// Counts its live instances; while any lives the hub picks its render pipeline again.
class LowQualityFullLightsRenderPipeline : public engine::Component {
public:
    static inline int s_instanceCount = 0;
    static bool IsActive() { return s_instanceCount > 0; }
    void OnActivate() override;
    void OnDeactivate() override;
};

// The light-leak overlay: its material's "_Position" follows the look offset of the free look.
class LightLeaksOffset : public engine::Component {
public:
    // The first overlay made; cleared when it goes, so a later scene's overlay can take its place.
    static inline engine::Ref<LightLeaksOffset> instance;
    std::shared_ptr<engine::Material> mat;
    engine::Vector2 offsetIntensity{1.0f, 1.0f};
    float speedLerp = 100.0f;
    static void DeclareFields(engine::FieldList<LightLeaksOffset>& f);

    void OnCreate() override;
    void OnDestroy() override;
    void Reposition(float posX, float posY, float speed);
};

// On enable, with the shadow optimisation on, the camera stops rendering shadows.
class DisableCameraRenderShadows : public engine::Component {
public:
    void OnActivate() override;
};

// Swaps materials on another platform; nothing to do on this one.
class MaterialSwap : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
    static void DeclareFields(engine::FieldList<MaterialSwap>& f);
};

// The camera takes a cheaper renderer while the live virtual camera is one of the targets (the
// target object itself or an object under it).
class SwitchRendererOnTarget : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> Targets;
    int DefaultRenderer = 0;
    int OptimizedRenderer = 1;
    static void DeclareFields(engine::FieldList<SwitchRendererOnTarget>& f);
    void OnCreate() override;
    void Update() override;

private:
    engine::Ref<engine::CameraBrain> brain_;
    engine::Ref<engine::Camera> cameraData_;
};

// While its object is seen by a camera, the render pipeline makes the depth texture. Several
// objects share the switch: it goes off only when the last of them is out of sight.
class DepthEnabler : public engine::Component {
public:
    static inline int s_visibleCount = 0;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Seen(bool visible);
    engine::Ref<engine::Renderer> renderer_;
    std::uint64_t visibleSub_ = 0;
    std::uint64_t invisibleSub_ = 0;
    bool counted_ = false;
};
