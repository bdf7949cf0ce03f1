/*
 * Turns the current values of device controls into actions that start, perform and cancel. An
 * asset owns maps, a map owns actions, and an action owns its bindings; each level keeps a raw
 * pointer to the one above, so owners must outlive and not move away from what they own.
 * UpdateActions calls Update on each action, which resolves bindings to controls, evaluates them
 * into one candidate value, and raises events according to the action type and phase. Changes to
 * the mask or the overrides only raise the asset's generation number, and the next Resolve sees it
 * and looks the controls up again.
 */
#include "engine/input/actions.hpp"

#include <algorithm>

#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/rebinding.hpp"

namespace engine {

namespace {

// Splits at ";" and drops empty pieces, so "A;;B" gives A and B, and an empty string gives an
// empty list. InGroup relies on that last case. IsPressInteraction uses the same split for
// interactions.
std::vector<std::string> SplitGroups(std::string_view groups) {
    std::vector<std::string> out;
    while (!groups.empty()) {
        std::size_t semi = groups.find(';');
        std::string_view g = groups.substr(0, semi);
        if (!g.empty()) out.emplace_back(g);
        if (semi == std::string_view::npos) break;
        groups = groups.substr(semi + 1);
    }
    return out;
}

bool IsPressInteraction(std::string_view interactions) {
    // "Press" or "Press(behavior=0)", possibly among others separated by ";".
    for (const std::string& i : SplitGroups(interactions)) {
        std::string_view n = i;
        n = n.substr(0, n.find('('));
        if (InputSystem::NamesEqual(n, "Press")) return true;
    }
    return false;
}

// Keeps only the dimension of v, so a handler that gets a reset value still sees the shape that
// the action normally delivers.
ControlValue ZeroLike(const ControlValue& v) {
    ControlValue z;
    z.dimension = v.dimension;
    return z;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
std::vector<std::string> InputBinding::groupList() const { return SplitGroups(groups); }

// A binding that lists no groups belongs to every group, so it stays active under any binding
// mask.
bool InputBinding::InGroup(std::string_view group) const {
    std::vector<std::string> list = groupList();
    if (list.empty()) return true;
    for (const std::string& g : list)
        if (InputSystem::NamesEqual(g, group)) return true;
    return false;
}

// One matching requirement is enough, and optional ones count too. A scheme without requirements
// supports no device.
bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
    for (const InputDeviceRequirement& r : deviceRequirements)
        if (InputControlPath::MatchesDevice(r.controlPath, device)) return true;
    return false;
}

// Each required entry needs a matching device, but one device may satisfy several entries. With no
// required entries the result is true, even for an empty device list. The pointers are
// dereferenced, so none may be null.
bool InputControlScheme::RequirementsMet(const std::vector<InputDevice*>& devices) const {
    for (const InputDeviceRequirement& r : deviceRequirements) {
        if (r.isOptional) continue;
        bool found = false;
        for (InputDevice* d : devices)
            if (InputControlPath::MatchesDevice(r.controlPath, *d)) { found = true; break; }
        if (!found) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck, std::string interactions)
    : map_(&map), name_(std::move(name)), id_(std::move(id)), type_(type),
      expectedControlType_(std::move(expectedControlType)), initialStateCheck_(initialStateCheck),
      interactions_(std::move(interactions)),
      buttonLike_(type_ == InputActionType::Button || IsPressInteraction(interactions_)) {}

InputAction::~InputAction() = default;

std::string InputAction::fullName() const { return map_->name() + "/" + name_; }

InputBinding& InputAction::AddBinding(InputBinding binding) {
    binding.action = name_;
    bindings_.push_back(std::move(binding));
    Invalidate();
    return bindings_.back();
}

// Returns the first match, or -1. The override methods ignore an index of -1, so the result can be
// passed straight to them.
int InputAction::BindingIndexById(std::string_view id) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].id == id) return static_cast<int>(i);
    return -1;
}

// Worked out once in the constructor: true for the Button type and for any type with a Press
// interaction. Update then follows the press and release rules, even for a PassThrough action.
bool InputAction::IsButtonLike() const { return buttonLike_; }

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    value_ = ControlValue{};
    pressed_ = wentDown_ = released_ = performedThisUpdate_ = false;
    activeControl_ = nullptr;
    ignored_.reset();
    seen_.clear();
    seenComposites_.clear();
    if (type_ == InputActionType::PassThrough) {
        // Without the check, only later changes count.
        if (!initialStateCheck_) {
            // Stores the present control values as already seen, so EvaluatePassThrough reports a
            // control only once its value differs from the one it had here.
            Resolve();
            for (auto& list : resolved_)
                for (InputControl* c : list) seen_[c] = c->value();
        }
    } else if (!initialStateCheck_) {
        // Remembers a value that is already actuated. Update treats it as zero until it changes,
        // so a button held down while the action is enabled must be let go and pressed again to
        // count.
        Candidate now = Evaluate();
        if (now.actuation > 0.0f) ignored_ = now.value;
    }
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Canceling comes first, while the action is still enabled, so that handlers of started or
    // performed get their matching end. A pass-through action stays in Performed after its first
    // event, so it is canceled here too.
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) Cancel(InputSystem::currentTime());
    enabled_ = false;
    phase_ = InputActionPhase::Disabled;
    value_ = ControlValue{};
    pressed_ = wentDown_ = released_ = performedThisUpdate_ = false;
    activeControl_ = nullptr;
}

ControlValue InputAction::ReadValueAsObject() const { return enabled_ ? value_ : ControlValue{}; }

// Lists each control once, in binding order, and leaves out bindings that the mask excludes.
// Composite headers have no controls of their own; their parts are listed instead.
std::vector<InputControl*> InputAction::controls() {
    Resolve();
    std::vector<InputControl*> out;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].isComposite || !BindingActive(bindings_[i])) continue;
        for (InputControl* c : resolved_[i])
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

bool InputAction::BindingActive(const InputBinding& b) const {
    const auto& mask = map_->asset().bindingMask();
    return !mask || b.InGroup(*mask);
}

// Looks controls up again only when the devices, the asset or the number of bindings changed.
// Whatever reads resolved_ has to call this first, because the lists are matched to bindings_ by
// index.
void InputAction::Resolve() {
    // Packs two counters into one number: device generation 2 and asset generation 5 give 2000011.
    // The pairs stay distinct while the asset's counter is below the multiplier.
    long key = InputSystem::deviceGeneration() * 1000003L + map_->asset().generation();
    if (resolvedFor_ == key && resolved_.size() == bindings_.size()) return;
    resolved_.assign(bindings_.size(), {});
    // A composite header keeps an empty list, so the indexes still line up with bindings_.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i].isComposite) resolved_[i] = InputSystem::FindControls(bindings_[i].effectivePath());
    resolvedFor_ = key;
    // Forget controls that are no longer bound (their device may be gone).
    auto bound = [this](InputControl* c) {
        // Compares addresses only and does not read the control, which matters when its device no
        // longer exists.
        for (const auto& list : resolved_)
            if (std::find(list.begin(), list.end(), c) != list.end()) return true;
        return false;
    };
    if (activeControl_ && !bound(activeControl_)) activeControl_ = nullptr;
    // Erasing ends the life of the current iterator, so the loop continues from the one that erase
    // returns.
    for (auto it = seen_.begin(); it != seen_.end();) it = bound(it->first) ? std::next(it) : seen_.erase(it);
}

// Combines the parts that directly follow the header at the given index, up to the first binding
// that is not a part. Callers must have run Resolve. Parts with the same name merge into one, and
// the strongest control supplies its value. If the mask excludes all parts, the result is an empty
// candidate.
InputAction::Candidate InputAction::EvaluateComposite(std::size_t header) {
    const std::string& kind = bindings_[header].path;
    struct Part {
        float actuation = 0.0f;
        ControlValue value;
        InputControl* control = nullptr;
        bool present = false;
    };
    std::map<std::string, Part> parts;
    for (std::size_t i = header + 1; i < bindings_.size() && bindings_[i].isPartOfComposite; ++i) {
        if (!BindingActive(bindings_[i])) continue;
        Part& p = parts[bindings_[i].name];
        p.present = true;
        for (InputControl* c : resolved_[i]) {
            ControlValue v = c->value();
            float a = v.Magnitude();
            // The first control is taken even at rest, so that the part's value has the right
            // dimension.
            if (a > p.actuation || !p.control) {
                if (a > p.actuation || !p.control) p.value = v;
                p.actuation = std::max(p.actuation, a);
                p.control = c;
            }
        }
    }
    Candidate out;
    if (parts.empty()) return out;
    if (InputSystem::NamesEqual(kind, "OneModifier")) {
        // Indexing the map creates an absent part with zero actuation, so a missing modifier acts
        // like one that is not held. References into a std::map survive the second insertion.
        Part& mod = parts["modifier"];
        Part& bind = parts["binding"];
        out.value = ZeroLike(bind.value);
        // The modifier only opens the gate; the value and the control both come from the bound
        // part.
        if (bind.control && mod.actuation >= InputSystem::settings.defaultButtonPressPoint) {
            out.value = bind.value;
            out.control = bind.control;
        }
        out.actuation = out.value.Magnitude();
        return out;
    }
    // Dpad and 2DVector: four directions read as one vector of length at most 1.
    auto a = [&](const char* n) {
        auto it = parts.find(n);
        return it == parts.end() ? 0.0f : it->second.actuation;
    };
    // Opposite directions cancel out. Right and up at 1 give (1, 1), which is scaled to about
    // (0.71, 0.71), while a lone half press of (0.5, 0) is left as it is.
    Vector2 v{a("right") - a("left"), a("up") - a("down")};
    if (v.sqrMagnitude() > 1.0f) v = v.normalized();
    out.value = ControlValue::Of(v);
    out.actuation = v.magnitude();
    // The strongest part names the control. On a tie the first name in map order wins, so "right"
    // goes before "up".
    float best = 0.0f;
    for (auto& [n, p] : parts)
        if (p.actuation > best) { best = p.actuation; out.control = p.control; }
    return out;
}

// Picks the binding with the largest actuation; on a tie the earlier binding stays. Parts are
// skipped here because EvaluateComposite reads them through their header.
InputAction::Candidate InputAction::Evaluate() {
    Resolve();
    Candidate best;
    // Lets the first candidate in even at zero, so the result has a dimension when nothing is
    // pressed.
    bool any = false;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        if (b.isPartOfComposite) continue;
        Candidate c;
        if (b.isComposite) {
            c = EvaluateComposite(i);
            if (!c.control && c.actuation <= 0.0f) continue;
            if (c.actuation > best.actuation || !any) { best = c; any = true; }
            continue;
        }
        if (!BindingActive(b)) continue;
        for (InputControl* ctl : resolved_[i]) {
            ControlValue v = ctl->value();
            float act = v.Magnitude();
            if (act > best.actuation || !any) {
                best = {v, act, ctl};
                any = true;
            }
        }
    }
    // With nothing actuated no control is reported, and Update then keeps the last active one for
    // the canceled event.
    if (best.actuation <= 0.0f) best.control = nullptr;
    return best;
}

// Looks for values that differ from those of the previous call and returns the strongest of them.
// Going back to zero is a change as well. Each call updates seen_ and seenComposites_, so a second
// call without new input finds nothing.
InputAction::Candidate InputAction::EvaluatePassThrough() {
    Resolve();
    Candidate best;
    bool changed = false;
    auto consider = [&](InputControl* ctl, ControlValue v) {
        auto it = seen_.find(ctl);
        // A control not seen before is compared with zero, so one that is already held counts as
        // changed.
        ControlValue before = it == seen_.end() ? ZeroLike(v) : it->second;
        // Saved before the comparison, also for a change that loses to a stronger one, so that it
        // is not reported late in the next update.
        seen_[ctl] = v;
        if (before == v) return;
        float act = v.Magnitude();
        if (!changed || act > best.actuation) best = {v, act, ctl};
        changed = true;
    };
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        if (b.isPartOfComposite) continue;
        if (b.isComposite) {
            Candidate c = EvaluateComposite(i);
            // The composite as a whole is one source; key it by its header.
            auto it = seenComposites_.find(i);
            ControlValue before = it == seenComposites_.end() ? ZeroLike(c.value) : it->second;
            seenComposites_[i] = c.value;
            if (before != c.value && (!changed || c.actuation > best.actuation)) {
                best = c;
                changed = true;
            }
            continue;
        }
        if (!BindingActive(b)) continue;
        for (InputControl* ctl : resolved_[i]) consider(ctl, ctl->value());
    }
    passChanged_ = changed;
    // Repeats the current value so that the pressed state worked out in Update stays steady.
    // passChanged_ is what tells Update that there is nothing to raise.
    if (!changed) return {value_, value_.Magnitude(), nullptr};
    best.actuation = best.value.Magnitude();
    return best;
}

// The phase is set before the handlers run, so they see it on the action as well as in the
// context. Callers must set value_ and activeControl_ first, because the context is built from
// them.
void InputAction::Raise(Event<const CallbackContext&>& ev, InputActionPhase phase, double now) {
    phase_ = phase;
    CallbackContext ctx{this, activeControl_, phase, phase == InputActionPhase::Canceled ? ZeroLike(value_) : value_, now};
    ev.Invoke(ctx);
}

void InputAction::Cancel(double now) {
    ControlValue keep = value_;
    value_ = ZeroLike(keep);
    Raise(canceled, InputActionPhase::Canceled, now);
    // A canceled handler may have disabled the action, and its Disabled phase must then stay.
    if (enabled_) phase_ = InputActionPhase::Waiting;
}

// Advances the action by one step. The went-down, released and performed flags describe only the
// latest call, so they are cleared before anything is evaluated.
void InputAction::Update(double now) {
    if (!enabled_) return;
    wentDown_ = released_ = performedThisUpdate_ = false;
    const float pressPoint = InputSystem::settings.defaultButtonPressPoint;
    const bool buttonLike = IsButtonLike();

    Candidate c;
    if (type_ == InputActionType::PassThrough && !buttonLike) {
        c = EvaluatePassThrough();
    } else {
        c = Evaluate();
        if (ignored_) {
            // While the value is the one held when the action was enabled, it is replaced by zero.
            // The first different value ends this for good, until the next Enable.
            if (c.value == *ignored_)
                c = Candidate{ZeroLike(c.value), 0.0f, nullptr};
            else
                ignored_.reset();
        }
    }
    // Press and release share one threshold. With a press point of 0.5, going from 0.4 to 0.6 sets
    // wentDown_, and going back to 0.4 sets released_.
    bool nowPressed = c.actuation >= pressPoint;
    wentDown_ = nowPressed && !pressed_;
    released_ = !nowPressed && pressed_;
    pressed_ = nowPressed;

    if (type_ == InputActionType::PassThrough && !buttonLike) {
        if (!passChanged_) return;
        value_ = c.value;
        if (c.control) activeControl_ = c.control;
        performedThisUpdate_ = true;
        Raise(performed, InputActionPhase::Performed, now);
        return;
    }

    // Kept for the comparison below, since value_ has to hold the new value before any event is
    // raised.
    ControlValue previous = value_;
    value_ = c.value;
    if (c.control) activeControl_ = c.control;

    // With a press point of 0.5, a trigger at 0.2 raises started, at 0.6 performed, and back at
    // 0.3 canceled. A jump from 0 to 1 in one update raises started and performed together.
    // Holding it raises nothing more.
    if (buttonLike) {
        if (wentDown_) {
            if (phase_ == InputActionPhase::Waiting) Raise(started, InputActionPhase::Started, now);
            performedThisUpdate_ = true;
            Raise(performed, InputActionPhase::Performed, now);
        } else if (released_ || (phase_ == InputActionPhase::Started && c.actuation <= 0.0f)) {
            Cancel(now);
            // Cancel has zeroed value_ for its event, but a trigger that is only partly released
            // still reads above zero, so the real value is put back.
            value_ = c.value;
        } else if (phase_ == InputActionPhase::Waiting && c.actuation > 0.0f) {
            Raise(started, InputActionPhase::Started, now);
        }
        return;
    }

    // Value
    if (c.actuation > 0.0f) {
        // The first actuation raises started and performed in the same update. After that,
        // performed follows only when the value changes, so a stick held still raises nothing.
        if (phase_ == InputActionPhase::Waiting) {
            Raise(started, InputActionPhase::Started, now);
            performedThisUpdate_ = true;
            Raise(performed, InputActionPhase::Performed, now);
        } else if (value_ != previous) {
            performedThisUpdate_ = true;
            Raise(performed, InputActionPhase::Performed, now);
        }
    } else if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
        Cancel(now);
        // Cleared only after Cancel, whose context still names the control.
        activeControl_ = nullptr;
    }
}

// An index out of range is ignored. The override is stored next to the binding's own path, which
// stays untouched, and invalidating the asset makes the next Resolve look up the new controls.
void InputAction::ApplyBindingOverride(int bindingIndex, std::string path) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
    bindings_[static_cast<std::size_t>(bindingIndex)].overridePath = std::move(path);
    map_->asset().Invalidate();
}

void InputAction::RemoveBindingOverride(int bindingIndex) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
    InputBinding& b = bindings_[static_cast<std::size_t>(bindingIndex)];
    b.overridePath.reset();
    b.overrideInteractions.reset();
    b.overrideProcessors.reset();
    map_->asset().Invalidate();
}

void InputAction::RemoveAllBindingOverrides() {
    for (InputBinding& b : bindings_) {
        b.overridePath.reset();
        b.overrideInteractions.reset();
        b.overrideProcessors.reset();
    }
    map_->asset().Invalidate();
}

// A composite is shown as its parts in binding order, joined by "/" and without device names:
// parts shown as W and S give "W/S". An index out of range gives an empty string.
std::string InputAction::GetBindingDisplayString(int bindingIndex, HumanReadableStringOptions options) const {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return {};
    const InputBinding& b = bindings_[static_cast<std::size_t>(bindingIndex)];
    if (!b.isComposite) return InputControlPath::ToHumanReadableString(b.effectivePath(), options);
    std::string out;
    for (std::size_t i = static_cast<std::size_t>(bindingIndex) + 1; i < bindings_.size() && bindings_[i].isPartOfComposite; ++i)
        out += (out.empty() ? "" : "/") + InputControlPath::ToHumanReadableString(bindings_[i].effectivePath(),
                                                                                 options | HumanReadableStringOptions::OmitDevice);
    return out;
}

std::shared_ptr<RebindingOperation> InputAction::PerformInteractiveRebinding(int bindingIndex) {
    return std::make_shared<RebindingOperation>(*this, bindingIndex);
}

// ---------------------------------------------------------------------------------------------
InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (InputSystem::NamesEqual(a->name(), name) || a->id() == name) return a.get();
    return nullptr;
}

// Actions are held by pointer, so the returned reference stays valid when more actions are added.
InputAction& InputActionMap::AddAction(std::string name, std::string id, InputActionType type,
                                       std::string expectedControlType, bool initialStateCheck,
                                       std::string interactions) {
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(name), std::move(id), type,
                                                     std::move(expectedControlType), initialStateCheck,
                                                     std::move(interactions)));
    return *actions_.back();
}

// True only if all actions are enabled. An empty map counts as disabled.
bool InputActionMap::enabled() const {
    if (actions_.empty()) return false;
    for (const auto& a : actions_)
        if (!a->enabled()) return false;
    return true;
}

// Actions that are already enabled keep their state, because InputAction::Enable returns early for
// them.
void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

// ---------------------------------------------------------------------------------------------
InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) { InputSystem::RegisterAsset(this); }

// Ends the registration made in the constructor, so that InputSystem is not left with a pointer to
// a destroyed asset.
InputActionAsset::~InputActionAsset() { InputSystem::UnregisterAsset(this); }

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& s : schemes_)
        if (InputSystem::NamesEqual(s.name, name)) return &s;
    return nullptr;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (InputSystem::NamesEqual(m->name(), name) || m->id() == name) return m.get();
    return nullptr;
}

// Accepts "Map/Action" or a bare action name or id. Only the first slash splits, so "A/B/C" looks
// for action "B/C" in map "A". A bare name found in several maps gives the one from the earliest
// map.
InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* m = FindActionMap(nameOrPath.substr(0, slash));
        return m ? m->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->FindAction(nameOrPath)) return a;
    return nullptr;
}

InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id) {
    maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(name), std::move(id)));
    return *maps_.back();
}

// Checks the actions directly, so an empty map does not make the result false, but an asset
// without any actions does.
bool InputActionAsset::enabled() const {
    bool any = false;
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) {
            if (!a->enabled()) return false;
            any = true;
        }
    return any;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

// An empty optional lifts the mask. Enabled actions follow the new mask at their next evaluation,
// since BindingActive reads it from the asset each time.
void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    bindingMask_ = std::move(group);
    Invalidate();
}

// Only counts up; each action compares the number in Resolve and redoes its own lookup when it
// next needs controls.
void InputActionAsset::Invalidate() { ++generation_; }

void InputActionAsset::RemoveAllBindingOverrides() {
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) a->RemoveAllBindingOverrides();
}

void InputActionAsset::UpdateActions(double now) {
    // Handlers run inside Update and may add maps or actions, which can move the vectors' storage.
    // Indexes with the size read again at each step still work then, where iterators would not.
    for (std::size_t mi = 0; mi < maps_.size(); ++mi) {
        InputActionMap& m = *maps_[mi];
        for (std::size_t ai = 0; ai < m.actions().size(); ++ai) m.actions()[ai]->Update(now);
    }
}

// Rebuilds the tree through the Add methods so that the back pointers lead to the copy. Bindings
// are copied whole, with their overrides, and so are the schemes and the mask. Enabled state,
// current values and event handlers are not carried over.
std::unique_ptr<InputActionAsset> InputActionAsset::Clone() const {
    auto copy = std::make_unique<InputActionAsset>(name_);
    for (const auto& m : maps_) {
        InputActionMap& cm = copy->AddActionMap(m->name(), m->id());
        for (const auto& a : m->actions()) {
            InputAction& ca = cm.AddAction(a->name(), a->id(), a->type(), a->expectedControlType(),
                                           a->wantsInitialStateCheck(), a->interactions());
            for (const InputBinding& b : a->bindings()) ca.AddBinding(b);
        }
    }
    copy->schemes_ = schemes_;
    copy->bindingMask_ = bindingMask_;
    return copy;
}

}  // namespace engine
