#pragma once
// The one pointer of the game: a virtual mouse fed after every input update. With a finger or a
// mouse it follows the real pointer; with a gamepad the left stick moves it and the south button
// is its left button; while the player looks around it is held at the screen centre and only its
// movement is passed on. It also draws the cursor image (a game cursor that fades when idle, a
// menu cursor always shown, or hidden), keeps the registry of what the pointer hovers, and shows
// the save icon.

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/player_input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

class ControlManagement;
class OptionData;

class CursorEmulator : public engine::Component {
public:
    static inline engine::Ref<CursorEmulator> instance;

    // Links.
    engine::Ref<ControlManagement> controlManager;
    engine::Ref<engine::PlayerInput> playerInput;
    engine::VirtualMouse* virtualMouse = nullptr;
    OptionData* optionData = nullptr;
    engine::Ref<engine::ui::RectTransform> cursor;
    engine::Ref<engine::ui::CanvasGroup> canvasGroupCursor;
    engine::Ref<engine::Entity> cursorGame;
    engine::Ref<engine::Entity> cursorMenu;
    engine::Ref<engine::ui::Image> saveIcon;

    // Pointer state.
    engine::Vector2 lastPosition{};
    engine::Vector2 gamepadMouseSmoothPos{};
    bool previousMouseState = false;
    std::string currentControlerScheme;
    bool noControl = false;

    float cursorSpeed = 500.0f;
    float mousePadding = 30.0f;

    bool middle = false;
    bool isPaused = false;
    bool outOfFocus = false;
    bool isUsingSelection = false;

    float immobilityTimer = 0.0f;
    // x: idle time at which the fade starts, y: at which it ends, z: the mode (0 game, 1 menu, -1 hidden).
    engine::Vector3 immobilityTiming{3.0f, 6.0f, 0.0f};
    float immobilitOffset = 0.0f;

    bool forceToReCenter = false;
    float speedBooster = 1.0f;

    bool hovering = false;
    std::vector<std::string> hovering_id;

    float saveIcon_transparency = 1.0f;
    float saveIcon_speed = 2.0f;
    float saveIcon_duration = 1.5f;

    static void DeclareFields(engine::FieldList<CursorEmulator>& f) {
        f("cursorSpeed", &CursorEmulator::cursorSpeed)("mousePadding", &CursorEmulator::mousePadding);
        f("outOfFocus", &CursorEmulator::outOfFocus)("immobilitOffset", &CursorEmulator::immobilitOffset);
        f("saveIcon_transparency", &CursorEmulator::saveIcon_transparency);
        f("saveIcon_speed", &CursorEmulator::saveIcon_speed)("saveIcon_duration", &CursorEmulator::saveIcon_duration);
    }

    bool MustHideCursor() const { return middle && !isPaused; }
    static engine::Vector2 screenHalf();
    // The cursor's opacity as drawn (the canvas group's, when there is one).
    float opacity() const { return alpha_; }
    // The save icon's opacity; 0 when no fade runs.
    float saveIconOpacity() const { return saveIconAlpha_; }
    bool saveIconFading() const { return saveFade_ != SaveFade::None; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void Update() override;

    engine::Vector2 GetCursorPosition() const;
    engine::Vector2 GetCursorDelta() const;
    void SetCursorPosition(float x, float y, bool stopControl);
    void MoveCursor(engine::Vector2 movement);
    void EndMoveCursor() { noControl = false; }
    void ForceGamepadPosition(float x, float y) { gamepadMouseSmoothPos = {x, y}; }
    void ChangeToGameCursor();
    void ChangeToMenuCursor();
    void ChangeToMemories_MotionSickness() { HideShapes(); }
    void ChangeToBackFromMemories() { HideShapes(); }
    void SetMiddle();
    void SetFree();
    void Pause();
    void Resume();
    void ResetLookDirection();
    void StartForceToCenter() {
        forceToReCenter = true;
        speedBooster = 4.0f;
    }
    void StopForceToCenter() {
        forceToReCenter = false;
        speedBooster = 1.0f;
    }
    void HoveringAdd(const std::string& id);
    void HoveringRemove(const std::string& id);
    void HoveringReset();
    int HoveringCount() const { return static_cast<int>(hovering_id.size()); }
    void OveringON() { hovering = true; }
    void OveringOFF() { hovering = false; }
    void Overing() {}
    void UsingSelection() { isUsingSelection = true; }
    bool GetIsUsingSelection() const { return isUsingSelection; }
    float GetMousePadding() const { return mousePadding; }
    void ResetControllerHighlight();
    void SaveAppear();

    // The pointer step run after every input update (public for the engine's hook and for tests).
    void UpdatePointer();

private:
    enum class SaveFade { None, In, Hold, Out };
    enum class PointerLock { None, Locked, Confined };

    OptionData* Options();
    void HideShapes();
    void SetAlpha(float a);
    void CheckScheme();
    void PairWithPlayer();
    void StopListening();
    engine::Vector2 ClampToScreen(engine::Vector2 p) const;
    void RunSaveFade(float dt);

    float alpha_ = 1.0f;
    engine::Vector2 lastPointerPosition_{};
    bool listening_ = false;
    engine::EventId afterUpdate_ = 0;
    engine::EventId pairing_ = 0;
    PointerLock lock_ = PointerLock::None;
    // ResetLookDirection's two short waits, in game seconds; negative when none runs.
    float lookResetLeft_ = -1.0f;
    PointerLock lookResetLock_ = PointerLock::None;
    SaveFade saveFade_ = SaveFade::None;
    float saveLevel_ = 0.0f;
    float saveHoldLeft_ = 0.0f;
    float saveIconAlpha_ = 0.0f;
};
