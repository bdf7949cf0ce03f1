#pragma once
// The hub objects that open memories, and the outline that shows one can be picked: an outline
// when in play, a wider one while hovered, and the white unlit fade with a growing quad while the
// hub fades into the item's memory.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/async.hpp"
#include "engine/core/curves.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/enums.hpp"

class Memorie_Manager;

// The items' cues are the outline and the quad, not the heavier effects.
struct CrashObjectSettings {
    static constexpr bool Optimized = true;
};

class MemoryItemOutline : public engine::Component {
public:
    enum class Mode : std::int32_t {
        OutlineAll = 0, OutlineVisible = 1, OutlineHidden = 2, OutlineAndSilhouette = 3, SilhouetteOnly = 4,
    };
    struct ListVector3 {
        std::vector<engine::Vector3> data;
    };

    // Meshes whose smooth normals are written, by mesh id, for the whole run.
    static inline std::set<int> registeredMeshes;

    Mode outlineMode = Mode::OutlineVisible;
    engine::Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float outlineWidth = 5.0f;
    std::shared_ptr<engine::Material> outlineMaskMaterialRef;
    std::shared_ptr<engine::Material> outlineFillMaterialRef;
    bool precomputeOutline = false;
    std::vector<std::shared_ptr<engine::Mesh>> bakeKeys;
    std::vector<ListVector3> bakeValues;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::shared_ptr<engine::Material> outlineMaskMaterial;
    std::shared_ptr<engine::Material> outlineFillMaterial;
    bool needsUpdate = false;

    static void DeclareFields(engine::FieldList<MemoryItemOutline>& f);

    Mode OutlineMode() const { return outlineMode; }
    void OutlineMode(Mode value);
    engine::Color OutlineColor() const { return outlineColor; }
    void OutlineColor(engine::Color value);
    float OutlineWidth() const { return outlineWidth; }
    void OutlineWidth(float value);

    void Bake();
    void LoadSmoothNormals();
    static std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);
    static void CombineSubmeshes(engine::Mesh& mesh, const std::vector<std::shared_ptr<engine::Material>>& materials);
    void UpdateMaterialProperties();
    // The editing hook: the stored lists follow `precomputeOutline`.
    void OnValidate();

    // Tweens the width to `to` over `duration`, replacing any width tween still running.
    void TweenWidth(float to, float duration);
    // The width the scene gave (turning the outline on grows it to this).
    float configuredWidth() const { return configuredWidth_; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::tween::Tween widthTween_;
    float configuredWidth_ = 5.0f;
    bool created_ = false;
};

class MemoryItem : public engine::Component {
public:
    MemoryItemEnum id = MemoryItemEnum::peppermintBox;
    bool active = false;
    bool visited = false;
    SceneName sceneToLoad = SceneName::None;
    engine::Ref<Memorie_Manager> loadedScene;
    KeyThough keyMemories = KeyThough::None;
    std::shared_ptr<engine::TextAsset> inkToLoad;
    std::int32_t normalLayer = 20;
    std::int32_t transitionLayer = 0;
    engine::AsyncOperation sceneLoad;
    engine::Ref<MemoryItemOutline> outline;
    float hoverOutlineWidth = 20.0f;
    float hoverTweenDuration = 0.5f;
    bool transitionIsOn = false;
    std::vector<engine::Ref<engine::Entity>> visualElementList;
    std::vector<std::shared_ptr<engine::Material>> matList;
    std::vector<engine::Ref<engine::Renderer>> matListSource;
    std::vector<std::int32_t> matListIndex;
    engine::Ref<engine::ParticleSystem> hoverParticle;
    engine::Ref<engine::ParticleSystem> transitionParticle;
    engine::Curve transitionQuadScaleCurve;
    engine::Color transitionQuadColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> overrideTransitionQuadParent;
    engine::Curve unlitTresholdProgressionMain;
    engine::Curve unlitTresholdProgressionOutline;
    engine::Gradient particleColorProgression;
    engine::Curve particleSizeProgression;
    engine::Ref<engine::Transform> memoryItemTransition;
    engine::Vector3 memoryItemTransitionScaleDenominator{1.0f, 1.0f, 1.0f};
    float outlineInitialWidth = 0.0f;
    bool hover = false;
    float particSize = 0.0f;

    static void DeclareFields(engine::FieldList<MemoryItem>& f);
    // The resource every item's transition quad is made from.
    static constexpr const char* kTransitionQuad = "Memories/MemoryItemTransition";

    void Activate();
    void Visited();
    bool GetActive() const { return active; }
    bool GetVisited() const { return visited; }
    void GotVisited();
    void ResetItem(const engine::Curve& mainCurve, const engine::Curve& outlineCurve, const engine::Gradient& particleColor,
                   const engine::Curve& particleSize);
    void ResetItemAfterTransition();
    void GoDefault();
    void GoHover();
    void GoActive();
    void GoInactive();
    void LaunchParticle();
    void StopParticle();
    void GoToTransitionLayer();
    void GoToNormalLayer();
    void LaunchTransition();
    void TransitionProgress(float lerp);
    void ActiveChangeByInspector();
    void ChangeSizePart();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void SetOutlineOn(bool on);
    void SetLayers(int layer);
};

template <>
struct EnumTable<MemoryItemOutline::Mode> {
    using E = MemoryItemOutline::Mode;
    static constexpr std::array<EnumEntry<E>, 5> values{{
        GAME_ENUM_ENTRY(E, OutlineAll), GAME_ENUM_ENTRY(E, OutlineVisible), GAME_ENUM_ENTRY(E, OutlineHidden),
        GAME_ENUM_ENTRY(E, OutlineAndSilhouette), GAME_ENUM_ENTRY(E, SilhouetteOnly),
    }};
    static constexpr bool flags = false;
};
