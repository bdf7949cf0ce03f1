/*
 * Stores mesh arrays and checks what is written into them. Texture coordinates of each width are
 * kept as four-component values beside the width they came with, so a channel can be read back at
 * another width. Triangles are checked against the vertices present at that moment, so vertices go
 * in first, then the sub-mesh count, then the indices. Normals and bounds are computed from the
 * stored arrays when asked for.
 */
#include "engine/render/mesh.hpp"

#include "engine/render/render_ids.hpp"

namespace engine {

Mesh::Mesh() : id_(render_detail::NextInstanceId()) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uvs_(other.uvs_),
      subMeshes_(other.subMeshes_),
      id_(render_detail::NextInstanceId()) {}

namespace {
// Shared guard of the setters and getters: a bad channel is logged under the caller's name and the
// caller then returns without touching the stored channels.
bool ValidChannel(int channel, const char* what) {
    if (channel >= 0 && channel < Mesh::kUvChannels) return true;
    render_detail::Error(std::string("Mesh.") + what + ": UV channel " + std::to_string(channel) +
                         " is out of bounds (0 to 7).");
    return false;
}
}  // namespace

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    if (!ValidChannel(channel, "SetUVs")) return;
    Channel& c = uvs_[static_cast<std::size_t>(channel)];
    // An empty list marks the channel as unused, whatever width the caller chose.
    c.dimension = uvs.empty() ? 0 : 2;
    c.values.clear();
    // Missing components are padded with zero: (0.5, 1) is stored as (0.5, 1, 0, 0), and reading
    // it as Vector3 gives (0.5, 1, 0).
    for (const auto& v : uvs) c.values.emplace_back(v.x, v.y, 0.0F, 0.0F);
}

void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs) {
    if (!ValidChannel(channel, "SetUVs")) return;
    Channel& c = uvs_[static_cast<std::size_t>(channel)];
    c.dimension = uvs.empty() ? 0 : 3;
    c.values.clear();
    for (const auto& v : uvs) c.values.emplace_back(v, 0.0F);
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) {
    if (!ValidChannel(channel, "SetUVs")) return;
    Channel& c = uvs_[static_cast<std::size_t>(channel)];
    c.dimension = uvs.empty() ? 0 : 4;
    c.values = uvs;
}

void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const {
    // Cleared before the check, so a bad channel leaves the caller with an empty list rather than
    // old values.
    out.clear();
    if (!ValidChannel(channel, "GetUVs")) return;
    for (const auto& v : uvs_[static_cast<std::size_t>(channel)].values) out.emplace_back(v.x, v.y);
}

void Mesh::GetUVs(int channel, std::vector<Vector3>& out) const {
    out.clear();
    if (!ValidChannel(channel, "GetUVs")) return;
    for (const auto& v : uvs_[static_cast<std::size_t>(channel)].values) out.emplace_back(v.x, v.y, v.z);
}

void Mesh::GetUVs(int channel, std::vector<Vector4>& out) const {
    out.clear();
    if (!ValidChannel(channel, "GetUVs")) return;
    out = uvs_[static_cast<std::size_t>(channel)].values;
}

int Mesh::GetUVDimension(int channel) const {
    if (channel < 0 || channel >= kUvChannels) return 0;
    return uvs_[static_cast<std::size_t>(channel)].dimension;
}

std::vector<Vector2> Mesh::uv() const {
    std::vector<Vector2> out;
    GetUVs(0, out);
    return out;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) count = 0;
    subMeshes_.resize(static_cast<std::size_t>(count));
}

bool Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        render_detail::Error("Failed setting triangles. Submesh index " + std::to_string(submesh) +
                             " is out of bounds.");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        render_detail::Error("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return false;
    }
    // The whole list is checked before anything is stored, so a refused call leaves the sub-mesh
    // as it was. With 3 vertices, {0, 1, 2} passes and {0, 1, 3} is refused; an empty list passes
    // and empties the sub-mesh.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            render_detail::Error("Failed setting triangles. Some indices are referencing out of bounds vertices.");
            return false;
        }
    }
    subMeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
    return true;
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return {};
    return subMeshes_[static_cast<std::size_t>(submesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    // The list is cut to one sub-mesh first so that index 0 exists even when the count was 0; the
    // saved copy puts the old sub-meshes back if the indices are refused.
    auto kept = subMeshes_;
    subMeshes_.assign(1, {});
    if (SetTriangles(std::move(triangles), 0)) return true;
    subMeshes_ = std::move(kept);
    return false;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uvs_ = {};
    subMeshes_.assign(1, {});
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& sub : subMeshes_) {
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            const auto a = static_cast<std::size_t>(sub[i]);
            const auto b = static_cast<std::size_t>(sub[i + 1]);
            const auto c = static_cast<std::size_t>(sub[i + 2]);
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // larger faces weigh more in the sum. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1);
            // swapping two corners flips the sign.
            const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += n;
            sums[b] += n;
            sums[c] += n;
        }
    }
    for (auto& n : sums) n = n.normalized();
    normals_ = std::move(sums);
}

Bounds Mesh::bounds() const {
    Bounds b;
    if (vertices_.empty()) return b;
    // Seeded from the first vertex, since growing the default box would also take in whatever that
    // box already covers.
    b.SetMinMax(vertices_.front(), vertices_.front());
    for (const auto& v : vertices_) b.Encapsulate(v);
    return b;
}

}  // namespace engine
