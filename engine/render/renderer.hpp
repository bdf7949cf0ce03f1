#pragma once
// Scene components of the render model: renderers with their material arrays, mesh holders,
// particle systems, trails, lights and post-processing volumes. State only; tests read it back.

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/volume_profile.hpp"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the materials of its original, as a clone's renderer does.
    Renderer(const Renderer& other);

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;

    // The materials as assigned, shared with other renderers.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own materials: the first access replaces every shared material by a copy
    // named "<name> (Instance)", which later accesses return again; changing one leaves the
    // shared material and other renderers alone. Run-time copies count as instances already.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    [[nodiscard]] bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // Whether some camera sees it. The camera facility culls after each frame's render pass (the
    // renderer enabled on an active object, its bounds inside the view volume of a camera of that
    // pass whose culling mask holds the object's layer); a change raises becameVisible or
    // becameInvisible. Setting it by hand holds until the next pass.
    [[nodiscard]] bool isVisible() const { return visible_; }
    void SetVisible(bool visible);
    Event<> becameVisible;
    Event<> becameInvisible;

    [[nodiscard]] virtual Bounds bounds() const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    MaterialPropertyBlock block_;
    bool visible_ = true;
};

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    // A clone shares the mesh until it asks for its own.
    MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

    std::shared_ptr<Mesh> sharedMesh;
    // The object's own mesh: the first access copies the shared one (named "<name> Instance").
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m);

private:
    bool ownsMesh_ = false;
};

class MeshRenderer : public Renderer {
public:
    [[nodiscard]] Bounds bounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool updateWhenOffscreen = false;
    // Writes the current pose into `out` (the rest pose: nothing is skinned), with the object's
    // scale applied when `useScale`.
    void BakeMesh(Mesh& out, bool useScale = false) const;
    [[nodiscard]] int bakeCount() const { return bakeCount_; }
    [[nodiscard]] Bounds bounds() const override;

private:
    mutable int bakeCount_ = 0;
};

class TrailRenderer : public Renderer {
public:
    float time = 5.0F;  // seconds a point of the trail lives
    float widthMultiplier = 1.0F;
    bool emitting = true;
    void Clear() { ++clearCount_; }
    [[nodiscard]] int clearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Play state and the main settings; no particle is simulated.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0F;
        bool loop = true;
        bool playOnStart = false;  // scenes that want it set it; nothing plays unasked
        float startSizeMultiplier = 1.0F;
        float startLifetimeMultiplier = 1.0F;
        float startSpeedMultiplier = 1.0F;
        Color startColor = Color::white;
        float simulationSpeed = 1.0F;
    };
    MainModule main;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
    [[nodiscard]] bool isPaused() const { return state_ == State::Paused; }
    [[nodiscard]] bool isStopped() const { return state_ == State::Stopped; }
    [[nodiscard]] int clearCount() const { return clearCount_; }

    void OnActivate() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForTree(bool withChildren, F&& f);
    State state_ = State::Stopped;
    bool awoken_ = false;
    int clearCount_ = 0;
};

class ParticleSystemRenderer : public Renderer {};

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0F;
    float range = 10.0F;
    float spotAngle = 30.0F;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0F;
    int cullingMask = -1;
};

// A post-processing volume: its profile's effects apply with `weight` (0 to 1); a global volume
// everywhere, a local one near its colliders. Higher priority wins over lower.
class Volume : public Component {
public:
    bool isGlobal = true;
    float weight = 1.0F;
    float priority = 0.0F;
    float blendDistance = 0.0F;
    std::shared_ptr<VolumeProfile> profile;
    // Kept for callers that distinguish the asset from the volume's copy; the same profile here.
    [[nodiscard]] const std::shared_ptr<VolumeProfile>& sharedProfile() const { return profile; }
    [[nodiscard]] bool HasInstantiatedProfile() const { return false; }
};

}  // namespace engine
