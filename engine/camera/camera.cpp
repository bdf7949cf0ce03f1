/*
 * Keeps the process-wide screen settings and works out a camera's viewport, matrices, point
 * conversions and rays from them. The data runs one way: screen or target texture size gives
 * pixelRect(), that gives the aspect, the aspect feeds the projection, and view, projection and
 * rectangle together go to camera_math. Results are computed afresh on each call, so a changed
 * resolution or transform shows at once unless an override set by the caller stands in its way.
 * Rendering here means announcing the camera to the event's handlers and then recording the render
 * with Graphics.
 */
#include "engine/camera/camera.hpp"

#include <algorithm>

#include "engine/camera/camera_loader.hpp"
#include "engine/camera/camera_system.hpp"
#include "engine/camera/projection.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/graphics.hpp"

namespace engine {

namespace {
struct Display {
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    std::vector<Resolution> offered;
};
// Built on first use, so code running during static initialisation can call Screen without
// depending on the order of source files. Access takes no lock.
Display& TheDisplay() {
    static Display display;
    return display;
}
// Here rather than in the loader: any program that has cameras can read them from scene files.
const bool camerasReadable = (RegisterCameraAssetReaders(), true);
}  // namespace

int Screen::width() { return TheDisplay().width; }
int Screen::height() { return TheDisplay().height; }
// Each side is held to at least 1, so SetResolution(0, 720) stores 1 x 720 and later divisions by
// screen size stay defined.
void Screen::SetResolution(int width, int height) {
    TheDisplay().width = std::max(1, width);
    TheDisplay().height = std::max(1, height);
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetResolution(width, height);
    TheDisplay().fullScreen = fullScreen;
}
Resolution Screen::currentResolution() { return {width(), height(), 60}; }
std::vector<Resolution> Screen::resolutions() {
    // With no list supplied the current resolution is the single entry, so callers never get an
    // empty list.
    if (TheDisplay().offered.empty()) return {currentResolution()};
    return TheDisplay().offered;
}
void Screen::SetAvailableResolutions(std::vector<Resolution> list) { TheDisplay().offered = std::move(list); }
bool Screen::fullScreen() { return TheDisplay().fullScreen; }
void Screen::SetFullScreen(bool value) { TheDisplay().fullScreen = value; }

Event<Camera&>& RenderPipelineManager::beginCameraRendering() {
    static Event<Camera&> event;
    return event;
}

Camera::Camera() = default;

void Camera::OnCreate() { CameraSystem::Get().cameras.emplace_back(this); }

// With several tagged cameras the first in Enabled() order wins; the result is null when no
// enabled camera has the tag.
Camera* Camera::main() {
    for (Camera* camera : CameraSystem::Get().Enabled())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return CameraSystem::Get().Enabled(); }

Rect Camera::pixelRect() const {
    const float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(Screen::width());
    const float h = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(Screen::height());
    // The viewport is clipped to the target, as a camera cannot draw outside it.
    const float x0 = std::clamp(rect.x, 0.0F, 1.0F);
    const float y0 = std::clamp(rect.y, 0.0F, 1.0F);
    // Both edges are clamped, not the width: x = -0.25 with width 0.5 gives edges 0 and 0.25,
    // which is 480 pixels of a 1920 target. A rectangle wholly outside collapses to zero size.
    const float x1 = std::clamp(rect.x + rect.width, 0.0F, 1.0F);
    const float y1 = std::clamp(rect.y + rect.height, 0.0F, 1.0F);
    return {x0 * w, y0 * h, std::max(0.0F, x1 - x0) * w, std::max(0.0F, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

// A zero-height viewport answers 1 rather than dividing by zero.
float Camera::aspect() const {
    if (customAspect_) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0F ? r.width / r.height : 1.0F;
}

// The value holds through later changes of resolution, rect or target until ResetAspect().
void Camera::SetAspect(float value) {
    aspect_ = value;
    customAspect_ = true;
}

void Camera::ResetAspect() { customAspect_ = false; }

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    const Transform* t = transform();
    return camera_math::WorldToCamera(t->position(), t->rotation());
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
    view_ = m;
    customView_ = true;
}

void Camera::ResetWorldToCameraMatrix() { customView_ = false; }

// An override is returned as it is, so field of view, aspect and clip planes have no effect while
// it is set.
Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    return orthographic ? camera_math::OrthographicProjection(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                        : camera_math::PerspectiveProjection(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    customProjection_ = true;
}

void Camera::ResetProjectionMatrix() { customProjection_ = false; }

// Starts from the override if there is one. The result is only returned; the camera uses it once
// it is passed to SetProjectionMatrix().
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    return camera_math::Oblique(projectionMatrix(), clipPlane);
}

namespace {
camera_math::Viewport ViewportOf(const Camera& camera) {
    return {camera.worldToCameraMatrix(), camera.projectionMatrix(), camera.pixelRect()};
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return camera_math::WorldToScreen(ViewportOf(*this), position);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    return camera_math::WorldToViewport(ViewportOf(*this), position);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return camera_math::ScreenToWorld(ViewportOf(*this), position);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    return camera_math::ViewportToWorld(ViewportOf(*this), position);
}

// Inverse of ViewportToScreenPoint(): with a rectangle from 960, 960 wide, x = 1440 gives 0.5. The
// depth in z passes through unchanged.
Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.width != 0.0F ? (position.x - r.x) / r.width : 0.0F,
            r.height != 0.0F ? (position.y - r.y) / r.height : 0.0F, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

// The incoming z is ignored, since the ray starts on the near plane. Orthographic rays are
// parallel and share the forward direction; perspective ones run from the near point towards the
// far point.
Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Vector3 nearPoint = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform()->forward()};
    const Vector3 farPoint = ViewportToWorldPoint({position.x, position.y, farClipPlane});
    return {nearPoint, farPoint - nearPoint};
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

void Camera::Render() { RenderInternal(true); }

void Camera::RenderInternal(bool onDemand) {
    ++renderCount_;
    // Must come before the record is made, so that changes handlers make to cullingMask are
    // captured too.
    RenderPipelineManager::beginCameraRendering().Invoke(*this);
    // Handlers may flip culling for this render alone (mirrors): it is read after them.
    CameraRenderRecord& record = Graphics::RecordRender(this, entity() ? entity()->name() : std::string(),
                                                        onDemand, cullingMask);
    record.invertCulling = GL::invertCulling;
}

}  // namespace engine
