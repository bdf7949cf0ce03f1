#include "game/core/demo_screenplay.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/core/enums.hpp"
#include "engine/core/log.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_sync_manager.hpp"

namespace DemoScreenplay {

bool ContinueOrCreate() {
    GameData* data = GameData::instance.get();
    if (!data) return true;
    // As the screenplayer leaves it when a slot is picked: the pause menu's pages read this slot.
    Mirevand::UI::MenuOS::MenuOS::currSelectedPlayerSaveIndex = kSlot;
    std::shared_ptr<GameData::SaveData> record;
    if (StreamSaveAndLoad::TestSaveFileExistence(kSlot)) record = StreamSaveAndLoad::LoadSaveFile(kSlot);
    if (record && record->_lastCheckpoint) {
        // The menu's launch opens the scene the screenplay belongs to and hands it the slot there. A
        // run started in another game scene goes there first: that scene, which starts in this same
        // frame, must not take the slot for its own (the crash would look for the day's script): it
        // starts as a game with no screenplay, which writes no slot.
        const std::string scene = SceneIndex::StringFromSceneName(OS_SaveAndScene::LaunchScene(*record));
        if (GameManager::instance && engine::Scenes::GetActiveScene().name() != scene && engine::Scenes::IsKnown(scene)) {
            data->ResetData();
            GameManager::instance->LoadScene(scene, engine::LoadSceneMode::Single);
            return false;
        }
        data->saveSlotIndex = kSlot;
        data->currentID = record->id;
        data->LoadDataFromSystem(*record);
        // As the menu leaves a continued screenplay: the scene restores the checkpoint.
        Mirevand::UI::MenuOS::MenuOS::state = Mirevand::UI::MenuOS::MenuOS::State::closing;
        engine::Log::Info("Continue the screenplay " + record->id + " at " + record->_lastCheckpoint->id);
        return true;
    }
    data->ResetData();
    data->SaveDataInSystem(kSlot, "Demo");
    return true;
}

void Keep(engine::Engine& eng) {
    auto started = std::make_shared<bool>(false);
    eng.AddPlayerLoopUpdate([started] {
        if (*started || !GameData::instance) return;
        // The slot is looked for only once the platform has put the stored image into the table.
        auto* platform = Durvik::Porting::MobileManager::Instance.get();
        auto* sync = platform ? platform->entity()->GetComponent<Durvik::Porting::PlatformSyncManager>() : nullptr;
        if (sync && !sync->IsSync) return;
        // Once more in the next frame when the slot's own scene had to be opened first.
        *started = ContinueOrCreate();
    });
}

}  // namespace DemoScreenplay
