/*
 * Turns timeline clips into values written to doors, the sky material, render settings, transforms
 * and cameras. A FromClip function reads a clip's JSON payload into a struct whose member defaults
 * stand in for absent keys, and the behaviour built from it reaches the track's mixer with a
 * weight. The mixers sum weight times value without dividing by the total weight, so a lone clip
 * at half weight contributes half its numbers. The cascade mixer is the exception: it swaps a
 * count on play and puts the old one back on pause. RegisterSceneStateTracks connects these
 * factories to the track names.
 */
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/staging/scene_state_tracks.hpp"

#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/staging/camera_look.hpp"

namespace tl = engine::timeline;
using engine::Color;
using engine::Log;

namespace {

// A missing key or a value of another JSON type leaves out untouched, so callers must set the
// default before the call. The other Read helpers keep the same contract.
void ReadFloat(const nlohmann::json& p, const char* key, float& out) {
    if (auto it = p.find(key); it != p.end() && it->is_number()) out = it->get<float>();
}
// Accepts an array of three or more numbers. With three, as in [0.2, 0.4, 0.6], the alpha becomes
// 1; entries past the fourth are not used.
void ReadColor(const nlohmann::json& p, const char* key, Color& out) {
    auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() < 3) return;
    // Every entry is tested before anything is written, so a bad array leaves the whole default
    // colour in place rather than half of a new one.
    for (const auto& v : *it)
        if (!v.is_number()) return;
    out = Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                it->size() > 3 ? (*it)[3].get<float>() : 1.0f);
}
// Gives back a reference into the clip, good only as long as the clip lives. A payload that is not
// an object is replaced by a shared empty one, where each lookup misses and each default stays; it
// is static because a reference to a local would dangle.
const nlohmann::json& Payload(const tl::TimelineClip& clip) {
    static const nlohmann::json empty = nlohmann::json::object();
    return clip.payload.is_object() ? clip.payload : empty;
}
template <class B>
const B* As(const tl::MixerInput& in) {
    // Null for an input without a behaviour as well as for one of another type, so the mixers need
    // a single test to pass over both.
    return dynamic_cast<const B*>(in.behaviour);
}
// Colours blend on red, green and blue; the alpha is kept at 1.
Color AddRgb(Color sum, float w, Color c) { return Color(sum.r + w * c.r, sum.g + w * c.g, sum.b + w * c.b, 1.0f); }
// Takes JSON true and false only; a 0 or 1 in the data is ignored and the default stays.
void ReadBool(const nlohmann::json& p, const char* key, bool& out) {
    if (auto it = p.find(key); it != p.end() && it->is_boolean()) out = it->get<bool>();
}
// The length has to be exactly two, stricter than for colours: [1, 2, 3] is refused as a whole.
void ReadVector2(const nlohmann::json& p, const char* key, engine::Vector2& out) {
    auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}
// A track bound by an object's path in the director's table names the object; its component of
// the kind the mixer writes is meant.
template <class T>
T* BoundAs(engine::Object* bound) {
    // A null binding fails both casts and ends in null. A bound component of some other kind also
    // gives null, since the search among an object's components starts only from an entity.
    if (auto* t = dynamic_cast<T*>(bound)) return t;
    if (auto* e = dynamic_cast<engine::Entity*>(bound)) return e->GetComponent<T>();
    return nullptr;
}
// Squared and over all four channels, alpha included, so limits compared with it must be squared
// too: 1e-10 here means a distance of 1e-5.
float SqrDistance(Color a, Color b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
}

}  // namespace

namespace ThoughDoorSpace {
// Without usable numbers in the payload the door clip keeps an intensity of 0 and a hard timing of
// -1.
ThoughDoorAsset ThoughDoorAsset::FromClip(const tl::TimelineClip& clip) {
    ThoughDoorAsset a;
    ReadFloat(Payload(clip), "intensity", a.intensity);
    ReadFloat(Payload(clip), "hardTiming", a.hardTiming);
    return a;
}
// Blends both numbers by clip weight. Intensities 1 and 0.4 at weights 0.25 and 0.75 give 0.25 +
// 0.3 = 0.55. When no clip has weight the intensity comes out as 0.
void ThoughDoorMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object* boundObject,
                                            std::span<const tl::MixerInput> inputs) {
    auto* door = BoundAs<ThoughDoor>(boundObject);
    if (!door) return;
    float intensity = 0.0f, timing = 0.0f;
    for (const auto& in : inputs)
        if (const auto* b = As<ThoughDoorBehaviour>(in)) intensity += in.weight * b->intensity, timing += in.weight * b->hardTiming;
    if (intensity == lastIntensity) return;
    door->activenessByTimeline = intensity;
    door->mirevand_hardTiming = timing;
    lastIntensity = intensity;
}
}  // namespace ThoughDoorSpace

namespace SkyboxMaterial {
// Each key is read on its own, so one malformed colour falls back to its default while the rest of
// the clip still loads.
SkyboxMaterialAsset SkyboxMaterialAsset::FromClip(const tl::TimelineClip& clip) {
    SkyboxMaterialAsset a;
    const auto& p = Payload(clip);
    ReadFloat(p, "skyIntensity", a.skyIntensity);
    ReadColor(p, "topColor", a.topColor);
    ReadColor(p, "middleColor", a.middleColor);
    ReadColor(p, "bottomColor", a.bottomColor);
    ReadFloat(p, "topOffset", a.topOffset);
    ReadFloat(p, "topStep", a.topStep);
    ReadFloat(p, "bottomOffset", a.bottomOffset);
    ReadFloat(p, "bottomStep", a.bottomStep);
    ReadColor(p, "cloudColor", a.cloudColor);
    ReadColor(p, "envColor", a.envColor);
    return a;
}
// Works on the one material held by the render settings and ignores the bound object, so the track
// needs no binding. Without a skybox there is nothing to write.
void SkyboxMaterialMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object*,
                                                std::span<const tl::MixerInput> inputs) {
    engine::Material* sky = engine::RenderSettings::skybox.get();
    if (!sky) return;
    SkyboxMaterialAsset s;
    // The struct serves as the accumulator here, so its clip defaults have to be cleared first.
    // Left in, the default red of topColor would be added to every blend.
    s.skyIntensity = s.topOffset = s.topStep = s.bottomOffset = s.bottomStep = 0.0f;
    s.topColor = s.middleColor = s.bottomColor = s.cloudColor = s.envColor = Color(0, 0, 0, 1);
    for (const auto& in : inputs) {
        const auto* b = As<SkyboxMaterialBehaviour>(in);
        if (!b) continue;
        const float w = in.weight;
        s.skyIntensity += w * b->skyIntensity;
        // AddRgb keeps the accumulator's alpha at 1 whatever the weights are, which is why the
        // colours start from black with alpha 1.
        s.topColor = AddRgb(s.topColor, w, b->topColor);
        s.middleColor = AddRgb(s.middleColor, w, b->middleColor);
        s.bottomColor = AddRgb(s.bottomColor, w, b->bottomColor);
        s.topOffset += w * b->topOffset;
        s.topStep += w * b->topStep;
        s.bottomOffset += w * b->bottomOffset;
        s.bottomStep += w * b->bottomStep;
        s.cloudColor = AddRgb(s.cloudColor, w, b->cloudColor);
        s.envColor = AddRgb(s.envColor, w, b->envColor);
    }
    // These strings must match the property names in the sky shader. SkyColor1, 2 and 3 are the
    // top, middle and bottom colours in that order. Nothing is compared with an earlier frame, so
    // a value set on the material elsewhere lasts only until the next evaluation.
    sky->SetFloat("SkyIntensity", s.skyIntensity);
    sky->SetColor("SkyColor1", s.topColor);
    sky->SetColor("SkyColor2", s.middleColor);
    sky->SetColor("SkyColor3", s.bottomColor);
    sky->SetFloat("TopOffset", s.topOffset);
    sky->SetFloat("TopStep", s.topStep);
    sky->SetFloat("BottomOffset", s.bottomOffset);
    sky->SetFloat("BottomStep", s.bottomStep);
    sky->SetColor("EnvColor", s.envColor);
    sky->SetColor("CloudColor", s.cloudColor);
}
}  // namespace SkyboxMaterial

namespace ShadowDistance {
// A clip that names no distance counts as 50 in the blend, not as 0.
ShadowDistanceAsset ShadowDistanceAsset::FromClip(const tl::TimelineClip& clip) {
    ShadowDistanceAsset a;
    ReadFloat(Payload(clip), "shadowDistance", a.shadowDistance);
    return a;
}
// Sums the distances by weight: 50 at 0.5 and 150 at 0.5 give 100. The bound object plays no part,
// as the distance belongs to the current render pipeline.
void ShadowDistanceMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object*,
                                                std::span<const tl::MixerInput> inputs) {
    float sum = 0.0f;
    for (const auto& in : inputs)
        if (const auto* b = As<ShadowDistanceBehaviour>(in)) sum += in.weight * b->shadowDistance;
    // The optional is tested before it is read. While it is empty no sum can match, so the very
    // first evaluation goes through even when the sum is 0.
    if (LastShadowDistance && *LastShadowDistance == sum) return;
    if (auto* pipeline = engine::GraphicsSettings::currentRenderPipeline()) pipeline->shadowDistance = sum;
    LastShadowDistance = sum;
}

// Only a JSON integer counts. A value written as 4.0 is a floating-point number to the parser and
// leaves the default of 2.
ShadowCascadesAsset ShadowCascadesAsset::FromClip(const tl::TimelineClip& clip) {
    ShadowCascadesAsset a;
    const auto& p = Payload(clip);
    if (auto it = p.find("shadowCascades"); it != p.end() && it->is_number_integer()) a.shadowCascades = it->get<std::int32_t>();
    return a;
}
// The count is fixed when the mixer is made, from the first clip in the track's list; further
// clips do not change it. The payload is parsed here because the mixer receives its number before
// any inputs reach it. A track without clips keeps the mixer's default.
std::unique_ptr<tl::TrackMixer> ShadowCascadesTrack::CreateTrackMixer(const tl::TrackAsset& track) {
    auto mixer = std::make_unique<ShadowCascadesMixerBehaviour>();
    if (!track.GetClips().empty()) mixer->firstClipCascades = ShadowCascadesAsset::FromClip(track.GetClips().front()).shadowCascades;
    return mixer;
}
// Saves the pipeline's count before overriding it. With 4 on the pipeline and 2 in the first clip,
// play stores 4 and sets 2, and pause sets 4 again. Plays and pauses have to alternate: a second
// play in a row would store the override as the old count.
void ShadowCascadesMixerBehaviour::OnBehaviourPlay() {
    auto* pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (!pipeline) return;
    prevCascades = pipeline->shadowCascadeCount;
    // The split fields differ by count: three cascades have two split values, two cascades have
    // one, so the second component is set to 0.
    if (prevCascades == 3) prevCascadeSplits = pipeline->cascade3Split;
    else if (prevCascades == 2) prevCascadeSplits = {pipeline->cascade2Split, 0.0f};
    pipeline->shadowCascadeCount = firstClipCascades;
}
// A stored count of 0 means that no play has saved anything yet, and the pipeline is then left as
// it is.
void ShadowCascadesMixerBehaviour::OnBehaviourPause() {
    if (auto* pipeline = engine::GraphicsSettings::currentRenderPipeline(); pipeline && prevCascades > 0)
        pipeline->shadowCascadeCount = prevCascades;
}
// Empty because a cascade count is switched whole on play and pause, with nothing to blend in
// between.
void ShadowCascadesMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object*, std::span<const tl::MixerInput>) {}
}  // namespace ShadowDistance

namespace ObjectTransform {
// Only the name is taken from the payload. Finding the object needs the reference resolver, which
// the registration code has and this function does not.
ObjectTransformAsset ObjectTransformAsset::FromClip(const tl::TimelineClip& clip) {
    ObjectTransformAsset a;
    const auto& p = Payload(clip);
    if (auto it = p.find("refTransform"); it != p.end() && it->is_string()) a.refTransform = it->get<std::string>();
    return a;
}
// Makes the bound object follow the reference transforms of its clips. The binding may be a
// transform, another component or an entity; each leads to the transform of its object, and a null
// binding matches none and returns.
void ObjectTransformMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object* boundObject,
                                                 std::span<const tl::MixerInput> inputs) {
    engine::Transform* target = nullptr;
    if (auto* t = dynamic_cast<engine::Transform*>(boundObject)) target = t;
    else if (auto* c = dynamic_cast<engine::Component*>(boundObject)) target = c->transform();
    else if (auto* e = dynamic_cast<engine::Entity*>(boundObject)) target = e->transform();
    if (!target) return;
    // Position and scale build up from zero, so the weights should add up to 1 for a full pose. A
    // single clip at weight 0.5 whose reference stands at (4, 0, 0) yields (2, 0, 0) and half the
    // scale.
    engine::Vector3 position{}, scale{};
    engine::Quaternion rotation(0.0f, 0.0f, 0.0f, 0.0f);
    for (const auto& in : inputs) {
        const auto* b = As<ObjectTransformBehaviour>(in);
        if (!b) continue;
        const float w = in.weight;
        // A clip whose reference was not found adds nothing to the pose. It is reported on each
        // evaluation in which it has weight, and silent at weight 0.
        if (!b->refTransform) {
            if (w != 0.0f)
                Log::Info("An empty clip here : " + target->entity()->name() +
                              (w > 0.0f ? " currently played " + std::to_string(w) : std::string(" not currently played.")),
                          target->entity());
            continue;
        }
        position = position + w * b->refTransform->position();
        scale = scale + w * b->refTransform->localScale();
        // Rotations cannot be summed like positions: each input turns the running result towards
        // its own rotation by its weight, so the order of the inputs matters when several overlap.
        if (w != 0.0f) rotation = engine::Quaternion::Slerp(rotation, b->refTransform->rotation(), w);
    }
    // The comparison is with the target's present values, not with remembered ones. If other code
    // moves the object, the next evaluation puts it back.
    if (!(target->position() == position)) target->SetPosition(position);
    if (!(target->localScale() == scale)) target->SetLocalScale(scale);
    if (!(target->rotation() == rotation)) target->SetRotation(rotation);
}
}  // namespace ObjectTransform

namespace EnvironmentControl {
// The key spellings, environementColor included, have to stay equal to those in the clip data; a
// key that is not found leaves the colour white.
EnvironmentLightControlAsset EnvironmentLightControlAsset::FromClip(const tl::TimelineClip& clip) {
    EnvironmentLightControlAsset a;
    const auto& p = Payload(clip);
    ReadColor(p, "environementColor", a.environementColor);
    ReadColor(p, "fogColor", a.fogColor);
    ReadFloat(p, "fogStart", a.fogStart);
    ReadFloat(p, "fogEnd", a.fogEnd);
    return a;
}
// Blends ambient light and linear fog distances together and writes them to the global render
// settings, so no binding is used.
void EnvironmentLightControlMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object*,
                                                         std::span<const tl::MixerInput> inputs) {
    Color env(0, 0, 0, 1), fog(0, 0, 0, 1);
    float start = 0.0f, end = 0.0f;
    for (const auto& in : inputs) {
        const auto* b = As<EnvironmentLightControlBehaviour>(in);
        if (!b) continue;
        const float w = in.weight;
        env = Color(env.r + w * b->environementColor.r, env.g + w * b->environementColor.g,
                    env.b + w * b->environementColor.b, env.a + w * b->environementColor.a);
        fog = Color(fog.r + w * b->fogColor.r, fog.g + w * b->fogColor.g, fog.b + w * b->fogColor.b,
                    fog.a + w * b->fogColor.a);
        start += w * b->fogStart;
        end += w * b->fogEnd;
    }
    // All four values must be unchanged to skip the write. The two optionals are tested first
    // because the later terms dereference them, and while they are empty the write always happens.
    // A red channel off by 0.001 gives 1e-6, above the limit, and is written; one off by 0.000001
    // gives 1e-12 and is not.
    if (lastEnvColor && lastFogColor && SqrDistance(env, *lastEnvColor) < 1e-10f &&
        SqrDistance(fog, *lastFogColor) < 1e-10f && start == lastFogStart && end == lastFogEnd)
        return;
    engine::RenderSettings::ambientLight = env;
    engine::RenderSettings::fogColor = fog;
    engine::RenderSettings::fogStartDistance = start;
    engine::RenderSettings::fogEndDistance = end;
    // Remembered only after a write, never on a skipped frame. Tiny steps of a slow fade therefore
    // add up against the last written colour until they pass the limit.
    lastEnvColor = env, lastFogColor = fog, lastFogStart = start, lastFogEnd = end;
}
}  // namespace EnvironmentControl

namespace MouseLookSpace {
// A clip without a numeric FOV contributes 0 to the blend.
CameraFOVAsset CameraFOVAsset::FromClip(const tl::TimelineClip& clip) {
    CameraFOVAsset a;
    ReadFloat(Payload(clip), "FOV", a.FOV);
    return a;
}
// Weighted sum of the clip angles: 60 at 0.25 and 40 at 0.75 give 15 + 30 = 45.
void CameraFOVMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object* boundObject,
                                           std::span<const tl::MixerInput> inputs) {
    auto* camera = BoundAs<engine::VirtualCamera>(boundObject);
    if (!camera) return;
    float fov = 0.0f;
    for (const auto& in : inputs)
        if (const auto* b = As<CameraFOVBehaviour>(in)) fov += in.weight * b->FOV;
    // Exact comparison is enough here, since a held clip yields the same float each time. While
    // the sum holds still the lens is not touched, so a value set by other code stays until the
    // blend next moves.
    if (fov == lastFOV) return;
    camera->lens.fieldOfView = fov;
    lastFOV = fov;
}

// Both forms of the range are read whatever the flag says; the mixer picks one of them.
MouseLookAsset MouseLookAsset::FromClip(const tl::TimelineClip& clip) {
    MouseLookAsset a;
    const auto& p = Payload(clip);
    ReadBool(p, "sameMinAndMaxValue", a.sameMinAndMaxValue);
    ReadFloat(p, "amplitudeX", a.amplitudeX);
    ReadFloat(p, "amplitudeY", a.amplitudeY);
    ReadVector2(p, "amplitudeX_diff", a.amplitudeX_diff);
    ReadVector2(p, "amplitudeY_diff", a.amplitudeY_diff);
    return a;
}
// Blends a minimum and a maximum for each axis and hands them to the bound look component.
void MouseLookMixerBehaviour::ProcessFrame(const tl::FrameData&, engine::Object* boundObject,
                                           std::span<const tl::MixerInput> inputs) {
    auto* look = BoundAs<::MouseLook>(boundObject);
    if (!look) return;
    engine::Vector2 x{}, y{};
    for (const auto& in : inputs) {
        const auto* b = As<MouseLookBehaviour>(in);
        if (!b) continue;
        // One amplitude is widened to a symmetric range here, so both clip forms can be mixed: an
        // amplitude of 30 becomes (-30, 30), and blended half and half with an explicit (-10, 50)
        // it gives (-20, 40).
        const engine::Vector2 rx = b->sameMinAndMaxValue ? engine::Vector2{-b->amplitudeX, b->amplitudeX} : b->amplitudeX_diff;
        const engine::Vector2 ry = b->sameMinAndMaxValue ? engine::Vector2{-b->amplitudeY, b->amplitudeY} : b->amplitudeY_diff;
        x = x + in.weight * rx;
        y = y + in.weight * ry;
    }
    // Both axes must be still for the write to be skipped; if either moves, both ranges are
    // written again. The limit applies to squared length.
    if ((x - lastAmplitudeX).sqrMagnitude() < 1e-10f && (y - lastAmplitudeY).sqrMagnitude() < 1e-10f) return;
    look->minMaxX = x;
    look->minMaxY = y;
    lastAmplitudeX = x;
    lastAmplitudeY = y;
}
}  // namespace MouseLookSpace

// The flag makes repeated calls harmless: after the first one they return without registering
// anything.
void RegisterSceneStateTracks() {
    static bool done = false;
    if (done) return;
    done = true;
    // Adapts a builder that needs only the clip to the two-argument form of the registry, dropping
    // the resolver, and converts the concrete pointer to the base type. The builder is captured by
    // value because the returned function outlives this call.
    auto simple = [](auto fromClip) {
        return [fromClip](const tl::TimelineClip& clip, const tl::ReferenceResolver&) -> std::unique_ptr<tl::ClipBehaviour> {
            return fromClip(clip);
        };
    };
    tl::RegisterTrackType("ThoughDoorTrack", {.createBehaviour = simple([](const tl::TimelineClip& c) {
                                                  auto b = std::make_unique<ThoughDoorSpace::ThoughDoorBehaviour>();
                                                  // The cast picks out the asset base, so the
                                                  // assignment copies the clip's fields and leaves the
                                                  // ClipBehaviour part as constructed. The other
                                                  // simple tracks are filled the same way.
                                                  static_cast<ThoughDoorSpace::ThoughDoorAsset&>(*b) = ThoughDoorSpace::ThoughDoorAsset::FromClip(c);
                                                  return b;
                                              }),
                                              .createMixer = &ThoughDoorSpace::ThoughDoorTrack::CreateTrackMixer});
    tl::RegisterTrackType("SkyboxMaterialTrack", {.createBehaviour = simple([](const tl::TimelineClip& c) {
                                                      auto b = std::make_unique<SkyboxMaterial::SkyboxMaterialBehaviour>();
                                                      static_cast<SkyboxMaterial::SkyboxMaterialAsset&>(*b) = SkyboxMaterial::SkyboxMaterialAsset::FromClip(c);
                                                      return b;
                                                  }),
                                                  .createMixer = &SkyboxMaterial::SkyboxMaterialTrack::CreateTrackMixer});
    tl::RegisterTrackType("ShadowDistanceTrack", {.createBehaviour = simple([](const tl::TimelineClip& c) {
                                                      auto b = std::make_unique<ShadowDistance::ShadowDistanceBehaviour>();
                                                      static_cast<ShadowDistance::ShadowDistanceAsset&>(*b) = ShadowDistance::ShadowDistanceAsset::FromClip(c);
                                                      return b;
                                                  }),
                                                  .createMixer = &ShadowDistance::ShadowDistanceTrack::CreateTrackMixer});
    // Behaviours are made for these clips too, but the mixer takes its count from the track and
    // not from them.
    tl::RegisterTrackType("ShadowCascadesTrack", {.createBehaviour = simple([](const tl::TimelineClip& c) {
                                                      auto b = std::make_unique<ShadowDistance::ShadowCascadesBehaviour>();
                                                      static_cast<ShadowDistance::ShadowCascadesAsset&>(*b) = ShadowDistance::ShadowCascadesAsset::FromClip(c);
                                                      return b;
                                                  }),
                                                  .createMixer = &ShadowDistance::ShadowCascadesTrack::CreateTrackMixer});
    // Skips the adapter because this is the one track whose clips refer to another object and so
    // need the resolver.
    tl::RegisterTrackType("ObjectTransformTrack",
                          {.createBehaviour = [](const tl::TimelineClip& c, const tl::ReferenceResolver& refs)
                               -> std::unique_ptr<tl::ClipBehaviour> {
                               auto b = std::make_unique<ObjectTransform::ObjectTransformBehaviour>();
                               const auto asset = ObjectTransform::ObjectTransformAsset::FromClip(c);
                               // An empty name or an unset resolver gives null. All three casts
                               // below then fail, and the behaviour keeps an empty reference that
                               // the mixer passes over.
                               engine::Object* found = asset.refTransform.empty() || !refs ? nullptr : refs(asset.refTransform);
                               if (auto* t = dynamic_cast<engine::Transform*>(found)) b->refTransform = t;
                               else if (auto* e = dynamic_cast<engine::Entity*>(found)) b->refTransform = e->transform();
                               else if (auto* comp = dynamic_cast<engine::Component*>(found)) b->refTransform = comp->transform();
                               return b;
                           },
                           .createMixer = &ObjectTransform::ObjectTransformTrack::CreateTrackMixer});
    // From here on the builders again need the clip alone.
    tl::RegisterTrackType("EnvironmentLightControlTrack",
                          {.createBehaviour = simple([](const tl::TimelineClip& c) {
                               auto b = std::make_unique<EnvironmentControl::EnvironmentLightControlBehaviour>();
                               static_cast<EnvironmentControl::EnvironmentLightControlAsset&>(*b) =
                                   EnvironmentControl::EnvironmentLightControlAsset::FromClip(c);
                               return b;
                           }),
                           .createMixer = &EnvironmentControl::EnvironmentLightControlTrack::CreateTrackMixer});
    tl::RegisterTrackType("CameraFOVTrack", {.createBehaviour = simple([](const tl::TimelineClip& c) {
                                                 auto b = std::make_unique<MouseLookSpace::CameraFOVBehaviour>();
                                                 static_cast<MouseLookSpace::CameraFOVAsset&>(*b) = MouseLookSpace::CameraFOVAsset::FromClip(c);
                                                 return b;
                                             }),
                                             .createMixer = &MouseLookSpace::CameraFOVTrack::CreateTrackMixer});
    tl::RegisterTrackType("MouseLookTrack", {.createBehaviour = simple([](const tl::TimelineClip& c) {
                                                 auto b = std::make_unique<MouseLookSpace::MouseLookBehaviour>();
                                                 static_cast<MouseLookSpace::MouseLookAsset&>(*b) = MouseLookSpace::MouseLookAsset::FromClip(c);
                                                 return b;
                                             }),
                                             .createMixer = &MouseLookSpace::MouseLookTrack::CreateTrackMixer});
}
