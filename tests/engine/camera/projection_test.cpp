/*
 * Checks the camera_math functions on their own, without an engine or a camera object.
 * MakeViewport joins a view matrix, a projection and a pixel rect, and the tests send points
 * through it to the screen and back. View space looks down -z, while a screen point's z is the
 * positive distance ahead; projected depth runs from -1 at the near plane to 1 at the far one. The
 * oblique tests put a clip plane in place of the near plane and check which points remain.
 */
#include "engine/camera/projection.hpp"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

using camera_math::Viewport;

// Half the height of a 60 degree view at distance 1; multiply by the distance, and by the aspect
// for the half width.
constexpr float kTan30 = 0.57735026F;

// The aspect comes from the pixel rect, so projection and viewport cannot disagree. The rect's
// height must not be zero.
Viewport MakeViewport(float fov, Rect pixels, Vector3 position, Quaternion rotation) {
    const float aspect = pixels.width / pixels.height;
    return {camera_math::WorldToCamera(position, rotation),
            camera_math::PerspectiveProjection(fov, aspect, 0.3F, 1000.0F), pixels};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct ScreenCase {
    const char* name;
    float fov;
    Rect pixels;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;  // worked out by hand from the field of view and the aspect
};

TEST(CameraProjection, WorldToScreenMatchesHandComputedPointsAndRoundTrips) {
    // At 90 degrees the half height equals the distance, so (2.5, -2.5) at distance 5 is halfway
    // to the edges: 500 + 250 and 500 - 250. For the right-half viewport the aspect is 0.5 and the
    // half width at distance 2 is 1, so x = -0.5 gives 750 - 125 = 625.
    const std::vector<ScreenCase> cases = {
        {"centre of a 16:9 screen", 60.0F, {0, 0, 1920, 1080}, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {960, 540, 10}},
        // x = z tan(30) aspect sits on the right edge
        {"right edge at 16:9", 60.0F, {0, 0, 1920, 1080}, {0, 0, 0}, {0, 0, 0},
         {10 * kTan30 * 16 / 9, 0, 10}, {1920, 540, 10}},
        {"top-right corner at 90 degrees, square", 90.0F, {0, 0, 1000, 1000}, {0, 0, 0}, {0, 0, 0}, {5, 5, 5},
         {1000, 1000, 5}},
        {"quarter point at 90 degrees", 90.0F, {0, 0, 1000, 1000}, {0, 0, 0}, {0, 0, 0}, {2.5F, -2.5F, 5},
         {750, 250, 5}},
        {"aspect 2 at 60 degrees", 60.0F, {0, 0, 800, 400}, {0, 0, 0}, {0, 0, 0},
         {10 * kTan30, -5 * kTan30, 10}, {600, 100, 10}},
        {"narrow 30 degrees, tall screen", 30.0F, {0, 0, 500, 1000}, {0, 0, 0}, {0, 0, 0},
         {0, 4 * std::tan(15.0F * math::Deg2Rad), 4}, {250, 1000, 4}},
        // turned to look down +x: its right is world -z
        {"moved and turned camera", 60.0F, {0, 0, 1920, 1080}, {1, 2, 3}, {0, 90, 0},
         {11, 2, 3 - 10 * kTan30 * 16 / 9 * 0.5F}, {1440, 540, 10}},
        {"viewport on the right half", 90.0F, {500, 0, 500, 1000}, {0, 0, 0}, {0, 0, 0}, {-0.5F, 0, 2},
         {625, 500, 2}},
        {"point behind the camera has negative depth", 60.0F, {0, 0, 1920, 1080}, {0, 0, 0}, {0, 0, 0},
         {0, 0, -5}, {960, 540, -5}},
    };
    for (const auto& c : cases) {
        const Viewport v = MakeViewport(c.fov, c.pixels, c.cameraPosition, Quaternion::Euler(c.cameraEuler));
        const Vector3 screen = camera_math::WorldToScreen(v, c.world);
        ExpectNear(screen, c.screen, 0.05F, c.name);
        // Goes back from the computed screen point, not the tabulated one, so the pixel tolerance
        // above does not leak into the world error.
        ExpectNear(camera_math::ScreenToWorld(v, screen), c.world, 1e-3F, std::string(c.name) + " (back)");
    }
}

TEST(CameraProjection, OrthographicScreenPointsAreIndependentOfDepth) {
    // A half height of 5 and an aspect of 2 show 20 x 10 units on 800 x 400 pixels, 40 pixels to a
    // unit.
    const Viewport v{camera_math::WorldToCamera({}, Quaternion::identity),
                     camera_math::OrthographicProjection(5.0F, 2.0F, 0.3F, 1000.0F), Rect(0, 0, 800, 400)};
    for (float depth : {1.0F, 10.0F, 500.0F}) {
        ExpectNear(camera_math::WorldToScreen(v, {10, 5, depth}), {800, 400, depth}, 1e-3F, "corner");
        // Pixel 200 is 200 left of the centre and pixel 100 is 100 below it: -200 / 40 = -5 and
        // -100 / 40 = -2.5 at each depth.
        ExpectNear(camera_math::ScreenToWorld(v, {200, 100, depth}), {-5, -2.5F, depth}, 1e-3F, "back");
    }
}

struct ClipCase {
    const char* name;
    Vector4 plane;  // in view space
    Vector3 world;
    // True when the point is on the positive side of the plane.
    bool kept;
};

TEST(CameraProjection, ObliquePlaneKeepsItsFrontSideAndClipsTheBack) {
    // Camera at the origin looking down +z; view space has z = -world z.
    const Viewport plain = MakeViewport(60.0F, {0, 0, 1600, 900}, {}, Quaternion::identity);
    // With view z = -world z the plane's value is world z - 5: 2 for the point at 7, and -2 for
    // the one at 3.
    const Vector4 facingAway{0, 0, -1, -5};  // keeps world z > 5
    const Vector3 tilt = Vector3(0.6F, 0, -0.8F);
    // For (2, 0, 6) the value is 1.2 + 4.8 - 4 = 2, kept. For (-4, 0, 6) it is -2.4 + 4.8 - 4 =
    // -1.6, clipped.
    const Vector4 tilted{tilt.x, tilt.y, tilt.z, -4};  // keeps 0.6 x + 0.8 z > 4
    const std::vector<ClipCase> cases = {
        {"beyond a plane facing away", facingAway, {0, 0, 7}, true},
        {"far beyond it", facingAway, {3, -2, 200}, true},
        // The plane's scale must not matter: the same plane at ten times keeps the far points.
        {"near the far plane, plane given at ten times its size", facingAway * 10.0F, {0, 0, 900}, true},
        {"between the eye and the plane", facingAway, {0, 0, 3}, false},
        {"just in front of the near plane", facingAway, {0.1F, 0.1F, 0.5F}, false},
        {"tilted, kept side", tilted, {2, 0, 6}, true},
        {"tilted, clipped side though far from the eye", tilted, {-4, 0, 6}, false},
    };
    for (const auto& c : cases) {
        const Matrix4x4 oblique = camera_math::Oblique(plain.projection, c.plane);
        const Vector3 view = plain.view.MultiplyPoint3x4(c.world);
        // The side is worked out from the plane equation without the oblique matrix, so a mistyped
        // row stops the test here instead of looking like a matrix error.
        const float side = c.plane.x * view.x + c.plane.y * view.y + c.plane.z * view.z + c.plane.w;
        ASSERT_EQ(side > 0, c.kept) << c.name << ": the case itself is wrong";
        const float z = camera_math::NdcDepth(oblique, view);
        // A kept point must stay within the far limit too, since replacing the near plane also
        // shifts the far one. A clipped point must fall before the near limit.
        if (c.kept) {
            EXPECT_GE(z, -1.0F) << c.name;
            EXPECT_LE(z, 1.0F) << c.name;
        } else {
            EXPECT_LT(z, -1.0F) << c.name;
        }
        // Only depth changes: the picture is the same.
        const Viewport skewed{plain.view, oblique, plain.pixelRect};
        // z is compared as well, so a screen point's z has to remain the distance ahead and not
        // the projected depth, which the oblique matrix changes.
        ExpectNear(camera_math::WorldToScreen(skewed, c.world), camera_math::WorldToScreen(plain, c.world), 0.01F,
                   c.name);
    }
}

TEST(CameraProjection, ObliquePlanePointsLandOnTheNearPlane) {
    const Viewport plain = MakeViewport(45.0F, {0, 0, 1000, 1000}, {}, Quaternion::identity);
    const Vector4 plane{0, 0, -1, -5};
    const Matrix4x4 oblique = camera_math::Oblique(plain.projection, plane);
    // These points are already in view space: -(-5) - 5 = 0 puts each on the plane, whatever its x
    // and y.
    for (const Vector3 onPlane : {Vector3(0, 0, -5), Vector3(1, -1, -5), Vector3(-2, 0.5F, -5)})
        EXPECT_NEAR(camera_math::NdcDepth(oblique, onPlane), -1.0F, 1e-4F);
}

}  // namespace
}  // namespace engine
