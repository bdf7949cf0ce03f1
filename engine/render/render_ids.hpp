#pragma once
// Shared internals of the render objects.

#include <string>

namespace engine::render_detail {

// Instance ids shared by every render object (meshes, materials, textures), unique for the run.
int NextInstanceId();
// The engine's error log.
void Error(const std::string& message);

}  // namespace engine::render_detail
