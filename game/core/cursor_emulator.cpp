#include "game/core/cursor_emulator.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/camera/screen.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/option_data.hpp"
#include "game/interface/menu_os.hpp"

using engine::Vector2;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
std::string PositionText(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}
}  // namespace

Vector2 CursorEmulator::screenHalf() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
}

void CursorEmulator::OnCreate() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(entity());
        return;
    }
    instance = this;
    if (!optionData && GameManager::instance) optionData = GameManager::instance->optionData;
    if (!controlManager) controlManager = entity()->GetComponent<ControlManagement>();
    if (!playerInput) playerInput = entity()->GetComponent<engine::PlayerInput>();
}

void CursorEmulator::OnDestroy() {
    // The input system's hooks outlive this object (and the engine): they must not call it later.
    StopListening();
    if (instance.get() == this) instance.reset();
}

void CursorEmulator::StopListening() {
    if (!listening_) return;
    listening_ = false;
    engine::InputSystem::onAfterUpdate.Remove(afterUpdate_);
    engine::InputUser::onChange.Remove(pairing_);
}

void CursorEmulator::OnActivate() {
    if (instance.get() != this) return;
    currentControlerScheme = "Touch";
    engine::Log::Info("Enable cursor");
    if (!virtualMouse)
        virtualMouse = &engine::InputSystem::AddDevice<engine::VirtualMouse>();
    else if (!virtualMouse->added())
        engine::InputSystem::AddDevice(*virtualMouse);
    PairWithPlayer();
    // The pointer starts at the centre, and so does its last position: otherwise the first update
    // would report a jump from the corner that ends selection and wakes an idle cursor.
    const Vector2 centre = screenHalf();
    lastPosition = centre;
    lastPointerPosition_ = centre;
    if (cursor) {
        virtualMouse->WritePosition(centre);
        gamepadMouseSmoothPos = centre;
        cursor->SetAnchoredPosition({0.0f, 0.0f});
        engine::Log::Info("Start pos = " + PositionText(centre));
    }
    if (!listening_) {
        listening_ = true;
        afterUpdate_ = engine::InputSystem::onAfterUpdate.Add(this, [this] { UpdatePointer(); });
        pairing_ = engine::InputUser::onChange.Add(
            this, [this](engine::InputUser& user, engine::InputUserChange change, engine::InputDevice* device) {
                if (change != engine::InputUserChange::DevicePaired || !virtualMouse || device == virtualMouse) return;
                if (!user.IsPaired(*virtualMouse)) engine::InputUser::PerformPairingWithDevice(*virtualMouse, user);
            });
    }
}

void CursorEmulator::OnDeactivate() {
    if (instance.get() != this) return;
    engine::Log::Info("Disable");
    StopListening();
    if (virtualMouse && virtualMouse->added()) engine::InputSystem::RemoveDevice(*virtualMouse);
    engine::Log::Info("Disable finish, all error after that are thing I forgot to unlink");
}

void CursorEmulator::PairWithPlayer() {
    if (!playerInput) playerInput = entity()->GetComponent<engine::PlayerInput>();
    if (!playerInput || !virtualMouse) return;
    auto& user = playerInput->user();
    if (!user.IsPaired(*virtualMouse)) engine::InputUser::PerformPairingWithDevice(*virtualMouse, user);
}

OptionData* CursorEmulator::Options() {
    if (!optionData && GameManager::instance) optionData = GameManager::instance->optionData;
    return optionData;
}

Vector2 CursorEmulator::ClampToScreen(Vector2 p) const {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {std::clamp(p.x, mousePadding, std::max(mousePadding, w - mousePadding)),
            std::clamp(p.y, mousePadding, std::max(mousePadding, h - mousePadding))};
}

void CursorEmulator::UpdatePointer() {
    if (!virtualMouse || noControl) return;
    OptionData* options = Options();
    if (!options) return;
    engine::Pointer* pointer = engine::Pointer::current();
    engine::Gamepad* pad = engine::Gamepad::current();
    std::string scheme = currentControlerScheme;
    if (scheme != "Touch" && scheme != "Gamepad") {
        if (pointer)
            scheme = "Touch";
        else if (pad)
            scheme = "Gamepad";
        else
            return;
    }
    const float dt = engine::Time::unscaledDelta();
    const Vector2 centre = screenHalf();
    const Vector2 lastDelta = virtualMouse->delta().ReadValue();
    const bool held = MustHideCursor();
    Vector2 position = lastPosition;
    Vector2 movement{};
    auto releaseButton = [this] {
        if (virtualMouse->leftButton().isPressed()) virtualMouse->WriteLeftButton(false);
    };
    if (scheme == "Touch") {
        if (!pointer) return;
        if (!held) {
            if (outOfFocus && Mirevand::UI::MenuOS::MenuOS::state == Mirevand::UI::MenuOS::MenuOS::State::closed) {
                position = Lerp(lastPosition, centre, Clamp01(dt));
            } else {
                // The movement is the pointer's own, even past the edge; measured from where the
                // pointer itself was, so that one resting off the padded screen does not move for ever.
                const Vector2 raw = pointer->position().ReadValue();
                movement = raw - lastPointerPosition_;
                lastPointerPosition_ = raw;
                position = ClampToScreen(raw);
            }
        } else {
            position = centre;
            movement = Lerp(lastDelta, pointer->delta().ReadValue() * options->sensibilityMouseFPS, Clamp01(dt * 3.0f));
            releaseButton();
        }
    } else if (pad) {
        const Vector2 stick = pad->leftStick().ReadValue();
        const float step = cursorSpeed * dt;
        if (!held) {
            const float factor = options->GetSensibilityGmPadFree() * 2.0f * options->GetPointerSpeed() *
                                 static_cast<float>(engine::Screen::height()) / 1080.0f;
            movement = stick * step * factor;
            gamepadMouseSmoothPos = ClampToScreen(gamepadMouseSmoothPos + movement);
            position = gamepadMouseSmoothPos;
            const bool down = pad->buttonSouth().isPressed();
            if (down != previousMouseState) {
                virtualMouse->WriteLeftButton(down);
                previousMouseState = down;
            }
        } else {
            movement = Lerp(lastDelta, stick * step * options->sensibilityGmPadFPS, Clamp01(dt * 3.0f));
            releaseButton();
            position = centre;
        }
    }
    // Without a pad the pointer rests: a last movement written again every update would make it
    // move for ever (never idle, never out of selection).
    virtualMouse->WritePosition(position);
    virtualMouse->WriteDelta(movement);
    lastPosition = position;
    const Vector2 image = position - screenHalf();
    SetCursorPosition(image.x, image.y, false);
}

void CursorEmulator::CheckScheme() {
    // The scene's code may give the object its player input after the file made this component.
    if (!playerInput) playerInput = entity()->GetComponent<engine::PlayerInput>();
    if (!playerInput) return;
    const std::string scheme = playerInput->currentControlScheme();
    if (scheme == currentControlerScheme) return;
    engine::Log::Info(currentControlerScheme + " = previousControlScheme | + input.currentControlScheme = " + scheme);
    const bool held = MustHideCursor();
    if (scheme == "Gamepad" && currentControlerScheme != "Gamepad") {
        engine::Log::Info("Goes gamepad");
        if (engine::Pointer::current() && virtualMouse) {
            virtualMouse->WritePosition(held ? screenHalf() : lastPosition);
            if (cursor) cursor->SetAnchoredPosition(held ? Vector2{} : lastPosition - screenHalf());
            gamepadMouseSmoothPos = lastPosition;
        }
        // An unmoved gamepad cursor starts fading at once.
        immobilityTimer = std::max(immobilityTimer, immobilityTiming.x);
    } else if (scheme == "Touch" && currentControlerScheme != "Touch") {
        engine::Log::Info("Goes mouse");
        if (auto* mouse = engine::Mouse::current(); mouse && virtualMouse)
            mouse->WarpCursorPosition(held ? screenHalf() : virtualMouse->position().ReadValue());
    }
    currentControlerScheme = scheme;
}

void CursorEmulator::Update() {
    CheckScheme();
    const float dt = engine::Time::unscaledDelta();
    if (lookResetLeft_ >= 0.0f) {
        lookResetLeft_ -= engine::Time::delta();
        if (lookResetLeft_ < 0.0f) {
            lock_ = lookResetLock_;
            if (lock_ == PointerLock::None)
                ChangeToMenuCursor();
            else
                ChangeToGameCursor();
        }
    }
    RunSaveFade(dt);
    const Vector2 delta = GetCursorDelta();
    const bool moved = delta.x * delta.x + delta.y * delta.y >= 1e-10f;
    if (moved) isUsingSelection = false;
    if (immobilityTiming.z == -1.0f) {
        SetAlpha(0.0f);
        return;
    }
    if (!hovering) {
        if (!moved && !middle && !isPaused) {
            immobilityTimer += dt;
            const float x = immobilityTiming.x, y = immobilityTiming.y;
            if (immobilityTimer > x)
                SetAlpha(std::min(alpha_, 1.0f - Clamp01((immobilityTimer - x) / (y - x)) + immobilitOffset));
            if (ControlManagement::GetAnyKey()) immobilityTimer = y;
        } else {
            immobilityTimer = 0.0f;
            SetAlpha(alpha_ + 3.0f * dt);
        }
    }
    if (immobilityTiming.z == 1.0f) SetAlpha(1.0f);
}

void CursorEmulator::SetAlpha(float a) {
    alpha_ = Clamp01(a);
    if (canvasGroupCursor) canvasGroupCursor->alpha = alpha_;
}

Vector2 CursorEmulator::GetCursorPosition() const {
    return virtualMouse ? virtualMouse->position().ReadValue() : lastPosition;
}

Vector2 CursorEmulator::GetCursorDelta() const { return virtualMouse ? virtualMouse->delta().ReadValue() : Vector2{}; }

void CursorEmulator::SetCursorPosition(float x, float y, bool stopControl) {
    if (cursor) cursor->SetAnchoredPosition({x, y});
    noControl = stopControl;
    SetAlpha(alpha_ + 3.0f * engine::Time::unscaledDelta());
}

void CursorEmulator::MoveCursor(Vector2 movement) {
    noControl = true;
    if (cursor) cursor->SetAnchoredPosition(cursor->anchoredPosition() + movement);
    SetAlpha(alpha_ + 3.0f * engine::Time::unscaledDelta());
}

void CursorEmulator::HideShapes() {
    if (cursorMenu) cursorMenu->SetActive(false);
    if (cursorGame) cursorGame->SetActive(false);
}

void CursorEmulator::ChangeToGameCursor() {
    HideShapes();
    immobilityTiming.z = 0.0f;
}

void CursorEmulator::ChangeToMenuCursor() {
    HideShapes();
    if (cursor) cursor->SetLocalRotation(engine::Quaternion::identity);
    hovering = false;
    immobilityTiming.z = 1.0f;
    SetAlpha(1.0f);
}

void CursorEmulator::SetMiddle() {
    ChangeToGameCursor();
    immobilityTimer = 0.0f;
    SetAlpha(1.0f);
    middle = true;
}

void CursorEmulator::SetFree() {
    lock_ = PointerLock::Confined;
    ChangeToGameCursor();
    middle = false;
}

void CursorEmulator::Pause() {
    lock_ = PointerLock::None;
    isPaused = true;
    ChangeToMenuCursor();
}

void CursorEmulator::Resume() {
    isPaused = false;
    ChangeToGameCursor();
}

void CursorEmulator::ResetLookDirection() {
    lookResetLock_ = lock_;
    lock_ = PointerLock::None;
    lookResetLeft_ = 0.02f;
}

void CursorEmulator::HoveringAdd(const std::string& id) {
    if (std::find(hovering_id.begin(), hovering_id.end(), id) == hovering_id.end()) hovering_id.push_back(id);
    hovering = true;
}

void CursorEmulator::HoveringRemove(const std::string& id) {
    std::erase(hovering_id, id);
    if (hovering_id.empty()) hovering = false;
}

void CursorEmulator::HoveringReset() {
    hovering_id.clear();
    hovering = false;
}

void CursorEmulator::ResetControllerHighlight() {
    if (controlManager) controlManager->CleanControllerHighlight();
}

void CursorEmulator::SaveAppear() {
    if (saveFade_ != SaveFade::None) return;
    saveFade_ = SaveFade::In;
    saveLevel_ = 0.0f;
}

// In real time, frame by frame: a save written while game time stands still (the pause menu, the
// developer tools) still shows its icon and ends its fade, at the same speed at any frame rate.
void CursorEmulator::RunSaveFade(float dt) {
    switch (saveFade_) {
        case SaveFade::None:
            return;
        case SaveFade::In:
            saveLevel_ += dt * saveIcon_speed;
            if (saveLevel_ >= 1.0f) {
                saveLevel_ = 1.0f;
                saveFade_ = SaveFade::Hold;
                saveHoldLeft_ = saveIcon_duration;
            }
            break;
        case SaveFade::Hold:
            saveHoldLeft_ -= dt;
            if (saveHoldLeft_ <= 0.0f) saveFade_ = SaveFade::Out;
            break;
        case SaveFade::Out:
            saveLevel_ -= dt * saveIcon_speed;
            if (saveLevel_ <= 0.0f) {
                saveLevel_ = 0.0f;
                saveFade_ = SaveFade::None;
            }
            break;
    }
    saveIconAlpha_ = saveLevel_ * saveIcon_transparency;
    if (saveIcon) saveIcon->color = engine::Color{1.0f, 1.0f, 1.0f, saveIconAlpha_};
}
