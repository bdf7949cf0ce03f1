#include "game/scenes/memory_scenes.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/timeline/director.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/resources.hpp"
#include "engine/input/player_input.hpp"
#include "engine/render/renderer.hpp"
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
    auto* text = engine::ui::CreateUIArea(name, parent, min, max)->entity()->AddComponent<engine::text::RichText>();
    text->alignment = engine::text::TextAlignment::Center;
    // Empty, a line must not keep the clicks from the doors behind it; a thought takes hits once
    // it has come in.
    text->raycastTarget = false;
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
    auto* panel = engine::ui::CreateUIArea("White", root->transform(), {0.0f, 0.0f}, {1.0f, 1.0f})
                      ->entity()
                      ->AddComponent<engine::ui::Image>();
    panel->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Over everything, even faded out: taking hits, it would keep every click from the doors.
    panel->raycastTarget = false;
    ui->whitePanel = panel;
    return ui;
}

// A director's thought display, and the group that dims its floating lines while the player looks
// at a door's thought.
template <class Director>
void GiveThoughtDisplay(Director& director, const std::string& sceneName) {
    if (!director.ui_mng) director.ui_mng = BuildThoughtDisplay(sceneName);
    if (!director.thoughCanvasGroup)
        director.thoughCanvasGroup = director.ui_mng->entity()->template AddComponent<engine::ui::CanvasGroup>();
}

// The scene's own main camera, on or not.
engine::Camera* SceneMainCamera(engine::Scene scene) {
    for (engine::Entity* e : scene.GetRootEntities())
        for (engine::Camera* camera : e->GetComponentsInChildren<engine::Camera>(true))
            if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

// A memory's doors are seen, and picked, through a main camera of its own: the hub's camera goes
// off while the memory plays over it. The demo's files bring theirs (shown with the memory's
// objects); a file without one gets it here.
void EnsureMainCamera(engine::Scene scene) {
    if (SceneMainCamera(scene)) return;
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

// A box with a normal per face, so that the outline's smooth normals differ from the mesh's own.
std::shared_ptr<engine::Mesh> ItemMesh() {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<int> triangles;
    const engine::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float side : {-1.0f, 1.0f}) {
            const engine::Vector3 n = axes[a] * side, u = axes[(a + 1) % 3] * 0.15f, v = axes[(a + 2) % 3] * 0.15f;
            const engine::Vector3 c = n * 0.15f;
            const int base = static_cast<int>(vertices.size());
            for (engine::Vector3 corner : {c - u - v, c + u - v, c + u + v, c - u + v}) {
                vertices.push_back(corner);
                normals.push_back(n);
            }
            // Wound to face outward on either side.
            static constexpr int kOut[] = {0, 1, 2, 0, 2, 3}, kIn[] = {0, 2, 1, 0, 3, 2};
            for (int i : side > 0.0f ? kOut : kIn) triangles.push_back(base + i);
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "MemoryItem";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Each item's model gets its mesh and the two materials of its transition look (the main one, then
// the outline one, the slots the item collects), each renderer its own: meshes and materials are
// assets the files do not name.
void GiveItemsTheirLook(HubMemories_manager& hub) {
    const auto shader = engine::Shader::Find("Memories/ItemTransition");
    const auto mesh = ItemMesh();
    for (const auto& item : hub.memoryItemPool) {
        if (!item) continue;
        for (engine::MeshFilter* filter : item->entity()->GetComponentsInChildren<engine::MeshFilter>(true))
            if (!filter->sharedMesh) filter->sharedMesh = mesh;
        for (const auto& renderer : item->matListSource) {
            if (!renderer || !renderer->sharedMaterials().empty()) continue;
            std::vector<std::shared_ptr<engine::Material>> materials;
            for (const char* part : {" Main", " Outline"}) {
                auto m = std::make_shared<engine::Material>(shader);
                m->name = item->entity()->name() + part;
                m->SetFloat("unlitTreshold", 0.0f);
                materials.push_back(std::move(m));
            }
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
}

// The quad an item grows while the hub fades into its memory, one unit wide, facing the camera.
engine::Entity* BuildTransitionQuad(engine::Transform* parent) {
    engine::Entity* quad = engine::Entity::Create("MemoryItemTransition");
    if (parent) quad->transform()->SetParent(parent, false);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "MemoryItemTransition";
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    quad->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Memories/ItemTransitionQuad"));
    material->name = "MemoryItemTransition";
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return quad;
}

// The hubs' files hold their objects; what they cannot say yet is added here: the thought display
// and its white panel, the memory texts (an asset kind the files do not name), the items' meshes
// and materials, the timeline's bindings, the bedroom's interface with its choice slots, and the
// input of the cursor object, and the camera manager's main camera (the file's main camera, an asset
// kind its references cannot name).
void BuildHub(engine::Scene scene) {
    HubMemories_manager* hub = FindInScene<HubMemories_manager>(scene);
    if (!hub) return;
    GiveThoughtDisplay(*hub, scene.name());
    if (!hub->screenWhite) hub->screenWhite = hub->ui_mng->whitePanel;
    if (!hub->memoryText_data) hub->memoryText_data = MemoryText_data::Load(kMemoryTexts);
    if (hub->timelineDirector) BindTimelineObjects(*hub->timelineDirector);
    GiveItemsTheirLook(*hub);
    // The scene's own main camera: cameras count as enabled only once the scene wakes, after this,
    // so the running ones (Camera::main) cannot name it yet.
    if (auto* cameras = FindInScene<Camera_Manager>(scene); cameras && !cameras->mainCamera)
        cameras->mainCamera = SceneMainCamera(scene);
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
    Memorie_Manager* memory = FindInScene<Memorie_Manager>(scene);
    if (!memory) return;
    GiveThoughtDisplay(*memory, scene.name());
    if (memory->timelineDirector) BindTimelineObjects(*memory->timelineDirector);
    EnsureMainCamera(scene);
    // ... and the player's controls, which a hub's scene would hold: without them no tap, click,
    // scrub or pause key reaches the memory.
    if (!engine::Object::FindFirst<ControlManagement>()) engine::Entity::Create("Cursor")->AddComponent<ControlManagement>();
}

}  // namespace

void RegisterMemoryScenes() {
    // The parts of the items' objects that the files hold.
    engine::RegisterComponentType<engine::MeshFilter>("MeshFilter");
    engine::RegisterComponentType<engine::MeshRenderer>("MeshRenderer");
    engine::RegisterComponentType<engine::ParticleSystem>("ParticleSystem");
    engine::RegisterComponentType<engine::ParticleSystemRenderer>("ParticleSystemRenderer");
    engine::Resources::RegisterTemplate(MemoryItem::kTransitionQuad, BuildTransitionQuad);
    for (const char* name : kMemoryScenes) engine::Scenes::RegisterBuilder(name, Build);
    for (SceneName hub : {SceneName::CrashScene, SceneName::Bedroom})
        engine::Scenes::RegisterBuilder(SceneIndex::StringFromSceneName(hub), BuildHub);
}
