/*
 * Gives a player a private copy of an action asset and a user that holds the paired devices, and
 * turns action callbacks into messages for the components beside it. SetActions clones and
 * subscribes; activation registers the player with the input system, picks a control scheme and
 * enables the actions. From then on each input update calls CheckControlScheme before the actions
 * update, so input that causes a switch can already act through the new scheme's bindings.
 */
#include "engine/input/player_input.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

// The press point itself counts: at the default setting 0.5 is pressed and 0.49 is not.
bool InputValue::isPressed() const { return value.Magnitude() >= InputSystem::settings.defaultButtonPressPoint; }

// ---------------------------------------------------------------------------------------------
Event<InputUser&, InputUserChange, InputDevice*> InputUser::onChange;

namespace {
// Only ever counts up, so the id of a destroyed user is not given out again.
int g_nextUserId = 1;
}

// The callback captures this user's address, so the user must not move while subscribed;
// PlayerInput keeps it behind a pointer.
InputUser::InputUser() : id_(g_nextUserId++) {
    // A removed device is no longer paired with anyone.
    deviceWatch_ = InputSystem::onDeviceChange.Add(this, [this](InputDevice& d, InputDeviceChange c) {
        if (c == InputDeviceChange::Removed && IsPaired(d)) UnpairDevice(d);
    });
}

// Without this, the next device change would call into a destroyed user.
InputUser::~InputUser() { InputSystem::onDeviceChange.Remove(deviceWatch_); }

bool InputUser::IsPaired(const InputDevice& device) const {
    return std::find(paired_.begin(), paired_.end(), &device) != paired_.end();
}

// Pairing again changes nothing and raises no event. Other users are not consulted, so two of them
// can share a device.
void InputUser::PerformPairingWithDevice(InputDevice& device, InputUser& user) {
    if (user.IsPaired(device)) return;
    user.paired_.push_back(&device);
    onChange.Invoke(user, InputUserChange::DevicePaired, &device);
}

void InputUser::UnpairDevice(InputDevice& device) {
    auto it = std::find(paired_.begin(), paired_.end(), &device);
    if (it == paired_.end()) return;
    paired_.erase(it);
    onChange.Invoke(*this, InputUserChange::DeviceUnpaired, &device);
}

// Rereads the list on each turn, since a listener may change it during the event.
void InputUser::UnpairDevices() {
    while (!paired_.empty()) UnpairDevice(*paired_.back());
}

// Raises the event even when the scheme is the same as before.
void InputUser::SetControlScheme(std::string scheme) {
    scheme_ = std::move(scheme);
    onChange.Invoke(*this, InputUserChange::ControlSchemeChanged, nullptr);
}

// ---------------------------------------------------------------------------------------------
PlayerInput::PlayerInput() : user_(std::make_unique<InputUser>()) {}

// The copy gets its own user and its own clone of the actions, so enabling or switching one player
// leaves the other alone. Pairings, the chosen scheme and the current map are not carried over;
// activation chooses them afresh.
PlayerInput::PlayerInput(const PlayerInput& other)
    : Component(other),
      defaultControlScheme(other.defaultControlScheme),
      defaultActionMap(other.defaultActionMap),
      neverAutoSwitchControlSchemes(other.neverAutoSwitchControlSchemes),
      user_(std::make_unique<InputUser>()) {
    if (other.actions_) SetActions(*other.actions_);
}

PlayerInput::~PlayerInput() { InputSystem::UnregisterPlayer(this); }

void PlayerInput::SetActions(const InputActionAsset& source) {
    if (actions_) actions_->Disable();
    actions_ = source.Clone();
    // The old map belongs to the asset just replaced.
    currentMap_ = nullptr;
    Subscribe();
    // With no entity, or while inactive, enabling is left to OnActivate.
    if (entity() && isActiveAndEnabled()) EnableActions();
}

// Call once per clone: a second call would deliver each callback twice.
void PlayerInput::Subscribe() {
    for (const auto& m : actions_->actionMaps())
        for (const auto& a : m->actions()) {
            auto fn = [this](const CallbackContext& ctx) { Deliver(ctx); };
            a->started.Add(this, fn);
            a->performed.Add(this, fn);
            a->canceled.Add(this, fn);
        }
}

// Listeners of onActionTriggered hear every phase, but messages go out for fewer. A non-button
// action "Move" sends OnMove with its value when performed and OnMove with an empty value when
// canceled, so receivers know to stop. A button action "Jump" sends OnJump when performed and
// nothing on release.
void PlayerInput::Deliver(const CallbackContext& ctx) {
    onActionTriggered.Invoke(ctx);
    bool send = ctx.performed() || (ctx.canceled() && ctx.action->type() != InputActionType::Button);
    if (!send || !entity() || disabling_) return;
    InputValue v{ctx.performed() ? ctx.value : ControlValue{}};
    const std::string message = "On" + ctx.action->name();
    for (Component* c : GetComponents<Component>())
        if (auto* r = dynamic_cast<InputMessageReceiver*>(c)) r->OnInputMessage(message, v);
}

// An unknown name leaves the current map as it is. While inactive the choice is only stored, and
// EnableActions later prefers it to the default map.
void PlayerInput::SwitchCurrentActionMap(std::string_view mapName) {
    if (!actions_) return;
    InputActionMap* m = actions_->FindActionMap(mapName);
    if (!m) return;
    if (currentMap_ && currentMap_ != m) currentMap_->Disable();
    currentMap_ = m;
    if (isActiveAndEnabled()) m->Enable();
}

// Does not ask whether the scheme's devices are present; a requirement without a match simply
// stays unpaired.
bool PlayerInput::SwitchCurrentControlScheme(std::string_view scheme) {
    if (!actions_) return false;
    const InputControlScheme* s = actions_->FindControlScheme(scheme);
    if (!s) return false;
    ApplyScheme(*s, nullptr);
    return true;
}

// Pairs afresh: for each requirement the preferred device wins if it matches, otherwise the first
// match in the order devices were added. If a second mouse triggers a keyboard and mouse scheme,
// the keyboard requirement takes the first keyboard and the mouse requirement takes that second
// mouse.
void PlayerInput::ApplyScheme(const InputControlScheme& scheme, InputDevice* preferred) {
    user_->UnpairDevices();
    for (const InputDeviceRequirement& r : scheme.deviceRequirements) {
        InputDevice* pick = nullptr;
        if (preferred && InputControlPath::MatchesDevice(r.controlPath, *preferred)) pick = preferred;
        for (InputDevice* d : InputSystem::devices())
            if (!pick && InputControlPath::MatchesDevice(r.controlPath, *d)) pick = d;
        if (pick) InputUser::PerformPairingWithDevice(*pick, *user_);
    }
    // The mask is set before both events, so their listeners already see the new scheme's
    // bindings.
    actions_->SetBindingMask(scheme.bindingGroup);
    user_->SetControlScheme(scheme.name);
    onControlsChanged.Invoke(*this);
}

// The default scheme is used only if its devices are present; otherwise the first scheme that can
// be met wins. If none can, the scheme stays empty and the next EnableActions tries again.
void PlayerInput::PickInitialScheme() {
    const auto& schemes = actions_->controlSchemes();
    if (schemes.empty()) return;
    const auto& devices = InputSystem::devices();
    if (!defaultControlScheme.empty())
        if (const InputControlScheme* s = actions_->FindControlScheme(defaultControlScheme);
            s && s->RequirementsMet(devices)) {
            ApplyScheme(*s, nullptr);
            return;
        }
    for (const InputControlScheme& s : schemes)
        if (s.RequirementsMet(devices)) {
            ApplyScheme(s, nullptr);
            return;
        }
}

void PlayerInput::OnActivate() {
    InputSystem::RegisterPlayer(this);
    EnableActions();
}

void PlayerInput::EnableActions() {
    if (!actions_) return;
    // Chosen before anything is enabled, so the actions start with the scheme's binding mask in
    // place.
    if (currentControlScheme().empty()) PickInitialScheme();
    if (!currentMap_ && !defaultActionMap.empty()) currentMap_ = actions_->FindActionMap(defaultActionMap);
    // Without a current map, including when the default name is not found, the whole asset is
    // enabled.
    if (currentMap_)
        currentMap_->Enable();
    else
        actions_->Enable();
}

// Listeners of onActionTriggered still hear the cancellations; the flag holds back only the
// messages.
void PlayerInput::OnDeactivate() {
    InputSystem::UnregisterPlayer(this);
    // The object is going inactive or away: cancelling its actions sends nobody a message.
    disabling_ = true;
    if (actions_) actions_->Disable();
    disabling_ = false;
}

// Looks for a device used in this update that is not yet paired, and for the first scheme that
// supports it and has all its devices present. If that is the current scheme, the device is simply
// paired as well, as with a second gamepad; otherwise the player switches, with that device
// preferred.
void PlayerInput::CheckControlScheme() {
    if (!actions_ || neverAutoSwitchControlSchemes || actions_->controlSchemes().empty()) return;
    const long update = InputSystem::updateCount();
    const auto& devices = InputSystem::devices();
    for (InputDevice* d : devices) {
        if (!d->wasUsedInUpdate(update) || user_->IsPaired(*d)) continue;
        for (const InputControlScheme& s : actions_->controlSchemes()) {
            if (!s.SupportsDevice(*d) || !s.RequirementsMet(devices)) continue;
            if (InputSystem::NamesEqual(s.name, currentControlScheme()))
                InputUser::PerformPairingWithDevice(*d, *user_);
            else
                ApplyScheme(s, d);
            // One change per update. Stopping here also matters because the events just raised may
            // have altered the device list being walked.
            return;
        }
    }
}

}  // namespace engine
