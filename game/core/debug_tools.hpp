#pragma once
// The developer tools a scene may carry: switches that other parts read, the game speed,
// screenshots, visibility toggles for groups of scene objects and teleport points into the last day.
// None of them is needed to play.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/checkpoint.hpp"

// The developer data asset: stored teleport points, the screenshot counter and the lock-door names
// that matched no key.
class Debug_scriptable {
public:
    using PointList = std::vector<std::shared_ptr<TPData>>;
    std::shared_ptr<PointList> tpPoint = std::make_shared<PointList>();
    std::int32_t screenshotNumber = 1;
    std::string debugText;
    std::vector<std::string> flagNameNeverSee;

    void AddFlagName(const std::string& name);
    void CleanFlagName() { flagNameNeverSee.clear(); }
    // Each stored point's stamp keeps its script's name, so the points survive being written out.
    void SetNameForTextAsset();
};

class DebugAndToolsManager : public engine::Component {
public:
    static inline const std::string screenShotFolderName = "/Screenshots";

    bool debug_on = true;
    float currentSpeed = 1.0f;
    bool cinematicTimelineMode = false;
    bool crashInSameScene = true;
    bool displayErrorForVoiceLine = true;
    std::shared_ptr<Debug_scriptable> debugSave;
    std::shared_ptr<Debug_scriptable::PointList> teleportPoints = std::make_shared<Debug_scriptable::PointList>();
    std::vector<engine::Ref<engine::Entity>> dialogFolder;
    std::vector<engine::Ref<engine::Entity>> thoughFolder;
    std::vector<engine::Ref<engine::Entity>> TDoor_Folder;
    bool dialogBool = true;
    bool thoughBool = true;
    bool TDoor_Bool = true;

    static void DeclareFields(engine::FieldList<DebugAndToolsManager>& f) {
        f("debug_on", &DebugAndToolsManager::debug_on)("currentSpeed", &DebugAndToolsManager::currentSpeed)(
            "cinematicTimelineMode", &DebugAndToolsManager::cinematicTimelineMode)(
            "crashInSameScene", &DebugAndToolsManager::crashInSameScene)(
            "displayErrorForVoiceLine", &DebugAndToolsManager::displayErrorForVoiceLine)(
            "dialogFolder", &DebugAndToolsManager::dialogFolder)("thoughFolder", &DebugAndToolsManager::thoughFolder)(
            "TDoor_Folder", &DebugAndToolsManager::TDoor_Folder)("dialogBool", &DebugAndToolsManager::dialogBool)(
            "thoughBool", &DebugAndToolsManager::thoughBool)("TDoor_Bool", &DebugAndToolsManager::TDoor_Bool);
    }

    void Start() override;

    void SavePointHere() { SavePointHere(nullptr); }
    void SavePointHere(Debug_scriptable* asset);
    void ChangeSpeed();
    void Try_Screenshot();
    void Screenshot();
    void OpenScreenshotFolder();
    void ToggleDialog();
    void ToggleThough();
    void ToggleTD();
    void LoadTeleportPoint();

    // The folder the shots go to: the working directory + screenShotFolderName.
    static std::string ScreenshotFolder();

private:
    engine::Sequence TwoShots();
    engine::SequenceHandle twoShots_;
};

// A panel of buttons that jump the last day to the stored teleport points.
class Debug_TPSegment : public engine::Component {
public:
    std::shared_ptr<Debug_scriptable> tpToEverywhere;
    std::int32_t size = 0;
    bool obsoleteTP = false;

    static void DeclareFields(engine::FieldList<Debug_TPSegment>& f) {
        f("size", &Debug_TPSegment::size)("obsoleteTP", &Debug_TPSegment::obsoleteTP);
    }

    void SaveHere();
    void RemoveAt() { UpdateTheInfo(); }
    void UpdateTheInfo();
    void StartOfTheGame();
    // Restores the stored point at `index`; a missing point is a log line.
    void TeleportTo(std::int32_t index);

    void Toilet0() { TeleportTo(0); }
    void Aquarium() { TeleportTo(1); }
    void BeforeBird() { TeleportTo(2); }
    void AfterBird() { TeleportTo(3); }
    void Corridor() { TeleportTo(4); }
    void WaitForFood5() { TeleportTo(5); }
    void Sit() { TeleportTo(6); }
    void BeforeFire() { TeleportTo(7); }
    void AfterFire() { TeleportTo(8); }
    void BeforeLobster() { TeleportTo(9); }
    void AfterLobster() { TeleportTo(10); }
    void BeforeCARE() { TeleportTo(11); }
    void AfterCARE() { TeleportTo(12); }
    void HoldHand() { TeleportTo(13); }
    void WalkinHallway14() { TeleportTo(14); }
    void SittinHallway() { TeleportTo(15); }
    void BeforeCheetah() { TeleportTo(16); }
    void AfterCheetah() { TeleportTo(17); }
    void BeforeHurtbody() { TeleportTo(18); }
    void AfterHurtBody() { TeleportTo(19); }
    void BeforeDoll() { TeleportTo(20); }
    void AfterDoll() { TeleportTo(21); }
    void FaceCameStart() { TeleportTo(22); }
    void BeforeUNBROKEN() { TeleportTo(23); }
    void AfterUNBROKEN() { TeleportTo(24); }
    void AstridAppear() { TeleportTo(25); }
    void StartAstrid() { TeleportTo(26); }
    void AfterFirstCrash26() { TeleportTo(27); }
    void BeforeExhibit() { TeleportTo(28); }
    void AfterExhibit() { TeleportTo(29); }
    void BeforePhone() { TeleportTo(30); }
    void AfterPhone() { TeleportTo(31); }
    void BeforeLIGHTinDARK() { TeleportTo(32); }
    void AfterLIGHTinDARK32() { TeleportTo(33); }
};

// Drives the pad's motors from two sliders and names the pad.
class DebugRumble : public engine::Component {
public:
    engine::Ref<engine::ui::TextGraphic> Device;
    engine::Ref<engine::ui::Slider> RumbleLow;
    engine::Ref<engine::ui::Slider> RumbleHigh;

    static void DeclareFields(engine::FieldList<DebugRumble>& f) {
        f("Device", &DebugRumble::Device)("RumbleLow", &DebugRumble::RumbleLow)("RumbleHigh", &DebugRumble::RumbleHigh);
    }

    void Update() override;
};
