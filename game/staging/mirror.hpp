#pragma once
// The planar mirror, which in the running game switches its own object off (reflections are only
// seen while scenes are edited), and cameras rendered once on request at the end of the frame.

#include <array>
#include <cstdint>
#include <string_view>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/texture.hpp"

namespace engine {
class Camera;
class Renderer;
class RenderPipelineAsset;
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
    engine::RenderTextureDescriptor m_PreviousDescriptor;

    static void DeclareFields(engine::FieldList<Mirror>& f);

    float offest() const { return m_Offset; }
    void setOffest(float v) { m_Offset = v; }
    int layerMask() const { return m_LayerMask; }
    void setLayerMask(int v) { m_LayerMask = v; }
    OutputScope scope() const { return m_Scope; }
    void setScope(OutputScope v) { m_Scope = v; }
    std::vector<engine::Ref<engine::Renderer>>& renderers() { return m_Renderers; }
    float textureScale() const { return m_TextureScale; }
    void setTextureScale(float v) { m_TextureScale = v; }
    MirrorCameraOverride allowHDR() const { return m_AllowHDR; }
    void setAllowHDR(MirrorCameraOverride v) { m_AllowHDR = v; }
    MirrorCameraOverride allowMSAA() const { return m_AllowMSAA; }
    void setAllowMSAA(MirrorCameraOverride v) { m_AllowMSAA = v; }
    // The camera on the mirror's object, found on first use.
    engine::Camera* reflectionCamera();

    // The reflection texture's description for a viewing camera: the mirror's share of the
    // camera's pixels (times the pipeline's render scale when there is a pipeline), never below
    // 4 x 4; low range unless both the mirror and the camera allow HDR; 16 depth bits.
    static engine::RenderTextureDescriptor ReflectionDescriptor(const engine::Camera& viewer, float textureScale,
                                                                MirrorCameraOverride allowHDR,
                                                                const engine::RenderPipelineAsset* pipeline);
    // The mirror plane (n, d): n the mirror's forward axis, d = -(p . n) - offset.
    engine::Vector4 ReflectionPlane() const;

    // Renders the reflection seen by `viewer` into the mirror's texture and hands the texture to
    // the reflective materials. Raised for every camera about to render while the mirror is enabled,
    // which in the running game is never (the mirror switches itself off).
    void OnBeginCameraRendering(engine::Camera& viewer);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void DestroyTexture();

    OptionData* options_ = nullptr;
    engine::EventId qualitySub_ = 0;
    engine::EventId beginRenderSub_ = 0;
};

template <>
struct engine::EnumNames<Mirror::OutputScope> {
    using E = Mirror::OutputScope;
    static constexpr bool flags = false;
    struct Entry {
        E value;
        std::string_view name;
    };
    static constexpr std::array<Entry, 2> values{{{E::Global, "Global"}, {E::Local, "Local"}}};
};

template <>
struct engine::EnumNames<Mirror::MirrorCameraOverride> {
    using E = Mirror::MirrorCameraOverride;
    static constexpr bool flags = false;
    struct Entry {
        E value;
        std::string_view name;
    };
    static constexpr std::array<Entry, 2> values{
        {{E::UseSourceCameraSettings, "UseSourceCameraSettings"}, {E::Off, "Off"}}};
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
