#pragma once
// Scene-wide render state: the scene's ambient light, fog and sky; the render pipeline asset with
// its shadow and scale settings; quality levels. All of it is read back by tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The active scene's lighting environment.
struct RenderSettings {
    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    static inline Color ambientLight{0.2F, 0.2F, 0.2F, 1.0F};
    static inline float ambientIntensity = 1.0F;
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.5F, 0.5F, 0.5F, 1.0F};
    static inline float fogDensity = 0.01F;
    static inline float fogStartDistance = 0.0F;
    static inline float fogEndDistance = 300.0F;
    static inline std::shared_ptr<Material> skybox;

    // Back to the values of a new scene.
    static void Reset();
};

// The settings of the scriptable render pipeline in use.
class RenderPipelineAsset {
public:
    std::string name;
    float shadowDistance = 50.0F;
    int shadowCascadeCount = 1;  // 1 to 4
    float cascade2Split = 0.25F;
    Vector2 cascade3Split{0.1F, 0.3F};
    Vector3 cascade4Split{0.067F, 0.2F, 0.467F};
    float renderScale = 1.0F;  // the share of the screen's resolution cameras render at
    bool supportsCameraDepthTexture = false;
    bool supportsCameraOpaqueTexture = false;
    bool supportsHDR = true;
    int msaaSampleCount = 1;
    // Renderers cameras may pick by index; index 0 is the default one.
    std::vector<std::string> rendererNames{"Default"};
};

struct GraphicsSettings {
    // Used whenever the current quality level names no asset of its own.
    static inline std::shared_ptr<RenderPipelineAsset> defaultRenderPipeline;
    static RenderPipelineAsset* currentRenderPipeline();
};

struct QualitySettings {
    // One entry per level; the index is the level.
    static const std::vector<std::string>& names();
    static void SetQualityLevels(std::vector<std::string> levelNames, int current);
    static int GetQualityLevel();
    // Out-of-range levels are clamped to the existing ones.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // The asset of the current level, none to fall back on the default one.
    static std::shared_ptr<RenderPipelineAsset> renderPipeline();
    static void set_renderPipeline(std::shared_ptr<RenderPipelineAsset> asset);

    static inline int antiAliasing = 0;
    static inline float shadowDistance = 50.0F;
    static inline int shadowCascades = 1;

    // Two levels, "Low" and "Ultra", at "Ultra", with no per-level asset.
    static void Reset();
};

}  // namespace engine
