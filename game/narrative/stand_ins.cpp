#include "game/narrative/stand_ins.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/narrative/though_door.hpp"

engine::Camera* Camera_Manager::getCurrentCamera() const { return engine::Camera::main(); }

void Segment::DeclareFields(engine::FieldList<Segment>& f) {
    f("id", &Segment::id)("timelineStartValue", &Segment::timelineStartValue);
    f("allThoughDoor", &Segment::allThoughDoor);
}

void Segment::ActivateThoughDoor(const std::string& though_ID) {
    const std::string wanted = ThoughDoor::DoorNameKey(though_ID);
    for (const auto& ref : allThoughDoor) {
        ThoughDoor* door = ref.get();
        if (!door || door->DoorNameKey() != wanted) continue;
        door->ActivateDoor(true, false);
        return;
    }
    engine::Log::Error("No door with flag ." + though_ID + ".");
    // A door that is not there never ends its thought: a story waiting for the thoughts goes on.
    if (auto* hub = GameManager::instance.get(); hub && hub->story_manager) hub->story_manager->ThoughFinish(false);
}

void Segment::DeactivateAllDoor() {
    for (const auto& ref : allThoughDoor)
        if (ThoughDoor* door = ref.get()) door->DeactivateDoor(true);
}
