/*
 * Keeps, for each layer of a controller, the index of the playing state and how far into it
 * playback is, and moves layers on by time, by direct request and by transitions. The authored
 * layers, states and transitions stay in the base controller and are read by index, so the
 * per-layer and per-parameter tables here must match its layout; Rebuild makes them anew when the
 * base changes. Each step adds time to a layer and then tests its transitions against the shared
 * parameters, which callers set by name between steps. Clips are looked up through the controller
 * that was set, so an override shows without touching the playing state.
 */
#include "engine/animation/animator.hpp"

#include <cmath>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {

// Names a type for the mismatch warnings of FindParameter; the final "?" is reached just for a
// value outside the enum.
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Advances every animator in the directors phase, after the timeline directors, by game time.
struct AnimatorSystem {
    std::vector<Ref<Animator>> animators;
    SystemHandle handle;

    AnimatorSystem() {
        handle = Engine::Current().AddSystem(Phase::Directors, order::Animators, [this] { Step(); });
    }

    void Step() {
        const float dt = Time::delta();
        // Emptied refs go before the loop starts, so the indices below don't shift while animators
        // are being stepped.
        std::erase_if(animators, [](const Ref<Animator>& a) { return !a; });
        // By index: an animator stepped here may make another one.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Fetched anew on each round, because an Update that creates an animator appends to
            // this vector and may move its storage. The size is read again too, so the new
            // animator is stepped in the same pass. The null test covers a ref that emptied after
            // the cleanup above.
            Animator* animator = animators[i].get();
            if (animator != nullptr && animator->isActiveAndEnabled()) animator->Update(dt);
        }
    }
};

}  // namespace

// Registers the animator for the frame step whether it is enabled or not; Step tests that each
// frame, so enabling it later needs no second registration.
void Animator::OnCreate() { Engine::Current().Service<AnimatorSystem>().animators.emplace_back(this); }

// Each byte is mixed in by xor first and multiply second; swapping the two would give other
// hashes. The unsigned product wraps by design, and the final cast can turn negative: "a" gives
// 0xE40C292C, which is -468965076 as an int. An empty name returns the start value unchanged.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261U;
    // Taken as unsigned char so that bytes above 127, as in UTF-8 names, are not sign-extended
    // into the upper bits of the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619U;
    }
    return static_cast<int>(h);
}

// Matches both "Idle" and "Base.Idle" for a state Idle on a layer Base.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    if (controller == controller_) return;
    // An override set over the controller already playing keeps the layers where they are (only
    // clips change); any other controller starts from its defaults.
    const AnimatorController* before = base();
    // The old base has to be read before this assignment, which may release the old controller.
    // Afterwards that pointer is compared but not dereferenced.
    controller_ = std::move(controller);
    if (before == nullptr || before != base()) Rebuild();
}

// Looks through override sets to the authored controller. Null when none is set or when an
// override has nothing beneath it, so callers test it before use.
const AnimatorController* Animator::base() const {
    return controller_ ? controller_->baseController() : nullptr;
}

// Drops all playback state and set parameter values, then copies the authored defaults. Layers and
// parameters keep the authored order, and parameterNames_[i] names parameters_[i], so both must
// grow together. Without a base everything stays empty and layerCount() is 0.
void Animator::Rebuild() {
    layers_.clear();
    parameterNames_.clear();
    parameters_.clear();
    const AnimatorController* controller = base();
    if (controller == nullptr) return;
    for (const auto& layer : controller->layers) {
        Layer state;
        state.weight = layer.defaultWeight;
        // A layer without states gets -1, which Update and the info getters test before they index
        // into the state list.
        state.state = layer.states.empty() ? -1 : layer.defaultState;
        layers_.push_back(state);
    }
    for (const auto& parameter : controller->parameters) {
        parameterNames_.push_back(parameter.name);
        parameters_.push_back(Parameter{parameter.type, parameter.defaultFloat, parameter.defaultInt,
                                        parameter.defaultBool});
    }
}


// Guards each access by a caller's layer index. Without a controller there are no layers, so every
// index fails here and the code after the check can use base().
bool Animator::CheckLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < layerCount()) return true;
    Log::Warning(std::string("Animator.") + what + ": layer index " + std::to_string(layer) + " is out of bounds.");
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    if (!CheckLayer(layer, "GetLayerName")) return {};
    return base()->layers[static_cast<std::size_t>(layer)].name;
}

// Gives the first layer with that name, or -1 without a warning, so it can serve as a test for a
// layer.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (base()->layers[static_cast<std::size_t>(i)].name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (!CheckLayer(layer, "GetLayerWeight")) return 0.0F;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!CheckLayer(layer, "SetLayerWeight")) return;
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Shares the const lookup below; casting the const away is allowed because this overload is called
// on a non-const animator.
Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                             const char* what) {
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name, type, what));
}

// Finds a parameter by name and checks that the caller's type suits it. On a miss or a mismatch it
// warns with the calling method's name and returns null, which makes setters do nothing and
// getters return zero or false. The pointer leads into parameters_, so it must not be kept across
// a Rebuild.
const Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                                   const char* what) const {
    for (std::size_t i = 0; i < parameterNames_.size(); ++i) {
        if (parameterNames_[i] != name) continue;
        // Bool and Trigger both live in the field b, so SetBool may set a trigger and GetBool may
        // read one.
        const bool boolish = (type == AnimatorControllerParameterType::Bool ||
                              type == AnimatorControllerParameterType::Trigger) &&
                             (parameters_[i].type == AnimatorControllerParameterType::Bool ||
                              parameters_[i].type == AnimatorControllerParameterType::Trigger);
        if (parameters_[i].type == type || boolish) return &parameters_[i];
        Log::Warning(std::string("Animator.") + what + ": parameter '" + std::string(name) + "' is a " +
                   TypeName(parameters_[i].type) + ", not a " + TypeName(type) + ".");
        return nullptr;
    }
    Log::Warning(std::string("Animator.") + what + ": parameter '" + std::string(name) + "' does not exist.");
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0F;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p ? p->b : false;
}

// The flag stays up until a transition that names the trigger is taken or ResetTrigger clears it;
// it does not lapse at the end of a frame.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

bool Animator::HasParameter(std::string_view name) const {
    for (const auto& n : parameterNames_)
        if (n == name) return true;
    return false;
}

// A quiet test: no warning on a bad index, and a negative layer means false here, not a search of
// all layers as in Play.
bool Animator::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    const auto& l = base()->layers[static_cast<std::size_t>(layer)];
    for (const auto& s : l.states)
        if (StringToHash(s.name) == stateHash || StringToHash(l.name + "." + s.name) == stateHash) return true;
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// Searches the layers in order and switches the first one that has a state with this short or
// full-path hash. Parameters and triggers are left alone and no transition is tested. When nothing
// matches, the layers stay as they were and a warning is logged.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const AnimatorController* controller = base();
    if (controller == nullptr) {
        Log::Warning("Animator.Play: the animator has no controller.");
        return;
    }
    if (layer >= 0 && !CheckLayer(layer, "Play")) return;
    const int first = layer < 0 ? 0 : layer;
    // With no layers this is -1, so the loop is skipped and the not-found warning follows.
    const int last = layer < 0 ? layerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const auto& authored = controller->layers[static_cast<std::size_t>(l)];
        for (std::size_t s = 0; s < authored.states.size(); ++s) {
            const auto& st = authored.states[s];
            if (StringToHash(st.name) != stateNameHash && StringToHash(authored.name + "." + st.name) != stateNameHash)
                continue;
            Layer& state = layers_[static_cast<std::size_t>(l)];
            // Must be read before the index is overwritten, as it decides whether a kept time
            // still belongs to the state.
            const bool same = state.state == static_cast<int>(s);
            state.state = static_cast<int>(s);
            // NaN counts as no time given, the same as kKeepTime. Replaying the current state at
            // 0.7 then leaves it at 0.7, while a switch from another state starts at 0.
            if (normalizedTime != kKeepTime && !std::isnan(normalizedTime))
                state.normalizedTime = normalizedTime;
            else if (!same)
                state.normalizedTime = 0.0F;
            return;
        }
    }
    Log::Warning("Animator.Play: state could not be found (hash " + std::to_string(stateNameHash) + ").");
}

void Animator::Update(float deltaTime) {
    const AnimatorController* controller = base();
    if (controller == nullptr) return;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        Layer& state = layers_[l];
        if (state.state < 0) continue;
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(static_cast<int>(l));
        // A zero-length state has nothing to advance through.
        if (info.length > 0.0F) state.normalizedTime += deltaTime * speed * info.speed / info.length;
        // Runs even when the time did not move, so a state without length can still be left
        // through its conditions.
        TakeTransitions(l);
    }
}

// Tests one condition against the current value. If and IfNot read the flag, the ordering modes
// compare as float, and the equality modes compare as int, which fits the types that ModeFits lets
// through at load.
bool Animator::Holds(const AnimatorCondition& condition) const {
    for (std::size_t i = 0; i < parameterNames_.size(); ++i) {
        if (parameterNames_[i] != condition.parameter) continue;
        const Parameter& p = parameters_[i];
        const bool isInt = p.type == AnimatorControllerParameterType::Int;
        const float value = isInt ? static_cast<float>(p.i) : p.f;
        switch (condition.mode) {
        case AnimatorConditionMode::If: return p.b;
        case AnimatorConditionMode::IfNot: return !p.b;
        case AnimatorConditionMode::Greater: return value > condition.threshold;
        case AnimatorConditionMode::Less: return value < condition.threshold;
        // The fraction of the threshold is cut off before comparing, so 2.7 matches 2.
        case AnimatorConditionMode::Equals: return p.i == static_cast<int>(condition.threshold);
        case AnimatorConditionMode::NotEqual: return p.i != static_cast<int>(condition.threshold);
        }
    }
    return false;  // the loader makes sure every condition names a parameter
}

// Takes the first ready transition in authored order, so the order in the data is the priority.
// Needs a layer that plays a state, which Update checks before calling.
void Animator::TakeTransitions(std::size_t layer) {
    Layer& state = layers_[layer];
    const auto& authored = base()->layers[layer];
    const auto ready = [&](const AnimatorStateTransition& t) {
        // Compared with the unwrapped time, so an exit time of 0.9 stays met in later loops: at
        // 1.2 it still holds.
        if (t.hasExitTime && state.normalizedTime < t.exitTime) return false;
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    const AnimatorStateTransition* taken = nullptr;
    for (const auto& t : authored.anyStateTransitions) {
        // An any-state transition into the state already playing is skipped; otherwise a Bool left
        // true would restart that state on each step.
        if (t.destinationState != state.state && ready(t)) {
            taken = &t;
            break;
        }
    }
    if (taken == nullptr) {
        for (const auto& t : authored.states[static_cast<std::size_t>(state.state)].transitions) {
            if (ready(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (taken == nullptr) return;
    // Uses up the triggers of the transition taken; Bools keep their value, and triggers of
    // transitions not taken stay set. Parameters are shared by the layers, so a trigger used by
    // layer 0 is already down when layer 1 is tested in the same Update.
    for (const auto& c : taken->conditions) {
        for (std::size_t i = 0; i < parameterNames_.size(); ++i)
            if (parameterNames_[i] == c.parameter && parameters_[i].type == AnimatorControllerParameterType::Trigger)
                parameters_[i].b = false;
    }
    state.state = taken->destinationState;
    // Time past the exit point is not carried over: leaving at 1.05 on an exit time of 1 still
    // starts the new state at 0.
    state.normalizedTime = 0.0F;
}

// Builds the info afresh from the authored state and the resolved clips. A bad index or a layer
// that plays nothing yields the defaults, with both hashes and the length at 0.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!CheckLayer(layer, "GetCurrentAnimatorStateInfo")) return info;
    const Layer& state = layers_[static_cast<std::size_t>(layer)];
    if (state.state < 0) return info;
    const auto& authoredLayer = base()->layers[static_cast<std::size_t>(layer)];
    const auto& authored = authoredLayer.states[static_cast<std::size_t>(state.state)];
    info.shortNameHash = StringToHash(authored.name);
    info.fullPathHash = StringToHash(authoredLayer.name + "." + authored.name);
    info.normalizedTime = state.normalizedTime;
    info.speed = authored.speed;
    // A blend lasts as long as its clips on average, as they share the state equally.
    float total = 0.0F;
    int count = 0;
    for (const auto& motion : authored.motions) {
        // Resolved through controller_, not base(), so a replacement clip's length sets the pace.
        // Motions that resolve to null are left out of the average.
        if (auto clip = controller_->Resolve(motion)) {
            total += clip->length;
            ++count;
        }
    }
    // Clips of 1 s and 3 s give a length of 2 s; with no clip the length is 0 and Update adds no
    // time.
    info.length = count > 0 ? total / static_cast<float>(count) : 0.0F;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!CheckLayer(layer, "GetCurrentAnimatorClipInfo")) return out;
    const Layer& state = layers_[static_cast<std::size_t>(layer)];
    if (state.state < 0) return out;
    const auto& authored =
        base()->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state.state)];
    for (const auto& motion : authored.motions)
        if (auto clip = controller_->Resolve(motion)) out.push_back(AnimatorClipInfo{clip, 0.0F});
    // Weights are set after the loop because the share depends on how many clips resolved: four
    // get 0.25 each. An empty list never reaches the division.
    for (auto& info : out) info.weight = 1.0F / static_cast<float>(out.size());
    return out;
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const {
    return static_cast<int>(GetCurrentAnimatorClipInfo(layer).size());
}

}  // namespace engine
