/*
 * Declares the component that other code reaches through one static reference to pause, load
 * scenes, record checkpoints and screenplay lines, unlock achievements and react to changed
 * options. It holds references to the managers of a scene's parts, so code that has the hub can
 * get at the rest. The options code stores a new value first and calls the hub afterwards, which
 * is how text size and language follow a change. The EnumTable specialisation at the end has to be
 * kept in step with the scene types.
 */
#pragma once
// The scene hub: one per game scene; the current one is GameManager::instance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_data.hpp"

// Forward declarations are enough because the members below are references and pointers; a source
// file that uses one of these managers must include its header itself.
class OptionData;
class UI_Manager;
class Story_Manager;
class Memorie_Manager;
class Crash_Manager;
class Bedroom_Manager;
class Timeline_Manager;
class Camera_Manager;
class Segment_Manager;
class CharacterAnimation_Manager;
class DebugAndToolsManager;
namespace Mirevand::UI::MenuOS {
class MenuOS;
namespace MenuOSComponents {
class ScreenplayerWriter;
}
}  // namespace Mirevand::UI::MenuOS

class GameManager : public engine::Component {
public:
    // The values are written out and the EnumTable below lists the same names, so a new type has
    // to be added in both places.
    enum class sceneType : std::int32_t { LastDay = 0, Crash = 1, Bedroom = 2, Memories = 3, Credit = 4, Menu = 5 };

    // Can be empty, so callers test it before use; the save code then loads scenes through
    // engine::Scenes directly.
    static inline engine::Ref<GameManager> instance;

    bool main = false;
    // The desktop menu: set in a scene that supplies its own, otherwise filled at creation.
    engine::Ref<Mirevand::UI::MenuOS::MenuOS> menu;
    bool pause = false;
    engine::Ref<UI_Manager> ui_manager;
    // OptionData::MotionSickenessSwitch reads this and picks the special cursor only while it is
    // Memories.
    sceneType currentType = sceneType::LastDay;
    engine::Ref<Story_Manager> story_manager;
    engine::Ref<Memorie_Manager> memorie_manager;
    engine::Ref<Crash_Manager> crash_manager;
    engine::Ref<Bedroom_Manager> bedroom_manager;
    engine::Ref<Timeline_Manager> timeline_manager;
    engine::Ref<Camera_Manager> camera_manager;
    engine::Ref<Segment_Manager> segment_manager;
    engine::Ref<CharacterAnimation_Manager> preset_manager;
    RewindData rewindDefinition;
    // The options asset shared by every scene.
    OptionData* optionData = nullptr;
    engine::Ref<DebugAndToolsManager> debugAndTools_manager;
    // Resource folder of the ink scripts, and the scripts found there by the current hub.
    std::string path = "Dialog/Encounters";
    std::vector<std::shared_ptr<engine::TextAsset>> allInkLoad;
    bool cantClickOnTD = false;
    bool onFinalMenuChoice = false;
    std::int32_t endingChoose = 0;
    float pauseTimer = 0.0f;
    // The menu's screenplay writer, found on first use.
    engine::Ref<Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter> screen;
    bool escapePress = false;
    bool m_isLastDay = false;

    // The options asset of the run, used when a scene supplies none.
    static OptionData& SharedOptions();
    static void DeclareFields(engine::FieldList<GameManager>& f);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    // Load_LaunchGameAtSave calls this after the record has gone into GameData and before it asks
    // for the scene.
    void LoadFromPause();
    void SoundBackOn();
    engine::AsyncOperation LoadSceneASync(SceneName scene, engine::LoadSceneMode mode);
    engine::AsyncOperation LoadSceneASync(const std::string& scene, engine::LoadSceneMode mode);
    void LoadScene(SceneName scene, engine::LoadSceneMode mode);
    void LoadScene(const std::string& scene, engine::LoadSceneMode mode);
    void UnloadScene(SceneName scene);
    void Switch();
    void Checkpoint(const std::string& id, bool addText);
    void AddLineToScreenplayFromId(const std::string& id);
    void AddVoiceLineToSccreenplayFromId(const std::string& id);
    static GameData::lineInfo::lineActor GetActorFromID(const std::string& id);
    static GameData::lineInfo::lineContext GetContextFromID(const std::string& id);
    std::shared_ptr<engine::TextAsset> SeekInkByName(const std::string& name) const;
    void StopWriting();
    void Restart();
    void CreditStart();
    void GoesOnMenuFinalChoice(int choice);
    void UnlockAchievement(const std::string& id, bool onlyStartActivity);
    static std::int32_t GetAchievementIdFromName(const std::string& id);
    static std::string GetStartActivityId(const std::string& id);
    static std::string GetEndActivityId(const std::string& id);
    void UnlockImageForBin(const std::string& imageDesc, const std::string& iconURL, const std::string& imageURL);
    void ResetImageForBin();
    // Takes no language: SetLanguage stores the new one in the options before this call.
    void ChangeTextLanguage();
    // SetFontSize likewise writes its three multipliers before calling this.
    void Resize();
    void Load();
    void ChangeRenderer_PostProcess();
    void ChangeRenderer_Reflection();
    void ChangeScene(bool isLastDay);
    void RefreshRenderPipeline();
    void AddAllInkPossible();

    static std::string SceneTypeName(sceneType t);

private:
    engine::Sequence MenuHandshake();
    engine::Sequence UnloadAndFree(engine::AsyncOperation unload);
    Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter* Writer();
    // An id means something only to the event that issued it, hence the options object kept next
    // to it.
    engine::EventId graphicSubscription_ = 0;
    OptionData* subscribedOptions_ = nullptr;
};

template <>
struct EnumTable<GameManager::sceneType> {
    using E = GameManager::sceneType;
    // The size is fixed: an extra entry would not compile, while a missing one would leave a
    // value-initialised element at the end without an error.
    static constexpr std::array<EnumEntry<E>, 6> values{{
        GAME_ENUM_ENTRY(E, LastDay), GAME_ENUM_ENTRY(E, Crash), GAME_ENUM_ENTRY(E, Bedroom),
        GAME_ENUM_ENTRY(E, Memories), GAME_ENUM_ENTRY(E, Credit), GAME_ENUM_ENTRY(E, Menu),
    }};
    // The types are consecutive numbers, not bits: Memories is 3, which must not be read as Crash
    // (1) combined with Bedroom (2).
    static constexpr bool flags = false;
};
