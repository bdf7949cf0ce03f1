#pragma once
// Field access for the animation loaders: every missing or wrong-typed field is reported with the
// file and the full field path ("layers[1].states[0].clips[2]").

#include "engine/core/json_fields.hpp"
#include "engine/animation/animator_controller.hpp"

namespace engine::animation_json {

using namespace json_fields;
using Reader = json_fields::Reader<AnimationDataError>;

}  // namespace engine::animation_json
