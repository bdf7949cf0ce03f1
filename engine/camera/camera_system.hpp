#pragma once
// The camera facility's per-engine state: every camera, brain and enabled virtual camera, and the
// render-phase systems that move and render them.

#include <cstdint>
#include <vector>

#include "engine/core/engine.hpp"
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
};

}  // namespace engine
