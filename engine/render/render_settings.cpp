/*
 * Holds the quality levels in one process-wide table and works out which pipeline asset applies.
 * The table pairs each level name with an asset slot and remembers the current level; reading or
 * setting the pipeline goes through that level's slot. An empty slot makes the lookup fall back on
 * the default asset. The resets put the shared static state back to its starting values.
 */
#include "engine/render/render_settings.hpp"

#include <algorithm>

namespace engine {

void RenderSettings::Reset() {
    ambientMode = AmbientMode::Skybox;
    ambientLight = Color(0.2F, 0.2F, 0.2F, 1.0F);
    ambientIntensity = 1.0F;
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = Color(0.5F, 0.5F, 0.5F, 1.0F);
    fogDensity = 0.01F;
    fogStartDistance = 0.0F;
    fogEndDistance = 300.0F;
    skybox = nullptr;
}

namespace {

struct Levels {
    std::vector<std::string> names{"Low", "Ultra"};
    std::vector<std::shared_ptr<RenderPipelineAsset>> assets{2};
    int current = 1;
};

// Built on first call, so it is ready even for code that runs during static initialisation.
Levels& TheLevels() {
    static Levels levels;
    return levels;
}

}  // namespace

// The pointer is not owning: it lasts only while the level's slot or the default still holds the
// asset. Null when neither has one.
RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    if (auto asset = QualitySettings::renderPipeline()) return asset.get();
    return defaultRenderPipeline.get();
}

const std::vector<std::string>& QualitySettings::names() { return TheLevels().names; }

void QualitySettings::SetQualityLevels(std::vector<std::string> levelNames, int current) {
    Levels& levels = TheLevels();
    levels.names = std::move(levelNames);
    // Both lists must keep the same length, as the level indexes each of them. Assets of the
    // former levels are dropped.
    levels.assets.assign(levels.names.size(), nullptr);
    levels.current = 0;
    SetQualityLevel(current);
}

int QualitySettings::GetQualityLevel() { return TheLevels().current; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    Levels& levels = TheLevels();
    // With no levels the upper bound below would be -1, which std::clamp does not allow. With
    // three levels, 5 becomes 2 and -1 becomes 0.
    if (levels.names.empty()) return;
    levels.current = std::clamp(index, 0, static_cast<int>(levels.names.size()) - 1);
}

std::shared_ptr<RenderPipelineAsset> QualitySettings::renderPipeline() {
    Levels& levels = TheLevels();
    if (levels.current < 0 || static_cast<std::size_t>(levels.current) >= levels.assets.size()) return nullptr;
    return levels.assets[static_cast<std::size_t>(levels.current)];
}

void QualitySettings::set_renderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    Levels& levels = TheLevels();
    if (levels.current < 0 || static_cast<std::size_t>(levels.current) >= levels.assets.size()) return;
    levels.assets[static_cast<std::size_t>(levels.current)] = std::move(asset);
}

void QualitySettings::Reset() {
    TheLevels() = Levels{};
    antiAliasing = 0;
    shadowDistance = 50.0F;
    shadowCascades = 1;
}

}  // namespace engine
