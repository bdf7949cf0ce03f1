#pragma once
// Screen-space lens flare: a row of textured quads along the line from a light's screen position
// through the screen centre, faded in while the light is on screen and unhidden, out otherwise.
// ScreenLensFlare sits on the camera and draws; ScreenFlareLauncher makes its light the source.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"

namespace engine {
class Camera;
class Light;
class Mesh;
class Texture2D;
}  // namespace engine

enum class FlareTexModel : std::int32_t { _2x2 = 0, _4x4 = 1, _Mega = 2, _1L4S = 3, _1L2M8S = 4 };

struct SpriteData {
    bool useLightColor = false;
    bool useRotation = false;
    std::int32_t index = 0;
    engine::Rect block{0.0f, 0.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    float offset = 0.0f;
    engine::Color color = engine::Color::white;
};

struct ScreenFlareAsset {
    std::shared_ptr<engine::Texture2D> flareSprite;
    bool fadeWithScale = false;
    bool fadeWithAlpha = false;
    std::vector<SpriteData> spriteBlocks;
    FlareTexModel flareTexModel = FlareTexModel::_2x2;
    // The cells an atlas of the model holds.
    static int CellCount(FlareTexModel model);
};

class ScreenFlareLauncher : public engine::Component {
public:
    bool directionalLight = false;
    bool useLightIntensity = false;
    std::shared_ptr<ScreenFlareAsset> asset;
    engine::Ref<engine::Light> lightSource;
    std::shared_ptr<engine::Texture2D> tex;

    static void DeclareFields(engine::FieldList<ScreenFlareLauncher>& f);

    void OnActivate() override;
};

struct FlareState {
    engine::Vector3 sourceCoordinate;
    std::vector<engine::Vector3> flareWorldPosCenter;
    float fadeoutScale = 0.0f;
    std::int32_t fadeState = 1;  // 1 fading in, 2 fading out, 3 hidden
};

class ScreenLensFlare : public engine::Component {
public:
    static constexpr const char* STATIC_BaseMap = "_BaseMap";
    static constexpr float DISTANCE = 1.0f;

    std::vector<engine::Ref<ScreenFlareLauncher>> lightSource;
    std::vector<FlareState> flareDatas;
    std::shared_ptr<engine::Material> material;
    float fadeoutTime = 1.0f;
    bool _disableOnNintendoSwitch = false;
    bool DebugMode = false;

    static void DeclareFields(engine::FieldList<ScreenLensFlare>& f);

    void AddLight(ScreenFlareLauncher& launcher);
    // The mesh drawn for launcher i (its last good picture when a frame's quads were refused).
    [[nodiscard]] const engine::Mesh* MeshOf(std::size_t i) const;

    void OnCreate() override;
    void OnActivate() override;
    void AfterUpdate() override;

private:
    struct Quad {
        std::vector<engine::Vector3> corners;  // screen x, y and depth
        std::vector<engine::Vector2> uvs;
        engine::Color color;
    };
    bool Visible(const ScreenFlareLauncher& launcher, engine::Vector3 target, engine::Vector3 screen) const;
    bool BuildMesh(std::size_t i);

    engine::Ref<engine::Camera> _camera;
    engine::Vector2 _halfScreen;
    engine::MaterialPropertyBlock _propertyBlock;
    std::vector<std::shared_ptr<engine::Mesh>> _totalMesh;
    std::vector<std::string> reported_;  // assets already reported for a bad atlas cell
};
