/*
 * Renders planar reflections and, separately, gives cameras a render on request. The mirror
 * listens for each camera about to render, reflects that camera's view across its own plane,
 * renders into a texture and hands the texture to the reflective materials. Its texture lives from
 * the first such render until deactivation or a change of format. The manual part keeps a static
 * list of active components, and each of them puts its render off to the end of the frame.
 */
#include "game/staging/mirror.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/camera/projection.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/core/application.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/staging/render_adapters.hpp"

// Mirror -------------------------------------------------------------------------------------------
void Mirror::DeclareFields(engine::FieldList<Mirror>& f) {
    f("m_Offset", &Mirror::m_Offset)("m_LayerMask", &Mirror::m_LayerMask)("m_Scope", &Mirror::m_Scope)(
        "m_Renderers", &Mirror::m_Renderers)("m_TextureScale", &Mirror::m_TextureScale)(
        "m_AllowHDR", &Mirror::m_AllowHDR)("m_AllowMSAA", &Mirror::m_AllowMSAA);
}

engine::Camera* Mirror::reflectionCamera() {
    // Looked up on first use and kept, so callers need not rely on OnCreate having run.
    if (!m_ReflectionCamera) m_ReflectionCamera = GetComponent<engine::Camera>();
    return m_ReflectionCamera.get();
}

void Mirror::OnCreate() {
    reflectionCamera();
    if (!engine::Application::isPlaying()) return;
    options_ = CurrentOptions();
    // While playing, any change of graphic quality switches the mirror's entity off. This
    // subscription lasts until OnDestroy, not just until deactivation.
    if (options_)
        qualitySub_ = options_->GraphicQualityChanged.Add([this](OptionData::GraphicLevel) { entity()->SetActive(false); });
}

void Mirror::OnActivate() {
    beginRenderSub_ =
        engine::RenderPipelineManager::beginCameraRendering().Add([this](engine::Camera& c) { OnBeginCameraRendering(c); });
    if (engine::Camera* camera = reflectionCamera()) {
        camera->cameraType = engine::CameraType::Reflection;
        // Still empty before the first viewer renders; OnBeginCameraRendering creates the texture
        // and assigns it again.
        camera->targetTexture = m_RenderTexture;
        camera->renderShadows = false;
        camera->requiresOpaqueTexture = false;
        camera->requiresDepthTexture = false;
        // Rendered by the mirror alone, never in the frame's own pass.
        camera->SetEnabled(false);
    }
    // Reflections are an editing aid: in the running game the mirror goes at once.
    if (engine::Application::isPlaying()) entity()->SetActive(false);
}

void Mirror::OnDeactivate() {
    // The handler captures this, so it must not outlast the active component. The zeroed handle
    // marks that nothing is left to remove.
    if (beginRenderSub_) engine::RenderPipelineManager::beginCameraRendering().Remove(beginRenderSub_);
    beginRenderSub_ = 0;
    DestroyTexture();
}

void Mirror::OnDestroy() {
    if (options_ && qualitySub_) options_->GraphicQualityChanged.Remove(qualitySub_);
    qualitySub_ = 0;
}

// Releases the texture explicitly and drops the camera's reference too, so the camera does not
// keep a released texture as its target.
void Mirror::DestroyTexture() {
    if (m_RenderTexture) m_RenderTexture->Release();
    m_RenderTexture.reset();
    if (m_ReflectionCamera) m_ReflectionCamera->targetTexture.reset();
}

engine::RenderTextureDescriptor Mirror::ReflectionDescriptor(const engine::Camera& viewer, float textureScale,
                                                             MirrorCameraOverride allowHDR,
                                                             const engine::RenderPipelineAsset* pipeline) {
    // Both scales multiply: a textureScale of 0.5 and a renderScale of 1 turn 1920 pixels into
    // 960. No side falls below 4 pixels, however small the scale or the viewer.
    const float scale = textureScale * (pipeline ? pipeline->renderScale : 1.0f);
    const auto side = [scale](int pixels) { return static_cast<int>(std::max(scale * static_cast<float>(pixels), 4.0f)); };
    // The override can only switch HDR off; any other setting follows the viewer.
    const bool hdr = allowHDR != MirrorCameraOverride::Off && viewer.allowHDR;
    engine::RenderTextureDescriptor desc(side(viewer.pixelWidth()), side(viewer.pixelHeight()),
                                         engine::SystemInfo::GetGraphicsFormat(hdr ? engine::DefaultFormat::HDR
                                                                                   : engine::DefaultFormat::LDR),
                                         16);
    desc.useMipMap = true;
    desc.autoGenerateMips = true;
    return desc;
}

engine::Vector4 Mirror::ReflectionPlane() const {
    const engine::Vector3 n = transform()->forward();
    const engine::Vector3 p = transform()->position();
    // Plane form (n, d), where points on the plane satisfy n·x + d = 0. A mirror at height 2
    // facing straight up with an offset of 0.5 gives d = -2.5, so the plane lies at height 2.5; a
    // positive offset moves it along the normal.
    return {n, -engine::Vector3::Dot(p, n) - m_Offset};
}

void Mirror::OnBeginCameraRendering(engine::Camera& viewer) {
    // Reflection cameras are passed over, this mirror's own included, so its render cannot call
    // for another one.
    if (viewer.cameraType == engine::CameraType::Preview || viewer.cameraType == engine::CameraType::Reflection) return;
    engine::Camera* camera = entity() ? reflectionCamera() : nullptr;
    if (!camera) return;

    // 1-2. The texture follows the viewing camera's size and range.
    const engine::RenderTextureDescriptor desc =
        ReflectionDescriptor(viewer, m_TextureScale, m_AllowHDR, engine::GraphicsSettings::currentRenderPipeline());
    const auto& old = m_PreviousDescriptor;
    // Reallocates only when the size, format, depth or sample count differs from the last texture
    // made. DestroyTexture also clears the camera's target, which is why it is assigned again
    // below.
    if (!m_RenderTexture || desc.width != old.width || desc.height != old.height ||
        desc.graphicsFormat != old.graphicsFormat || desc.depthBufferBits != old.depthBufferBits ||
        desc.msaaSamples != old.msaaSamples) {
        DestroyTexture();
        m_RenderTexture = std::make_shared<engine::RenderTexture>(desc);
        m_RenderTexture->Create();
        m_PreviousDescriptor = desc;
        camera->targetTexture = m_RenderTexture;
    }

    // 3-5. The viewer's view seen in the mirror, clipped at the mirror's plane.
    const engine::Vector4 plane = ReflectionPlane();
    const engine::Vector3 n{plane.x, plane.y, plane.z};
    // World points are reflected first and then taken through the viewer's view. This has to be
    // set before the matrix is read back, since the clip plane below is expressed in that
    // reflected space.
    camera->SetWorldToCameraMatrix(viewer.worldToCameraMatrix() * engine::camera_math::PlaneReflection(plane));
    const engine::Matrix4x4 view = camera->worldToCameraMatrix();
    const engine::Vector3 point = transform()->position() - engine::Vector3{0.0f, 0.0f, 0.1f} + n * m_Offset;
    const engine::Vector3 viewPoint = view.MultiplyPoint3x4(point);
    // A normal is a direction, so it is transformed without the translation. One of almost no
    // length becomes zero instead of being divided by its tiny magnitude.
    engine::Vector3 viewNormal = view.MultiplyVector(n);
    viewNormal = viewNormal.magnitude() < 1e-5f ? engine::Vector3{} : viewNormal.normalized();
    // Starts from the viewer's projection and moves its near plane onto the mirror, which keeps
    // geometry behind the mirror out of the reflection.
    camera->SetProjectionMatrix(
        viewer.CalculateObliqueMatrix({viewNormal, -engine::Vector3::Dot(viewPoint, viewNormal)}));

    // 6. One render with the faces flipped, as a reflection turns their winding.
    camera->cullingMask = m_LayerMask;
    camera->allowHDR = m_AllowHDR != MirrorCameraOverride::Off && viewer.allowHDR;
    camera->allowMSAA = m_AllowMSAA != MirrorCameraOverride::Off && viewer.allowMSAA;
    // The flag is global, so its earlier value is put back after the render; otherwise whatever is
    // drawn next would cull the wrong faces.
    const bool culling = engine::GL::invertCulling;
    engine::GL::invertCulling = true;
    camera->Render();
    engine::GL::invertCulling = culling;

    // 7. The reflective materials read the texture.
    const bool local = m_Scope == OutputScope::Local;
    if (local) engine::Shader::EnableKeyword("_BLEND_MIRRORS");
    else engine::Shader::SetGlobalTexture("_ReflectionMap", m_RenderTexture);
    for (const auto& renderer : m_Renderers) {
        if (!renderer) continue;
        engine::MaterialPropertyBlock block;
        // Starts from the renderer's present block, so properties set on it elsewhere survive when
        // the block is written back.
        renderer->GetPropertyBlock(block);
        if (local) block.SetTexture("_LocalReflectionMap", m_RenderTexture);
        block.SetFloat("_LocalMirror", local ? 1.0f : 0.0f);
        renderer->SetPropertyBlock(block);
    }
}

// ManualMirrorRender -------------------------------------------------------------------------------
void ManualMirrorRender::OnCreate() { m_camera = GetComponent<engine::Camera>(); }

// Only active components are in the list, so RenderAll reaches no others.
void ManualMirrorRender::OnActivate() { s_items.emplace_back(this); }

void ManualMirrorRender::OnDeactivate() {
    // Also sweeps out entries whose component no longer exists.
    std::erase_if(s_items, [this](const engine::Ref<ManualMirrorRender>& r) { return !r || r.get() == this; });
}

void ManualMirrorRender::RenderAll() {
    const auto items = s_items;  // a render request may not change the list, but a handler might
    for (const auto& item : items)
        if (item) item->Render();
}

void ManualMirrorRender::Render() {
    // A new request replaces the pending one: many in a frame give one render.
    if (m_coroutine) StopSequence(m_coroutine);
    // The handle is kept so that a later request in the same frame can stop this one.
    m_coroutine = StartSequence(RenderAtEndOfFrame());
}

engine::Sequence ManualMirrorRender::RenderAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    // Checked after the wait, as the camera may have gone in the meantime.
    if (m_camera) m_camera->Render();
    // Marks the request as done, so the next Render does not try to stop a finished sequence.
    m_coroutine.reset();
}
