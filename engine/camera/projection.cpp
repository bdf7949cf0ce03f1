#include "engine/camera/projection.hpp"

#include <cmath>

namespace engine::camera_math {

Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation) {
    return Matrix4x4::Scale(Vector3(1.0F, 1.0F, -1.0F)) *
           Matrix4x4::TRS(position, rotation, Vector3::one).inverse();
}

Matrix4x4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip) {
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClip, farClip);
}

Matrix4x4 OrthographicProjection(float orthographicSize, float aspect, float nearClip, float farClip) {
    const float h = orthographicSize;
    const float w = orthographicSize * aspect;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClip, farClip);
}

Matrix4x4 Oblique(const Matrix4x4& projection, Vector4 clipPlane) {
    // The corner of the view volume opposite the plane, in view space; scaling the plane so that
    // this corner lands on the far plane keeps as much depth precision as the plane allows.
    const Vector4 corner = projection.inverse() *
                           Vector4(math::Sign(clipPlane.x), math::Sign(clipPlane.y), 1.0F, 1.0F);
    const float dot = Vector4::Dot(clipPlane, corner);
    if (std::fabs(dot) < 1e-20F) return projection;  // a plane through the eye: nothing sensible to do
    const Vector4 c = clipPlane * (2.0F / dot);
    Matrix4x4 out = projection;
    out(2, 0) = c.x - projection(3, 0);
    out(2, 1) = c.y - projection(3, 1);
    out(2, 2) = c.z - projection(3, 2);
    out(2, 3) = c.w - projection(3, 3);
    return out;
}

Matrix4x4 PlaneReflection(Vector4 plane) {
    const float n[3] = {plane.x, plane.y, plane.z};
    Matrix4x4 r = Matrix4x4::Identity();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) r(row, col) -= 2.0F * n[row] * n[col];
        r(row, 3) = -2.0F * plane.w * n[row];
    }
    return r;
}

Vector3 WorldToViewport(const Viewport& v, Vector3 world) {
    const Vector3 view = v.view.MultiplyPoint3x4(world);
    const Vector4 clip = v.projection * Vector4(view, 1.0F);
    // A point in the eye's plane has no projection; report the centre rather than infinities.
    const float w = std::fabs(clip.w) > 1e-20F ? clip.w : 1.0F;
    return {(clip.x / w + 1.0F) * 0.5F, (clip.y / w + 1.0F) * 0.5F, -view.z};
}

Vector3 WorldToScreen(const Viewport& v, Vector3 world) {
    const Vector3 p = WorldToViewport(v, world);
    return {v.pixelRect.x + p.x * v.pixelRect.width, v.pixelRect.y + p.y * v.pixelRect.height, p.z};
}

Vector3 ViewportToWorld(const Viewport& v, Vector3 viewport) {
    const float nx = viewport.x * 2.0F - 1.0F;
    const float ny = viewport.y * 2.0F - 1.0F;
    const float zv = -viewport.z;  // view-space z of the wanted point
    const Matrix4x4& P = v.projection;
    // Rows 0, 1 and 3 of the projection give ndc x and y; solve for the view-space x and y at the
    // given depth (row 2 is left out on purpose: an oblique plane changes only that row).
    const float a00 = P(0, 0) - nx * P(3, 0);
    const float a01 = P(0, 1) - nx * P(3, 1);
    const float a10 = P(1, 0) - ny * P(3, 0);
    const float a11 = P(1, 1) - ny * P(3, 1);
    const float b0 = nx * (P(3, 2) * zv + P(3, 3)) - (P(0, 2) * zv + P(0, 3));
    const float b1 = ny * (P(3, 2) * zv + P(3, 3)) - (P(1, 2) * zv + P(1, 3));
    const float det = a00 * a11 - a01 * a10;
    Vector3 view(0.0F, 0.0F, zv);
    if (std::fabs(det) > 1e-20F) {
        view.x = (b0 * a11 - a01 * b1) / det;
        view.y = (a00 * b1 - b0 * a10) / det;
    }
    return v.view.inverse().MultiplyPoint3x4(view);
}

Vector3 ScreenToWorld(const Viewport& v, Vector3 screen) {
    const float w = v.pixelRect.width != 0.0F ? v.pixelRect.width : 1.0F;
    const float h = v.pixelRect.height != 0.0F ? v.pixelRect.height : 1.0F;
    return ViewportToWorld(v, {(screen.x - v.pixelRect.x) / w, (screen.y - v.pixelRect.y) / h, screen.z});
}

bool BoxInFrustum(const Matrix4x4& viewProjection, Vector3 center, Vector3 extents) {
    // The six planes of the volume are the last row of the matrix plus or minus each other row.
    const Vector4 w = viewProjection.GetRow(3);
    for (int row = 0; row < 3; ++row) {
        const Vector4 r = viewProjection.GetRow(row);
        for (const float sign : {1.0F, -1.0F}) {
            const Vector4 plane(w.x + sign * r.x, w.y + sign * r.y, w.z + sign * r.z, w.w + sign * r.w);
            const float reach = std::abs(plane.x) * extents.x + std::abs(plane.y) * extents.y +
                                std::abs(plane.z) * extents.z;
            if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w + reach < 0.0F) return false;
        }
    }
    return true;
}

float NdcDepth(const Matrix4x4& projection, Vector3 viewPoint) {
    const Vector4 clip = projection * Vector4(viewPoint, 1.0F);
    return clip.z / clip.w;
}

}  // namespace engine::camera_math
