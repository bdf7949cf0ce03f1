/*
 * Makes the last day's scene loadable and completes it once its objects exist.
 * RegisterLastDayScene hands the engine the component types, the timeline types and a builder kept
 * under the scene's name. That builder looks objects up by name and fills in the director's
 * reference table, the cameras, the lamp's flare, the characters' controllers, the audio length
 * table, the interface and the cursor's input. Several steps first test whether a value or
 * component is already there, so that what the scene file has set is kept. The types have to be
 * registered before a scene file that names them is read.
 */
#include "game/narrative/last_day_scene.hpp"

#include "engine/animation/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/input/player_input.hpp"
#include "engine/core/resources.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/voiceline_player.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/start_up_chain.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/staging/camera_look.hpp"
#include "game/staging/character_animation_track.hpp"
#include "game/staging/character_rig.hpp"
#include "game/staging/scene_state_tracks.hpp"
#include "game/staging/lens_flare.hpp"
#include "game/staging/mirror.hpp"
#include "game/staging/render_adapters.hpp"
#include "game/staging/scene_components.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/staging/timeline_markers.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/memory_item.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"

namespace {
// The builder is registered under this exact text, so it has to stay equal to the name the scene
// is loaded by.
const char* const kSceneName = "Tusquel-redoProto";
// Serves twice: as the resource path of the interface's values and as the name handed to
// BuildInGameInterface along with them.
const char* const kInterface = "UI/InGameInterface";

// The director's reference table, as the editor would fill it: the objects the tracks are bound to
// and the shot clips' virtual cameras, by their paths in the scene.
void BindByPath(engine::timeline::Director& director, const std::string& path) {
    // A path that already has a value keeps it, so entries made earlier win and several tracks or
    // clips may share one path. A path that finds no object leaves no entry and logs nothing, and
    // a later call can still fill it.
    if (path.empty() || director.GetReferenceValue(path)) return;
    if (engine::Entity* found = engine::Entity::Find(path)) director.SetReferenceValue(path, found);
}

// The bedside lamp and its flare: the light, the launcher and its quads are not yet scene-file kinds.
void AddLampFlare() {
    // The flare component on the camera doubles as the mark that this work is done: a second call
    // returns here, before it could create a second Lamp. Without the camera neither the flare nor
    // the lamp is made.
    engine::Entity* main = engine::Entity::Find("Camera_Lastday");
    if (!main || main->GetComponent<ScreenLensFlare>()) return;
    main->AddComponent<ScreenLensFlare>()->fadeoutTime = 0.5f;
    // The asset is filled completely before the launcher receives it at the end; this function
    // keeps no reference to it afterwards.
    auto asset = std::make_shared<ScreenFlareAsset>();
    asset->flareSprite = std::make_shared<engine::Texture2D>(256, 256);
    asset->flareSprite->name = "LampFlare";
    asset->fadeWithAlpha = true;
    // Each pair is a quad's offset and scale, so the first quad has offset 1.0 and scale 0.6 and
    // the last has -0.7 and 0.4. Only the first element spells out std::pair: the list's element
    // type is deduced from it, and the bare braces after it convert to that type.
    for (const auto& [offset, scale] : {std::pair{1.0f, 0.6f}, {0.5f, 0.3f}, {0.0f, 0.2f}, {-0.7f, 0.4f}}) {
        SpriteData quad;
        quad.useLightColor = true;
        // All four quads share this index and the block below, so they differ only in offset and
        // scale.
        quad.index = 0;
        quad.block = {0.0f, 0.0f, 0.5f, 0.5f};
        quad.offset = offset;
        quad.scale = scale;
        asset->spriteBlocks.push_back(quad);
    }
    engine::Entity* lamp = engine::Entity::Create("Lamp");
    lamp->transform()->SetPosition({0.8f, 1.9f, 3.0f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->color = {1.0f, 0.85f, 0.6f, 1.0f};
    // The lamp is inactive while the launcher is added and given its asset. When the object is
    // switched on again the asset is already in place, so the launcher is not active without one.
    lamp->SetActive(false);
    lamp->AddComponent<ScreenFlareLauncher>()->asset = std::move(asset);
    lamp->SetActive(true);
}
}  // namespace

// Each character's controller is the resource named after it under Characters/ (a file's field
// cannot give an engine animator its controller).
void GiveCharactersTheirControllers() {
    // An animator that already has a controller keeps it, which makes a repeated call harmless.
    // For the others the object's name completes the path: an object named Diane gets
    // Characters/Diane, so renaming a character's object means renaming its resource too.
    for (auto* animator : engine::Object::FindAll<engine::Animator>(true)) {
        if (animator->runtimeAnimatorController() || !animator->entity()) continue;
        const std::string path = "Characters/" + animator->entity()->name();
        // The exception is caught for each animator separately, so one character whose controller
        // fails to load is logged and left without one while the loop goes on to the rest.
        try {
            animator->SetRuntimeAnimatorController(engine::AssetKind<engine::AnimatorController>::Load(path));
        } catch (const std::exception& e) {
            engine::Log::Error("The character " + animator->entity()->name() + " has no controller: " + e.what());
        }
    }
}

void BindTimelineObjects(engine::timeline::Director& director) {
    // The paths are read from the playable asset's tracks, so a director without an asset has
    // nothing to bind.
    if (!director.playableAsset) return;
    for (const auto* track : director.playableAsset->GetOutputTracks()) {
        // The track's own object is bound before its clips' cameras. BindByPath ignores an empty
        // name, so a track without a binding needs no test here.
        BindByPath(director, track->bindingName);
        // Clips carry free-form payloads. Only one with a "camera" entry that is a string names a
        // virtual camera; testing the type first keeps get<std::string> from throwing on any other
        // value.
        for (const auto& clip : track->GetClips())
            if (auto it = clip.payload.find("camera"); it != clip.payload.end() && it->is_string())
                BindByPath(director, it->get<std::string>());
    }
}

// The quoted names are what scene files write, so they are part of the file format: if a class is
// renamed in code, its string has to stay as it is or the scene files must change with it. A new
// component that scene files should be able to name needs a line here.
void RegisterGameComponentTypes() {
    engine::RegisterComponentType<GameManager>("GameManager");
    engine::RegisterComponentType<Story_Manager>("Story_Manager");
    engine::RegisterComponentType<ControlManagement>("ControlManagement");
    engine::RegisterComponentType<TranslationManager>("TranslationManager");
    engine::RegisterComponentType<Audio_Manager>("Audio_Manager");
    engine::RegisterComponentType<VoicelinePlayer>("VoicelinePlayer");
    engine::RegisterComponentType<Dialog_Manager>("Dialog_Manager");
    engine::RegisterComponentType<DebugAndToolsManager>("DebugAndToolsManager");
    engine::RegisterComponentType<Debug_TPSegment>("Debug_TPSegment");
    engine::RegisterComponentType<DebugRumble>("DebugRumble");
    RegisterStartUpChain();
    engine::RegisterComponentType<CursorEmulator>("CursorEmulator");
    engine::RegisterComponentType<UI_Manager>("UI_Manager");
    engine::RegisterComponentType<Timeline_Manager>("Timeline_Manager");
    engine::RegisterComponentType<Camera_Manager>("Camera_Manager");
    engine::RegisterComponentType<SegmentCamera>("SegmentCamera");
    engine::RegisterComponentType<CharacterAnimation_Manager>("CharacterAnimation_Manager");
    engine::RegisterComponentType<Segment_Manager>("Segment_Manager");
    engine::RegisterComponentType<Segment>("Segment");
    engine::RegisterComponentType<SegmentCamera>("SegmentCamera");
    engine::RegisterComponentType<InteractionHandler>("InteractionHandler");
    engine::RegisterComponentType<FalseMemory>("FalseMemory");
    engine::RegisterComponentType<ThoughDoor>("ThoughDoor");
    engine::RegisterComponentType<MemoryItem>("MemoryItem");
    engine::RegisterComponentType<MemoryItemOutline>("MemoryItemOutline");
    engine::RegisterComponentType<Memorie_Manager>("Memorie_Manager");
    engine::RegisterComponentType<Crash_Manager>("Crash_Manager");
    engine::RegisterComponentType<Bedroom_Manager>("Bedroom_Manager");
    engine::RegisterComponentType<FollowTransformWithOffset>("FollowTransformWithOffset");
    engine::RegisterComponentType<ForceRootPos>("ForceRootPos");
    engine::RegisterComponentType<HeadAimIdle>("HeadAimIdle");
    engine::RegisterComponentType<PointOfInterest>("PointOfInterest");
    engine::RegisterComponentType<LookAtNearby>("LookAtNearby");
    // The one type in this list taken from the engine's namespace; the name for scene files is
    // written without that prefix.
    engine::RegisterComponentType<engine::Animator>("Animator");
    engine::RegisterComponentType<MouseLook>("MouseLook");
    engine::RegisterComponentType<CopyCamMovement>("CopyCamMovement");
    engine::RegisterComponentType<SecondaryCameraManager>("SecondaryCameraManager");
    engine::RegisterComponentType<ScreenLensFlare>("ScreenLensFlare");
    engine::RegisterComponentType<ScreenFlareLauncher>("ScreenFlareLauncher");
    engine::RegisterComponentType<Mirror>("Mirror");
    engine::RegisterComponentType<ManualMirrorRender>("ManualMirrorRender");
    engine::RegisterComponentType<OptimizedShadow>("OptimizedShadow");
    engine::RegisterComponentType<CameraBackgroundColor>("CameraBackgroundColor");
    engine::RegisterComponentType<DisableCameraPostProcessing>("DisableCameraPostProcessing");
    engine::RegisterComponentType<DisableRenderer>("DisableRenderer");
    engine::RegisterComponentType<OverrideLight>("OverrideLight");
    engine::RegisterComponentType<DisableCameraRenderShadows>("DisableCameraRenderShadows");
    engine::RegisterComponentType<MaterialSwap>("MaterialSwap");
    engine::RegisterComponentType<LowQualityFullLightsRenderPipeline>("LowQualityFullLightsRenderPipeline");
    engine::RegisterComponentType<SwitchRendererOnTarget>("SwitchRendererOnTarget");
    engine::RegisterComponentType<DepthEnabler>("DepthEnabler");
    engine::RegisterComponentType<ViewportLimiter>("ViewportLimiter");
    engine::RegisterComponentType<RenderTargetAspectFixer>("RenderTargetAspectFixer");
    engine::RegisterComponentType<CameraCopy>("CameraCopy");
    engine::RegisterComponentType<SetTarget>("SetTarget");
    engine::RegisterComponentType<ForceWeight>("ForceWeight");
    engine::RegisterComponentType<RimLightController>("RimLightController");
    engine::RegisterComponentType<DissolveWithTransform>("DissolveWithTransform");
    engine::RegisterComponentType<WorldMask>("WorldMask");
    engine::RegisterComponentType<LightLeaksOffset>("LightLeaksOffset");
    engine::RegisterComponentType<BakeSkinnedMeshRenderer>("BakeSkinnedMeshRenderer");
    engine::RegisterComponentType<EnableRenderer>("EnableRenderer");
    engine::RegisterComponentType<RotateTrail>("RotateTrail");
    engine::RegisterComponentType<SpinCube>("SpinCube");
    engine::RegisterComponentType<LightFlicker>("LightFlicker");
    engine::RegisterComponentType<NoiseMovement>("NoiseMovement");
    engine::RegisterComponentType<ActivateList>("ActivateList");
    engine::RegisterComponentType<AutoReplace>("AutoReplace");
    engine::RegisterComponentType<SetSpeed>("SetSpeed");
    engine::RegisterComponentType<CreateStepObject>("CreateStepObject");
    engine::RegisterComponentType<DrawGizmoMesh>("DrawGizmoMesh");
    engine::RegisterComponentType<DrawGizmoPosition>("DrawGizmoPosition");
    engine::RegisterComponentType<UITranslatable>("UITranslatable");
    engine::RegisterComponentType<FontSizeRatio>("FontSizeRatio");
    engine::RegisterComponentType<SubtitlesHelp>("SubtitlesHelp");
}

// Run this before the scene is loaded. The calls here only register things; the body of the lambda
// runs later, when the scene manager builds the scene.
void RegisterLastDayScene() {
    RegisterGameComponentTypes();
    RegisterStoryTimelineTypes();
    RegisterCharacterAnimationTrack();
    RegisterSceneStateTracks();
    RegisterStartUpScenes();
    // The lambda captures nothing and ignores its scene argument: it works on what the lookups by
    // name and by type find at that moment. A named object that is not found skips only the work
    // that depends on it.
    engine::Scenes::RegisterBuilder(kSceneName, [](engine::Scene) {
        // The director comes from the scene file; the editor's reference table, the main camera
        // (named by a camera definition, which a file's references cannot name) and the lamp's
        // flare are set here.
        if (engine::Entity* staging = engine::Entity::Find("Staging")) {
            // Staging is expected to carry both the director and the camera manager, but the two
            // are tested separately, so either can be absent without stopping the other's set-up.
            if (auto* director = staging->GetComponent<engine::timeline::Director>()) BindTimelineObjects(*director);
            auto* cameras = staging->GetComponent<Camera_Manager>();
            // Only an unset mainCamera is filled, so a camera chosen earlier is not replaced.
            if (engine::Entity* main = engine::Entity::Find("Camera_Lastday"); main && cameras && !cameras->mainCamera)
                cameras->mainCamera = main->GetComponent<engine::Camera>();
            // This stands inside the Staging branch, so a scene without that object gets no lamp
            // or flare even if it has Camera_Lastday.
            AddLampFlare();
        }
        // Independent of Staging: the animators are found by type, so the characters get their
        // controllers wherever they stand in the scene.
        GiveCharactersTheirControllers();
        // The length table is made ahead of time from the resources, as the editor would.
        if (auto* audio = engine::Object::FindFirst<Audio_Manager>(true); audio && audio->idForDuration.empty())
            audio->LoadAllDuration();
        // The interface's objects and their wiring are made in code, into the file's facade.
        if (engine::Entity* uiObject = engine::Entity::Find("UI_Manager")) {
            // The resource may be missing. An empty JSON object then takes its place, so
            // BuildInGameInterface is still called and receives an object rather than a null
            // pointer.
            auto values = engine::Resources::Load<engine::JsonAsset>(kInterface);
            BuildInGameInterface(values ? values->data : nlohmann::json::object(), kInterface,
                                 uiObject->GetComponent<UI_Manager>());
        }
        // Until a segment manager follows the timeline, the day's first segment is the current one.
        if (auto* story = engine::Object::FindFirst<Story_Manager>(); story && !story->currentSegment)
            story->currentSegment = engine::Object::FindFirst<Segment>();
        // The thought doors are seen through the main camera; the file declares none yet.
        if (!engine::Camera::main()) {
            // Reached only when the engine reports no main camera, so a scene that brings its own
            // does not get a second one.
            engine::Entity* view = engine::Entity::Create("Main Camera");
            view->SetTag("MainCamera");
            view->AddComponent<engine::Camera>();
        }
        // The cursor comes last because its absence leaves the builder altogether. A step that
        // does not need the cursor belongs above this line, or it would be skipped in a scene
        // without one.
        engine::Entity* cursor = engine::Entity::Find("Cursor");
        if (!cursor) return;
        auto* player = cursor->AddComponent<engine::PlayerInput>();
        player->SetActions(ControlManagement::EnsureActions());
        player->defaultActionMap = "Player";
    });
}
