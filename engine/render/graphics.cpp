/*
 * Queues mesh draws for the coming render pass and records which draws each camera render took.
 * DrawMesh fills the queue, RecordRender copies matching draws into a render record, and the end
 * of the pass turns the queue into the last frame's draws. Two systems in the Render phase open
 * and close the pass, and the flag they set decides which list RecordRender reads. Without a
 * current engine, DrawMesh drops its call and the reading functions return empty results.
 */
#include "engine/render/graphics.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Both callbacks capture this, so the object must stay at one address while they are registered.
struct GraphicsRecordService {
    std::vector<DrawMeshCall> queued;
    std::vector<DrawMeshCall> lastDraws;
    std::vector<CameraRenderRecord> renders;
    bool inPass = false;
    SystemHandle begin;
    SystemHandle end;

    GraphicsRecordService() {
        Engine& engine = Engine::Current();
        begin = engine.AddSystem(Phase::Render, order::CameraBrains - 100, [this] {
            // Clearing at the start of a pass, not at its end, keeps the previous renders readable
            // until the next pass begins.
            renders.clear();
            inPass = true;
        });
        end = engine.AddSystem(Phase::Render, order::Drawing, [this] {
            // The whole queue moves, including draws no camera took; the clear then gives the
            // moved-from vector a definite empty state.
            lastDraws = std::move(queued);
            queued.clear();
            inPass = false;
        });
    }
};

namespace {

GraphicsRecordService* Record() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->Service<GraphicsRecordService>() : nullptr;
}

// Lasting empty lists, so the functions that return references have something to refer to when
// there is no engine.
const std::vector<CameraRenderRecord> kNoRenders;
const std::vector<DrawMeshCall> kNoDraws;

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                        int layer, const Camera* camera, int submeshIndex, const MaterialPropertyBlock* properties) {
    GraphicsRecordService* record = Record();
    // A null mesh is dropped here, but a null material is queued as it is.
    if (!mesh || record == nullptr) return;
    DrawMeshCall call;
    call.mesh = std::move(mesh);
    call.matrix = matrix;
    call.material = std::move(material);
    call.layer = layer;
    call.camera = camera;
    call.submeshIndex = submeshIndex;
    if (properties != nullptr) call.properties = *properties;
    record->queued.push_back(std::move(call));
}

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, Vector3 position, Quaternion rotation,
                        std::shared_ptr<Material> material, int layer, const Camera* camera, int submeshIndex,
                        const MaterialPropertyBlock* properties) {
    DrawMesh(std::move(mesh), Matrix4x4::TRS(position, rotation, Vector3::one), std::move(material), layer, camera,
             submeshIndex, properties);
}

const std::vector<CameraRenderRecord>& Graphics::renders() {
    GraphicsRecordService* record = Record();
    return record != nullptr ? record->renders : kNoRenders;
}

const std::vector<DrawMeshCall>& Graphics::lastFrameDraws() {
    GraphicsRecordService* record = Record();
    return record != nullptr ? record->lastDraws : kNoDraws;
}

int Graphics::RenderCount(const Camera* camera) {
    int count = 0;
    for (const auto& r : renders())
        if (r.camera == camera) ++count;
    return count;
}

// The returned reference points into the renders vector, so it holds only until another render is
// recorded or the next pass clears the list.
CameraRenderRecord& Graphics::RecordRender(const Camera* camera, std::string cameraName, bool onDemand,
                                           int cullingMask) {
    GraphicsRecordService& record = Engine::Current().Service<GraphicsRecordService>();
    CameraRenderRecord render;
    render.camera = camera;
    render.cameraName = std::move(cameraName);
    render.frame = Time::frame();
    render.onDemand = onDemand;
    // The frame's pass takes the queued draws; a render after it sees the draws of that pass, as
    // the frame's geometry is what it renders again.
    const auto& source = record.inPass ? record.queued : record.lastDraws;
    // Draws are copied, so several cameras can take the same one. Masking the layer with 31 keeps
    // the shift in range: layer 33 is tested as layer 1.
    for (const auto& call : source)
        if ((call.camera == nullptr || call.camera == camera) && (cullingMask & (1 << (call.layer & 31))) != 0)
            render.draws.push_back(call);
    record.renders.push_back(std::move(render));
    return record.renders.back();
}

}  // namespace engine
