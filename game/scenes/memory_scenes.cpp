#include "game/scenes/memory_scenes.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/core/resources.hpp"
#include "engine/input/player_input.hpp"
#include "game/core/control_management.hpp"
#include "game/core/enums.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/staging/camera_manager.hpp"

namespace {

constexpr const char* kMemoryScenes[] = {"Memory_Bird", "Memory_Hurtbody"};
constexpr int kThoughtLines = 3;
constexpr const char* kMemoryTexts = "Memories/MemoryTexts";
constexpr const char* kInterface = "UI/InGameInterface";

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

// The doors are seen through the main camera; a scene opened on its own brings one.
void EnsureMainCamera() {
    if (engine::Camera::main()) return;
    engine::Entity* view = engine::Entity::Create("Main Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
}

template <typename T>
T* FindInScene(engine::Scene scene) {
    for (engine::Entity* e : scene.GetRootEntities())
        if (T* found = e->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// The hubs' files hold their objects; what they cannot say yet is added here: the thought display
// and its white panel, the memory texts (an asset kind the files do not name), the timeline's
// bindings, the main camera of the camera manager, the bedroom's interface with its choice slots,
// and the input of the cursor object.
void BuildHub(engine::Scene scene) {
    HubMemories_manager* hub = FindInScene<HubMemories_manager>(scene);
    if (!hub) return;
    if (!hub->ui_mng) hub->ui_mng = BuildThoughtDisplay(scene.name());
    if (!hub->screenWhite) hub->screenWhite = hub->ui_mng->whitePanel;
    // The hub dims its floating lines while the player looks at a door's thought.
    if (!hub->thoughCanvasGroup) hub->thoughCanvasGroup = hub->ui_mng->entity()->AddComponent<engine::ui::CanvasGroup>();
    if (!hub->memoryText_data) hub->memoryText_data = MemoryText_data::Load(kMemoryTexts);
    if (hub->timelineDirector) BindTimelineObjects(*hub->timelineDirector);
    EnsureMainCamera();
    if (auto* cameras = FindInScene<Camera_Manager>(scene); cameras && !cameras->mainCamera)
        cameras->mainCamera = engine::Camera::main();
    if (auto* bedroom = dynamic_cast<Bedroom_Manager*>(hub)) {
        if (auto* ui = FindInScene<UI_Manager>(scene)) {
            auto values = engine::Resources::Load<engine::JsonAsset>(kInterface);
            BuildInGameInterface(values ? values->data : nlohmann::json::object(), kInterface, ui);
            if (!bedroom->choiceMng) bedroom->choiceMng = ui->choice_Manager;
        }
    }
    if (auto* control = FindInScene<ControlManagement>(scene); control && !control->entity()->GetComponent<engine::PlayerInput>()) {
        auto* player = control->entity()->AddComponent<engine::PlayerInput>();
        player->SetActions(ControlManagement::EnsureActions());
        player->defaultActionMap = "Player";
    }
}

void Build(engine::Scene scene) {
    Memorie_Manager* memory = nullptr;
    for (engine::Entity* e : scene.GetRootEntities())
        if ((memory = e->GetComponentInChildren<Memorie_Manager>(true))) break;
    if (!memory) return;
    if (!memory->ui_mng) memory->ui_mng = BuildThoughtDisplay(scene.name());
    // The pad's focus dims the floating lines, as in the hubs.
    if (!memory->thoughCanvasGroup)
        memory->thoughCanvasGroup = memory->ui_mng->entity()->AddComponent<engine::ui::CanvasGroup>();
    if (memory->timelineDirector) BindTimelineObjects(*memory->timelineDirector);
    EnsureMainCamera();
    // ... and the player's controls, which a hub's scene would hold: without them no tap, click,
    // scrub or pause key reaches the memory.
    if (!engine::Object::FindFirst<ControlManagement>()) engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
}

}  // namespace

void RegisterMemoryScenes() {
    for (const char* name : kMemoryScenes) engine::Scenes::RegisterBuilder(name, Build);
    for (SceneName hub : {SceneName::CrashScene, SceneName::Bedroom})
        engine::Scenes::RegisterBuilder(SceneIndex::StringFromSceneName(hub), BuildHub);
}
