#pragma once
// Cameras: real projection maths over the object's transform, and a recorded render. The render
// pass of each frame (Phase::Render) lets camera brains move their cameras first, then raises the
// before-rendering event of every enabled camera in depth order and records what it draws.

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/screen.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/ray.hpp"
#include "engine/render/texture.hpp"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, Reflection = 16 };

class Camera : public Component {
public:
    Camera();

    float fieldOfView = 60.0F;  // vertical, degrees
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000.0F;
    bool orthographic = false;
    float orthographicSize = 5.0F;
    Rect rect{0.0F, 0.0F, 1.0F, 1.0F};  // viewport, as fractions of the target
    float depth = 0.0F;                 // render order: lower first
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687F, 0.3019608F, 0.4745098F, 0.0F};
    int cullingMask = -1;
    bool allowHDR = true;
    bool allowMSAA = true;
    std::shared_ptr<RenderTexture> targetTexture;
    CameraType cameraType = CameraType::Game;
    // The render pipeline's per-camera settings.
    bool renderPostProcessing = false;
    bool renderShadows = true;
    bool requiresDepthTexture = false;
    bool requiresOpaqueTexture = false;
    int antialiasing = 0;  // 0 none; otherwise the pipeline's mode number
    int rendererIndex = 0;
    void SetRenderer(int index) { rendererIndex = index; }

    // The camera of the scene tagged "MainCamera" (first enabled one), none when there is none.
    static Camera* main();
    // Enabled cameras of active objects, in render order.
    static std::vector<Camera*> allCameras();

    // Pixels of the target (the texture, else the screen) covered by `rect`.
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    // The same after dynamic resolution, which this engine does not scale.
    [[nodiscard]] int scaledPixelWidth() const { return pixelWidth(); }
    [[nodiscard]] int scaledPixelHeight() const { return pixelHeight(); }

    // Width over height of the pixel rectangle unless set.
    [[nodiscard]] float aspect() const;
    void SetAspect(float value);
    void ResetAspect();

    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix();
    [[nodiscard]] Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix();
    [[nodiscard]] Matrix4x4 nonJitteredProjectionMatrix() const { return projectionMatrix(); }
    // The projection with its near plane replaced by `clipPlane`, given in camera space.
    [[nodiscard]] Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 position) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 position) const;
    // z is the distance in front of the camera, in world units.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the screen point.
    [[nodiscard]] Ray ScreenPointToRay(Vector3 position) const;
    [[nodiscard]] Ray ViewportPointToRay(Vector3 position) const;

    // Renders this camera once, now, whether enabled or not: raises the before-rendering event and
    // records the render (marked as on demand).
    void Render();
    // Renders of this camera since it was made, the frame's passes and on-demand ones alike.
    [[nodiscard]] int renderCount() const { return renderCount_; }

    void OnCreate() override;

private:
    friend struct CameraSystem;
    void RenderInternal(bool onDemand);

    int renderCount_ = 0;
    bool customAspect_ = false;
    float aspect_ = 1.0F;
    bool customView_ = false;
    Matrix4x4 view_;
    bool customProjection_ = false;
    Matrix4x4 projection_;
};

struct RenderPipelineManager {
    // Raised for every camera just before it renders, in the frame's pass and on demand alike.
    static Event<Camera&>& beginCameraRendering();
};

// Face culling flipped for renders made while set (mirror renders); recorded with each render.
struct GL {
    static inline bool invertCulling = false;
};

}  // namespace engine
