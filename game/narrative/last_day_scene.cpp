#include "game/narrative/last_day_scene.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/player_input.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"

namespace {
const char* const kSceneName = "Tusquel-redoProto";
}  // namespace

void RegisterGameComponentTypes() {
    engine::RegisterComponentType<GameManager>("GameManager");
    engine::RegisterComponentType<Story_Manager>("Story_Manager");
    engine::RegisterComponentType<ControlManagement>("ControlManagement");
    engine::RegisterComponentType<TranslationManager>("TranslationManager");
    engine::RegisterComponentType<Audio_Manager>("Audio_Manager");
    engine::RegisterComponentType<DebugAndToolsManager>("DebugAndToolsManager");
    engine::RegisterComponentType<CursorEmulator>("CursorEmulator");
    engine::RegisterComponentType<UI_Manager>("UI_Manager");
    engine::RegisterComponentType<Timeline_Manager>("Timeline_Manager");
    engine::RegisterComponentType<Camera_Manager>("Camera_Manager");
    engine::RegisterComponentType<CharacterAnimation_Manager>("CharacterAnimation_Manager");
    engine::RegisterComponentType<Segment_Manager>("Segment_Manager");
}

void RegisterLastDayScene() {
    RegisterGameComponentTypes();
    engine::Scenes::RegisterBuilder(kSceneName, [](engine::Scene) {
        engine::Entity* cursor = engine::Entity::Find("Cursor");
        if (!cursor) return;
        auto* player = cursor->AddComponent<engine::PlayerInput>();
        player->SetActions(ControlManagement::EnsureActions());
        player->defaultActionMap = "Player";
    });
}
