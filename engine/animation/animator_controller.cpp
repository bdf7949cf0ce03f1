/*
 * Turns controller JSON into a checked controller of clips, parameters and layers, and lets
 * override sets swap its clips by name. Loading goes from clips to parameters to layers, since
 * states refer to clips and transitions refer to parameters and states; names are turned into
 * pointers or indices on the way, so playback needs no lookup for them. Bad data ends the load
 * with the path of the offending field. Override sets may be stacked: a lookup asks the outermost
 * set first and then passes down the chain, always under the original clip's name, until the
 * authored controller is reached.
 */
#include "engine/animation/animator_controller.hpp"

#include <limits>
#include <set>

#include "engine/animation/json_fields.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/files.hpp"

namespace engine {

// Linear search that skips null entries. The loader uses it both to refuse repeated clip names and
// to bind states to their clips.
std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips)
        if (clip && clip->name == clipName) return clip;
    return nullptr;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : runtimeAnimatorController(std::move(controller)) {}

// Gives the clip that would play for an original name. This set's own replacement wins and is
// returned even when the base has no clip of that name; otherwise an unknown name, or a missing
// base, gives null.
std::shared_ptr<AnimationClip> AnimatorOverrideController::operator[](std::string_view originalName) const {
    if (auto it = overrides_.find(originalName); it != overrides_.end()) return it->second;
    const AnimatorController* base = baseController();
    if (base == nullptr) return nullptr;
    auto original = base->FindClip(originalName);
    // Through a chain of sets the lower set's replacement shows when this one has none.
    return original && runtimeAnimatorController ? runtimeAnimatorController->Resolve(original) : original;
}

// Passing null removes the replacement, so a stored entry always holds a clip. The name is not
// checked against the base, so a replacement can be set before the controller beneath is assigned.
void AnimatorOverrideController::Set(std::string_view originalName, std::shared_ptr<AnimationClip> clip) {
    if (clip)
        overrides_.insert_or_assign(std::string(originalName), std::move(clip));
    else if (auto it = overrides_.find(originalName); it != overrides_.end())
        overrides_.erase(it);
}

// Counts the base controller's clips, replaced or not, which is also the number of pairs
// GetOverrides returns.
int AnimatorOverrideController::overridesCount() const {
    const AnimatorController* base = baseController();
    return base == nullptr ? 0 : static_cast<int>(base->clips.size());
}

// Pairs each base clip with this set's replacement, or null where it has none. A replacement made
// by a set further down is not shown here, unlike in operator[] and animationClips.
std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>>
AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> out;
    if (const AnimatorController* base = baseController()) {
        for (const auto& clip : base->clips) {
            auto it = overrides_.find(clip->name);
            out.emplace_back(clip, it == overrides_.end() ? nullptr : it->second);
        }
    }
    return out;
}

// Lists what would really play, in the order of the base clips, with the whole chain of sets
// applied.
std::vector<std::shared_ptr<AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    if (const AnimatorController* base = baseController())
        for (const auto& clip : base->clips) out.push_back(Resolve(clip));
    return out;
}

// Asks the controller beneath, which may itself be an override set, so the call walks down to the
// authored one. Two sets over the same controller therefore give the same pointer, and that is how
// the animator knows it can keep its playing state.
const AnimatorController* AnimatorOverrideController::baseController() const {
    return runtimeAnimatorController ? runtimeAnimatorController->baseController() : nullptr;
}

// Swaps a clip for its replacement by the original's name. If the outer set maps "Walk" to A and
// the inner one maps it to B, the result is A; once the outer entry is removed it is B. A found
// replacement is returned as it is and not looked up again under its own name. A null clip comes
// back as null.
std::shared_ptr<AnimationClip> AnimatorOverrideController::Resolve(
    const std::shared_ptr<AnimationClip>& original) const {
    if (!original) return original;
    if (auto it = overrides_.find(original->name); it != overrides_.end()) return it->second;
    return runtimeAnimatorController ? runtimeAnimatorController->Resolve(original) : original;
}

namespace {

using animation_json::Index;
using animation_json::Join;
using animation_json::Kind;
using animation_json::Reader;
using nlohmann::json;

// Needs a value already checked to be a string, as get_ref throws on another kind. The match is
// exact, so "float" is refused; Fail does not return, hence no value after it.
AnimatorControllerParameterType ParameterType(const Reader& reader, const json& value, std::string_view field) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "Float") return AnimatorControllerParameterType::Float;
    if (text == "Int") return AnimatorControllerParameterType::Int;
    if (text == "Bool") return AnimatorControllerParameterType::Bool;
    if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
    reader.Fail(field, "must be one of \"Float\", \"Int\", \"Bool\", \"Trigger\"");
}

// Takes a checked string like ParameterType, and its spelling must match the table exactly, upper
// and lower case included.
AnimatorConditionMode ConditionMode(const Reader& reader, const json& value, std::string_view field) {
    const auto& text = value.get_ref<const std::string&>();
    static constexpr std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : kModes)
        if (text == name) return mode;
    reader.Fail(field, "must be one of \"If\", \"IfNot\", \"Greater\", \"Less\", \"Equals\", \"NotEqual\"");
}

// Says which comparisons make sense for a parameter type. Holds relies on this: it reads the flag
// for If and IfNot and the int for Equals and NotEqual. Equality on a Float would thus look at a
// field that SetFloat does not write.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
    case M::If:
    case M::IfNot: return type == T::Bool || type == T::Trigger;
    case M::Greater:
    case M::Less: return type == T::Float || type == T::Int;
    case M::Equals:
    case M::NotEqual: return type == T::Int;
    }
    return false;
}

// Reads one transition and binds its target to a state index. The layer's states and the
// controller's parameters must be complete before the call, because an unknown name is an error
// here. The layer is the one that owns the transition, so a target on another layer cannot be
// named.
AnimatorStateTransition ReadTransition(const Reader& reader, const json& data, const std::string& path,
                                       const AnimatorControllerLayer& layer, const AnimatorController& controller) {
    reader.Expect(data, path, Kind::Object);
    AnimatorStateTransition transition;
    const auto& to = reader.Required(data, path, "to", Kind::String).get_ref<const std::string&>();
    bool found = false;
    for (std::size_t s = 0; s < layer.states.size() && !found; ++s) {
        if (layer.states[s].name != to) continue;
        transition.destinationState = static_cast<int>(s);
        found = true;
    }
    if (!found) reader.Fail(Join(path, "to"), "names no state of the layer");
    // Whether the field is present matters, not just its value: an exit time of 0 is met at once,
    // while no exit time leaves the switch to the conditions alone.
    if (const json* exit = reader.Optional(data, path, "exitTime", Kind::Number)) {
        transition.hasExitTime = true;
        transition.exitTime = exit->get<float>();
        // Written as a negated comparison so that NaN, which fails every comparison, is refused as
        // well. Values above 1 are allowed and mean later loops: 2.5 waits for two and a half
        // passes.
        if (!(transition.exitTime >= 0.0F)) reader.Fail(Join(path, "exitTime"), "must not be negative");
    }
    if (const json* conditions = reader.Optional(data, path, "conditions", Kind::Array)) {
        for (std::size_t c = 0; c < conditions->size(); ++c) {
            const std::string conditionPath = Index(Join(path, "conditions"), c);
            const json& item = (*conditions)[c];
            reader.Expect(item, conditionPath, Kind::Object);
            AnimatorCondition condition;
            condition.parameter = reader.Required(item, conditionPath, "parameter", Kind::String).get<std::string>();
            condition.mode = ConditionMode(reader, reader.Required(item, conditionPath, "mode", Kind::String),
                                           Join(conditionPath, "mode"));
            if (const json* threshold = reader.Optional(item, conditionPath, "threshold", Kind::Number))
                condition.threshold = threshold->get<float>();
            // Points into the controller's list just for the checks below; the condition keeps the
            // name, which is looked up again during play.
            const AnimatorControllerParameter* parameter = nullptr;
            for (const auto& p : controller.parameters)
                if (p.name == condition.parameter) parameter = &p;
            // Without this check a misspelt name would load and its condition would simply never
            // hold during play.
            if (parameter == nullptr) reader.Fail(Join(conditionPath, "parameter"), "names no parameter");
            if (!ModeFits(condition.mode, parameter->type))
                reader.Fail(Join(conditionPath, "mode"), "does not fit the parameter's type");
            transition.conditions.push_back(std::move(condition));
        }
    }
    // Without either the switch would be taken on every step.
    if (transition.conditions.empty() && !transition.hasExitTime)
        reader.Fail(path, "needs a condition or an exit time");
    return transition;
}

// Reads a list of transitions found under the given key, for a single state or for the layer's
// any-state list. A missing list is fine and adds nothing. The order in the data is kept, and it
// decides which transition wins when several are ready.
void ReadTransitions(const Reader& reader, const json& owner, const std::string& path,
                     std::vector<AnimatorStateTransition>& out, const AnimatorControllerLayer& layer,
                     const AnimatorController& controller, std::string_view key) {
    const json* list = reader.Optional(owner, path, key, Kind::Array);
    if (list == nullptr) return;
    for (std::size_t t = 0; t < list->size(); ++t)
        out.push_back(ReadTransition(reader, (*list)[t], Index(Join(path, key), t), layer, controller));
}

}  // namespace

// Builds the controller from parsed JSON; the file name serves the error messages. The result is
// handed out after the last check, so a caller never gets a partly read controller. The three
// lists must be present, though they may be empty.
std::shared_ptr<AnimatorController> LoadAnimatorController(const json& data, std::string_view file) {
    const Reader reader{file};
    reader.Expect(data, "(root)", Kind::Object);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = reader.Required(data, "", "name", Kind::String).get<std::string>();

    const auto& clips = reader.Required(data, "", "clips", Kind::Array);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::string path = Index("clips", i);
        reader.Expect(clips[i], path, Kind::Object);
        auto clip = std::make_shared<AnimationClip>();
        clip->name = reader.Required(clips[i], path, "name", Kind::String).get<std::string>();
        clip->frameRate = reader.Required(clips[i], path, "frameRate", Kind::Number).get<float>();
        clip->length = reader.Required(clips[i], path, "length", Kind::Number).get<float>();
        // Callers divide by the frame rate; the length scales normalised time.
        if (!(clip->frameRate > 0.0F)) reader.Fail(Join(path, "frameRate"), "must be above 0");
        if (!(clip->length >= 0.0F)) reader.Fail(Join(path, "length"), "must not be negative");
        // Clip names have to be unique because states and override sets refer to clips by name
        // alone; a second clip of the same name could never be reached.
        if (controller->FindClip(clip->name)) reader.Fail(Join(path, "name"), "repeats an earlier clip name");
        controller->clips.push_back(std::move(clip));
    }

    const auto& parameters = reader.Required(data, "", "parameters", Kind::Array);
    std::set<std::string, std::less<>> parameterNames;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string path = Index("parameters", i);
        reader.Expect(parameters[i], path, Kind::Object);
        AnimatorControllerParameter parameter;
        parameter.name = reader.Required(parameters[i], path, "name", Kind::String).get<std::string>();
        parameter.type = ParameterType(reader, reader.Required(parameters[i], path, "type", Kind::String),
                                       Join(path, "type"));
        // The animator stops at the first parameter with a matching name, so a repeated one could
        // never be set or read.
        if (!parameterNames.insert(parameter.name).second)
            reader.Fail(Join(path, "name"), "repeats an earlier parameter name");
        // The default is read according to the type: a Float takes a number, an Int a whole
        // number, and Bool and Trigger a true or false. A trigger with a default of true starts
        // out set and can fire a transition on the first step.
        switch (parameter.type) {
        case AnimatorControllerParameterType::Float:
            if (const json* d = reader.Optional(parameters[i], path, "default", Kind::Number))
                parameter.defaultFloat = d->get<float>();
            break;
        case AnimatorControllerParameterType::Int:
            if (const json* d = reader.Optional(parameters[i], path, "default", Kind::Number)) {
                // The limits of int go along with the value because the result is cast to int.
                parameter.defaultInt = static_cast<int>(reader.Integer(
                    *d, Join(path, "default"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            }
            break;
        case AnimatorControllerParameterType::Bool:
        case AnimatorControllerParameterType::Trigger:
            if (const json* d = reader.Optional(parameters[i], path, "default", Kind::Bool))
                parameter.defaultBool = d->get<bool>();
            break;
        }
        controller->parameters.push_back(std::move(parameter));
    }

    const auto& layers = reader.Required(data, "", "layers", Kind::Array);
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const std::string path = Index("layers", l);
        reader.Expect(layers[l], path, Kind::Object);
        AnimatorControllerLayer layer;
        layer.name = reader.Required(layers[l], path, "name", Kind::String).get<std::string>();
        layer.defaultWeight = reader.Required(layers[l], path, "weight", Kind::Number).get<float>();
        const auto& states = reader.Required(layers[l], path, "states", Kind::Array);
        for (std::size_t s = 0; s < states.size(); ++s) {
            const std::string statePath = Index(Join(path, "states"), s);
            reader.Expect(states[s], statePath, Kind::Object);
            AnimatorState state;
            state.name = reader.Required(states[s], statePath, "name", Kind::String).get<std::string>();
            // State names must be unique within their layer, as transitions and the default state
            // are found by name. Two layers may both have an "Idle"; the full path, such as
            // "Base.Idle", tells them apart.
            for (const auto& earlier : layer.states)
                if (earlier.name == state.name) reader.Fail(Join(statePath, "name"), "repeats an earlier state name");
            const auto& motions = reader.Required(states[s], statePath, "clips", Kind::Array);
            for (std::size_t m = 0; m < motions.size(); ++m) {
                const std::string motionPath = Index(Join(statePath, "clips"), m);
                reader.Expect(motions[m], motionPath, Kind::String);
                // States share the clip objects of the controller's list, which is why the clips
                // are read first. A clip listed twice in one state is kept twice and so counts
                // twice in the state's average length and weights.
                auto clip = controller->FindClip(motions[m].get_ref<const std::string&>());
                if (!clip) reader.Fail(motionPath, "names no clip of \"clips\"");
                state.motions.push_back(std::move(clip));
            }
            if (const json* speed = reader.Optional(states[s], statePath, "speed", Kind::Number))
                state.speed = speed->get<float>();
            layer.states.push_back(std::move(state));
        }
        // Looked up after the loop over the states, so it may name any of them. Without the field,
        // the layer keeps the default index it was made with.
        if (const json* initial = reader.Optional(layers[l], path, "defaultState", Kind::String)) {
            bool found = false;
            for (std::size_t s = 0; s < layer.states.size(); ++s) {
                if (layer.states[s].name == initial->get_ref<const std::string&>()) {
                    layer.defaultState = static_cast<int>(s);
                    found = true;
                }
            }
            if (!found) reader.Fail(Join(path, "defaultState"), "names no state of the layer");
        }
        // Once every state is known, as a transition may lead to a later one.
        for (std::size_t s = 0; s < states.size(); ++s) {
            // Gathered in a list of its own and moved into the state afterwards, so the layer is
            // just read while the target names are looked up in it.
            std::vector<AnimatorStateTransition> transitions;
            ReadTransitions(reader, states[s], Index(Join(path, "states"), s), transitions, layer, *controller,
                            "transitions");
            layer.states[s].transitions = std::move(transitions);
        }
        // These go straight into the layer that is also passed for lookup. That works because
        // ReadTransition reads the layer's states and not the list being filled.
        ReadTransitions(reader, layers[l], path, layer.anyStateTransitions, layer, *controller,
                        "anyStateTransitions");
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

// Loads by resource path: the loader passes the parsed JSON and a file name to the lambda, and the
// same checks apply as for a controller read straight from a file.
std::shared_ptr<AnimatorController> AssetKind<AnimatorController>::Load(const std::string& path) {
    return Resources::LoadFromJson<AnimatorController>(
        path, [](const json& data, const std::string& file) { return LoadAnimatorController(data, file); });
}

// Reads from a file path without going through Resources. A failed read and text that is not JSON
// both throw AnimationDataError; from there on it takes the same way as any other controller.
std::shared_ptr<AnimatorController> LoadAnimatorControllerFile(const std::filesystem::path& path) {
    FileContents file = File::Read(path.string());
    if (!file.ok()) throw AnimationDataError(file.error);
    // The last argument turns off the parser's own exceptions, so bad text gives a discarded
    // value, and the next line reports it with the file's path.
    json data = json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (data.is_discarded()) throw AnimationDataError(path.string() + ": is not valid JSON");
    return LoadAnimatorController(data, path.string());
}

}  // namespace engine
