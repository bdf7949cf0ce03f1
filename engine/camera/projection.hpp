#pragma once
// Projection maths of a camera, free of any scene object so it can be checked against hand
// computed values. World space is left-handed (z forward); view space looks down -z; clip space
// has z in [-1, 1]; screen space is in pixels from the bottom-left corner, z the depth in world
// units in front of the camera.

#include "engine/core/math.hpp"

namespace engine::camera_math {

// View matrix of a camera at `position` turned by `rotation` (scale is ignored, as cameras do).
Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);

Matrix4x4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip);
Matrix4x4 OrthographicProjection(float orthographicSize, float aspect, float nearClip, float farClip);

// The projection with its near plane replaced by `clipPlane` (a plane in view space, (n, d) with
// n.p + d = 0 on it; points with n.p + d > 0 are kept), so that geometry behind the plane is
// clipped while the far plane stays where it was as far as possible.
Matrix4x4 Oblique(const Matrix4x4& projection, Vector4 clipPlane);

// The reflection across the plane (n, d), n of unit length, points with n.p + d = 0 on it: the 3 x 3
// part is identity - 2 n n^T and the translation -2 d n.
Matrix4x4 PlaneReflection(Vector4 plane);

struct Viewport {
    Matrix4x4 view;
    Matrix4x4 projection;
    Rect pixelRect;
};

Vector3 WorldToScreen(const Viewport& v, Vector3 world);
// `screen.z` is the depth in world units in front of the camera.
Vector3 ScreenToWorld(const Viewport& v, Vector3 screen);
Vector3 WorldToViewport(const Viewport& v, Vector3 world);
Vector3 ViewportToWorld(const Viewport& v, Vector3 viewport);

// Whether the axis-aligned box (centre, half extents) meets the view volume of `viewProjection`
// (projection x view; clip z in [-1, 1]). Conservative near the volume's corners, as culling is.
bool BoxInFrustum(const Matrix4x4& viewProjection, Vector3 center, Vector3 extents);

// The depth of a clip-space point in normalised device coordinates (between -1 and 1 when kept).
float NdcDepth(const Matrix4x4& projection, Vector3 viewPoint);

}  // namespace engine::camera_math
