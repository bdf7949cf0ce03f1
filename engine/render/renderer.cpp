/*
 * Implements how scene components share, copy and report render data. Materials and meshes stay
 * shared until a caller asks for its own, at which point a copy takes the shared one's place.
 * World bounds come from the mesh's local box moved by the transform, and baking copies a skinned
 * renderer's mesh into one supplied by the caller. Particle systems only change state and count
 * clears, on one system or a whole tree.
 */
#include "engine/render/renderer.hpp"

namespace engine {

// The two visibility events are left out, so listeners of the original are not attached to the
// copy.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      materials_(other.materials_),
      block_(other.block_),
      visible_(other.visible_) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Only the first slot is replaced; further slots keep their materials.
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (auto& m : materials_) {
        // Empty slots stay empty, and instances are kept, so repeated calls do not copy again or
        // add a second suffix.
        if (!m || m->isInstance()) continue;
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        m = std::move(copy);
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    // A reference to the slot, so the copy made below is stored in the renderer. The other slots
    // stay shared, unlike in materials().
    auto& m = materials_.front();
    if (m && !m->isInstance()) {
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        m = std::move(copy);
    }
    return m;
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Stored before the event is raised, so listeners that read isVisible() see the new value.
    visible_ = visible;
    if (visible)
        becameVisible.Invoke();
    else
        becameInvisible.Invoke();
}

namespace {

Bounds WorldBounds(const Mesh* mesh, const Transform* t) {
    Bounds out;
    if (mesh == nullptr || mesh->vertexCount() == 0 || t == nullptr) {
        // With nothing to measure, the default box is still placed at the object's position.
        if (t != nullptr) out.center = t->position();
        return out;
    }
    const Bounds local = mesh->bounds();
    const Matrix4x4 m = t->localToWorldMatrix();
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the counter picks min or max on one axis: corner 5 (binary 101) is max x,
        // min y, max z. All eight are needed because rotation can make any corner the outermost,
        // and the result may be looser than the mesh itself.
        const Vector3 p(corner & 1 ? local.max().x : local.min().x, corner & 2 ? local.max().y : local.min().y,
                        corner & 4 ? local.max().z : local.min().z);
        const Vector3 w = m.MultiplyPoint3x4(p);
        if (first) {
            out.SetMinMax(w, w);
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

}  // namespace

Bounds Renderer::bounds() const {
    Bounds b;
    if (const Transform* t = transform()) b.center = t->position();
    return b;
}

Bounds MeshRenderer::bounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    return WorldBounds(filter ? filter->sharedMesh.get() : nullptr, transform());
}

Bounds SkinnedMeshRenderer::bounds() const { return WorldBounds(sharedMesh.get(), transform()); }

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // Without a shared mesh nothing is marked as owned, so one assigned later is still copied on
    // first access.
    if (!ownsMesh_ && sharedMesh) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " Instance";
        sharedMesh = std::move(copy);
        ownsMesh_ = true;
    }
    return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    // The given mesh counts as the object's own, so mesh() returns it without copying.
    ownsMesh_ = true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out, bool useScale) const {
    // Counted even when there is no mesh to bake; the output is then left empty.
    ++bakeCount_;
    out.Clear();
    if (!sharedMesh) return;
    std::vector<Vector3> vertices = sharedMesh->vertices();
    std::vector<Vector3> normals = sharedMesh->normals();
    if (useScale && transform() != nullptr) {
        const Vector3 scale = transform()->lossyScale();
        // A scale of (2, 1, 1) moves vertex (1, 1, 1) to (2, 1, 1). Normals are passed on
        // unscaled.
        for (auto& v : vertices) v = Vector3::Scale(v, scale);
    }
    out.SetVertices(std::move(vertices));
    out.SetNormals(std::move(normals));
    out.SetColors(sharedMesh->colors());
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
        std::vector<Vector4> uvs;
        sharedMesh->GetUVs(channel, uvs);
        // Written back at the original width, so the output reports the same dimension as the
        // source; unused channels stay empty after the Clear above.
        switch (sharedMesh->GetUVDimension(channel)) {
        case 2: {
            std::vector<Vector2> two;
            for (const auto& v : uvs) two.emplace_back(v.x, v.y);
            out.SetUVs(channel, two);
            break;
        }
        case 3: {
            std::vector<Vector3> three;
            for (const auto& v : uvs) three.emplace_back(v.x, v.y, v.z);
            out.SetUVs(channel, three);
            break;
        }
        case 4: out.SetUVs(channel, uvs); break;
        default: break;
        }
    }
    // Vertices and sub-mesh count must be in place by now, because SetTriangles refuses indices
    // that fit neither.
    out.SetSubMeshCount(sharedMesh->subMeshCount());
    for (int s = 0; s < sharedMesh->subMeshCount(); ++s) out.SetTriangles(sharedMesh->GetTriangles(s), s);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.state_ = State::Playing; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A stopped system stays stopped, so pausing a tree affects only what is playing.
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.state_ = State::Stopped;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ++p.clearCount_;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { ++p.clearCount_; });
}

void ParticleSystem::OnActivate() {
    // playOnStart acts on the first activation only; a system stopped later does not restart when
    // activated again.
    if (awoken_) return;
    awoken_ = true;
    if (main.playOnStart) state_ = State::Playing;
}

}  // namespace engine
