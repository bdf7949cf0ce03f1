#include "game/narrative/last_day_scene.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/player_input.hpp"
#include "engine/core/resources.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/timeline/director.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/voiceline_player.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/staging/character_animation_track.hpp"
#include "game/staging/character_rig.hpp"
#include "game/staging/scene_state_tracks.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/staging/timeline_markers.hpp"

namespace {
const char* const kSceneName = "Tusquel-redoProto";
const char* const kInterface = "UI/InGameInterface";

}  // namespace

void RegisterGameComponentTypes() {
    engine::RegisterComponentType<GameManager>("GameManager");
    engine::RegisterComponentType<Story_Manager>("Story_Manager");
    engine::RegisterComponentType<ControlManagement>("ControlManagement");
    engine::RegisterComponentType<TranslationManager>("TranslationManager");
    engine::RegisterComponentType<Audio_Manager>("Audio_Manager");
    engine::RegisterComponentType<VoicelinePlayer>("VoicelinePlayer");
    engine::RegisterComponentType<Dialog_Manager>("Dialog_Manager");
    engine::RegisterComponentType<DebugAndToolsManager>("DebugAndToolsManager");
    engine::RegisterComponentType<CursorEmulator>("CursorEmulator");
    engine::RegisterComponentType<UI_Manager>("UI_Manager");
    engine::RegisterComponentType<Timeline_Manager>("Timeline_Manager");
    engine::RegisterComponentType<Camera_Manager>("Camera_Manager");
    engine::RegisterComponentType<CharacterAnimation_Manager>("CharacterAnimation_Manager");
    engine::RegisterComponentType<Segment_Manager>("Segment_Manager");
    engine::RegisterComponentType<Segment>("Segment");
    engine::RegisterComponentType<SegmentCamera>("SegmentCamera");
    engine::RegisterComponentType<InteractionHandler>("InteractionHandler");
    engine::RegisterComponentType<FalseMemory>("FalseMemory");
    engine::RegisterComponentType<ThoughDoor>("ThoughDoor");
    engine::RegisterComponentType<FollowTransformWithOffset>("FollowTransformWithOffset");
    engine::RegisterComponentType<ForceRootPos>("ForceRootPos");
    engine::RegisterComponentType<HeadAimIdle>("HeadAimIdle");
    engine::RegisterComponentType<PointOfInterest>("PointOfInterest");
}

void RegisterLastDayScene() {
    RegisterGameComponentTypes();
    RegisterStoryTimelineTypes();
    RegisterCharacterAnimationTrack();
    RegisterSceneStateTracks();
    engine::Scenes::RegisterBuilder(kSceneName, [](engine::Scene) {
        // The length table is made ahead of time from the resources, as the editor would.
        if (auto* audio = engine::Object::FindFirst<Audio_Manager>(true); audio && audio->idForDuration.empty())
            audio->LoadAllDuration();
        // The interface's objects and their wiring are made in code, into the file's facade.
        if (engine::Entity* uiObject = engine::Entity::Find("UI_Manager")) {
            auto values = engine::Resources::Load<engine::JsonAsset>(kInterface);
            BuildInGameInterface(values ? values->data : nlohmann::json::object(), kInterface,
                                 uiObject->GetComponent<UI_Manager>());
        }
        // Until a segment manager follows the timeline, the day's first segment is the current one.
        if (auto* story = engine::Object::FindFirst<Story_Manager>(); story && !story->currentSegment)
            story->currentSegment = engine::Object::FindFirst<Segment>();
        // The thought doors are seen through the main camera; the file declares none yet.
        if (!engine::Camera::main()) {
            engine::Entity* view = engine::Entity::Create("Main Camera");
            view->SetTag("MainCamera");
            view->AddComponent<engine::Camera>();
        }
        engine::Entity* cursor = engine::Entity::Find("Cursor");
        if (!cursor) return;
        auto* player = cursor->AddComponent<engine::PlayerInput>();
        player->SetActions(ControlManagement::EnsureActions());
        player->defaultActionMap = "Player";
    });
}
