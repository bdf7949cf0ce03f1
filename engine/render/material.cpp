/*
 * Stores named values in one map per type and builds materials and global shader state on them.
 * Setters overwrite or insert through Put, while getters return a default for an unknown name and
 * insert nothing. The shader table, property ids, global values and global keywords live in
 * function-local statics shared by the whole process. ResetGlobals empties only the last two, so
 * shaders and ids already handed out stay valid.
 */
#include "engine/render/material.hpp"

#include <deque>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/render/render_ids.hpp"

namespace engine {

namespace render_detail {
// Counts up from 1 across the process, so a first material gets 1 and 0 is not handed out.
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
void Error(const std::string& message) { Log::Error(message); }
}  // namespace render_detail

namespace {

// Looks the name up as a view first, so overwriting an existing value builds no string; only a new
// name allocates a key.
template <class Map, class Value>
void Put(Map& map, std::string_view name, Value&& value) {
    if (auto it = map.find(name); it != map.end())
        it->second = std::forward<Value>(value);
    else
        map.emplace(std::string(name), std::forward<Value>(value));
}

// Returns a copy, or a value-initialised result for an unknown name: 0 for a float, an empty
// vector, a null texture pointer.
template <class Map>
typename Map::mapped_type Get(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

std::set<std::string, std::less<>>& GlobalKeywords() {
    static std::set<std::string, std::less<>> keywords;
    return keywords;
}

}  // namespace

void PropertyBag::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
float PropertyBag::GetFloat(std::string_view name) const { return Get(floats_, name); }
void PropertyBag::SetColor(std::string_view name, const Color& value) { Put(colors_, name, value); }
// Spells out its fallback instead of using Get, so the result does not depend on what a default
// Color holds.
Color PropertyBag::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color(0.0F, 0.0F, 0.0F, 0.0F) : it->second;
}
void PropertyBag::SetVector(std::string_view name, const Vector4& value) { Put(vectors_, name, value); }
Vector4 PropertyBag::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4(0.0F, 0.0F, 0.0F, 0.0F) : it->second;
}
void PropertyBag::SetMatrix(std::string_view name, const Matrix4x4& value) { Put(matrices_, name, value); }
// An unset matrix reads as identity, not as zeros.
Matrix4x4 PropertyBag::GetMatrix(std::string_view name) const {
    auto it = matrices_.find(name);
    return it == matrices_.end() ? Matrix4x4::identity : it->second;
}
void PropertyBag::SetFloatArray(std::string_view name, std::vector<float> values) {
    Put(floatArrays_, name, std::move(values));
}
std::vector<float> PropertyBag::GetFloatArray(std::string_view name) const { return Get(floatArrays_, name); }
void PropertyBag::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    Put(vectorArrays_, name, std::move(values));
}
std::vector<Vector4> PropertyBag::GetVectorArray(std::string_view name) const { return Get(vectorArrays_, name); }
void PropertyBag::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Put(textures_, name, std::move(texture));
}
std::shared_ptr<Texture> PropertyBag::GetTexture(std::string_view name) const { return Get(textures_, name); }

// Setters leave the other maps alone, so one name can hold a float and a colour at the same time.
bool PropertyBag::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
           matrices_.contains(name) || floatArrays_.contains(name) || vectorArrays_.contains(name) ||
           textures_.contains(name);
}

// Counts entries, not their values: a float set to 0 or a texture set to null still makes the bag
// non-empty.
bool PropertyBag::isEmpty() const {
    return floats_.empty() && colors_.empty() && vectors_.empty() && matrices_.empty() && floatArrays_.empty() &&
           vectorArrays_.empty() && textures_.empty();
}

// Resets only the bag part; called on a Material, it leaves the name, shader, render queue and
// keywords in place.
void PropertyBag::Clear() { *this = PropertyBag{}; }

// An unknown name creates its shader, so the result is not null. The table's own pointer keeps
// each shader alive after callers let go.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

namespace {
// An id is the index of its name in the deque, so the two containers must grow together and
// entries must not be removed. A deque keeps references from IDToName valid as names are added,
// which a vector would not.
struct PropertyIds {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // stable references
};
PropertyIds& Ids() {
    static PropertyIds table;
    return table;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& table = Ids();
    // The candidate id is the count of names so far: the first name gets 0, the second 1. For a
    // known name try_emplace changes nothing and the stored id is returned.
    auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
    if (added) table.names.emplace_back(name);
    return it->second;
}

// A negative or unassigned id gives a reference to a lasting empty string.
const std::string& Shader::IDToName(int id) {
    static const std::string none;
    const auto& table = Ids();
    return id >= 0 && static_cast<std::size_t>(id) < table.names.size() ? table.names[static_cast<std::size_t>(id)]
                                                                          : none;
}

PropertyBag& Shader::globals() {
    static PropertyBag bag;
    return bag;
}

void Shader::EnableKeyword(std::string_view keyword) { GlobalKeywords().insert(std::string(keyword)); }

void Shader::DisableKeyword(std::string_view keyword) {
    if (auto it = GlobalKeywords().find(keyword); it != GlobalKeywords().end()) GlobalKeywords().erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return GlobalKeywords().contains(keyword); }

void Shader::ResetGlobals() {
    globals().Clear();
    GlobalKeywords().clear();
}

Material::Material(std::shared_ptr<Shader> s) : shader(std::move(s)), id_(render_detail::NextInstanceId()) {
    // Tests the member, since the parameter was moved from. The name is taken once and does not
    // follow later changes of shader.
    if (shader) name = shader->name;
}

// The values are copied, but the shader and textures are shared with the source through their
// pointers. The copy gets its own id and is marked as an instance even when the source is not.
Material::Material(const Material& source)
    : PropertyBag(source),
      name(source.name),
      shader(source.shader),
      renderQueue(source.renderQueue),
      keywords_(source.keywords_),
      instance_(true),
      id_(render_detail::NextInstanceId()) {}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Material's own assignment is deleted, so the casts select the one of the base class. The
    // name, render queue, id and instance flag of this material stay as they were.
    static_cast<PropertyBag&>(*this) = static_cast<const PropertyBag&>(other);
    shader = other.shader;
    keywords_ = other.keywords_;
}

}  // namespace engine
