/*
 * Turns JSON definitions into Camera and VirtualCamera components in two stages. The first reads
 * and checks a whole definition into a value that holds no reference to the JSON: a list of
 * setters for a camera, a plain struct for a shot. The second adds the components to an object and
 * copies the values in. The direct entry points run both stages at once, while the registered
 * asset readers run the first on reading and hand the second back to be called later. Targets of a
 * shot stay names between the stages and become transforms when the components are added.
 */
#include "engine/camera/camera_loader.hpp"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/camera/json_fields.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/scene_file.hpp"

namespace engine {

namespace {

using camera_json::Index;
using camera_json::Join;
using camera_json::Kind;
using camera_json::Reader;
using nlohmann::json;

// Reads an array of exactly N numbers; with N = 4, both three and five elements are refused. The
// kind is checked before the size because size() also answers for objects and plain values.
template <std::size_t N>
std::array<float, N> ReadNumbers(const Reader& reader, const json& value, const std::string& field) {
    reader.Expect(value, field, Kind::Array);
    if (value.size() != N) reader.Fail(field, "must hold " + std::to_string(N) + " numbers");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // The path includes the index, so an error points at the bad element rather than at the
        // whole array.
        reader.Expect(value[i], Index(field, i), Kind::Number);
        out[i] = value[i].get<float>();
    }
    return out;
}

// The fallback stands in for an absent key only; a key present with the wrong kind is reported
// instead.
float Number(const Reader& reader, const json& object, const std::string& path, const char* key, float fallback) {
    const json* v = reader.Optional(object, path, key, Kind::Number);
    return v ? v->get<float>() : fallback;
}

// The limits of int are handed to the reader so that the narrowing cast is given a value that
// fits.
int Integer(const Reader& reader, const json& value, const std::string& field) {
    reader.Expect(value, field, Kind::Number);
    return static_cast<int>(
        reader.Integer(value, field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Names the definition itself in errors when it has no path of its own, as with the asset readers
// below, which pass an empty one.
std::string Root(const std::string& path) { return path.empty() ? "(root)" : path; }

// A camera definition read and checked; adding it cannot fail.
using CameraAdder = std::function<Camera*(Entity& object)>;

// Returns a closure that owns copies of all values, so it can run after the JSON is gone. Optional
// keys that are absent add no setter, which leaves the Camera's own default in force.
CameraAdder ReadCamera(const json& definition, std::string_view file, std::string_view field) {
    const Reader reader{file};
    const std::string path(field);
    reader.Expect(definition, Root(path), Kind::Object);

    // Everything is read and checked first, so that a bad definition adds nothing.
    std::vector<std::function<void(Camera&)>> set;
    const float fov = reader.Required(definition, path, "fieldOfView", Kind::Number).get<float>();
    const float nearClip = reader.Required(definition, path, "nearClipPlane", Kind::Number).get<float>();
    const float farClip = reader.Required(definition, path, "farClipPlane", Kind::Number).get<float>();
    // Written as a negated condition so that NaN, which fails every comparison, is refused as
    // well. Both ends are excluded: 0 and 180 fail, 179.5 passes.
    if (!(fov > 0.0F && fov < 180.0F)) reader.Fail(Join(path, "fieldOfView"), "must lie between 0 and 180");
    if (!(nearClip > 0.0F)) reader.Fail(Join(path, "nearClipPlane"), "must be above 0");
    // Equal planes are refused too: near 0.3 with far 0.3 would leave a view volume without depth.
    if (!(farClip > nearClip)) reader.Fail(Join(path, "farClipPlane"), "must be beyond nearClipPlane");
    // Copies the three floats, because the setter outlives this function's locals.
    set.emplace_back([=](Camera& c) {
        c.fieldOfView = fov;
        c.nearClipPlane = nearClip;
        c.farClipPlane = farClip;
    });
    // These helpers capture the locals by reference and are used only within this function. The
    // setters they store hold just the member pointer and the value.
    auto flag = [&](const char* key, bool Camera::*member) {
        if (const json* v = reader.Optional(definition, path, key, Kind::Bool))
            set.emplace_back([member, value = v->get<bool>()](Camera& c) { c.*member = value; });
    };
    auto number = [&](const char* key, float Camera::*member) {
        if (const json* v = reader.Optional(definition, path, key, Kind::Number))
            set.emplace_back([member, value = v->get<float>()](Camera& c) { c.*member = value; });
    };
    // The conversion sits in the capture initializer, so it runs while reading; inside the
    // setter's body a bad number would surface only after the Camera had been added.
    auto integer = [&](const char* key, int Camera::*member) {
        if (const json* v = reader.Optional(definition, path, key, Kind::Number))
            set.emplace_back([member, value = Integer(reader, *v, Join(path, key))](Camera& c) { c.*member = value; });
    };
    flag("orthographic", &Camera::orthographic);
    number("orthographicSize", &Camera::orthographicSize);
    number("depth", &Camera::depth);
    if (const json* r = reader.Optional(definition, path, "rect", Kind::Array)) {
        const auto v = ReadNumbers<4>(reader, *r, Join(path, "rect"));
        set.emplace_back([v](Camera& c) { c.rect = Rect(v[0], v[1], v[2], v[3]); });
    }
    if (const json* f = reader.Optional(definition, path, "clearFlags", Kind::String)) {
        const auto& text = f->get_ref<const std::string&>();
        CameraClearFlags flags = CameraClearFlags::Skybox;
        // The match is exact, including case: "skybox" is an error, not Skybox.
        if (text == "Skybox") flags = CameraClearFlags::Skybox;
        else if (text == "SolidColor") flags = CameraClearFlags::SolidColor;
        else if (text == "Depth") flags = CameraClearFlags::Depth;
        else if (text == "Nothing") flags = CameraClearFlags::Nothing;
        else reader.Fail(Join(path, "clearFlags"), "must be one of \"Skybox\", \"SolidColor\", \"Depth\", \"Nothing\"");
        set.emplace_back([flags](Camera& c) { c.clearFlags = flags; });
    }
    if (const json* b = reader.Optional(definition, path, "backgroundColor", Kind::Array)) {
        const auto v = ReadNumbers<4>(reader, *b, Join(path, "backgroundColor"));
        set.emplace_back([v](Camera& c) { c.backgroundColor = Color(v[0], v[1], v[2], v[3]); });
    }
    // The mask is read as a signed int, so one with all 32 bits set is written -1; 4294967295 lies
    // above the upper limit given to the reader.
    integer("cullingMask", &Camera::cullingMask);
    flag("allowHDR", &Camera::allowHDR);
    flag("allowMSAA", &Camera::allowMSAA);
    flag("renderPostProcessing", &Camera::renderPostProcessing);
    flag("renderShadows", &Camera::renderShadows);
    flag("requiresDepthTexture", &Camera::requiresDepthTexture);
    flag("requiresOpaqueTexture", &Camera::requiresOpaqueTexture);
    integer("rendererIndex", &Camera::rendererIndex);

    // Doubles as the record of whether "brain" was given: when empty, no CameraBrain is added and
    // ignoreTimeScale goes unused.
    std::optional<BlendDefinition> blend;
    bool ignoreTimeScale = false;
    if (const json* brain = reader.Optional(definition, path, "brain", Kind::Object)) {
        const std::string brainPath = Join(path, "brain");
        BlendDefinition b;
        const auto& style = reader.Required(*brain, brainPath, "blend", Kind::String).get_ref<const std::string&>();
        if (style == "Cut") b.style = BlendStyle::Cut;
        else if (style == "EaseInOut") b.style = BlendStyle::EaseInOut;
        else if (style == "Linear") b.style = BlendStyle::Linear;
        else if (style == "EaseIn") b.style = BlendStyle::EaseIn;
        else if (style == "EaseOut") b.style = BlendStyle::EaseOut;
        else reader.Fail(Join(brainPath, "blend"), "must be one of \"Cut\", \"EaseInOut\", \"Linear\", \"EaseIn\", \"EaseOut\"");
        // Required for every style, so even a "Cut" must state a time; 0 is accepted.
        b.time = reader.Required(*brain, brainPath, "blendTime", Kind::Number).get<float>();
        if (!(b.time >= 0.0F)) reader.Fail(Join(brainPath, "blendTime"), "must not be negative");
        if (const json* v = reader.Optional(*brain, brainPath, "ignoreTimeScale", Kind::Bool))
            ignoreTimeScale = v->get<bool>();
        blend = b;
    }

    // The adder does not change what it captured, so it can be called for several objects, giving
    // each its own Camera with the same values.
    return [set = std::move(set), blend, ignoreTimeScale](Entity& object) {
        auto* camera = object.AddComponent<Camera>();
        for (const auto& apply : set) apply(*camera);
        if (blend) {
            auto* brain = object.AddComponent<CameraBrain>();
            brain->defaultBlend = *blend;
            brain->ignoreTimeScale = ignoreTimeScale;
        }
        return camera;
    };
}

// A virtual camera definition read and checked, with the objects it names still by name.
struct ShotDefinition {
    // Keeps the field path beside the name, because the name is looked up after reading, when the
    // error text still has to say where it came from.
    struct Target {
        std::string name;
        std::string field;  // the definition's field that names it
    };
    int priority = 0;
    LensSettings lens;
    std::optional<Target> follow, lookAt;
    Vector3 followOffset;
    // The two gains are always overwritten by the reader, which requires them; the other defaults
    // hold when their keys are left out.
    struct NoiseValues {
        float amplitudeGain = 1.0F, frequencyGain = 1.0F, frequency = 0.5F;
        Vector3 positionAmplitude, rotationAmplitude{0.5F, 0.5F, 0.0F};
    };
    std::optional<NoiseValues> noise;
    struct Post {
        std::optional<Target> focusTarget;
        float focusOffset = 0.0F;
        std::optional<float> bloom, chromatic, depthOfField;
    };
    std::optional<Post> post;

    // Lists the targets that are set, in the order follow, lookAt, focusTarget. The pointers lead
    // into this object, so it must stay alive and in place while they are used. Two fields with
    // the same name give two entries. A new target field has to be added here as well, or its name
    // will not be found before the components are added.
    std::vector<const Target*> targets() const {
        std::vector<const Target*> out;
        // Two tests are needed: the pointer is null when there is no post block, and the optional
        // it leads to may be empty.
        for (const auto* t : {&follow, &lookAt, post ? &post->focusTarget : nullptr})
            if (t && *t) out.push_back(&**t);
        return out;
    }
};

// Reads and checks a shot without looking up its targets, so it needs no scene. The result is
// independent of the JSON.
ShotDefinition ReadShot(const json& definition, std::string_view file, std::string_view field) {
    const Reader reader{file};
    const std::string path(field);
    reader.Expect(definition, Root(path), Kind::Object);
    ShotDefinition shot;
    auto target = [&](const json& name, const std::string& namePath) {
        reader.Expect(name, namePath, Kind::String);
        return ShotDefinition::Target{name.get<std::string>(), namePath};
    };

    shot.priority = Integer(reader, reader.Required(definition, path, "priority", Kind::Number), Join(path, "priority"));
    const std::string lensPath = Join(path, "lens");
    const json& lensData = reader.Required(definition, path, "lens", Kind::Object);
    LensSettings& lens = shot.lens;
    lens.fieldOfView = reader.Required(lensData, lensPath, "fieldOfView", Kind::Number).get<float>();
    if (!(lens.fieldOfView > 0.0F && lens.fieldOfView < 180.0F))
        reader.Fail(Join(lensPath, "fieldOfView"), "must lie between 0 and 180");
    // Each lens value passes itself as the fallback, so an omitted key keeps the LensSettings
    // default.
    lens.nearClipPlane = Number(reader, lensData, lensPath, "nearClipPlane", lens.nearClipPlane);
    lens.farClipPlane = Number(reader, lensData, lensPath, "farClipPlane", lens.farClipPlane);
    lens.orthographicSize = Number(reader, lensData, lensPath, "orthographicSize", lens.orthographicSize);
    lens.dutch = Number(reader, lensData, lensPath, "dutch", lens.dutch);

    // Uses find because the helper does its own kind check: any value present, null included, has
    // to pass as a string.
    if (auto it = definition.find("follow"); it != definition.end()) shot.follow = target(*it, Join(path, "follow"));
    if (auto it = definition.find("lookAt"); it != definition.end()) shot.lookAt = target(*it, Join(path, "lookAt"));
    if (const json* o = reader.Optional(definition, path, "followOffset", Kind::Array)) {
        const auto v = ReadNumbers<3>(reader, *o, Join(path, "followOffset"));
        shot.followOffset = Vector3(v[0], v[1], v[2]);
    }

    if (const json* n = reader.Optional(definition, path, "noise", Kind::Object)) {
        const std::string noisePath = Join(path, "noise");
        ShotDefinition::NoiseValues values;
        // Both gains become mandatory once "noise" appears, so an empty noise object is an error,
        // whereas an empty "postProcessing" is accepted.
        values.amplitudeGain = reader.Required(*n, noisePath, "amplitudeGain", Kind::Number).get<float>();
        values.frequencyGain = reader.Required(*n, noisePath, "frequencyGain", Kind::Number).get<float>();
        if (const json* a = reader.Optional(*n, noisePath, "positionAmplitude", Kind::Array)) {
            const auto v = ReadNumbers<3>(reader, *a, Join(noisePath, "positionAmplitude"));
            values.positionAmplitude = Vector3(v[0], v[1], v[2]);
        }
        if (const json* a = reader.Optional(*n, noisePath, "rotationAmplitude", Kind::Array)) {
            const auto v = ReadNumbers<3>(reader, *a, Join(noisePath, "rotationAmplitude"));
            values.rotationAmplitude = Vector3(v[0], v[1], v[2]);
        }
        values.frequency = Number(reader, *n, noisePath, "frequency", values.frequency);
        shot.noise = values;
    }

    if (const json* p = reader.Optional(definition, path, "postProcessing", Kind::Object)) {
        const std::string postPath = Join(path, "postProcessing");
        ShotDefinition::Post values;
        if (auto it = p->find("focusTarget"); it != p->end())
            values.focusTarget = target(*it, Join(postPath, "focusTarget"));
        values.focusOffset = Number(reader, *p, postPath, "focusOffset", 0.0F);
        // The optionals record presence, not size: a bloom of 0 still counts as given and later
        // adds the effect with intensity 0.
        if (const json* v = reader.Optional(*p, postPath, "bloom", Kind::Number)) values.bloom = v->get<float>();
        if (const json* v = reader.Optional(*p, postPath, "chromaticAberration", Kind::Number))
            values.chromatic = v->get<float>();
        if (const json* v = reader.Optional(*p, postPath, "depthOfField", Kind::Number))
            values.depthOfField = v->get<float>();
        shot.post = values;
    }
    return shot;
}

// `find` gives the transform of each target, all of them found already.
VirtualCamera* AddShot(Entity& object, const ShotDefinition& shot,
                       const std::function<Transform*(const ShotDefinition::Target&)>& find) {
    // An unset target becomes a null transform without calling find. A set one is passed by
    // reference to the shot's own Target, which the caller below relies on.
    auto resolve = [&](const std::optional<ShotDefinition::Target>& t) { return t ? find(*t) : nullptr; };
    const auto& noise = shot.noise;
    const auto& post = shot.post;
    auto* camera = object.AddComponent<VirtualCamera>();
    camera->priority = shot.priority;
    camera->lens = shot.lens;
    camera->follow = resolve(shot.follow);
    camera->lookAt = resolve(shot.lookAt);
    camera->followOffset = shot.followOffset;
    if (noise) {
        auto* n = object.AddComponent<CameraNoise>();
        n->amplitudeGain = noise->amplitudeGain;
        n->frequencyGain = noise->frequencyGain;
        n->positionAmplitude = noise->positionAmplitude;
        n->rotationAmplitude = noise->rotationAmplitude;
        n->frequency = noise->frequency;
    }
    if (post) {
        auto* p = object.AddComponent<VirtualCameraPostProcessing>();
        p->focusTarget = resolve(post->focusTarget);
        p->focusOffset = post->focusOffset;
        // Each call makes a new profile, so objects built from the same shot do not share
        // overrides.
        p->profile = std::make_shared<VolumeProfile>();
        p->profile->name = object.name() + " Profile";
        if (post->bloom) p->profile->Add<Bloom>()->intensity.Override(*post->bloom);
        if (post->chromatic) p->profile->Add<ChromaticAberration>()->intensity.Override(*post->chromatic);
        // An explicit distance wins over the branch for a focus target, so at most one
        // DepthOfField is added. With "depthOfField": 4 and a target, the distance is overridden
        // to 4; with the target alone, it is not overridden.
        if (post->depthOfField) {
            auto* dof = p->profile->Add<DepthOfField>();
            dof->mode.Override(DepthOfFieldMode::Bokeh);
            dof->focusDistance.Override(*post->depthOfField);
        } else if (post->focusTarget) {
            // A focus target needs a depth of field to focus.
            auto* dof = p->profile->Add<DepthOfField>();
            dof->mode.Override(DepthOfFieldMode::Bokeh);
        }
    }
    return camera;
}

}  // namespace

// The inner call finishes all checks before the returned adder touches the object, so an exception
// leaves the object as it was.
Camera* AddCameraFromJson(Entity& object, const json& definition, std::string_view file, std::string_view field) {
    return ReadCamera(definition, file, field)(object);
}

VirtualCamera* AddVirtualCameraFromJson(Entity& object, const json& definition, std::string_view file,
                                        std::string_view field, const TargetResolver& resolve) {
    const ShotDefinition shot = ReadShot(definition, file, field);
    // every name is found before anything is added, so a bad one leaves no trace
    std::vector<std::pair<const ShotDefinition::Target*, Transform*>> found;
    for (const auto* t : shot.targets()) {
        Transform* transform = nullptr;
        // A given resolver is the sole source: when it returns null the name is an error, with no
        // second try through Entity::Find.
        if (resolve) {
            transform = resolve(t->name);
        } else if (Entity* go = Entity::Find(t->name)) {
            transform = go->transform();
        }
        if (transform == nullptr) Reader{file}.Fail(t->field, "names no object of the scene (\"" + t->name + "\")");
        found.emplace_back(t, transform);
    }
    // Matches by address, not by name. This works because found points into the same shot that
    // AddShot reads; handing AddShot a copy would make every lookup come back null. The final null
    // return is there for completeness, since targets() covers each field that AddShot resolves.
    return AddShot(object, shot, [&](const ShotDefinition::Target& t) {
        for (const auto& [target, transform] : found)
            if (target == &t) return transform;
        return static_cast<Transform*>(nullptr);
    });
}

void RegisterCameraAssetReaders() {
    SceneFiles::RegisterAssetReader("Camera", [](const json& definition, const std::string& file) {
        SceneFiles::CheckedAsset checked;
        // ReadCamera runs in the capture initializer, so a bad definition throws while the asset
        // is being read, not when it is added.
        checked.add = [add = ReadCamera(definition, file, "")](Entity& object, const auto&) { add(object); };
        return checked;
    });
    SceneFiles::RegisterAssetReader("VirtualCamera", [](const json& definition, const std::string& file) {
        SceneFiles::CheckedAsset checked;
        // Held by shared_ptr because the closure outlives this call; copies of the closure then
        // share one unchanging definition.
        auto shot = std::make_shared<const ShotDefinition>(ReadShot(definition, file, ""));
        // Passes each name on with its field path, so the scene loader learns what the shot refers
        // to before add is called.
        for (const auto* t : shot->targets()) checked.references.emplace_back(t->name, t->field);
        checked.add = [shot](Entity& object, const std::function<Entity*(std::string_view)>& find) {
            // The result of find is dereferenced at once, so every listed reference must have been
            // matched to an object before add runs.
            AddShot(object, *shot, [&](const ShotDefinition::Target& t) { return find(t.name)->transform(); });
        };
        return checked;
    });
}

}  // namespace engine
