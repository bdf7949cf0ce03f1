// The mirror leaves the running game at once and on every quality change; on-demand cameras render
// once per frame of requests, at its end.

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/staging/mirror.hpp"

namespace {

TEST(Mirror, IsInactiveAsSoonAsTheSceneRunsAndStaysSoAfterAQualityChange) {
    engine::Engine eng;
    auto* hub = engine::Entity::Create("GameManager")->AddComponent<GameManager>();
    auto* mirrorObject = engine::Entity::Create("Mirror");
    mirrorObject->AddComponent<engine::Camera>();
    auto* mirror = mirrorObject->AddComponent<Mirror>();
    eng.Step(0.02f);
    EXPECT_FALSE(mirrorObject->activeSelf());
    EXPECT_EQ(mirror->m_ReflectionCamera->cameraType, engine::CameraType::Reflection);
    ASSERT_NE(hub->optionData, nullptr);
    mirrorObject->SetActive(true);  // an editor would; the game turns it off again
    EXPECT_FALSE(mirrorObject->activeSelf());
    hub->optionData->GraphicQualityChanged.Invoke(OptionData::GraphicLevel::Ultra);
    EXPECT_FALSE(mirrorObject->activeSelf());
}

// Asks every on-demand camera to render three times in one frame's updates.
class Requester : public engine::Component {
public:
    bool ask = false;
    void Update() override {
        if (!ask) return;
        for (int i = 0; i < 3; ++i) ManualMirrorRender::RenderAll();
        ask = false;
    }
};

TEST(ManualMirrorRender, ThreeRequestsInAFrameRenderEachCameraOnceAfterTheFramesRendering) {
    engine::Engine eng;
    engine::Entity::Create("Main")->AddComponent<engine::Camera>();
    std::vector<engine::Camera*> cams;
    for (const char* name : {"Sec1", "Sec2"}) {
        auto* go = engine::Entity::Create(name);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetEnabled(false);  // rendered only on request
        go->AddComponent<ManualMirrorRender>();
        cams.push_back(cam);
    }
    auto* requester = engine::Entity::Create("Requester")->AddComponent<Requester>();
    eng.Step(0.02f);
    std::vector<std::string> order;
    auto sub = engine::RenderPipelineManager::beginCameraRendering().Add(
        [&](engine::Camera& c) { order.push_back(c.entity()->name()); });
    requester->ask = true;
    eng.Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"Main", "Sec1", "Sec2"}));
    EXPECT_EQ(cams[0]->renderCount(), 1);
    EXPECT_EQ(cams[1]->renderCount(), 1);
    eng.Step(0.02f);
    EXPECT_EQ(cams[0]->renderCount(), 1);  // no request, no render
    engine::RenderPipelineManager::beginCameraRendering().Remove(sub);
}

}  // namespace
