#pragma once
// Field access for the camera loaders: every missing or wrong-typed field is reported with the
// file and the full field path ("cameras[1].lens.fieldOfView").

#include "engine/core/json_fields.hpp"
#include "engine/camera/camera_loader.hpp"

namespace engine::camera_json {

using namespace json_fields;
using Reader = json_fields::Reader<CameraDataError>;

}  // namespace engine::camera_json
