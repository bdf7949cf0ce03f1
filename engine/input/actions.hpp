#pragma once
// Actions: what the game asks for ("Player/Pause") rather than which key was hit. An asset holds
// action maps, each a list of actions with their bindings, and the control schemes. Bindings
// carry fixed ids, by which binding overrides are saved and loaded.
//
// Per input update an enabled action reads every control its active bindings resolve to; the
// control with the highest actuation wins. Kinds:
//  - Value: started and performed when it leaves 0, performed again on every change, cancelled
//    when it returns to 0.
//  - Button (and any action with the "Press" interaction): performed when the actuation reaches
//    the press point, cancelled when it falls below it.
//  - PassThrough: performed whenever a bound control changes, whatever its value.
// An action with the initial state check reports a control already actuated when it is enabled;
// one without it ignores such a control until it changes. Disabling an action that is in
// progress cancels it.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/controls.hpp"

namespace engine {

class InputAction;
class InputActionMap;
class InputActionAsset;
class RebindingOperation;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// A description that cannot be read; the message names the file and the field.
class InputDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputBinding {
    std::string id;
    // The composite's name ("WASD") on a composite, the part ("up", "modifier") on its parts.
    std::string name;
    // A control path, or the composite kind ("Dpad", "2DVector", "OneModifier") on a composite.
    std::string path;
    std::string interactions;
    std::string processors;
    // Scheme groups, ";"-separated; empty means the binding belongs to every scheme.
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    std::optional<std::string> overridePath;
    std::optional<std::string> overrideInteractions;
    std::optional<std::string> overrideProcessors;

    const std::string& effectivePath() const { return overridePath ? *overridePath : path; }
    const std::string& effectiveInteractions() const {
        return overrideInteractions ? *overrideInteractions : interactions;
    }
    const std::string& effectiveProcessors() const { return overrideProcessors ? *overrideProcessors : processors; }
    bool hasOverrides() const { return overridePath || overrideInteractions || overrideProcessors; }
    std::vector<std::string> groupList() const;
    bool InGroup(std::string_view group) const;
};

struct CallbackContext {
    InputAction* action = nullptr;
    InputControl* control = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    ControlValue value;
    double time = 0.0;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    float ReadFloat() const { return value.AsFloat(); }
    Vector2 ReadVector2() const { return value.AsVector2(); }
    template <class T>
    T ReadValue() const;
};

struct InputDeviceRequirement {
    std::string controlPath;
    bool isOptional = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> deviceRequirements;

    // A requirement of the scheme names the device.
    bool SupportsDevice(const InputDevice& device) const;
    // Every required device is among the given ones.
    bool RequirementsMet(const std::vector<InputDevice*>& devices) const;
};

class InputAction {
public:
    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                std::string expectedControlType, bool initialStateCheck, std::string interactions);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    // "Player/Pause"
    std::string fullName() const;
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    bool wantsInitialStateCheck() const { return initialStateCheck_; }
    const std::string& interactions() const { return interactions_; }
    InputActionMap& actionMap() const { return *map_; }

    // The action's bindings in order; a composite is followed by its parts.
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    InputBinding& AddBinding(InputBinding binding);
    // Index of the binding with this id among the action's bindings, or -1.
    int BindingIndexById(std::string_view id) const;

    bool enabled() const { return enabled_; }
    void Enable();
    void Disable();
    InputActionPhase phase() const { return enabled_ ? phase_ : InputActionPhase::Disabled; }

    // State of the last input update; nothing while disabled.
    ControlValue ReadValueAsObject() const;
    float ReadFloat() const { return ReadValueAsObject().AsFloat(); }
    Vector2 ReadVector2() const { return ReadValueAsObject().AsVector2(); }
    template <class T>
    T ReadValue() const;
    bool IsPressed() const { return enabled_ && pressed_; }
    bool WasPressedThisFrame() const { return enabled_ && wentDown_; }
    bool WasReleasedThisFrame() const { return enabled_ && released_; }
    bool WasPerformedThisFrame() const { return enabled_ && performedThisUpdate_; }
    bool triggered() const { return WasPerformedThisFrame(); }
    InputControl* activeControl() const { return enabled_ ? activeControl_ : nullptr; }
    // The controls the active bindings resolve to now.
    std::vector<InputControl*> controls();

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    // Overrides of one binding, by its index among the action's bindings.
    void ApplyBindingOverride(int bindingIndex, std::string path);
    void RemoveBindingOverride(int bindingIndex);
    void RemoveAllBindingOverrides();
    // The readable form of a binding's effective path ("Space [Keyboard]").
    std::string GetBindingDisplayString(int bindingIndex,
                                        HumanReadableStringOptions options = HumanReadableStringOptions::None) const;
    // Starts nothing by itself: configure, then Start.
    std::shared_ptr<RebindingOperation> PerformInteractiveRebinding(int bindingIndex = -1);

    // Internal.
    InputBinding& MutableBinding(int index) { return bindings_.at(static_cast<std::size_t>(index)); }
    void Update(double now);
    void Invalidate() { resolvedFor_ = -1; }

private:
    struct Candidate {
        ControlValue value;
        float actuation = 0.0f;
        InputControl* control = nullptr;
    };
    void Resolve();
    bool BindingActive(const InputBinding& b) const;
    Candidate Evaluate();
    Candidate EvaluateComposite(std::size_t header);
    Candidate EvaluatePassThrough();
    void Raise(Event<const CallbackContext&>& ev, InputActionPhase phase, double now);
    void Cancel(double now);
    bool IsButtonLike() const;

    InputActionMap* map_;
    std::string name_, id_;
    InputActionType type_;
    std::string expectedControlType_;
    bool initialStateCheck_;
    std::string interactions_;
    bool buttonLike_;
    std::vector<InputBinding> bindings_;

    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    ControlValue value_{};
    bool pressed_ = false, wentDown_ = false, released_ = false, performedThisUpdate_ = false;
    InputControl* activeControl_ = nullptr;
    // Without the initial state check: the value found at enabling, ignored until it changes.
    std::optional<ControlValue> ignored_;
    // What a pass-through action saw of each control, to tell changes.
    std::map<InputControl*, ControlValue> seen_;
    std::map<std::size_t, ControlValue> seenComposites_;
    bool passChanged_ = false;
    std::vector<std::vector<InputControl*>> resolved_;
    long resolvedFor_ = -1;
};

class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id);
    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return *asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    InputAction* FindAction(std::string_view name) const;
    InputAction& AddAction(std::string name, std::string id, InputActionType type, std::string expectedControlType,
                           bool initialStateCheck, std::string interactions);
    // True when every action is enabled (and there is at least one).
    bool enabled() const;
    void Enable();
    void Disable();

private:
    InputActionAsset* asset_;
    std::string name_, id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // The description format of content/input/; throws InputDescriptionError naming `source`
    // and the field.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string_view source);
    static std::unique_ptr<InputActionAsset> LoadFromFile(const std::string& filePath);
    // <content>/input/<name>.json, e.g. LoadDescription("BasicMecanic").
    static std::unique_ptr<InputActionAsset> LoadDescription(std::string_view name);
    // A separate copy with the same ids and the overrides present now, not enabled.
    std::unique_ptr<InputActionAsset> Clone() const;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Player/Pause", or an action name searched in every map in order.
    InputAction* FindAction(std::string_view nameOrPath) const;
    InputActionMap& AddActionMap(std::string name, std::string id);
    void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }

    bool enabled() const;
    void Enable();
    void Disable();

    // Only bindings without groups or with this group take part; none lifts the mask.
    void SetBindingMask(std::optional<std::string> group);
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }

    // {"bindings":[{"action","id","path","interactions","processors"}]} for every overridden
    // binding, in the order of the description.
    std::string SaveBindingOverridesAsJson() const;
    // Replaces the overrides. Empty text means none. The text may come from outside (a save
    // file): malformed text is logged and changes nothing; a bad entry is logged and skipped.
    void LoadBindingOverridesFromJson(std::string_view json, bool removeExisting = true);
    void RemoveAllBindingOverrides();

    // Internal.
    void Invalidate();
    long generation() const { return generation_; }
    void UpdateActions(double now);

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<std::string> bindingMask_;
    long generation_ = 0;
};

template <>
inline float CallbackContext::ReadValue<float>() const { return ReadFloat(); }
template <>
inline Vector2 CallbackContext::ReadValue<Vector2>() const { return ReadVector2(); }
template <>
inline float InputAction::ReadValue<float>() const { return ReadFloat(); }
template <>
inline Vector2 InputAction::ReadValue<Vector2>() const { return ReadVector2(); }
template <>
inline Vector3 InputAction::ReadValue<Vector3>() const { return ReadValueAsObject().AsVector3(); }

}  // namespace engine
