#pragma once
// The animator: which state each layer of a controller plays, how far into it, with which weight,
// and the controller's parameters. It keeps state only; nothing is posed.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/object.hpp"

namespace engine {

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0.0F;
};

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    float normalizedTime = 0.0F;  // whole turns count too: 1.5 is half-way through the second loop
    float length = 0.0F;          // seconds of one pass at speed 1
    float speed = 1.0F;
    [[nodiscard]] bool IsName(std::string_view name) const;
};

class Animator : public Component {
public:
    // Stable 32-bit hash of a state or parameter name (FNV-1a), shared with the state infos.
    static int StringToHash(std::string_view name);

    // Playback rate of every layer; the frame's automatic step and Update(dt) are both scaled.
    float speed = 1.0F;

    // A controller with another layout rebuilds every layer at its default state and weight and every
    // parameter at its default; the same controller again, or an override set over it, keeps the
    // playing state and only changes the clips.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }

    [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }
    [[nodiscard]] std::string GetLayerName(int layer) const;
    [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Plays the state at once. layer -1 means the first layer that has the state; normalizedTime
    // kKeepTime keeps the time when the state already plays on that layer and starts it at 0 otherwise.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    [[nodiscard]] bool HasState(int layer, int stateHash) const;

    // Advances every layer by dt x speed seconds, then takes at most one transition per layer (the
    // layer's any-state ones first); the engine does this each frame (directors phase) with game
    // time for enabled animators on active objects. A disabled animator keeps its state and moves
    // only when this is called: the way for a driver that forces the time each frame (a timeline
    // track) to keep the frame's own step out.
    void Update(float deltaTime);

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clips the layer's state plays, each with its share of the state (equal shares).
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    [[nodiscard]] int GetCurrentAnimatorClipInfoCount(int layer) const;

    using Component::Update;
    void OnCreate() override;

private:
    struct Layer {
        float weight = 0.0F;
        int state = -1;  // index into the controller's layer states; -1 plays nothing
        float normalizedTime = 0.0F;
    };
    struct Parameter {
        AnimatorControllerParameterType type;
        float f = 0.0F;
        int i = 0;
        bool b = false;
    };

    [[nodiscard]] const AnimatorController* base() const;
    [[nodiscard]] bool CheckLayer(int layer, const char* what) const;
    Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* what);
    [[nodiscard]] const Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                                 const char* what) const;
    void Rebuild();
    [[nodiscard]] bool Holds(const AnimatorCondition& condition) const;
    void TakeTransitions(std::size_t layer);

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<std::string> parameterNames_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
