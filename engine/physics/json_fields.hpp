#pragma once
// Field access for the physics loaders: every missing or wrong-typed field is reported with the
// file and the full field path ("colliders[1].size[2]").

#include "engine/core/json_fields.hpp"
#include "engine/physics/physics.hpp"

namespace engine::physics_json {

using namespace json_fields;
using Reader = json_fields::Reader<PhysicsDataError>;

}  // namespace engine::physics_json
