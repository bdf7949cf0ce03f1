/*
 * Keeps cameras, renderers, lights and shader globals in the state a scene asks for as its objects
 * switch on and off. The quality adapters share one path: OnCreate records the starting state,
 * QualityAdapter::OnActivate subscribes to the options' quality event and runs Check at once, and
 * Check writes the same state whatever level is announced. Other components share global switches
 * through static counters, so each activation must be paired with one deactivation or the switch
 * sticks.
 */
#include "game/staging/render_adapters.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"

// The game data's options win; the hub is asked only when there is no game data or it carries no
// options. Callers have to cope with null.
OptionData* CurrentOptions() {
    if (auto* data = GameData::instance.get(); data && data->dataForTheOption) return data->dataForTheOption;
    if (auto* hub = GameManager::instance.get()) return hub->optionData;
    return nullptr;
}

// Quality adapters ----------------------------------------------------------------------------------
void QualityAdapter::OnActivate() {
    if (!Enabled()) return;
    // Kept so that OnDeactivate unsubscribes from this same object, even if CurrentOptions would
    // by then return another one.
    options_ = CurrentOptions();
    // The handler captures this adapter, so the subscription must not outlive it.
    if (options_) sub_ = options_->GraphicQualityChanged.Add([this](OptionData::GraphicLevel) { Check(); });
    // Runs even when no options were found, so the state is applied in a scene without a game
    // state too.
    Check();
}

void QualityAdapter::OnDeactivate() {
    // An adapter whose Enabled() was false never subscribed; its options_ is null and nothing is
    // removed.
    if (options_ && sub_) options_->GraphicQualityChanged.Remove(sub_);
    options_ = nullptr;
    sub_ = 0;
}

void OptimizedShadow::OnCreate() {
    // The two lists run in parallel: entry i of the modes belongs to renderer i, so they are
    // cleared and filled together.
    m_renderers.clear();
    m_initialShadowCastingModes.clear();
    for (auto* r : entity()->GetComponents<engine::Renderer>()) {
        m_renderers.emplace_back(r);
        m_initialShadowCastingModes.push_back(static_cast<int>(r->shadowCastingMode));
    }
}

void OptimizedShadow::Check() {
    for (std::size_t i = 0; i < m_renderers.size() && i < m_initialShadowCastingModes.size(); ++i)
        if (m_renderers[i]) m_renderers[i]->shadowCastingMode = static_cast<engine::ShadowCastingMode>(m_initialShadowCastingModes[i]);
}

void CameraBackgroundColor::OnCreate() {
    if (auto* cam = GetComponent<engine::Camera>()) {
        initialClearFlags = static_cast<int>(cam->clearFlags);
        initialBackgroundColor = cam->backgroundColor;
    }
}

void CameraBackgroundColor::Check() {
    if (auto* cam = GetComponent<engine::Camera>()) {
        // The clear flags have to change along with the colour, because the colour fills the
        // background only when the camera clears to a solid colour.
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = m_backgroundColor;
    }
}

void DisableCameraPostProcessing::OnCreate() {
    if (auto* cam = GetComponent<engine::Camera>()) initialPostProcessing = cam->renderPostProcessing;
}

void DisableCameraPostProcessing::Check() {
    if (auto* cam = GetComponent<engine::Camera>()) cam->renderPostProcessing = false;
}

void DisableRenderer::OnCreate() {
    if (auto* r = GetComponent<engine::Renderer>()) initialEnabled = r->enabled();
}

void DisableRenderer::Check() {
    // Repeated at each quality change, so a renderer switched on in between goes off again at the
    // next change.
    if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(false);
}

void OverrideLight::OnCreate() {
    if (auto* l = GetComponent<engine::Light>()) initialIntensity = l->intensity;
}

void OverrideLight::Check() {
    if (auto* l = GetComponent<engine::Light>()) l->intensity = initialIntensity;
}

// ViewportLimiter -----------------------------------------------------------------------------------
void ViewportLimiter::OnActivate() {
    ++limiters;
    auto* cam = GetComponent<engine::Camera>();
    // With no screen height the target ratio stands in for the screen's, which leads to the
    // full-view branch below and avoids a division by zero.
    const float screen = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                             : TargetRatio;
    if (TargetRatio <= screen) {
        if (cam) cam->rect = {0.0f, 0.0f, 1.0f, 1.0f};
        if (Bars) Bars->SetActive(false);
        return;
    }
    // A target of 16:9 on a 1024 x 768 screen gives 1.3333 / 1.7778 = 0.75, so the view covers
    // 0.75 of the height and starts at 0.125.
    const float h = screen / TargetRatio;
    const engine::Rect view{0.0f, (1.0f - h) / 2.0f, 1.0f, h};
    if (cam) cam->rect = view;
    engine::Shader::SetGlobalFloat("_MIN_UV_Y", view.y);
    // This is the height left above the view, not the coordinate of its upper edge: 1 - (0.125 +
    // 0.75) = 0.125 in the 4:3 case.
    engine::Shader::SetGlobalFloat("_MAX_UV_Y", 1.0f - (view.y + view.height));
}

void ViewportLimiter::OnDeactivate() {
    // The globals are shared by all limiters, so they are reset only when the last one goes.
    if (--limiters <= 0) {
        engine::Shader::SetGlobalFloat("_MIN_UV_Y", 0.0f);
        engine::Shader::SetGlobalFloat("_MAX_UV_Y", 0.0f);
    }
}

// LowQualityFullLightsRenderPipeline ----------------------------------------------------------------
void LowQualityFullLightsRenderPipeline::OnActivate() {
    // Counted before the hub is called, so a refresh that reads IsActive sees this instance.
    ++s_instanceCount;
    if (auto* hub = GameManager::instance.get()) hub->RefreshRenderPipeline();
}

void LowQualityFullLightsRenderPipeline::OnDeactivate() {
    --s_instanceCount;
    if (auto* hub = GameManager::instance.get()) hub->RefreshRenderPipeline();
}

void LightLeaksOffset::OnCreate() {
    if (!instance) instance = this;
}

void LightLeaksOffset::OnDestroy() {
    // Only the registered overlay clears the reference; a second one being destroyed leaves the
    // first in place.
    if (instance.get() == this) instance.reset();
}

void LightLeaksOffset::Reposition(float posX, float posY, float speed) {
    if (!mat) return;
    const engine::Vector4 now = mat->GetVector("_Position");
    const engine::Vector2 goal{offsetIntensity.x * posX, offsetIntensity.y * posY};
    // With speedLerp at 100, a speed of 0.005 covers half the remaining way and 0.01 or more
    // reaches the goal in one call; zero or a negative speed leaves x and y where they are.
    const float t = engine::math::Clamp01(speedLerp * speed);
    mat->SetVector("_Position", {engine::math::LerpUnclamped(now.x, goal.x, t),
                                 engine::math::LerpUnclamped(now.y, goal.y, t), 0.0f, 0.0f});
}

// DisableCameraRenderShadows ------------------------------------------------------------------------
void DisableCameraRenderShadows::OnActivate() {
    // The switch is a constant of OptimizedShadow, so changing it there changes this camera's
    // behaviour as well.
    if (!OptimizedShadow::OptimizationEnabled) return;
    if (auto* cam = GetComponent<engine::Camera>()) cam->renderShadows = false;
}

// SwitchRendererOnTarget ----------------------------------------------------------------------------
void SwitchRendererOnTarget::OnCreate() {
    brain_ = GetComponent<engine::CameraBrain>();
    cameraData_ = GetComponent<engine::Camera>();
}

void SwitchRendererOnTarget::Update() {
    if (!brain_ || !cameraData_) return;
    const engine::VirtualCamera* live = brain_->activeVirtualCamera();
    bool onTarget = false;
    if (live)
        for (const auto& target : Targets)
            if (target && (live->entity() == target.get() || live->transform()->IsChildOf(target->transform()))) {
                onTarget = true;
                break;
            }
    // Set on each update, so the default renderer returns by itself once the live camera is no
    // target or there is none.
    cameraData_->SetRenderer(onTarget ? OptimizedRenderer : DefaultRenderer);
}

// DepthEnabler --------------------------------------------------------------------------------------
void DepthEnabler::OnActivate() {
    renderer_ = GetComponent<engine::Renderer>();
    if (!renderer_) return;
    visibleSub_ = renderer_->becameVisible.Add([this] { Seen(true); });
    invisibleSub_ = renderer_->becameInvisible.Add([this] { Seen(false); });
    // A renderer already in view is counted here without waiting for an event; should the event
    // come as well, Seen ignores the repeat.
    if (renderer_->isVisible()) Seen(true);
}

void DepthEnabler::OnDeactivate() {
    // If the renderer is already gone there is nothing to unsubscribe from, but the count is still
    // given back below.
    if (renderer_) {
        renderer_->becameVisible.Remove(visibleSub_);
        renderer_->becameInvisible.Remove(invisibleSub_);
    }
    renderer_.reset();
    visibleSub_ = invisibleSub_ = 0;
    Seen(false);  // a switched-off object is seen by no camera
}

void DepthEnabler::Seen(bool visible) {
    // Each instance adds at most one to the shared count. Without this test, switching off an
    // object that was never seen would take one away from the others.
    if (visible == counted_) return;
    counted_ = visible;
    s_visibleCount += visible ? 1 : -1;
    if (auto* pipeline = engine::GraphicsSettings::currentRenderPipeline())
        pipeline->supportsCameraDepthTexture = s_visibleCount > 0;
}

// Scene-file fields ---------------------------------------------------------------------------------
void CameraBackgroundColor::DeclareFields(engine::FieldList<CameraBackgroundColor>& f) {
    // The string is the field's name in the scene file and has to match it. The initial values are
    // not declared, since OnCreate reads them from the camera.
    f("m_backgroundColor", &CameraBackgroundColor::m_backgroundColor);
}

void OverrideLight::DeclareFields(engine::FieldList<OverrideLight>& f) {
    f("m_intensityInLowQuality", &OverrideLight::m_intensityInLowQuality);
}

void ViewportLimiter::DeclareFields(engine::FieldList<ViewportLimiter>& f) {
    f("TargetRatio", &ViewportLimiter::TargetRatio)("Bars", &ViewportLimiter::Bars);
}

void LightLeaksOffset::DeclareFields(engine::FieldList<LightLeaksOffset>& f) {
    f("mat", &LightLeaksOffset::mat)("offsetIntensity", &LightLeaksOffset::offsetIntensity)(
        "speedLerp", &LightLeaksOffset::speedLerp);
}

void SwitchRendererOnTarget::DeclareFields(engine::FieldList<SwitchRendererOnTarget>& f) {
    f("Targets", &SwitchRendererOnTarget::Targets)("DefaultRenderer", &SwitchRendererOnTarget::DefaultRenderer)(
        "OptimizedRenderer", &SwitchRendererOnTarget::OptimizedRenderer);
}

void MaterialSwap::DeclareFields(engine::FieldList<MaterialSwap>& f) { f("materials", &MaterialSwap::materials); }
