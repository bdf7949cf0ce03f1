#pragma once
// Mesh data as the game reads and writes it: vertices, normals, colours, texture-coordinate
// channels of 2 to 4 components, sub-meshes of triangle indices.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"

namespace engine {

class Mesh {
public:
    static constexpr int kUvChannels = 8;

    Mesh();
    // A copy with its own data and a new id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    // A stable id for the mesh's lifetime, unique in the run.
    [[nodiscard]] int GetInstanceID() const { return id_; }

    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    [[nodiscard]] const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }

    // Texture coordinates per channel (0 to 7), kept with the width they were given (2, 3 or 4).
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, const std::vector<Vector3>& uvs);
    void SetUVs(int channel, const std::vector<Vector4>& uvs);
    void GetUVs(int channel, std::vector<Vector2>& out) const;
    void GetUVs(int channel, std::vector<Vector3>& out) const;
    void GetUVs(int channel, std::vector<Vector4>& out) const;
    // Components per coordinate in the channel: 0 when empty.
    [[nodiscard]] int GetUVDimension(int channel) const;
    [[nodiscard]] std::vector<Vector2> uv() const;

    [[nodiscard]] int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Extra sub-meshes start empty; fewer drops the last ones.
    void SetSubMeshCount(int count);
    // Refused, with an error logged, when an index names no vertex or the sub-mesh does not exist.
    bool SetTriangles(std::vector<int> triangles, int submesh);
    [[nodiscard]] std::vector<int> GetTriangles(int submesh) const;
    // Every sub-mesh's triangles in order; setting them leaves one sub-mesh.
    [[nodiscard]] std::vector<int> triangles() const;
    bool SetTriangles(std::vector<int> triangles);

    // Empties every array and leaves one empty sub-mesh.
    void Clear();
    // Per-vertex normals as the normalised sum of the faces around each vertex.
    void RecalculateNormals();
    [[nodiscard]] Bounds bounds() const;
    void RecalculateBounds() {}
    void MarkDynamic() {}

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    struct Channel {
        int dimension = 0;
        std::vector<Vector4> values;
    };
    std::array<Channel, kUvChannels> uvs_{};
    std::vector<std::vector<int>> subMeshes_{1};
    int id_;
};

}  // namespace engine
