// Rendering adapters: the letterbox of a narrow screen and the shared edges of several limiters,
// and the quality adapters applying their state again on every change of quality.

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/staging/render_adapters.hpp"

namespace {

// The expected numbers match a 16:9 picture on a 4:3 screen: 800 / 600 = 1.333 against 1.778 keeps
// 1.333 / 1.778 = 0.75 of the height, and (1 - 0.75) / 2 = 0.125 is left above and below.
TEST(ViewportLimiter, AFourByThreeScreenGetsBarsAboveAndBelowAndTheLastLimiterClearsTheEdges) {
    engine::Engine eng;
    // The count is static and outlives an Engine, so one left over from an earlier test would keep
    // the last limiter here from clearing the edges.
    ViewportLimiter::limiters = 0;
    engine::Screen::SetResolution(800, 600);
    auto* a = engine::Entity::Create("A");
    auto* cam = a->AddComponent<engine::Camera>();
    auto* first = a->AddComponent<ViewportLimiter>();
    EXPECT_FLOAT_EQ(cam->rect.y, 0.125f);
    EXPECT_FLOAT_EQ(cam->rect.height, 0.75f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_MIN_UV_Y"), 0.125f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_MAX_UV_Y"), 0.125f);
    auto* b = engine::Entity::Create("B");
    b->AddComponent<engine::Camera>();
    auto* second = b->AddComponent<ViewportLimiter>();
    // Both limiters share the same global shader values, so switching off one of the two must
    // leave them standing.
    first->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_MIN_UV_Y"), 0.125f);  // one still on
    second->SetEnabled(false);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_MIN_UV_Y"), 0.0f);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_MAX_UV_Y"), 0.0f);
    // A wide screen: the whole viewport, bars off.
    engine::Screen::SetResolution(2100, 900);
    auto* bars = engine::Entity::Create("Bars");
    // Set while the limiter is off, so that enabling it meets both the 2100 x 900 size and the
    // object it has to hide.
    first->Bars = bars;
    first->SetEnabled(true);
    EXPECT_FLOAT_EQ(cam->rect.height, 1.0f);
    EXPECT_FALSE(bars->activeSelf());
}

TEST(QualityAdapters, AnyChangeOfQualityAppliesTheirStateAgain) {
    engine::Engine eng;
    auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
    auto* go = engine::Entity::Create("Thing");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* cam = go->AddComponent<engine::Camera>();
    cam->renderPostProcessing = true;
    go->AddComponent<DisableRenderer>();
    go->AddComponent<DisableCameraPostProcessing>();
    auto* background = go->AddComponent<CameraBackgroundColor>();
    background->m_backgroundColor = engine::Color::red;
    // The colour is assigned after AddComponent, so the component goes off and on to be enabled
    // once more with the colour in place.
    background->SetEnabled(false);
    background->SetEnabled(true);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(cam->renderPostProcessing);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    for (auto level : {OptionData::GraphicLevel::Low, OptionData::GraphicLevel::Ultra}) {
        // The three effects are undone by hand first; the checks below can then pass only if the
        // event made the adapters apply them again.
        renderer->SetEnabled(true);
        cam->renderPostProcessing = true;
        cam->clearFlags = engine::CameraClearFlags::Skybox;
        hub->optionData->GraphicQualityChanged.Invoke(level);
        EXPECT_FALSE(renderer->enabled());
        EXPECT_FALSE(cam->renderPostProcessing);
        EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
        EXPECT_EQ(cam->backgroundColor, engine::Color::red);
    }
}

}  // namespace
