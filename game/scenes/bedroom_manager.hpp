#pragma once
// The bedroom, the last hub: its script unlocks its memory items in stages (the crucifix, every
// item but the car key, the car key) and leads to the final three-way choice that ends the game. The
// same script replayed for a stored number of lines puts a checkpoint back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/enums.hpp"
#include "game/scenes/hub_memories_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/memory_item.hpp"
#include "game/scenes/memory_text_data.hpp"

class Choice_Manager;
class Segment;
class MouseLook;

class Bedroom_Manager : public HubMemories_manager {
public:
    enum class BedroomDbgState : std::int32_t {
        start = 0, crucifix = 1, afterCrucifix = 2, allItem = 3, keyCar = 4,
        afterKeyCar = 5, tdchoice = 6, choice = 7, Marie003 = 8, Marie006 = 9,
    };

    engine::Ref<Choice_Manager> choiceMng;
    engine::Ref<Segment> segmentBedroom;
    engine::Ref<MouseLook> mouseLook;
    std::vector<int> choiceUnlocked;
    int choice = -1;
    bool continueInkIfContinuePause = false;
    std::shared_ptr<engine::TextAsset> tpInk;
    int tpStep0 = 0, tpStepCrucifix = 0, tpStepAfterCrucifix = 0, tpStepMarie003 = 0, tpStepAllItem = 0,
        tpStepKeyCar = 0, tpStepAfterKeyCar = 0, tpStepMarie006 = 0, tpStepKeyTDChoice = 0, tpStepKeyChoice = 0;
    BedroomDbgState tp_state = BedroomDbgState::allItem;

    static void DeclareFields(engine::FieldList<Bedroom_Manager>& f);

    void Start() override;
    void Update() override;

    void AddAllIconPossible() override;
    void ChoiceInHubManagement() override;
    float VoicelineDefaultTiming(float currentVal) override;
    void EndOfThisThough_Virtual() override;
    void Choose(int choiceNumber) override;
    bool ActivateThoughDoor_SpecialCase(const std::string& though_ID) override;
    engine::Sequence ActivateScene(MemoryItem& item) override;
    void DeactivateScene() override {}
    void ResumeTimeline_Virtual() override;
    void TPToException(TimelineFlagEnum flag) override { (void)flag; }
    void ContinueTimeline() override { SetSpeedPlaying(); }

    // Virtual so that the commands' tests can watch them.
    virtual void UnlockChoice(int number) { choiceUnlocked.push_back(number); }
    virtual void WaitForTimelinePause();
    Choice_Manager* GetChoiceMng() const { return choiceMng.get(); }
    int GetChoiceCurrentSize() const { return static_cast<int>(choiceUnlocked.size()); }
    void ReturnFromMenu();
    void ReturnToChoice();
    void ProcessTeleport();
    void ActivatedCrucifixOnly();
    void ActivateAllItem();
    void ActivateKey();
    std::shared_ptr<engine::TextAsset> GetInkFromItemId(const MemoryText_data::textMemory& record, MemoryItemEnum id) const;
    // Virtual so that tests can stand in for the return.
    virtual void ReactivateBedroomScene(KeyThough key, MemoryItemEnum item);
    void OpenMenu(int choiceIndex);
    void StartInk();

private:
    engine::Sequence ResumeCheckpoint(std::string checkpointId);
    engine::Sequence LoadOneScene(engine::Ref<MemoryItem> item);
    engine::Sequence ReturnTransition(bool multiMem);
    void FinishLoadScene(MemoryItem& item);
    int StageCount(BedroomDbgState state) const;
    void PutInPlay(MemoryItem& item, KeyThough key);
    void DeactivateDoorAt(std::size_t position);
    void SetUpFinalTDChoice();
    void SetWhite(float a);
    // The final-choice numbers that can be offered now: unlocked, each once, and within the
    // story's choices.
    std::vector<int> OfferableChoices() const;
};

template <>
struct EnumTable<Bedroom_Manager::BedroomDbgState> {
    using E = Bedroom_Manager::BedroomDbgState;
    static constexpr std::array<EnumEntry<E>, 10> values{{
        GAME_ENUM_ENTRY(E, start), GAME_ENUM_ENTRY(E, crucifix), GAME_ENUM_ENTRY(E, afterCrucifix),
        GAME_ENUM_ENTRY(E, allItem), GAME_ENUM_ENTRY(E, keyCar), GAME_ENUM_ENTRY(E, afterKeyCar),
        GAME_ENUM_ENTRY(E, tdchoice), GAME_ENUM_ENTRY(E, choice), GAME_ENUM_ENTRY(E, Marie003),
        GAME_ENUM_ENTRY(E, Marie006),
    }};
    static constexpr bool flags = false;
};
