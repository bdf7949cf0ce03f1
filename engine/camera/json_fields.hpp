#pragma once
// Field access for the camera loaders: every missing or wrong-typed field is reported with the
// file and the full field path ("cameras[1].lens.fieldOfView").

#include "engine/core/json_fields.hpp"
#include "engine/camera/camera_loader.hpp"

namespace engine::camera_json {

using json_fields::Index;
using json_fields::Is;
using json_fields::Join;
using json_fields::json;
using json_fields::Kind;
using json_fields::KindName;
using Reader = json_fields::Reader<CameraDataError>;

}  // namespace engine::camera_json
