#pragma once
// The player-input component: its own copy of an action asset, a user with the devices paired to
// it, the current control scheme, and messages to the components of its object.
//
// Control schemes: while a scheme is current, only bindings of its group (and bindings with no
// group) take part. When the player uses a device that is not paired with the user, the first
// scheme (in the asset's order) that names the device and whose required devices are all present
// becomes current. Writes from code, such as to a virtual mouse, are not use.
//
// Messages: "On<Action>" on every performed callback with the action's value, and on a cancel
// with value 0 for Value and PassThrough actions (a Button action's release sends nothing).
// They reach every component of the object that implements InputMessageReceiver, in the order
// the actions fire during the input update. Disabling the component cancels its actions without
// messages.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/input/actions.hpp"

namespace engine {

// The value a message carries.
struct InputValue {
    ControlValue value;
    bool isPressed() const;
    float GetFloat() const { return value.AsFloat(); }
    Vector2 GetVector2() const { return value.AsVector2(); }
    template <class T>
    T Get() const;
};
template <>
inline float InputValue::Get<float>() const { return GetFloat(); }
template <>
inline Vector2 InputValue::Get<Vector2>() const { return GetVector2(); }

class InputMessageReceiver {
public:
    virtual ~InputMessageReceiver() = default;
    // message: "OnValidateButton"
    virtual void OnInputMessage(std::string_view message, const InputValue& value) = 0;
};

enum class InputUserChange { DevicePaired, DeviceUnpaired, ControlSchemeChanged };

class InputUser {
public:
    InputUser();
    ~InputUser();
    InputUser(const InputUser&) = delete;
    InputUser& operator=(const InputUser&) = delete;

    int id() const { return id_; }
    const std::vector<InputDevice*>& pairedDevices() const { return paired_; }
    bool IsPaired(const InputDevice& device) const;
    const std::string& controlScheme() const { return scheme_; }

    // Raised on every pairing, unpairing and scheme change of any user.
    static Event<InputUser&, InputUserChange, InputDevice*> onChange;
    static void PerformPairingWithDevice(InputDevice& device, InputUser& user);
    void UnpairDevice(InputDevice& device);
    void UnpairDevices();

    // Internal.
    void SetControlScheme(std::string scheme);

private:
    int id_;
    std::vector<InputDevice*> paired_;
    std::string scheme_;
    EventId deviceWatch_ = 0;
};

class PlayerInput : public Component {
public:
    PlayerInput();
    PlayerInput(const PlayerInput& other);
    ~PlayerInput() override;

    // Scene data.
    std::string defaultControlScheme;
    // The map enabled with the component; empty enables every map.
    std::string defaultActionMap;
    bool neverAutoSwitchControlSchemes = false;

    // Takes a copy of the asset, with its overrides as they are now.
    void SetActions(const InputActionAsset& source);
    InputActionAsset* actions() const { return actions_.get(); }
    InputActionMap* currentActionMap() const { return currentMap_; }
    // Disables the current map and enables this one.
    void SwitchCurrentActionMap(std::string_view mapName);

    const std::string& currentControlScheme() const { return user_->controlScheme(); }
    InputUser& user() const { return *user_; }
    // False when the asset has no such scheme.
    bool SwitchCurrentControlScheme(std::string_view scheme);

    Event<PlayerInput&> onControlsChanged;
    // Every started, performed and cancelled callback of the copy.
    Event<const CallbackContext&> onActionTriggered;

    void OnActivate() override;
    void OnDeactivate() override;

    // Internal: called by the input update before the actions update.
    void CheckControlScheme();

private:
    void Subscribe();
    void EnableActions();
    void Deliver(const CallbackContext& ctx);
    void PickInitialScheme();
    void ApplyScheme(const InputControlScheme& scheme, InputDevice* preferred);

    std::unique_ptr<InputActionAsset> actions_;
    std::unique_ptr<InputUser> user_;
    InputActionMap* currentMap_ = nullptr;
    bool disabling_ = false;
};

}  // namespace engine
