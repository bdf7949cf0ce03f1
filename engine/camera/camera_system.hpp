#pragma once
// The camera facility's per-engine state: every camera, brain and enabled virtual camera, and the
// render-phase systems that move and render them.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

struct CameraSystem {
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
    std::vector<Ref<VirtualCamera>> enabledVirtualCameras;
    std::uint64_t enableCounter = 0;
    SystemHandle brainStep;
    SystemHandle cameraStep;

    CameraSystem();
    static CameraSystem& Get() { return Engine::Current().Service<CameraSystem>(); }

    // Enabled cameras of active objects by depth (creation order among equals).
    std::vector<Camera*> Enabled();
    void StepBrains();
    void RenderCameras();
    // After the frame's pass: a renderer is visible when it is enabled on an active object and its
    // bounds meet the view volume of a camera of the pass whose culling mask holds its layer.
    static void Cull(const std::vector<std::pair<Matrix4x4, int>>& views);
};

}  // namespace engine
