#include "game/staging/mirror.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/core/application.hpp"
#include "game/core/stand_ins.hpp"
#include "game/staging/render_adapters.hpp"

// Mirror -------------------------------------------------------------------------------------------
void Mirror::OnCreate() {
    m_ReflectionCamera = GetComponent<engine::Camera>();
    if (!engine::Application::isPlaying()) return;
    options_ = CurrentOptions();
    if (options_)
        qualitySub_ = options_->GraphicQualityChanged.Add([this](OptionData::GraphicLevel) { entity()->SetActive(false); });
}

void Mirror::OnActivate() {
    if (m_ReflectionCamera) {
        m_ReflectionCamera->cameraType = engine::CameraType::Reflection;
        m_ReflectionCamera->targetTexture = m_RenderTexture;
        m_ReflectionCamera->renderShadows = false;
        m_ReflectionCamera->requiresOpaqueTexture = false;
        m_ReflectionCamera->requiresDepthTexture = false;
    }
    // Reflections are an editing aid: in the running game the mirror goes at once.
    if (engine::Application::isPlaying()) entity()->SetActive(false);
}

void Mirror::OnDeactivate() { m_RenderTexture.reset(); }

void Mirror::OnDestroy() {
    if (options_ && qualitySub_) options_->GraphicQualityChanged.Remove(qualitySub_);
    qualitySub_ = 0;
}

// ManualMirrorRender -------------------------------------------------------------------------------
void ManualMirrorRender::OnCreate() { m_camera = GetComponent<engine::Camera>(); }

void ManualMirrorRender::OnActivate() { s_items.emplace_back(this); }

void ManualMirrorRender::OnDeactivate() {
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
    m_coroutine = StartSequence(RenderAtEndOfFrame());
}

engine::Sequence ManualMirrorRender::RenderAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    if (m_camera) m_camera->Render();
    m_coroutine.reset();
}
