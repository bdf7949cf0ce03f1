#include "game/core/demo_screenplay.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/core/enums.hpp"
#include "engine/core/log.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/interface/menu_os.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_sync_manager.hpp"

namespace DemoScreenplay {

void ContinueOrCreate() {
    GameData* data = GameData::instance.get();
    if (!data) return;
    // As the screenplayer leaves it when a slot is picked: the pause menu's pages read this slot.
    Mirevand::UI::MenuOS::MenuOS::currSelectedPlayerSaveIndex = kSlot;
    std::shared_ptr<GameData::SaveData> record;
    if (StreamSaveAndLoad::TestSaveFileExistence(kSlot)) record = StreamSaveAndLoad::LoadSaveFile(kSlot);
    if (record && record->_lastCheckpoint) {
        data->saveSlotIndex = kSlot;
        data->currentID = record->id;
        data->LoadDataFromSystem(*record);
        // As the menu leaves a continued screenplay: the scene restores the checkpoint.
        Mirevand::UI::MenuOS::MenuOS::state = Mirevand::UI::MenuOS::MenuOS::State::closing;
        engine::Log::Info("Continue the screenplay " + record->id + " at " + record->_lastCheckpoint->id);
        // The menu's launch opens the checkpoint's own scene: a run started in another game scene
        // goes there, rather than asking this scene to restore a position it does not have.
        const std::string scene = SceneIndex::StringFromSceneName(record->_lastCheckpoint->timeStamp.scene);
        if (GameManager::instance && engine::Scenes::GetActiveScene().name() != scene && engine::Scenes::IsKnown(scene))
            GameManager::instance->LoadScene(scene, engine::LoadSceneMode::Single);
        return;
    }
    data->ResetData();
    data->SaveDataInSystem(kSlot, "Demo");
}

void Keep(engine::Engine& eng) {
    auto started = std::make_shared<bool>(false);
    eng.AddPlayerLoopUpdate([started] {
        if (*started || !GameData::instance) return;
        // The slot is looked for only once the platform has put the stored image into the table.
        auto* platform = Durvik::Porting::MobileManager::Instance.get();
        auto* sync = platform ? platform->entity()->GetComponent<Durvik::Porting::PlatformSyncManager>() : nullptr;
        if (sync && !sync->IsSync) return;
        *started = true;
        ContinueOrCreate();
    });
}

}  // namespace DemoScreenplay
