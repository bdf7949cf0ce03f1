/*
 * Turns a light's screen position into a fading row of quads. An activated launcher replaces the
 * camera's current source through AddLight. From then on AfterUpdate makes two passes: the first
 * tests visibility, advances the fade and places the quad centres, and the second rebuilds each
 * mesh from that state and draws it. The launcher, state and mesh lists are matched by index, so
 * they have to change together.
 */
#include "game/staging/lens_flare.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

int ScreenFlareAsset::CellCount(FlareTexModel model) {
    switch (model) {
        case FlareTexModel::_2x2: return 4;
        case FlareTexModel::_4x4: return 16;
        case FlareTexModel::_Mega: return 1;
        case FlareTexModel::_1L4S: return 5;
        case FlareTexModel::_1L2M8S: return 11;
    }
    // A value outside the enum holds no cells, so BuildMesh refuses every quad of such an asset.
    return 0;
}

// ScreenFlareLauncher ------------------------------------------------------------------------------
void ScreenFlareLauncher::OnActivate() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    // Fetched before AddLight, whose debug message names the light. Without a light, BuildMesh
    // falls back to white and an intensity of 1.
    lightSource = GetComponent<engine::Light>();
    if (auto* flare = main->GetComponent<ScreenLensFlare>()) {
        // The most recently enabled launcher is the one source.
        flare->lightSource.clear();
        flare->flareDatas.clear();
        flare->AddLight(*this);
    }
    if (asset && asset->flareSprite) {
        std::string problem;
        // Drawing takes its texture from asset->flareSprite, so the flare does not depend on this
        // load.
        tex = engine::Resources::TryLoad<engine::Texture2D>("Lensflare/" + asset->flareSprite->name, problem);
    }
}

// ScreenLensFlare ----------------------------------------------------------------------------------
void ScreenLensFlare::OnCreate() { _camera = GetComponent<engine::Camera>(); }

void ScreenLensFlare::OnActivate() {
    if (_disableOnNintendoSwitch) SetEnabled(false);
}

// Appends a launcher with a fresh state, which starts at scale 0 and fading in. The mesh list is
// resized after lightSource has grown, so its last slot belongs to the new launcher and gets a new
// mesh in place of any left from an earlier source.
void ScreenLensFlare::AddLight(ScreenFlareLauncher& launcher) {
    lightSource.emplace_back(&launcher);
    FlareState state;
    state.flareWorldPosCenter.resize(launcher.asset ? launcher.asset->spriteBlocks.size() : 0);
    flareDatas.push_back(state);
    _totalMesh.resize(lightSource.size());
    _totalMesh.back() = std::make_shared<engine::Mesh>();
    if (DebugMode)
        engine::Log::Info("Add Light " + (launcher.lightSource ? launcher.lightSource->entity()->name() : launcher.entity()->name()) +
                          " to FlareList");
}

// The pointer stays owned by the mesh list; an index past its end gives null.
const engine::Mesh* ScreenLensFlare::MeshOf(std::size_t i) const {
    return i < _totalMesh.size() ? _totalMesh[i].get() : nullptr;
}

// Requires the point to be inside the camera's pixel rectangle, edges included, the light to be
// ahead, and no collider to stand between. The test for being ahead is needed because a point
// behind the camera can also project into the rectangle.
bool ScreenLensFlare::Visible(const ScreenFlareLauncher& launcher, Vector3 target, Vector3 screen) const {
    const engine::Rect px = _camera->pixelRect();
    if (screen.x < px.x || screen.x > px.x + px.width || screen.y < px.y || screen.y > px.y + px.height) return false;
    const engine::Transform* cam = _camera->transform();
    // The light itself must lie ahead (its transform, also for a directional light).
    if (Vector3::Dot(launcher.transform()->position() - cam->position(), cam->forward()) < 0.25f) return false;
    engine::RaycastHit hit;
    const Vector3 toTarget = target - cam->position();
    // The ray has no end, so the distance decides: for a target 80 units away, a hit at 50 hides
    // the light and one at 90 does not. A hit point of exactly zero is not counted as a blocker.
    if (engine::Physics::Raycast(cam->position(), toTarget, hit, engine::math::Infinity, engine::Physics::AllLayers) &&
        !(hit.point == Vector3::zero) && hit.distance < toTarget.magnitude())
        return false;
    return true;
}

void ScreenLensFlare::AfterUpdate() {
    if (!_camera) return;
    const engine::Rect px = _camera->pixelRect();
    // The centre in whole pixels, including the rectangle's origin: an x of 100 and a width of 801
    // give 100 + 400 = 500.
    _halfScreen = {static_cast<float>(static_cast<int>(px.x) + _camera->scaledPixelWidth() / 2),
                   static_cast<float>(static_cast<int>(px.y) + _camera->scaledPixelHeight() / 2)};
    _totalMesh.resize(lightSource.size());
    const float dt = engine::Time::delta();
    for (std::size_t i = 0; i < lightSource.size() && i < flareDatas.size(); ++i) {
        ScreenFlareLauncher* launcher = lightSource[i].get();
        if (!launcher || !launcher->asset) continue;
        // Works on a copy that is stored at the end of the pass. The hidden case stores only its
        // fadeState and leaves the rest as it was.
        FlareState state = flareDatas[i];
        const engine::Transform* light = launcher->transform();
        // A directional light is placed 10000 units back against its forward: at the origin and
        // shining along (0, -1, 0), its target is (0, 10000, 0).
        const Vector3 target = launcher->directionalLight ? light->position() - light->forward() * 10000.0f : light->position();
        const Vector3 screen = _camera->WorldToScreenPoint(target);
        state.sourceCoordinate = {screen.x, screen.y, DISTANCE};
        const bool visible = Visible(*launcher, target, screen);
        // A change of visibility turns the fade around from its current scale, without a jump.
        // Once an unseen flare has reached 0 it becomes hidden, and being seen again sets it back
        // to fading in.
        if (visible && state.fadeoutScale < 1.0f) state.fadeState = 1;
        if (!visible && state.fadeoutScale > 0.0f) state.fadeState = 2;
        if (!visible && state.fadeoutScale <= 0.0f) {
            flareDatas[i].fadeState = 3;
            continue;
        }
        const auto& blocks = launcher->asset->spriteBlocks;
        state.flareWorldPosCenter.resize(blocks.size());
        const Vector2 source{screen.x, screen.y};
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            // An offset of 1 lies on the light, 0 on the centre and negative values on the far
            // side. With centre (960, 540), light (1160, 640) and offset -0.5, the quad lands at
            // (860, 490).
            const Vector2 c = (source - _halfScreen) * blocks[k].offset + _halfScreen;
            state.flareWorldPosCenter[k] = {c.x, c.y, DISTANCE};
        }
        // A fade time of 0 fades at once.
        const float step = fadeoutTime > 0.0f ? dt / fadeoutTime : 1.0f;
        // With a delta of 0.02 and a fadeoutTime of 0.5 each frame moves the scale by 0.04, so a
        // full fade takes about 25 frames. A flare that is fully shown stays in state 1 and is
        // held at 1 by the clamp.
        state.fadeoutScale = engine::math::Clamp01(state.fadeoutScale + (state.fadeState == 1 ? step : -step));
        flareDatas[i] = state;
    }
    if (DebugMode) {
        if (lightSource.empty())
            engine::Log::Info("Not enough source");
        else
            engine::Log::Info("Lens Flare : " + std::to_string(lightSource.size()) + " lights");
    }
    for (std::size_t i = 0; i < lightSource.size() && i < flareDatas.size(); ++i) {
        if (flareDatas[i].fadeoutScale <= 0.0f || flareDatas[i].fadeState == 3) continue;
        if (!BuildMesh(i) || !_totalMesh[i]) continue;
        // One property block serves all flares, so the texture is set again before each draw.
        _propertyBlock.SetTexture(STATIC_BaseMap, lightSource[i]->asset->flareSprite);
        // The corners are world points already: drawn where they are.
        engine::Graphics::DrawMesh(_totalMesh[i], engine::Matrix4x4::identity, material, 0, _camera.get(), 0,
                                   &_propertyBlock);
    }
}

// Builds four vertices and two triangles per sprite block. The cell check runs over all blocks
// before anything is written, so one bad index leaves the whole previous mesh in place, and the
// true result lets it be drawn again. The index serves only this check; the texture area comes
// from block.
bool ScreenLensFlare::BuildMesh(std::size_t i) {
    const ScreenFlareLauncher& launcher = *lightSource[i];
    const ScreenFlareAsset& asset = *launcher.asset;
    const FlareState& state = flareDatas[i];
    const int cells = ScreenFlareAsset::CellCount(asset.flareTexModel);
    for (const SpriteData& s : asset.spriteBlocks)
        if (s.index < 0 || s.index >= cells) {
            // A bad quad in the data: the flare keeps the picture it had.
            const std::string who = launcher.entity()->name();
            // Reported once per entity name, not each frame; launchers whose entities share a name
            // share the one report.
            if (std::find(reported_.begin(), reported_.end(), who) == reported_.end()) {
                reported_.push_back(who);
                engine::Log::Error("Flare of " + who + ": atlas cell " + std::to_string(s.index) + " is outside its " +
                                   std::to_string(cells) + " cells");
            }
            return true;
        }
    const Vector2 d = Vector2{state.sourceCoordinate.x, state.sourceCoordinate.y} - _halfScreen;
    // The angle between straight up and the direction from the centre to the light. At the centre
    // itself there is no direction, so 0 is used.
    const float a = d.magnitude() < 1e-15f ? 0.0f : Vector2::SignedAngle({0.0f, 1.0f}, d);
    const float q = (a + 45.0f) * engine::math::Deg2Rad;
    const float atlasW = asset.flareSprite ? static_cast<float>(asset.flareSprite->width) : 0.0f;
    const float atlasH = asset.flareSprite ? static_cast<float>(asset.flareSprite->height) : 0.0f;
    const float centreLength = _halfScreen.magnitude();
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<int> tris;
    std::vector<Color> colors;
    const engine::Light* light = launcher.lightSource.get();
    for (std::size_t k = 0; k < asset.spriteBlocks.size(); ++k) {
        const SpriteData& s = asset.spriteBlocks[k];
        const float sf = asset.fadeWithScale ? 0.5f + 0.5f * state.fadeoutScale : 1.0f;
        // These are half sizes in pixels: a block 0.25 wide on a 1024 pixel atlas at scale 1 gives
        // 128, a quad 256 pixels across. With fadeWithScale the quad grows from half to full size
        // as the fade goes from 0 to 1.
        const float w = s.block.width * atlasW * 0.5f * s.scale * sf;
        const float h = s.block.height * atlasH * 0.5f * s.scale * sf;
        const Vector3 c = k < state.flareWorldPosCenter.size() ? state.flareWorldPosCenter[k] : Vector3{};
        Vector2 corner[4];
        if (s.useRotation) {
            // The corners lie at distance r from the centre, a quarter turn apart. For w = h = 10
            // and a light straight above the centre, q is 45 degrees and E and F are both 10,
            // which gives the same corners as the unrotated case.
            const float r = std::sqrt(w * w + h * h);
            const float F = std::sin(q) * r, E = std::cos(q) * r;
            corner[0] = {c.x - F, c.y + E};
            corner[1] = {c.x - E, c.y - F};
            corner[2] = {c.x + E, c.y + F};
            corner[3] = {c.x + F, c.y - E};
        } else {
            corner[0] = {c.x - w, c.y + h};
            corner[1] = {c.x - w, c.y - h};
            corner[2] = {c.x + w, c.y + h};
            corner[3] = {c.x + w, c.y - h};
        }
        for (const Vector2& p : corner) verts.push_back(_camera->ScreenToWorldPoint({p.x, p.y, DISTANCE}));
        const engine::Rect& b = s.block;
        // Follows the corner order: u grows from corner 0 to corner 1, v from corner 0 to corner
        // 2. A change to either order must be made in both.
        uvs.insert(uvs.end(), {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}});
        const int v = static_cast<int>(4 * k);
        // Both triangles share the diagonal from corner 0 to corner 3 and wind the same way. The
        // third block starts at vertex 8 and gives 8, 11, 9 and 8, 10, 11.
        tris.insert(tris.end(), {v, v + 3, v + 1, v, v + 2, v + 3});
        const float f = asset.fadeWithAlpha ? state.fadeoutScale : 1.0f;
        const Color L = s.useLightColor && light ? light->color : Color::white;
        const float I = launcher.useLightIntensity && light ? light->intensity : 1.0f;
        const float toCentre = Vector2::Distance({c.x, c.y}, _halfScreen);
        // Fades quads towards the edge: on a 1920 by 1080 view at origin 0, centreLength is about
        // 1101, so a quad 551 pixels out keeps half its opacity.
        const float falloff = 1.0f - std::min(1.0f, centreLength > 0.0f ? toCentre / centreLength : 0.0f);
        // Beyond an offset of 1.5 the quad is simply clear, never of negative opacity.
        const float alpha = s.color.a * std::max(0.0f, (1.5f - std::fabs(s.offset)) / 1.5f) * falloff * f;
        // The fade factor f scales the colour as well as the opacity. Only the colour channels are
        // converted to linear; alpha is used as it is.
        Color col{engine::math::GammaToLinearSpace(s.color.r * L.r * I * f), engine::math::GammaToLinearSpace(s.color.g * L.g * I * f),
                  engine::math::GammaToLinearSpace(s.color.b * L.b * I * f), alpha};
        colors.insert(colors.end(), 4, col);
    }
    auto& mesh = _totalMesh[i];
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    // Cleared first, because the number of blocks may have dropped and old triangles would then
    // point past the new vertices.
    mesh->Clear();
    mesh->SetVertices(std::move(verts));
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(std::move(tris));
    mesh->SetColors(std::move(colors));
    return true;
}

// Scene-file fields ---------------------------------------------------------------------------------
void ScreenFlareLauncher::DeclareFields(engine::FieldList<ScreenFlareLauncher>& f) {
    f("directionalLight", &ScreenFlareLauncher::directionalLight)(
        "useLightIntensity", &ScreenFlareLauncher::useLightIntensity)("asset", &ScreenFlareLauncher::asset)(
        "lightSource", &ScreenFlareLauncher::lightSource);
}

// The launcher and state lists are not scene fields; they are filled at run time through AddLight.
void ScreenLensFlare::DeclareFields(engine::FieldList<ScreenLensFlare>& f) {
    f("material", &ScreenLensFlare::material)("fadeoutTime", &ScreenLensFlare::fadeoutTime)(
        "_disableOnNintendoSwitch", &ScreenLensFlare::_disableOnNintendoSwitch)("DebugMode", &ScreenLensFlare::DebugMode);
}
