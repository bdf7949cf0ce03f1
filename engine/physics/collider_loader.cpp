/*
 * Reads collider definitions from JSON in two stages: first every field is checked, then a closure
 * adds the component. ReadCollider does the checking and returns the closure; AddColliderFromJson
 * runs it at once, while the registered asset reader stores it for the scene loader to run later.
 * The code after each check counts on Reader::Fail not returning.
 */
#include <functional>
#include <string>

#include "engine/core/scene_file.hpp"
#include "engine/physics/json_fields.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

namespace {

using physics_json::Index;
using physics_json::IntegerIn;
using physics_json::Join;
using physics_json::Kind;
using physics_json::Reader;
using nlohmann::json;

Vector3 ReadVector(const Reader& reader, const json& value, const std::string& field) {
    reader.Expect(value, field, Kind::Array);
    // The length is checked before any element is read, because indexing a const JSON array past
    // its end is undefined. Index puts the position into the field name, as in "size[2]".
    if (value.size() != 3) reader.Fail(field, "must hold 3 numbers");
    Vector3 v;
    for (std::size_t i = 0; i < 3; ++i) {
        reader.Expect(value[i], Index(field, i), Kind::Number);
        v[static_cast<int>(i)] = value[i].get<float>();
    }
    return v;
}

float ReadSize(const Reader& reader, const json& object, const std::string& path, const char* key) {
    const float v = reader.Required(object, path, key, Kind::Number).get<float>();
    // Written as a negated comparison so that NaN fails too; "v < 0" would let it through. Zero is
    // accepted.
    if (!(v >= 0.0F)) reader.Fail(Join(path, key), "must not be negative");
    return v;
}

// A collider definition read and checked; adding it cannot fail.
std::function<Collider*(Entity&)> ReadCollider(const json& definition, std::string_view file, std::string_view field) {
    const Reader reader{file};
    const std::string path(field);
    reader.Expect(definition, path.empty() ? "(root)" : path, Kind::Object);
    const std::string& type = reader.Required(definition, path, "type", Kind::String).get_ref<const std::string&>();
    Vector3 center;
    if (const json* c = reader.Optional(definition, path, "center", Kind::Array))
        center = ReadVector(reader, *c, Join(path, "center"));
    bool enabled = true;
    if (const json* e = reader.Optional(definition, path, "enabled", Kind::Bool)) enabled = e->get<bool>();

    // Everything is read before the component is added, so a bad definition leaves no trace.
    std::function<Collider*(Entity&)> add;
    if (type == "Sphere") {
        const float radius = ReadSize(reader, definition, path, "radius");
        add = [=](Entity& object) {
            auto* sphere = object.AddComponent<SphereCollider>();
            sphere->center = center;
            sphere->radius = radius;
            return sphere;
        };
    } else if (type == "Box") {
        const Vector3 size = ReadVector(reader, reader.Required(definition, path, "size", Kind::Array), Join(path, "size"));
        // ReadVector accepts negative numbers, which a center needs, so the size has its own
        // check. One negative component is enough to fail.
        if (size.x < 0.0F || size.y < 0.0F || size.z < 0.0F) reader.Fail(Join(path, "size"), "must not be negative");
        add = [=](Entity& object) {
            auto* box = object.AddComponent<BoxCollider>();
            box->center = center;
            box->size = size;
            return box;
        };
    } else if (type == "Capsule") {
        const float radius = ReadSize(reader, definition, path, "radius");
        const float height = ReadSize(reader, definition, path, "height");
        const json& dir = reader.Required(definition, path, "direction", Kind::Number);
        // The range is checked before the conversion to int. The value is the axis index that
        // CapsuleCollider::WorldShape uses: 0 for x, 1 for y, 2 for z.
        if (!IntegerIn(dir, 0, 2)) reader.Fail(Join(path, "direction"), "must be 0, 1 or 2");
        add = [=, direction = dir.get<int>()](Entity& object) {
            auto* capsule = object.AddComponent<CapsuleCollider>();
            capsule->center = center;
            capsule->radius = radius;
            capsule->height = height;
            capsule->direction = direction;
            return capsule;
        };
    } else {
        // No closure has been set on this path, and calling an empty std::function would throw
        // std::bad_function_call, so reading must end here.
        reader.Fail(Join(path, "type"), "must be one of \"Sphere\", \"Box\", \"Capsule\"");
    }
    return [add = std::move(add), enabled](Entity& object) {
        Collider* collider = add(object);
        // Applied last and in one place for all three types, once the shape's own fields are set.
        // A definition without "enabled" gives true.
        collider->SetEnabled(enabled);
        return collider;
    };
}

}  // namespace

Collider* AddColliderFromJson(Entity& object, const json& definition, std::string_view file,
                              std::string_view field) {
    // The first call finishes all checks before the second touches the object, so a failure leaves
    // the object as it was.
    return ReadCollider(definition, file, field)(object);
}

void RegisterColliderAssetReader() {
    SceneFiles::RegisterAssetReader("Collider", [](const json& definition, const std::string& file) {
        SceneFiles::CheckedAsset checked;
        // The capture is evaluated while the asset is being read, so a bad definition is reported
        // then and not when the collider is added. The stored closure can be run for more than one
        // object.
        checked.add = [add = ReadCollider(definition, file, "")](Entity& object, const auto&) { add(object); };
        return checked;
    });
}

}  // namespace engine
