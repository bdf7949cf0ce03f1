#include "game/scenes/memory_scenes.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/control_management.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/scenes/memorie_manager.hpp"

namespace {

constexpr const char* kMemoryScenes[] = {"Memory_Bird", "Memory_Hurtbody"};
constexpr int kThoughtLines = 3;

engine::text::RichText* Line(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
    auto* go = engine::ui::CreateUIObject(name, parent);
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* text = go->AddComponent<engine::text::RichText>();
    text->alignment = engine::text::TextAlignment::Center;
    return text;
}

// The floating thoughts in a band across the middle of the screen, the spoken line below them,
// and the white panel over everything.
Though_UI_Manager* BuildThoughtDisplay(const std::string& sceneName) {
    auto* root = engine::ui::CreateUIObject(sceneName + " thoughts");
    root->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    auto* ui = root->AddComponent<Though_UI_Manager>();
    for (int i = 0; i < kThoughtLines; ++i) {
        const float top = 0.75f - 0.12f * static_cast<float>(i);
        ui->thoughText.emplace_back(Line("Thought " + std::to_string(i), root->transform(), {0.1f, top - 0.1f}, {0.9f, top}));
    }
    ui->dialText = Line("Dial", root->transform(), {0.1f, 0.1f}, {0.9f, 0.25f});
    auto* white = engine::ui::CreateUIObject("White", root->transform());
    auto* rect = white->GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* panel = white->AddComponent<engine::ui::Image>();
    panel->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Over everything, even faded out: taking hits, it would keep every click from the doors.
    panel->raycastTarget = false;
    ui->whitePanel = panel;
    return ui;
}

void Build(engine::Scene scene) {
    Memorie_Manager* memory = nullptr;
    for (engine::Entity* e : scene.GetRootEntities())
        if ((memory = e->GetComponentInChildren<Memorie_Manager>(true))) break;
    if (!memory) return;
    if (!memory->ui_mng) memory->ui_mng = BuildThoughtDisplay(scene.name());
    if (memory->timelineDirector) BindTimelineObjects(*memory->timelineDirector);
    // The doors are seen through the main camera; a memory opened on its own brings one.
    if (!engine::Camera::main()) {
        engine::Entity* view = engine::Entity::Create("Main Camera");
        view->SetTag("MainCamera");
        view->AddComponent<engine::Camera>();
    }
    // ... and the player's controls, which a hub's scene would hold: without them no tap, click,
    // scrub or pause key reaches the memory.
    if (!engine::Object::FindFirst<ControlManagement>()) engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
}

}  // namespace

void RegisterMemoryScenes() {
    for (const char* name : kMemoryScenes) engine::Scenes::RegisterBuilder(name, Build);
}
