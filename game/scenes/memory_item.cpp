/*
 * Gives a memory item its outline, its hover reaction and the visuals of its transition. The
 * outline part clones two materials, stores smoothed normals in the meshes and adds the clones to
 * the renderers while it is active. The item part switches that outline on and off, tweens its
 * width, and feeds one progress value through curves into materials, particles and a quad.
 * ResetItem has to run before a transition because it supplies those curves, and Start has to run
 * first because it gathers the materials. A transition then goes from LaunchTransition through
 * repeated TransitionProgress calls to ResetItemAfterTransition.
 */
#include "game/scenes/memory_item.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/narrative/stand_ins.hpp"

using engine::Log;

namespace {
// Shared by the outline's growth on activation and its shrinking when a transition starts, so
// changing it alters both.
constexpr float kOutlineTween = 0.5f;
constexpr float kQuadWorldSize = 5.2f;

std::string IdName(MemoryItemEnum id) { return FlagUtils<MemoryItemEnum>::stringFromEnumValue(id); }

// The null test matters because the outline's own pointers are null before creation and after
// destruction; without it an empty material slot would match them and be removed.
bool IsOutlineCopy(const std::shared_ptr<engine::Material>& m, const MemoryItemOutline& o) {
    return m && (m == o.outlineMaskMaterial || m == o.outlineFillMaterial);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Outline

void MemoryItemOutline::DeclareFields(engine::FieldList<MemoryItemOutline>& f) {
    f("outlineMode", &MemoryItemOutline::outlineMode)("outlineColor", &MemoryItemOutline::outlineColor);
    f("outlineWidth", &MemoryItemOutline::outlineWidth)("precomputeOutline", &MemoryItemOutline::precomputeOutline);
}

// The setters only store the value and raise needsUpdate. The next Update writes the materials, so
// several changes in one frame cost a single write.
void MemoryItemOutline::OutlineMode(Mode value) {
    outlineMode = value;
    needsUpdate = true;
}
void MemoryItemOutline::OutlineColor(engine::Color value) {
    outlineColor = value;
    needsUpdate = true;
}
void MemoryItemOutline::OutlineWidth(float value) {
    outlineWidth = value;
    needsUpdate = true;
}

// Vertices at one position get the normalized sum of their normals, so hard edges no longer split.
// At a cube corner (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), and the three vertices each
// receive about (0.577, 0.577, 0.577).
std::vector<engine::Vector3> MemoryItemOutline::SmoothNormals(const engine::Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    std::vector<engine::Vector3> out(vertices.size());
    // A mesh may have fewer normals than vertices; the rest start as zero vectors and add nothing
    // to their group.
    for (std::size_t i = 0; i < vertices.size(); ++i) out[i] = i < normals.size() ? normals[i] : engine::Vector3{};
    // Grouped by exactly equal position; -0 and +0 are one position.
    auto key = [](engine::Vector3 v) { return std::make_tuple(v.x + 0.0f, v.y + 0.0f, v.z + 0.0f); };
    std::map<std::tuple<float, float, float>, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < vertices.size(); ++i) groups[key(vertices[i])].push_back(i);
    for (const auto& [pos, members] : groups) {
        (void)pos;
        if (members.size() == 1) continue;
        engine::Vector3 sum{};
        for (std::size_t i : members) sum = sum + out[i];
        // Opposite normals cancel out: (0,0,1) and (0,0,-1) sum to zero, which has no direction.
        // The group then gets a zero vector instead of a division by almost nothing.
        const engine::Vector3 smooth = sum.magnitude() <= 1e-5f ? engine::Vector3{} : sum.normalized();
        for (std::size_t i : members) out[i] = smooth;
    }
    return out;
}

// Appends one submesh that spans the whole mesh: with two submeshes, index 2 is added and holds
// the triangles of both. The mesh is changed in place and a second call would append another, so
// LoadSmoothNormals lets a mesh through once.
void MemoryItemOutline::CombineSubmeshes(engine::Mesh& mesh, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if (mesh.subMeshCount() == 1) return;
    if (mesh.subMeshCount() > static_cast<int>(materials.size())) return;
    // Taken as a copy before the submesh count changes, so the new slot receives the original
    // triangle list.
    const std::vector<int> all = mesh.triangles();
    const int count = mesh.subMeshCount();
    mesh.SetSubMeshCount(count + 1);
    mesh.SetTriangles(all, count);
}

// Fills two parallel lists: the normals at an index belong to the mesh at the same index. A mesh
// used by several filters is baked once, and both lists stay empty when there is no entity.
void MemoryItemOutline::Bake() {
    bakeKeys.clear();
    bakeValues.clear();
    if (!entity()) return;
    for (auto* filter : entity()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!filter->sharedMesh) continue;
        if (std::find(bakeKeys.begin(), bakeKeys.end(), filter->sharedMesh) != bakeKeys.end()) continue;
        bakeKeys.push_back(filter->sharedMesh);
        bakeValues.push_back({SmoothNormals(*filter->sharedMesh)});
    }
}

void MemoryItemOutline::LoadSmoothNormals() {
    if (!entity()) return;
    for (auto* filter : entity()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        const auto& mesh = filter->sharedMesh;
        // The insert does the test and the marking in one step: it fails for a mesh already
        // handled, which would otherwise get another submesh.
        if (!mesh || !registeredMeshes.insert(mesh->GetInstanceID()).second) continue;
        std::vector<engine::Vector3> smooth;
        auto it = std::find(bakeKeys.begin(), bakeKeys.end(), mesh);
        const auto at = static_cast<std::size_t>(it - bakeKeys.begin());
        // Baked normals are used when the mesh was found and the value list reaches that index;
        // otherwise they are computed now, so an absent or short bake costs time but still gives a
        // result.
        if (it != bakeKeys.end() && at < bakeValues.size()) smooth = bakeValues[at].data;
        else smooth = SmoothNormals(*mesh);
        mesh->SetUVs(3, smooth);
        if (auto* renderer = filter->entity()->GetComponent<engine::Renderer>()) CombineSubmeshes(*mesh, renderer->sharedMaterials());
    }
    for (auto* skinned : entity()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const auto& mesh = skinned->sharedMesh;
        if (!mesh || !registeredMeshes.insert(mesh->GetInstanceID()).second) continue;
        // Skinned meshes get one zero vector per vertex in channel 3, not smoothed normals, so the
        // channel is filled but carries no direction.
        mesh->SetUVs(3, std::vector<engine::Vector3>(static_cast<std::size_t>(mesh->vertexCount())));
        CombineSubmeshes(*mesh, skinned->sharedMaterials());
    }
}

void MemoryItemOutline::UpdateMaterialProperties() {
    // Both clones exist only between OnCreate and OnDestroy; a call outside that span has nothing
    // to write to.
    if (!outlineMaskMaterial || !outlineFillMaterial) return;
    outlineFillMaterial->SetColor("_OutlineColor", outlineColor);
    // The width goes through a local copy because SilhouetteOnly sends 0 to the material. The
    // outlineWidth field keeps its value, so returning to another mode brings the width back.
    float mask = 8, fill = 8, width = outlineWidth;
    switch (outlineMode) {
        case Mode::OutlineAll: mask = 8, fill = 8; break;
        case Mode::OutlineVisible: mask = 8, fill = 4; break;
        case Mode::OutlineHidden: mask = 8, fill = 5; break;
        case Mode::OutlineAndSilhouette: mask = 4, fill = 8; break;
        case Mode::SilhouetteOnly: mask = 4, fill = 5, width = 0; break;
    }
    outlineMaskMaterial->SetFloat("_ZTest", mask);
    outlineFillMaterial->SetFloat("_ZTest", fill);
    outlineFillMaterial->SetFloat("_OutlineWidth", width);
}

void MemoryItemOutline::OnValidate() {
    needsUpdate = true;
    // Drops the bake when precomputing was turned off or when the two lists differ in length,
    // since indices would then no longer pair up. With precomputing on, the emptied lists are
    // filled again just below.
    if ((!precomputeOutline && !bakeKeys.empty()) || bakeKeys.size() != bakeValues.size()) {
        bakeKeys.clear();
        bakeValues.clear();
    }
    if (precomputeOutline && bakeKeys.empty()) Bake();
}

void MemoryItemOutline::TweenWidth(float to, float duration) {
    // A tween still running would keep writing the same width and fight the new one, so at most
    // one is left alive.
    if (widthTween_.IsActive()) widthTween_.Kill();
    // The callbacks hold a Ref instead of this because the tween can outlast the component; once
    // it is gone the getter yields 0 and the setter does nothing.
    engine::Ref<MemoryItemOutline> self = this;
    widthTween_ = engine::tween::To<float>(
        [self] { return self ? self->outlineWidth : 0.0f; },
        [self](float v) {
            if (self) self->OutlineWidth(v);
        },
        to, duration);
}

void MemoryItemOutline::OnCreate() {
    configuredWidth_ = outlineWidth;
    renderers.clear();
    if (entity())
        for (auto* r : entity()->GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(r);
    // The sources are copied so that this outline's colour and width do not leak into other users
    // of the same material. Without a source a blank material is made, so the pointers are set
    // either way.
    if (outlineMaskMaterialRef) {
        outlineMaskMaterial = std::make_shared<engine::Material>(*outlineMaskMaterialRef);
    } else {
        outlineMaskMaterial = std::make_shared<engine::Material>();
    }
    outlineMaskMaterial->name = "OutlineMask (Instance)";
    if (outlineFillMaterialRef) {
        outlineFillMaterial = std::make_shared<engine::Material>(*outlineFillMaterialRef);
    } else {
        outlineFillMaterial = std::make_shared<engine::Material>();
    }
    outlineFillMaterial->name = "OutlineFill (Instance)";
    // Done before OnActivate can add the two clones, so the material count checked in
    // CombineSubmeshes does not include them.
    LoadSmoothNormals();
    needsUpdate = true;
    created_ = true;
}

void MemoryItemOutline::OnActivate() {
    // Activation before OnCreate would append null materials, because the clones are not made yet.
    if (!created_) return;
    for (auto& r : renderers) {
        if (!r) continue;
        auto mats = r->sharedMaterials();
        // Removing earlier copies first keeps repeated activation from stacking them: a list of A,
        // B always ends as A, B, mask, fill.
        std::erase_if(mats, [this](const auto& m) { return IsOutlineCopy(m, *this); });
        mats.push_back(outlineMaskMaterial);
        mats.push_back(outlineFillMaterial);
        r->SetSharedMaterials(std::move(mats));
    }
    // Grows to the width the scene gave, not to the live width a transition may have left at 0.
    OutlineWidth(0.0f);
    TweenWidth(configuredWidth_, kOutlineTween);
    // Written at once, so the zero width and the current mode and colour reach the materials
    // without waiting for Update.
    UpdateMaterialProperties();
}

void MemoryItemOutline::OnDeactivate() {
    if (widthTween_.IsActive()) widthTween_.Kill();
    for (auto& r : renderers) {
        if (!r) continue;
        auto mats = r->sharedMaterials();
        // Only this outline's two clones are taken out, compared by pointer; other materials,
        // including ones added meanwhile, keep their order.
        std::erase_if(mats, [this](const auto& m) { return IsOutlineCopy(m, *this); });
        r->SetSharedMaterials(std::move(mats));
    }
}

void MemoryItemOutline::Update() {
    if (!needsUpdate) return;
    needsUpdate = false;
    UpdateMaterialProperties();
}

void MemoryItemOutline::OnDestroy() {
    if (widthTween_.IsActive()) widthTween_.Kill();
    // The renderers' lists share ownership of the clones, so a reset here frees them only once
    // OnDeactivate has taken them out of those lists.
    outlineMaskMaterial.reset();
    outlineFillMaterial.reset();
}

// ---------------------------------------------------------------------------------------------
// Item

void MemoryItem::DeclareFields(engine::FieldList<MemoryItem>& f) {
    f("id", &MemoryItem::id)("active", &MemoryItem::active)("visited", &MemoryItem::visited);
    f("sceneToLoad", &MemoryItem::sceneToLoad)("keyMemories", &MemoryItem::keyMemories)("inkToLoad", &MemoryItem::inkToLoad);
    f("normalLayer", &MemoryItem::normalLayer)("transitionLayer", &MemoryItem::transitionLayer)("outline", &MemoryItem::outline);
    f("hoverOutlineWidth", &MemoryItem::hoverOutlineWidth)("hoverTweenDuration", &MemoryItem::hoverTweenDuration);
    f("visualElementList", &MemoryItem::visualElementList)("matListSource", &MemoryItem::matListSource);
    f("matListIndex", &MemoryItem::matListIndex)("hoverParticle", &MemoryItem::hoverParticle);
    f("transitionParticle", &MemoryItem::transitionParticle)("transitionQuadScaleCurve", &MemoryItem::transitionQuadScaleCurve);
    f("transitionQuadColor", &MemoryItem::transitionQuadColor)("overrideTransitionQuadParent", &MemoryItem::overrideTransitionQuadParent);
}

void MemoryItem::OnCreate() {
    // Kept as the width to return to after a hover or a transition. It has to be read before the
    // outline is activated, because OnActivate sets the live width to 0.
    outlineInitialWidth = outline ? outline->outlineWidth : 0.0f;
    // The quad hangs under the override if one is set, else under the outline's object, else under
    // the item itself; its scale and layer below follow that choice.
    engine::Transform* parent = overrideTransitionQuadParent ? overrideTransitionQuadParent.get()
                                : outline                    ? outline->transform()
                                                             : transform();
    const engine::Vector3 scale = parent->lossyScale();
    // A flat parent would make the quad infinitely large; it keeps the unit scale on that axis.
    auto safe = [](float s) { return std::abs(s) > 1e-6f ? s / kQuadWorldSize : 1.0f / kQuadWorldSize; };
    // These divisors cancel the parent's scale. With a parent scale of 2 the divisor is 2 / 5.2,
    // about 0.385, so a curve value of 1 gives a local scale of 2.6 and a world size of 5.2.
    memoryItemTransitionScaleDenominator = {safe(scale.x), safe(scale.y), safe(scale.z)};
    engine::Entity* quad = engine::Resources::Clone(kTransitionQuad, parent);
    if (!quad) return;  // the missing resource is an error line of its own
    // Hidden until LaunchTransition shows it.
    quad->SetActive(false);
    quad->SetLayer(parent->entity()->layer());
    if (auto* filter = quad->GetComponent<engine::MeshFilter>(); filter && filter->mesh())
        filter->mesh()->SetColors(std::vector<engine::Color>(4, transitionQuadColor));
    memoryItemTransition = quad->transform();
}

void MemoryItem::Start() {
    matList.clear();
    for (auto& r : matListSource) {
        if (!r) continue;
        const auto& mats = r->materials();
        // The order of sources and indices fixes the slots: the first material found follows the
        // main curve, the second the outline curve. One source with two valid indices gives two
        // entries, as do two sources with one index; indices out of range are skipped.
        for (int i : matListIndex)
            if (i >= 0 && i < static_cast<int>(mats.size())) matList.push_back(mats[static_cast<std::size_t>(i)]);
    }
    // A wrong count is only reported. TransitionProgress checks the size again before it touches
    // the slots.
    if (matList.size() != 2) Log::Error("Not enough material in " + IdName(id));
}

void MemoryItem::Update() {
    // Nothing starts the hover particles, so an item has nothing to do each frame.
}

void MemoryItem::Activate() {
    // Sets the state alone; the outline changes when GoDefault or GoActive is called next.
    active = true;
    visited = false;
}

void MemoryItem::Visited() {
    // Must be set before GoDefault, which reads it to choose the inactive branch and switch the
    // outline off.
    visited = true;
    GoDefault();
}

// Unlike Visited, this leaves the flags and the hover state as they are and only turns the outline
// off.
void MemoryItem::GotVisited() { GoInactive(); }

void MemoryItem::SetOutlineOn(bool on) {
    if (outline) outline->SetEnabled(on);
}

void MemoryItem::SetLayers(int layer) {
    if (entity()) entity()->SetLayer(layer);
    for (auto& e : visualElementList)
        if (e) e->SetLayer(layer);
}

void MemoryItem::ResetItem(const engine::Curve& mainCurve, const engine::Curve& outlineCurve, const engine::Gradient& particleColor,
                           const engine::Curve& particleSize) {
    active = false;
    visited = false;
    transitionIsOn = false;
    if (entity()) entity()->SetLayer(normalLayer);
    // Stored ahead of the particle check below, so an item without hover particles still has its
    // curves for TransitionProgress.
    unlitTresholdProgressionMain = mainCurve;
    unlitTresholdProgressionOutline = outlineCurve;
    particleColorProgression = particleColor;
    particleSizeProgression = particleSize;
    if (!hoverParticle) {
        Log::Error("No particle fx on item " + IdName(id));
        return;
    }
    hoverParticle->Stop();
    hoverParticle->Clear();
    hoverParticle->main.startSizeMultiplier = 0.0f;
    hoverParticle->main.startColor = particleColorProgression.Evaluate(0.0f);
    if (transitionParticle) {
        transitionParticle->Stop();
        transitionParticle->Clear();
        transitionParticle->main.startSizeMultiplier = particleSizeProgression.Evaluate(0.0f);
        transitionParticle->main.startColor = particleColorProgression.Evaluate(0.0f);
    }
    if (memoryItemTransition) memoryItemTransition->entity()->SetActive(false);
    SetOutlineOn(false);
}

void MemoryItem::ResetItemAfterTransition() {
    // An empty list means Start has not run or found no material, so nothing is reset and the call
    // only leaves a warning.
    if (matList.empty()) {
        Log::Warning("Reset item while not having the item start");
        return;
    }
    if (transitionParticle) {
        transitionParticle->main.startSizeMultiplier = 0.0f;
        transitionParticle->main.startColor = particleColorProgression.Evaluate(0.0f);
        transitionParticle->Stop();
    }
    if (hoverParticle) hoverParticle->entity()->SetActive(false);
    for (auto& m : matList)
        if (m) m->SetFloat("unlitTreshold", 0.0f);
    GoToNormalLayer();
    if (memoryItemTransition) memoryItemTransition->entity()->SetActive(false);
    SetOutlineOn(false);
    transitionIsOn = false;
    // LaunchTransition shrank the width to 0; it is put back directly, without a tween, since the
    // outline has just been switched off.
    if (outline) outline->OutlineWidth(outlineInitialWidth);
}

void MemoryItem::GoDefault() {
    // The width is tweened back only when leaving a hover, so repeated calls on an idle item do
    // not restart the tween.
    if (hover) {
        hover = false;
        if (outline) outline->TweenWidth(outlineInitialWidth, hoverTweenDuration);
    }
    // The outline stays on only for an item that is active and not yet visited; any other
    // combination turns it off.
    if (active && !visited) GoActive();
    else GoInactive();
}

void MemoryItem::GoHover() {
    // A transition is shrinking the outline to 0, and a hover now would tween it wide again.
    if (transitionIsOn) return;
    // The flag starts the widening once per hover, however often this is called while the pointer
    // rests on the item.
    if (!hover) {
        hover = true;
        if (outline) outline->TweenWidth(hoverOutlineWidth, hoverTweenDuration);
    }
    LaunchParticle();
}

void MemoryItem::GoActive() {
    if (!transitionIsOn) SetOutlineOn(true);
}

void MemoryItem::GoInactive() { SetOutlineOn(false); }

void MemoryItem::LaunchParticle() { SetOutlineOn(true); }

void MemoryItem::StopParticle() {
    SetOutlineOn(false);
    // Either particle system may be absent, so the pair is walked with a null test and one missing
    // does not keep the other from being stopped and cleared.
    for (auto* p : {hoverParticle.get(), transitionParticle.get()}) {
        if (!p) continue;
        p->Stop();
        p->Clear();
    }
}

void MemoryItem::GoToTransitionLayer() { SetLayers(transitionLayer); }

void MemoryItem::GoToNormalLayer() { SetLayers(normalLayer); }

void MemoryItem::LaunchTransition() {
    // Set first because GoHover and GoActive check it and leave the outline alone from here until
    // a reset clears it.
    transitionIsOn = true;
    if (hover) {
        if (Audio_Manager::instance) Audio_Manager::instance->Play_CarCrash_ItemHover_Stop();
        if (CursorEmulator::instance) CursorEmulator::instance->HoveringReset();
        // Cleared without the usual tween back, so a later GoDefault does not widen an outline
        // that is shrinking to 0.
        hover = false;
    }
    if (outline) outline->TweenWidth(0.0f, kOutlineTween);
    if (hoverParticle) hoverParticle->Stop();
    if (memoryItemTransition) {
        memoryItemTransition->entity()->SetActive(true);
        // Starts at zero size so the quad does not flash at its old scale before the first
        // TransitionProgress call.
        memoryItemTransition->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void MemoryItem::TransitionProgress(float lerp) {
    // Without its two materials the item still shows its particles and quad.
    if (matList.size() >= 2) {
        if (matList[0]) matList[0]->SetFloat("unlitTreshold", unlitTresholdProgressionMain.Evaluate(lerp));
        if (matList[1]) matList[1]->SetFloat("unlitTreshold", unlitTresholdProgressionOutline.Evaluate(lerp));
    }
    if (transitionParticle) {
        transitionParticle->main.startSizeMultiplier = particleSizeProgression.Evaluate(lerp);
        transitionParticle->main.startColor = particleColorProgression.Evaluate(lerp);
    }
    if (memoryItemTransition) {
        const float s = transitionQuadScaleCurve.Evaluate(lerp);
        const auto& d = memoryItemTransitionScaleDenominator;
        // The divisors cannot be zero: OnCreate fills them, with a fallback for flat axes, before
        // it sets the quad's transform tested above.
        memoryItemTransition->SetLocalScale({s / d.x, s / d.y, s / d.z});
    }
}

void MemoryItem::ActiveChangeByInspector() {
    // The crash's registration of edited items belongs to the crash director.
}

// Uses particSize as the progress value, so one number puts materials, particles and quad at the
// same point of the transition.
void MemoryItem::ChangeSizePart() { TransitionProgress(particSize); }
