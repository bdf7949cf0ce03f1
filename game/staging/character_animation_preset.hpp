#pragma once
// A character's animation values as a story override or a timeline clip gives them: which body
// and face clips play, how much each layer weighs and how fast the parts move.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/fields.hpp"

namespace CharacterAnimation {

class CharacterAnimation_Preset {
public:
    std::string name;
    bool BodyOverride = false;
    std::shared_ptr<engine::AnimationClip> bodyClipToPlay;
    float bodyIntensity = 1.0f;
    std::int32_t bodyStepBySecond = 4;
    bool BreathOverride = false;
    float breathIntensity = 0.0f;
    float breathSpeed = 1.0f;
    bool ExpressionOverride = false;
    std::shared_ptr<engine::AnimationClip> expressClipToPlay;
    std::shared_ptr<engine::AnimationClip> expressClipMOToPlay;
    float expressionIntensity = 1.0f;
    float expressionSpeed = 1.0f;
    bool BlinkOverride = false;
    float blinkIntensity = 0.0f;
    float blinkSpeed = 1.0f;
    bool EyeMovementOverride = false;
    float eyeMoveIntensity = 0.0f;
    float eyeMoveSpeed = 1.0f;

    // A preset made as a copy of another takes every field.
    std::shared_ptr<CharacterAnimation_Preset> Copy() const { return std::make_shared<CharacterAnimation_Preset>(*this); }
};

// Reads a preset resource:
//   { "controller": resource path of the character's controller (its clips are named below),
//     "name"?: str, and any of the preset's fields by name, clips by their names in that controller }
// A clip the controller does not have, an unknown field or a value of the wrong kind throws,
// naming the file and the field.
std::shared_ptr<CharacterAnimation_Preset> ReadPreset(const nlohmann::json& data, const std::string& file);

}  // namespace CharacterAnimation

// A preset field of a scene file names its resource.
template <>
struct engine::AssetKind<CharacterAnimation::CharacterAnimation_Preset> {
    static std::shared_ptr<CharacterAnimation::CharacterAnimation_Preset> Load(const std::string& path);
};
