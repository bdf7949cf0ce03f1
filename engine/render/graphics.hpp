#pragma once
// Immediate draws and the record of what each frame rendered (per engine; with no engine nothing
// is recorded). Nothing is rasterised: a camera's
// render is a record holding the draws it took, which is what tests read.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class Camera;

struct DrawMeshCall {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 matrix;
    std::shared_ptr<Material> material;
    int layer = 0;
    const Camera* camera = nullptr;  // none: every camera draws it
    int submeshIndex = 0;
    std::optional<MaterialPropertyBlock> properties;  // a copy, as the block may change afterwards
};

struct CameraRenderRecord {
    const Camera* camera = nullptr;
    std::string cameraName;
    int frame = 0;
    bool onDemand = false;  // asked for by Camera::Render rather than the frame's own pass
    bool invertCulling = false;
    std::vector<DrawMeshCall> draws;
};

struct Graphics {
    // Draws the mesh in the coming render pass only, for one camera or for all of them.
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                         int layer, const Camera* camera = nullptr, int submeshIndex = 0,
                         const MaterialPropertyBlock* properties = nullptr);
    static void DrawMesh(std::shared_ptr<Mesh> mesh, Vector3 position, Quaternion rotation,
                         std::shared_ptr<Material> material, int layer, const Camera* camera = nullptr,
                         int submeshIndex = 0, const MaterialPropertyBlock* properties = nullptr);

    // The renders of the last frame that rendered, in order (on-demand renders at its end included).
    static const std::vector<CameraRenderRecord>& renders();
    // Every draw issued for the last render pass, taken by a camera or not.
    static const std::vector<DrawMeshCall>& lastFrameDraws();
    // Renders of one camera in the last frame.
    static int RenderCount(const Camera* camera);

    // For the camera system: records a render of `camera` with the draws meant for it whose layer
    // is in `cullingMask`. The record of a frame starts with its render phase and the queued draws
    // go with the phase's end.
    static CameraRenderRecord& RecordRender(const Camera* camera, std::string cameraName, bool onDemand,
                                            int cullingMask = -1);
};

// Per-engine record keeping behind Graphics; made on first use in an engine.
struct GraphicsRecordService;


}  // namespace engine
