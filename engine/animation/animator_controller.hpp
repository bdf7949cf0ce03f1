#pragma once
// Animator controllers: the authored layers, states, clips and parameters an animator plays, and
// override sets that swap clips by name without touching the controller underneath.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A clip is only the facts the game reads back: no curves, no pose.
struct AnimationClip {
    std::string name;
    float frameRate = 30.0F;
    float length = 1.0F;  // seconds
};

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0F;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test on a parameter: If and IfNot read a bool or trigger; Greater and Less compare a float or
// int with the threshold; Equals and NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0F;
};

// A switch to another state of the same layer, taken in the step where every condition holds and,
// with an exit time, the source state has reached that normalised time. The switch is immediate
// (no cross-fade): the destination starts at 0. Triggers its conditions read are consumed.
struct AnimatorStateTransition {
    int destinationState = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0F;
};

struct AnimatorState {
    std::string name;
    std::vector<AnimatorStateTransition> transitions;  // tried in order
    // Several clips make a blend; none is a legal empty state.
    std::vector<std::shared_ptr<AnimationClip>> motions;
    float speed = 1.0F;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.0F;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // index into states; ignored when there are none
    // Tried before the current state's own, from whichever state plays (never into itself).
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

class AnimatorController;

// What an animator is given: a controller or an override set over one.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    std::string name;

    // The clips the controller plays, in authored order, with any override applied.
    [[nodiscard]] virtual std::vector<std::shared_ptr<AnimationClip>> animationClips() const = 0;
    // The controller at the bottom of any chain of override sets.
    [[nodiscard]] virtual const AnimatorController* baseController() const = 0;
    // The clip actually played in place of the authored clip `original`.
    [[nodiscard]] virtual std::shared_ptr<AnimationClip> Resolve(
        const std::shared_ptr<AnimationClip>& original) const = 0;
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;  // authored order: index 0 is "clip 0"
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> animationClips() const override { return clips; }
    [[nodiscard]] const AnimatorController* baseController() const override { return this; }
    [[nodiscard]] std::shared_ptr<AnimationClip> Resolve(
        const std::shared_ptr<AnimationClip>& original) const override {
        return original;
    }
    [[nodiscard]] std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;
};

// Replaces clips of an underlying controller, keyed by the original clip's name. Changes are seen
// by every animator using the set at once; giving the set to an animator again is harmless.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;  // what lies underneath

    // The replacement for the original clip named `originalName`, or that original when there is
    // none (none at all when the controller has no such clip).
    [[nodiscard]] std::shared_ptr<AnimationClip> operator[](std::string_view originalName) const;
    // Sets (or, with a null clip, removes) the replacement of the clip named `originalName`.
    void Set(std::string_view originalName, std::shared_ptr<AnimationClip> clip);
    [[nodiscard]] int overridesCount() const;
    // Pairs of (original, replacement or null) for every clip of the controller underneath.
    [[nodiscard]] std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>>
    GetOverrides() const;

    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> animationClips() const override;
    [[nodiscard]] const AnimatorController* baseController() const override;
    [[nodiscard]] std::shared_ptr<AnimationClip> Resolve(
        const std::shared_ptr<AnimationClip>& original) const override;

private:
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides_;
};

// Raised by the loaders for scene data that is not what they expect; the text names the file
// and the field.
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a controller definition:
//   { "name": str,
//     "clips": [ { "name": str, "frameRate": num > 0, "length": num >= 0 } ],
//     "parameters": [ { "name": str, "type": "Float"|"Int"|"Bool"|"Trigger", "default"?: value } ],
//     "layers": [ { "name": str, "weight": num, "defaultState"?: str,
//                   "states": [ { "name": str, "clips": [clip name], "speed"?: num,
//                                 "transitions"?: [transition] } ],
//                   "anyStateTransitions"?: [transition] } ] }
// transition: { "to": state name, "exitTime"?: num >= 0,
//               "conditions"?: [ { "parameter": str,
//                                  "mode": "If"|"IfNot"|"Greater"|"Less"|"Equals"|"NotEqual",
//                                  "threshold"?: num } ] }
// with at least a condition or an exit time, and each mode fitting its parameter's type.
// `file` only serves the error text.
std::shared_ptr<AnimatorController> LoadAnimatorController(const nlohmann::json& data, std::string_view file);
std::shared_ptr<AnimatorController> LoadAnimatorControllerFile(const std::filesystem::path& path);

template <class A>
struct AssetKind;
// A controller field of a scene file names the JSON resource of the controller; an animator's
// field of the general type gets a controller too.
template <>
struct AssetKind<AnimatorController> {
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
};
template <>
struct AssetKind<RuntimeAnimatorController> {
    static std::shared_ptr<RuntimeAnimatorController> Load(const std::string& path) {
        return AssetKind<AnimatorController>::Load(path);
    }
};

}  // namespace engine
