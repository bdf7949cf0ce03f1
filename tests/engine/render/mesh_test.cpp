/*
 * Exercises the mesh container: triangle lists per sub-mesh, texture channels, copying, and
 * normals and bounds. The tests start from a four-corner square, so valid indices run from 0 to 3.
 * Bad input is expected to be refused with a logged error and no exception, leaving the earlier
 * data in place, which is why several tests capture the log.
 */
#include "engine/render/mesh.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Corner 3 is opposite corner 0; corners 1 and 2 are the diagonal that the two triangles share.
std::vector<Vector3> Quad() { return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}; }

TEST(Mesh, SubMeshTrianglesAreKeptApartAndJoinedInOrder) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    // Has to come before sub-mesh 1 is filled: a mesh starts with one, and an index past the count
    // is refused.
    mesh.SetSubMeshCount(2);
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
    ASSERT_TRUE(mesh.SetTriangles({2, 1, 3}, 1));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));

    // One more sub-mesh holding every triangle, the way an outline pass is added.
    mesh.SetSubMeshCount(3);
    EXPECT_TRUE(mesh.GetTriangles(2).empty());
    // The new sub-mesh is still empty here, so the joined list holds just the six indices of the
    // first two.
    ASSERT_TRUE(mesh.SetTriangles(mesh.triangles(), 2));
    EXPECT_EQ(mesh.GetTriangles(2).size(), 6U);

    // Without a sub-mesh argument the call replaces the whole set, taking the count from 3 back to
    // 1.
    ASSERT_TRUE(mesh.SetTriangles({3, 2, 1}));
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

struct BadTriangles {
    const char* name;
    std::vector<int> triangles;
    int submesh;
    const char* error;
};

TEST(Mesh, RefusesTrianglesThatNameNoVertexOrNoSubMesh) {
    const std::vector<BadTriangles> cases = {
        {"index past the last vertex", {0, 1, 4}, 0,
         "Failed setting triangles. Some indices are referencing out of bounds vertices."},
        {"negative index", {0, -1, 2}, 0,
         "Failed setting triangles. Some indices are referencing out of bounds vertices."},
        {"not whole triangles", {0, 1}, 0,
         "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3."},
        {"sub-mesh that does not exist", {0, 1, 2}, 1, "Failed setting triangles. Submesh index 1 is out of bounds."},
    };
    for (const auto& c : cases) {
        Mesh mesh;
        mesh.SetVertices(Quad());
        ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
        // Starts after the valid set-up, so the list compared below holds exactly the one error of
        // the refused call.
        LogCapture log;
        EXPECT_FALSE(mesh.SetTriangles(c.triangles, c.submesh)) << c.name;
        EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2})) << c.name << ": the old triangles stay";
        EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{c.error}) << c.name;
    }
}

TEST(Mesh, TextureChannelsKeepTheirWidth) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    mesh.SetUVs(0, std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh.SetUVs(3, std::vector<Vector3>{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0.5F, 0.5F, 0.5F}});
    EXPECT_EQ(mesh.GetUVDimension(0), 2);
    EXPECT_EQ(mesh.GetUVDimension(3), 3);
    // A channel that was not set reports width 0, which tells it apart from a set one.
    EXPECT_EQ(mesh.GetUVDimension(1), 0);

    std::vector<Vector3> smooth;
    mesh.GetUVs(3, smooth);
    ASSERT_EQ(smooth.size(), 4U);
    EXPECT_EQ(smooth[0], Vector3(0, 0, 1));
    EXPECT_EQ(mesh.uv()[3], Vector2(1, 1));

    LogCapture log;
    // Channel 8 is out of range even for an empty list; the call logs one error and returns.
    mesh.SetUVs(8, std::vector<Vector2>{});
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1U);
}

TEST(Mesh, CopiesOwnTheirDataAndTakeANewId) {
    Mesh original;
    original.name = "quad";
    original.SetVertices(Quad());
    original.SetColors(std::vector<Color>(4, Color::red));
    ASSERT_TRUE(original.SetTriangles({0, 1, 2, 2, 1, 3}));
    const int id = original.GetInstanceID();

    Mesh copy(original);
    EXPECT_NE(copy.GetInstanceID(), id);
    EXPECT_EQ(original.GetInstanceID(), id) << "an id never changes";
    copy.SetColors(std::vector<Color>(4, Color::blue));
    EXPECT_EQ(original.colors()[0], Color::red);

    // Clearing leaves one empty sub-mesh, not zero, and must not reach the copy, which keeps its
    // six indices.
    original.Clear();
    EXPECT_EQ(original.vertexCount(), 0);
    EXPECT_EQ(original.subMeshCount(), 1);
    EXPECT_TRUE(original.triangles().empty());
    EXPECT_EQ(copy.triangles().size(), 6U);
}

TEST(Mesh, RecalculatedNormalsFaceOutOfTheWinding) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    // For 0, 2, 1 the edges are (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0, -1). The
    // second triangle gives the same direction, so the shared corners average to it too.
    ASSERT_TRUE(mesh.SetTriangles({0, 2, 1, 2, 3, 1}));
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4U);
    for (const auto& n : mesh.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
    // The square is flat, so its bounds have depth 0. The test does not ask for them to be
    // recalculated.
    const Bounds b = mesh.bounds();
    EXPECT_EQ(b.center, Vector3(0.5F, 0.5F, 0));
    EXPECT_EQ(b.size(), Vector3(1, 1, 0));
}

}  // namespace
}  // namespace engine
