// The hub director base and the memory items: the tap with its two rays, the items' cues, the
// hub timeline's pauses and teleports, the white transition; then the additive load of a memory in
// the order the claim needs, and a whole visit: hub, item, memory, scrubbed, key won, back.

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/physics/physics.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/core/control_management.hpp"
#include "game/narrative/though_ui_manager.hpp"
#include "game/scenes/hub_memories_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/memory_item.hpp"
#include "game/staging/timeline_markers.hpp"
#include "../game_fixture.hpp"

namespace {

using gametest::Calls;
using gametest::Record;
using nlohmann::json;

// One frame of the tests below: ten frames make a second of game time.
constexpr float kDt = 0.1f;

bool Logged(const engine::LogCapture& log, const std::string& line) {
    // The copy keeps the list alive while both iterators run over it; the line must match in full.
    const auto texts = log.texts();
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// A hub that opens its items' memories the way the bedroom does: an additive load, the first
// unclaimed memory director claimed, started at the end of the white; back in the hub the key is
// the player's and the memory's scene goes.
class TestHub : public Bedroom_Manager {
public:
    engine::Ref<GameManager> hubGameManager;
    // Becomes false by itself when the memory's scene is unloaded. The tests wait on it both ways:
    // set for the claim, empty for the end of the visit.
    engine::Ref<Memorie_Manager> loaded;
    // Kept from the load to the return, because the scene is unloaded by name.
    std::string loadedScene;

    // Runs as a coroutine: it stops at the await and goes on some frames later. The item is held
    // by reference, so it has to stay alive during the load, which it does as part of the hub's
    // own scene.
    engine::Sequence ActivateScene(MemoryItem& item) override {
        loadedScene = SceneIndex::StringFromSceneName(item.sceneToLoad);
        engine::AsyncOperation op = engine::Scenes::LoadSceneAsync(loadedScene, engine::LoadSceneMode::Additive);
        co_await op;
        Record("load done");
        for (auto* m : engine::Object::FindAll<Memorie_Manager>(true)) {
            // A director already held by an item belongs to an earlier visit. Passing over it
            // leaves the one that has just been loaded.
            if (m->holdByAnItemInHub) continue;
            Record("claim");
            // Marked before anything else, so that another search for a free director would not
            // take the same one.
            m->holdByAnItemInHub = true;
            // Switched off first, then given its script, item, key and hub, and switched on last,
            // so that the memory does not start with fields from before the claim.
            m->DeactivateMemory();
            m->currentInk = item.inkToLoad;
            m->itemWhoBroughtYouHere = item.id;
            m->skipFirstPass = false;
            m->memoriesBound = item.keyMemories;
            m->SethubGameManager(hubGameManager.get());
            // The link is stored on both sides: the item knows its memory, and the hub keeps a Ref
            // of its own for the tests.
            item.loadedScene = m;
            loaded = m;
            m->ActivateMemory(false);
            break;
        }
    }
    // Recorded and not carried out, since this hub has no exceptional teleports to make.
    void TPToException(TimelineFlagEnum flag) override { Record("TPToException " + FlagUtils<TimelineFlagEnum>::stringFromEnumValue(flag)); }
    // Each call banks one resume. A pause reached later uses one up instead of stopping, as the
    // test of banked resumes shows.
    void ContinueTimeline() override { ++timelineContinueToken; }
    void ResumeTimeline_Virtual() override { Record("ResumeTimeline_Virtual"); }
    // The bedroom hides itself once its memory has loaded; this hub hides at the transition's end.
    void DeactivateScene() override { HubMemories_manager::DeactivateScene(); }
    void ReactivateBedroomScene(KeyThough key, MemoryItemEnum item) override {
        Record("back from " + FlagUtils<MemoryItemEnum>::stringFromEnumValue(item));
        // Added with an or, so keys won earlier stay.
        if (GameData::instance) GameData::instance->keyMemories |= key;
        for (auto& e : sceneElement)
            if (e) e->SetActive(true);
        for (auto& i : memoryItemPool)
            if (i && i->id == item) i->Visited();
        // Comes last, when the hub's elements are active again and the item is marked as visited,
        // so the hub is ready before the memory goes.
        engine::Scenes::UnloadSceneAsync(loadedScene);
    }
};

// A memory scene built in code (under names the demo leaves without a scene file): its scene hub,
// its director, a timeline of 4 s and a thought display.
int g_memoryStarts = 0;
// Sits on the same entity as the memory director and writes its start into the call list, where
// its place relative to the load and the claim can be compared.
class StartProbe : public engine::Component {
public:
    void OnCreate() override { Record("memory OnCreate"); }
    void Start() override {
        ++g_memoryStarts;
        Record("memory Start");
    }
};

void BuildMemoryScene(bool framed) {
    // The memory brings a scene hub of its own, so two GameManager objects exist during a visit
    // and the current instance has to change over and back.
    auto* gm = engine::Entity::Create("Memory GameManager")->AddComponent<GameManager>();
    gm->currentType = GameManager::sceneType::Memories;
    auto* go = engine::Entity::Create("Memory");
    go->AddComponent<StartProbe>();
    auto* director = go->AddComponent<engine::timeline::Director>();
    director->playableAsset = engine::timeline::LoadTimeline(
        json{{"name", "Memory"}, {"duration", 4.0}, {"tracks", json::array()}}, "memory.timeline.json");
    auto* ui = engine::Entity::Create("Thoughts")->AddComponent<Though_UI_Manager>();
    // Three empty lines for the display to fill. The scenario test reads their text to learn what
    // the player was shown.
    for (int i = 0; i < 3; ++i)
        ui->thoughText.emplace_back(engine::Entity::Create("Line " + std::to_string(i))->AddComponent<engine::text::RichText>());
    ui->dialText = engine::Entity::Create("Dial")->AddComponent<engine::text::RichText>();
    ui->whitePanel = engine::Entity::Create("White")->AddComponent<engine::ui::Image>();
    // Two frames at 0.1 s, which keeps the waits in the tests short.
    ui->appearDuration = 0.2f;
    auto* memory = go->AddComponent<Memorie_Manager>();
    memory->timelineDirector = director;
    memory->ui_mng = ui;
    memory->localGameManager = gm;
    memory->objectsComposingTheDream = {engine::Entity::Create("Dream")};
    // Set for framed memories alone; the others keep the component's own default.
    if (framed) memory->frameBySeconds = 4.0f;
    gm->memorie_manager = memory;
}

// A hub with three items on the item layer in front of its camera.
struct HubScene {
    static constexpr int kItemLayer = 20;
    engine::Engine eng;
    engine::LogCapture log;
    engine::InputTestDriver in;
    GameManager* hub = nullptr;
    TestHub* director = nullptr;
    Though_UI_Manager* ui = nullptr;
    engine::Camera* camera = nullptr;
    CursorEmulator* cursor = nullptr;
    engine::Entity* hubRoot = nullptr;
    // By index: 0 book, 1 brush, 2 crucifix, at x = -1, 0 and 1.
    std::vector<MemoryItem*> items;
    engine::timeline::Director* timeline = nullptr;

    // With no argument the hub gets a minute of timeline without tracks, so no marker pauses or
    // teleports it. The tests of pauses pass their own.
    explicit HubScene(const json& hubTimeline = json{{"name", "Hub"}, {"duration", 60.0}, {"tracks", json::array()}}) {
        Calls().clear();
        g_memoryStarts = 0;
        RegisterStoryTimelineTypes();
        RegisterAudioTimelineTypes();
        // Tables read by an earlier test would otherwise remain, although the resource root
        // changes on the next line.
        TranslationManager::ForgetTables();
        engine::Resources::SetRoot(std::string(GAME_TEST_FIXTURES) + "/NoResources");
        engine::Screen::SetResolution(1600, 900);
        // These builders capture nothing, so they can stay registered after the fixture has gone.
        engine::Scenes::RegisterBuilder("Memory_Fire", [](engine::Scene) { BuildMemoryScene(false); });
        engine::Scenes::RegisterBuilder("Memory_Doll", [](engine::Scene) { BuildMemoryScene(true); });
        in.AddTouchscreen();
        engine::BuildScope scope;
        hub = engine::Entity::Create("Hub GameManager")->AddComponent<GameManager>();
        hub->currentType = GameManager::sceneType::Bedroom;
        auto* control = engine::Entity::Create("Controls");
        control->AddComponent<ControlManagement>();
        control->AddComponent<engine::PlayerInput>()->SetActions(ControlManagement::EnsureActions());
        cursor = control->AddComponent<CursorEmulator>();
        hubRoot = engine::Entity::Create("Hub");
        auto* camGo = engine::Entity::Create("Camera");
        // The camera hangs under the hub's root, so hiding the root during a memory takes the
        // hub's camera with it.
        camGo->transform()->SetParent(hubRoot->transform());
        camera = camGo->AddComponent<engine::Camera>();
        auto* cams = camGo->AddComponent<gametest::RecordingCamera>();
        cams->mainCamera = camera;
        hub->camera_manager = cams;
        auto* tl = engine::Entity::Create("Hub timeline");
        timeline = tl->AddComponent<engine::timeline::Director>();
        timeline->playableAsset = engine::timeline::LoadTimeline(hubTimeline, "hub.timeline.json");
        ui = engine::Entity::Create("Hub thoughts")->AddComponent<Though_UI_Manager>();
        director = engine::Entity::Create("Bedroom")->AddComponent<TestHub>();
        director->hubGameManager = hub;
        director->ui_mng = ui;
        director->timelineDirector = timeline;
        // Bit 20, the layer the items start on. An item moved to its transition layer, 21, falls
        // outside this mask.
        director->maskForRaycast = 1 << kItemLayer;
        director->sceneElement = {hubRoot};
        // Five frames of transition, well inside the 30 frames the tests allow for a memory to
        // load.
        director->transitionDuration = 0.5f;
        director->transitionCurve = engine::Curve::Linear(0, 0, 1, 1);
        director->screenWhite = engine::Entity::Create("White")->AddComponent<engine::ui::Image>();
        const MemoryItemEnum ids[] = {MemoryItemEnum::book, MemoryItemEnum::brush, MemoryItemEnum::crucifix};
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::Entity::Create(std::string("Item ") + std::to_string(i));
            // Spheres of radius 0.3 at x = -1, 0 and 1 leave a gap of 0.4 between neighbours, so
            // the ray through one centre misses the others.
            go->transform()->SetPosition({static_cast<float>(i - 1), 0.0f, 3.0f});
            go->SetLayer(kItemLayer);
            auto* collider = go->AddComponent<engine::SphereCollider>();
            collider->radius = 0.3f;
            auto* outline = go->AddComponent<MemoryItemOutline>();
            // Off at the start, so an outline seen later was switched on by the item's state and
            // not by its construction.
            outline->SetEnabled(false);
            auto* item = go->AddComponent<MemoryItem>();
            item->id = ids[i];
            item->outline = outline;
            // The third item is the one that opens the framed memory; the first two share the
            // plain one.
            item->sceneToLoad = i == 2 ? SceneName::Memory_Doll : SceneName::Memory_Fire;
            item->keyMemories = i == 0 ? KeyThough::ALL_OR_NOTHING : KeyThough::CARE;
            item->inkToLoad = gametest::Fixture("Memory_Test");
            item->transitionLayer = 21;
            items.push_back(item);
            // Each item is in the pool and also in play. A test that wants one out of play changes
            // the item itself.
            director->memoryItemPool.emplace_back(item);
            director->memoryItemUsed.emplace_back(item);
        }
        hub->bedroom_manager = director;
    }
    ~HubScene() {
        // A responder set by a test refers to that test's local variables, so it must be gone
        // before another scene casts a ray.
        engine::Physics::SetRaycastResponder({});
        engine::Resources::SetRoot(std::string(GAME_CONTENT_DIR) + "/Resources");
    }

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) in.Frame(dt);
    }
    // A tap at a screen point, tested by the hub in the frame it lands.
    void TapAt(engine::Vector2 at) {
        in.TouchDown(0, at);
        // The press is fed in and TestHit called by hand while the finger is still down; the
        // release and the frame come afterwards. Releasing first would leave the hit test without
        // a press to work on.
        in.Update(kDt);
        director->TestHit();
        in.TouchUp(0);
        Frames(1);
    }
    engine::Vector2 ScreenOf(int item) const {
        // The depth of the projected point is dropped, since a tap needs just x and y.
        const engine::Vector3 p = camera->WorldToScreenPoint(items[static_cast<std::size_t>(item)]->transform()->position());
        return {p.x, p.y};
    }
    void Start() {
        // The first frame lets the new components start. Items are then activated before
        // GoDefault, which shows the outline according to their state.
        Frames(1);
        director->SetUpCamera();
        for (auto* i : items) {
            i->Activate();
            i->GoDefault();
        }
    }
};

TEST(HubDirector, TheTapRayPicksAnItemAndOpensItsMemoryTheOthersGoToTheirTransitionLayer) {
    HubScene s;
    s.Start();
    for (auto* i : s.items) EXPECT_TRUE(i->outline->enabled()) << "in play: outlined";
    s.TapAt(s.ScreenOf(1));
    EXPECT_FALSE(s.items[1]->hover) << "its transition ends the hover";
    EXPECT_TRUE(s.items[1]->transitionIsOn);
    EXPECT_TRUE(s.director->transition.IsRunning());
    // The two items not chosen leave the layer in the ray's mask, while the chosen one stays on
    // 20.
    EXPECT_EQ(s.items[0]->entity()->layer(), 21);
    EXPECT_EQ(s.items[2]->entity()->layer(), 21);
    EXPECT_EQ(s.items[1]->entity()->layer(), 20);
    // A second tap during the transition changes nothing.
    s.TapAt(s.ScreenOf(0));
    EXPECT_FALSE(s.items[0]->hover);
}

TEST(HubDirector, TapResultsTable) {
    struct Case {
        const char* name;
        int tapItem;     // -1: the tap ray hits nothing
        int aimItem;     // -1: the aim ray hits nothing
        bool bareHit;    // the ray hits a collider that carries no item
        int hovered;     // -1: none
        bool transition;
        bool registryKept;
    };
    // The last column tells whether a hover id registered earlier survives. It is cleared when an
    // item is entered and when both rays miss, and kept when the aim ray alone hovers or when the
    // tap hits a collider without an item.
    const Case cases[] = {
        {"tap ray on an item", 0, -1, false, 0, true, false},
        {"aim ray only: hovered, not entered", -1, 1, false, 1, false, true},
        {"both rays: the tap's item wins", 2, 1, false, 2, true, false},
        {"nothing", -1, -1, false, -1, false, false},
        {"a collider without an item", -1, -1, true, -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HubScene s;
        auto* bare = engine::Entity::Create("Wall");
        bare->SetLayer(HubScene::kItemLayer);
        auto* wall = bare->AddComponent<engine::SphereCollider>();
        s.Start();
        // A marker put in by hand, so that clearing the registry can be seen.
        s.cursor->HoveringAdd("earlier");
        s.items[0]->hover = false;
        // Replaces the real ray cast, so the table decides what each ray hits and the positions of
        // wall and items play no part. It captures by reference and is set anew for each row.
        engine::Physics::SetRaycastResponder([&](const engine::Ray& ray, int) {
            // The aim ray starts at the camera; the tap ray at the near plane.
            const bool aim = (ray.origin - s.camera->transform()->position()).magnitude() < 1e-4f;
            const int which = aim ? c.aimItem : c.tapItem;
            std::vector<engine::RaycastHit> hits;
            engine::RaycastHit h;
            // The wall answers the tap ray alone. In that row the aim ray gets an empty list,
            // which is a miss.
            if (which >= 0) h.collider = s.items[static_cast<std::size_t>(which)]->GetComponent<engine::SphereCollider>();
            else if (c.bareHit && !aim) h.collider = wall;
            if (h.collider) hits.push_back(h);
            return hits;
        });
        s.TapAt({800, 450});
        // A picked item's transition takes over from its hover.
        for (int i = 0; i < 3; ++i) {
            const MemoryItem& item = *s.items[static_cast<std::size_t>(i)];
            // Either flag counts, because a picked item loses its hover as soon as its transition
            // starts. A hovered value of -1 matches no index, so all three must then be false.
            EXPECT_EQ(item.hover || item.transitionIsOn, i == c.hovered) << i;
        }
        EXPECT_EQ(s.director->transition.IsRunning(), c.transition);
        const bool kept = std::find(s.cursor->hovering_id.begin(), s.cursor->hovering_id.end(), "earlier") != s.cursor->hovering_id.end();
        EXPECT_EQ(kept, c.registryKept);
    }
}

TEST(HubDirector, InactiveAndVisitedItemsIgnoreTheTap) {
    // A scene for each variant: first an item switched off, then one already visited. Both have to
    // be refused though the ray does reach their colliders.
    for (int variant = 0; variant < 2; ++variant) {
        HubScene s;
        s.Start();
        if (variant == 0) s.items[1]->active = false;
        else s.items[1]->Visited();
        s.TapAt(s.ScreenOf(1));
        EXPECT_FALSE(s.items[1]->hover);
        EXPECT_FALSE(s.director->transition.IsRunning());
    }
}

TEST(HubDirector, TheAimRayFollowsTheVirtualCursorSoAPadHoversWithoutEntering) {
    HubScene s;
    s.director->mouseDefineDirection = true;
    s.Start();
    // The item at the right (x = 1, z = 3) is about 18.4° to the right: the cursor at
    // (w/2)(1 + 18.43/45) turns the aim ray onto it.
    const float x = 800.0f * (1.0f + 18.4349f / 45.0f);
    // Placed by code, as a pad would move it: the finger's tap below does not move it.
    auto place = [&s](engine::Vector2 at) {
        s.cursor->noControl = true;
        s.cursor->virtualMouse->WritePosition(at);
    };
    place({x, 450.0f});
    s.TapAt({10.0f, 10.0f});  // the tap itself lands on nothing
    EXPECT_TRUE(s.items[2]->hover);
    EXPECT_FALSE(s.director->transition.IsRunning());
    // One frame into the change the width is still moving, so anything from 0 to 10 passes. The
    // exact value is checked after six more frames.
    EXPECT_NEAR(s.items[2]->outline->outlineWidth, 5.0f, 5.0f);
    s.Frames(6);
    EXPECT_FLOAT_EQ(s.items[2]->outline->outlineWidth, s.items[2]->hoverOutlineWidth);
    // The cursor moves away: the item narrows back to its width.
    place({800.0f, 800.0f});
    s.TapAt({10.0f, 10.0f});
    EXPECT_FALSE(s.items[2]->hover);
    s.Frames(6);
    EXPECT_FLOAT_EQ(s.items[2]->outline->outlineWidth, s.items[2]->outlineInitialWidth);
}

TEST(MemoryItem, CuesFollowTheItemsStateAndTheOutlineComesBackAfterATransition) {
    HubScene s;
    s.Start();
    MemoryItem& item = *s.items[0];
    item.LaunchTransition();
    item.GoHover();
    EXPECT_FALSE(item.hover) << "hovering during its own transition does nothing";
    // 0.6 s, enough for the outline to shrink all the way to 0.
    s.Frames(6);
    EXPECT_FLOAT_EQ(item.outline->outlineWidth, 0.0f);
    item.ResetItemAfterTransition();  // without its materials: a warning, nothing else
    EXPECT_TRUE(Logged(s.log, "Reset item while not having the item start"));
    // The reset above changed nothing without the materials, so the flag is cleared by hand;
    // otherwise the item would still count as in transition.
    item.transitionIsOn = false;
    item.Visited();
    EXPECT_FALSE(item.outline->enabled()) << "visited, even while active: no outline";
    item.Activate();
    item.GoDefault();
    s.Frames(6);
    EXPECT_TRUE(item.outline->enabled());
    EXPECT_FLOAT_EQ(item.outline->outlineWidth, 5.0f) << "the outline grows back to the scene's width, not to 0";
}

TEST(MemoryItemOutline, SmoothNormalsAndSubmeshesAndModes) {
    engine::Mesh mesh;
    // Three vertices share the origin, one of them written with a negative zero. It compares equal
    // to 0 but has other bits, so grouping by position has to treat the two as one.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 0}, {-0.0f, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    mesh.SetNormals({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}});
    const auto smooth = MemoryItemOutline::SmoothNormals(mesh);
    ASSERT_EQ(smooth.size(), 6u);
    // The normals at the origin add up to (1, 1, 1), whose normalised parts are each 1 / sqrt(3),
    // about 0.577.
    const float k = 1.0f / std::sqrt(3.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR((smooth[static_cast<std::size_t>(i)] - engine::Vector3{k, k, k}).magnitude(), 0.0f, 1e-5f);
    // A vertex alone at its position keeps its normal.
    EXPECT_EQ(smooth[3], (engine::Vector3{0, 1, 0}));
    // Opposite normals add up to zero. The result must be the zero vector and not the NaN that a
    // plain division by the length would give.
    EXPECT_EQ(smooth[4], (engine::Vector3{}));
    EXPECT_EQ(smooth[5], (engine::Vector3{}));

    struct Sub {
        int submeshes, materials, expected;
    };
    // One submesh holding all triangles is added when there is more than one submesh and a
    // material for each: 2 with 2 becomes 3. A single submesh, or more submeshes than materials (2
    // with 1, 3 with 2), is left alone.
    for (const Sub c : {Sub{1, 2, 1}, Sub{2, 2, 3}, Sub{2, 1, 2}, Sub{3, 2, 3}}) {
        engine::Mesh m;
        m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m.SetSubMeshCount(c.submeshes);
        for (int i = 0; i < c.submeshes; ++i) m.SetTriangles({0, 1, 2}, i);
        // Null pointers are enough here, as just the number of materials is varied.
        std::vector<std::shared_ptr<engine::Material>> mats(static_cast<std::size_t>(c.materials));
        MemoryItemOutline::CombineSubmeshes(m, mats);
        EXPECT_EQ(m.subMeshCount(), c.expected);
        if (c.expected == 3 && c.submeshes == 2) {
            // The added submesh, at index 2, joins two triangles of three indices each.
            EXPECT_EQ(m.GetTriangles(2).size(), 6u);
        }
    }

    engine::Engine eng;
    using M = MemoryItemOutline::Mode;
    struct ModeCase {
        M mode;
        float mask, fill, width;
    };
    auto* outline = engine::Entity::Create("Outlined")->AddComponent<MemoryItemOutline>();
    // Set once and expected back in the first four modes. SilhouetteOnly writes 0 to the material
    // in spite of it.
    outline->OutlineWidth(7.0f);
    for (const ModeCase c : {ModeCase{M::OutlineAll, 8, 8, 7}, ModeCase{M::OutlineVisible, 8, 4, 7}, ModeCase{M::OutlineHidden, 8, 5, 7},
                             ModeCase{M::OutlineAndSilhouette, 4, 8, 7}, ModeCase{M::SilhouetteOnly, 4, 5, 0}}) {
        // The same component goes through the modes in turn, so each must overwrite what the one
        // before left in the materials. The update is called directly because no frame runs here.
        outline->OutlineMode(c.mode);
        outline->UpdateMaterialProperties();
        EXPECT_EQ(outline->outlineMaskMaterial->GetFloat("_ZTest"), c.mask);
        EXPECT_EQ(outline->outlineFillMaterial->GetFloat("_ZTest"), c.fill);
        EXPECT_EQ(outline->outlineFillMaterial->GetFloat("_OutlineWidth"), c.width);
    }
}

TEST(HubDirector, BankedResumesSkipPausesAndATeleportGoesToItsFlagsLastDestination) {
    json markers = json::array({{{"time", 2.0}, {"type", "MarkerPauseCamera"}},
                                {{"time", 4.0}, {"type", "MarkerPauseCamera"}},
                                {{"time", 6.0}, {"type", "MarkerPauseCamera"}},
                                {{"time", 8.0}, {"type", "MarkerTPTo"}, {"payload", {{"whereToTP", "Bedroom"}}}}});
    HubScene s(json{{"name", "Hub"}, {"duration", 20.0}, {"tracks", json::array({{{"type", "MarkerTrack"}, {"name", "M"}, {"markers", markers}}})}});
    s.Frames(1);  // a frame's time: a skipped pause is passed by one frame
    s.director->GetAllMarker();
    // The teleport marker is in the list beside the pauses, so it is reached through the same test
    // as they are.
    EXPECT_EQ(s.director->listPauseToDo, (std::vector<double>{2, 4, 6, 8}));
    // Bedroom appears twice on purpose: the later entry, 13, has to win over 11.
    s.director->listTimelinePosition = {{TimelineFlagEnum::Bedroom, 11.0f}, {TimelineFlagEnum::Rooftop, 1.0f},
                                        {TimelineFlagEnum::Bedroom, 13.0f}};
    s.director->SetSpeedPlaying();
    // Two calls bank two resumes, which are used up by the pauses at 2 and 4. The third pause, at
    // 6, finds none left and stops.
    s.director->ContinueTimeline();
    s.director->ContinueTimeline();
    // Each time is 0.05 s before its pause, within the next frame of 0.1 s, which is when a pause
    // falls due. The order matters, since passing one pause makes the next one current.
    for (double at : {1.95, 3.95}) {
        s.timeline->SetTime(at);
        s.director->TryToPause();
        EXPECT_EQ(s.director->currentSpeed, Timeline_Manager::SpeedState::playing);
    }
    EXPECT_EQ(s.director->timelineContinueToken, 0);
    s.timeline->SetTime(5.95);
    s.director->TryToPause();
    EXPECT_EQ(s.director->currentSpeed, Timeline_Manager::SpeedState::paused);
    // The timeline is set exactly on the marker, not left at 5.95 where the test found it.
    EXPECT_DOUBLE_EQ(s.timeline->time(), 6.0);
    EXPECT_TRUE(Logged(s.log, "Hello, i'm paused"));
    s.director->SetSpeedPlaying();
    // The next entry is the teleport at 8, so the same call jumps to 13 instead of stopping.
    s.timeline->SetTime(7.95);
    s.director->TryToPause();
    EXPECT_DOUBLE_EQ(s.timeline->time(), 13.0);
    EXPECT_TRUE(Logged(s.log, "(crashMNG)TPTo : Bedroom"));
}

TEST(HubDirector, AHubTimelineWithoutAnAssetIsReportedAndNeverPauses) {
    HubScene s;
    s.timeline->playableAsset = nullptr;
    s.director->GetAllMarker();
    EXPECT_TRUE(Logged(s.log, "The playable director Hub timeline don't play a timeline asset."));
    s.director->UpdateNextPauseToDo(0.0f);
    // -1 stands for no pause ahead. No marker can have that time, so it cannot be mistaken for
    // one.
    EXPECT_EQ(s.director->nextPauseIs, -1.0);
}

// The additive load completes, the memory's OnCreate and Start have run, then the hub claims it.
TEST(MemoryLoad, TheMemoryHasStartedBeforeTheHubClaimsIt) {
    HubScene s;
    s.Start();
    s.TapAt(s.ScreenOf(0));
    // Waits for the claim and not for the load, for at most 30 frames or 3 s.
    for (int i = 0; i < 30 && !s.director->loaded; ++i) s.Frames(1);
    ASSERT_TRUE(s.director->loaded);
    std::vector<std::string> order;
    // The call list also holds entries from other recorders, so it is cut down to the four whose
    // order matters.
    for (const auto& c : Calls())
        if (c == "memory OnCreate" || c == "memory Start" || c == "load done" || c == "claim") order.push_back(c);
    EXPECT_EQ(order, (std::vector<std::string>{"memory OnCreate", "memory Start", "load done", "claim"}));
    // The hub switches the memory off and on again while claiming it, and that must not start it a
    // second time.
    EXPECT_EQ(g_memoryStarts, 1);
    EXPECT_FALSE(s.director->loaded->iconList.empty()) << "its command list was built in its Start";
    // The memory's own scene hub has become the current one.
    EXPECT_EQ(GameManager::instance.get(), s.director->loaded->localGameManager.get());
    EXPECT_FALSE(s.hubRoot->activeSelf()) << "the hub is hidden while the memory runs";
}

// A whole visit: the hub's item opens its memory, the memory plays through once, the player holds
// the right of the screen to scrub on, the memory's end wins its key and the hub is back alone.
TEST(MemoryScenario, HubItemMemoryScrubbedKeyWonBackInTheHub) {
    HubScene s;
    // Exchanged before the tap, because the script is handed to the memory at the claim.
    s.items[0]->inkToLoad = gametest::Fixture("Memory_Scenario");
    s.Start();
    GameData* data = GameData::instance.get();
    ASSERT_NE(data, nullptr);
    // Emptied so that a key found at the end can have come from this visit alone.
    data->keyMemories = KeyThough::None;
    s.TapAt(s.ScreenOf(0));
    for (int i = 0; i < 30 && !s.director->loaded; ++i) s.Frames(1);
    ASSERT_TRUE(s.director->loaded);
    // A plain pointer, good while the memory's scene is loaded. After the ending starts, the test
    // goes through the Ref instead.
    Memorie_Manager* memory = s.director->loaded.get();
    EXPECT_TRUE(engine::Scenes::GetSceneByName("Memory_Fire").isLoaded());
    EXPECT_EQ(memory->memoriesBound, KeyThough::ALL_OR_NOTHING);
    EXPECT_EQ(memory->itemWhoBroughtYouHere, MemoryItemEnum::book);
    EXPECT_TRUE(memory->firstPass);
    EXPECT_TRUE(Logged(s.log, "Switch from crash to MEMORIES ALL_OR_NOTHING"));

    std::vector<std::string> seen;
    // Collects each text the first time it is seen, in order of appearance. It begins with the Ref
    // because the memory may have been unloaded by the frame just run.
    auto look = [&] {
        if (!s.director->loaded) return;
        for (auto& line : s.director->loaded->ui_mng->thoughText) {
            const std::string t = line->text();
            if (!t.empty() && std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
        }
    };
    // The first pass: the unvoiced first line moves on by itself during it.
    for (int i = 0; i < 80 && memory->firstPass; ++i) s.Frames(1), look();
    EXPECT_FALSE(memory->firstPass);
    // Holding the right half scrubs forward, faster than the drift.
    s.in.TouchDown(0, {1500.0f, 450.0f});
    float fastest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        s.Frames(1), look();
        // The highest speed is kept, since the speed may take some frames to build up.
        if (s.director->loaded) fastest = std::max(fastest, s.director->loaded->lastSpeed);
    }
    s.in.TouchUp(0);
    EXPECT_GT(fastest, 1.2f);
    // The player opens the memory's last thought, which ends it (⛐): white, key, back.
    auto* door = engine::Entity::Create("Last door")->AddComponent<ThoughDoor>();
    door->textToPlay = gametest::Fixture("Memory_End");
    memory->LaunchThough(*door);
    EXPECT_TRUE(memory->finishing().IsRunning());
    // Ends when the Ref empties, that is when the memory's scene is gone, or after 12 s.
    for (int i = 0; i < 120 && s.director->loaded; ++i) s.Frames(1), look();
    s.Frames(3);

    // An assert, because the next two lines index into the list.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_NE(seen[0].find("The first line of the memory"), std::string::npos);
    EXPECT_NE(seen[1].find("The memory goes on"), std::string::npos);
    // Masked with the key, so other keys would not disturb the check.
    EXPECT_EQ(data->keyMemories & KeyThough::ALL_OR_NOTHING, KeyThough::ALL_OR_NOTHING);
    EXPECT_TRUE(std::find(Calls().begin(), Calls().end(), "back from book") != Calls().end());
    EXPECT_FALSE(engine::Scenes::GetSceneByName("Memory_Fire").isLoaded());
    EXPECT_TRUE(engine::Object::FindAll<Memorie_Manager>(true).empty()) << "no director of the memory is left";
    EXPECT_EQ(engine::Object::FindAll<GameManager>(true).size(), 1u) << "nor its scene hub";
    EXPECT_EQ(GameManager::instance.get(), s.hub);
    EXPECT_TRUE(s.hub->main);
    EXPECT_TRUE(s.hubRoot->activeSelf());
    EXPECT_TRUE(s.items[0]->visited);
    EXPECT_FALSE(s.items[0]->outline->enabled());
}

// Two scene hubs live while a memory runs: the pause key is the current one's alone.
TEST(MemoryScenario, OnlyTheMemorysSceneHubTakesThePauseKeyWhileItRuns) {
    HubScene s;
    s.Start();
    s.TapAt(s.ScreenOf(0));
    for (int i = 0; i < 30 && !s.director->loaded; ++i) s.Frames(1);
    ASSERT_TRUE(s.director->loaded);
    // Fetched while the memory is loaded; it is the second of the two scene hubs alive at this
    // point.
    GameManager* memoryHub = s.director->loaded->localGameManager.get();
    auto& keyboard = s.in.AddKeyboard();
    // 1.5 s, three times the hub's transition, so the key is not pressed in the middle of it.
    s.Frames(15);
    // Pressed and released with a frame for each, so the key counts as one press. A second press
    // could undo the pause.
    s.in.Press(keyboard.escapeKey());
    s.Frames(1);
    s.in.Release(keyboard.escapeKey());
    s.Frames(1);
    EXPECT_TRUE(memoryHub->pause);
    EXPECT_FALSE(s.hub->pause);
}

}  // namespace

