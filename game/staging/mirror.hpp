#pragma once
// The planar mirror, which in the running game switches its own object off (reflections are only
// seen while scenes are edited), and cameras rendered once on request at the end of the frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace engine

class OptionData;

class Mirror : public engine::Component {
public:
    enum class OutputScope : std::int32_t { Global = 0, Local = 1 };
    enum class MirrorCameraOverride : std::int32_t { UseSourceCameraSettings = 0, Off = 1 };

    float m_Offset = 0.01f;
    int m_LayerMask = -1;
    OutputScope m_Scope = OutputScope::Global;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    float m_TextureScale = 1.0f;
    MirrorCameraOverride m_AllowHDR = MirrorCameraOverride::UseSourceCameraSettings;
    MirrorCameraOverride m_AllowMSAA = MirrorCameraOverride::UseSourceCameraSettings;
    engine::Ref<engine::Camera> m_ReflectionCamera;
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;

    float offest() const { return m_Offset; }
    void setOffest(float v) { m_Offset = v; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    OptionData* options_ = nullptr;
    engine::EventId qualitySub_ = 0;
};

class ManualMirrorRender : public engine::Component {
public:
    engine::Ref<engine::Camera> m_camera;
    engine::SequenceHandle m_coroutine;
    static inline std::vector<engine::Ref<ManualMirrorRender>> s_items;

    static void RenderAll();
    void Render();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Sequence RenderAtEndOfFrame();
};
