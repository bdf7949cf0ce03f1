/*
 * Turns parsed JSON into checked field values and keeps the table of known component types. A Node
 * carries a simdjson element, and its accessors give an empty or zero value on a type mismatch, so
 * the codecs check the type first and report trouble through FieldReader::Fail. The reader's path
 * grows and shrinks as lists and members are entered and left, which lets the thrown
 * SceneDataError name the exact field. The type table is shared by the whole process behind a
 * mutex and is searched by name or by C++ type.
 */
#include "engine/core/fields.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <simdjson.h>

#include "engine/core/scene_file.hpp"

namespace engine {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Node keeps the element as plain bytes. These checks stop the build if a simdjson element
// outgrows the buffer, needs stricter alignment or can no longer be copied with memcpy.
static_assert(sizeof(element) <= sizeof(Node::raw) && alignof(element) <= 8);
static_assert(std::is_trivially_copyable_v<element>);

// Copies the bytes out instead of casting the buffer, which would break aliasing rules. The
// element refers into the parsed document, so a Node is usable just as long as that document lives
// and its parser has not parsed again.
element E(const Node& n) {
    element e;
    std::memcpy(static_cast<void*>(&e), n.raw, sizeof(element));
    return e;
}

}  // namespace

// The pointer must address a simdjson element; being void, it gives the compiler nothing to check.
Node detail::MakeNode(const void* element_) {
    Node n;
    std::memcpy(n.raw, element_, sizeof(element));
    return n;
}
using detail::MakeNode;

Node::Type Node::type() const {
    switch (E(*this).type()) {
        case element_type::ARRAY: return Type::Array;
        case element_type::OBJECT: return Type::Object;
        case element_type::INT64: return Type::Integer;
        // simdjson reports UINT64 for whole numbers too large for int64, such as
        // 9223372036854775808. Calling them Number makes ReadInteger refuse them.
        case element_type::UINT64:
        case element_type::DOUBLE: return Type::Number;
        case element_type::STRING: return Type::String;
        case element_type::BOOL: return Type::Bool;
        case element_type::NULL_VALUE: return Type::Null;
    }
    return Type::Null;
}
bool Node::asBool() const {
    bool v = false;
    if (E(*this).get_bool().get(v) != simdjson::SUCCESS) return {};
    return v;
}
// A value written 3.0 is a double to simdjson and gives 0 here, not 3.
std::int64_t Node::asInt() const {
    std::int64_t v = 0;
    if (E(*this).get_int64().get(v) != simdjson::SUCCESS) return {};
    return v;
}
// Whole numbers convert as well, with rounding possible beyond 2^53.
double Node::asNumber() const {
    element e = E(*this);
    double v = 0.0;
    if (e.get_double().get(v) != simdjson::SUCCESS) return 0.0;
    return v;
}
// The view points into the parsed document, so text that must outlive it has to be copied.
std::string_view Node::asString() const {
    std::string_view v;
    if (E(*this).get_string().get(v) != simdjson::SUCCESS) return {};
    return v;
}
std::size_t Node::size() const {
    element e = E(*this);
    simdjson::dom::array a;
    if (e.get_array().get(a) == simdjson::SUCCESS) return a.size();
    simdjson::dom::object o;
    if (e.get_object().get(o) == simdjson::SUCCESS) return o.size();
    return 0;
}
// Leaves out untouched when it returns false, whether the node is not an object or the key is
// absent.
bool Node::Find(std::string_view key, Node& out) const {
    element e = E(*this);
    simdjson::dom::object o;
    if (e.get_object().get(o) != simdjson::SUCCESS) return false;
    element v;
    if (o.at_key(key).get(v) != simdjson::SUCCESS) return false;
    out = MakeNode(&v);
    return true;
}
// The plain function pointer and ctx let the simdjson loop stay in this source file. A node that
// is not an array produces no calls.
void Node::ForEachRaw(void (*f)(void*, Node, std::size_t), void* ctx) const {
    element e = E(*this);
    simdjson::dom::array a;
    if (e.get_array().get(a) != simdjson::SUCCESS) return;
    std::size_t i = 0;
    for (element item : a) f(ctx, MakeNode(&item), i++);
}
void Node::ForEachMemberRaw(void (*f)(void*, std::string_view, Node), void* ctx) const {
    element e = E(*this);
    simdjson::dom::object o;
    if (e.get_object().get(o) != simdjson::SUCCESS) return;
    for (auto kv : o) f(ctx, kv.key, MakeNode(&kv.value));
}

// The article is part of each name so that Expect can form "must be a string, not a list".
const char* NodeTypeName(Node::Type t) {
    switch (t) {
        case Node::Type::Null: return "null";
        case Node::Type::Bool: return "a boolean";
        case Node::Type::Integer: return "a whole number";
        case Node::Type::Number: return "a number";
        case Node::Type::String: return "a string";
        case Node::Type::Array: return "a list";
        case Node::Type::Object: return "an object";
    }
    return "?";
}

// ---------------------------------------------------------------------------------------------

std::string FieldReader::Where() const {
    std::string out;
    AppendWhere(out);
    return out;
}

void FieldReader::AppendWhere(std::string& out) const {
    out.append(file);
    if (!objectPath.empty()) out.append(": object \"").append(objectPath).append("\"");
    if (!component.empty()) out.append(", component \"").append(component).append("\"");
    if (path_.empty()) return;
    out.append(", field \"");
    // Keys after the first part get a dot and indexes do not: key points, index 2, key x gives
    // points[2].x.
    bool first = true;
    for (const auto& s : path_) {
        if (s.isIndex) {
            // The longest 64-bit index has 20 digits; with two brackets and the terminator that is
            // 23 characters.
            char digits[24];
            const int n = std::snprintf(digits, sizeof digits, "[%zu]", s.index);
            out.append(digits, static_cast<std::size_t>(n));
        } else {
            if (!first) out.push_back('.');
            out.append(s.key);
        }
        first = false;
    }
    out.push_back('"');
}

// Does not return, and callers rely on that by placing no fallback after it. The path is read
// here, so a call has to come before the matching Pop.
void FieldReader::Fail(std::string_view problem) const { throw SceneDataError(Where() + ": " + std::string(problem)); }

namespace detail {

void Expect(Node n, FieldReader& r, Node::Type t) {
    Node::Type got = n.type();
    // A whole number passes where a number is wanted, so 1 will do for 1.0, but 1.0 does not pass
    // as an Integer.
    if (got == t || (t == Node::Type::Number && got == Node::Type::Integer)) return;
    r.Fail(std::string("must be ") + NodeTypeName(t) + ", not " + NodeTypeName(got));
}

std::int64_t ReadInteger(Node n, FieldReader& r, std::int64_t lo, std::int64_t hi) {
    if (n.type() != Node::Type::Integer) {
        // Numbers such as 2.5 or 3.0 get their own message; the Expect below throws for the
        // remaining types, so asInt is reached with an Integer.
        if (n.isNumber()) r.Fail("must be a whole number within range");
        Expect(n, r, Node::Type::Integer);
    }
    std::int64_t v = n.asInt();
    // Both bounds are allowed: with 0 and 255, 255 passes and 256 fails.
    if (v < lo || v > hi) r.Fail("must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
    return v;
}

double ReadNumber(Node n, FieldReader& r) {
    Expect(n, r, Node::Type::Number);
    return n.asNumber();
}

float ReadFloat(Node n, FieldReader& r) {
    const double v = ReadNumber(n, r);
    // A value like 1e39 fits a double but not a float, whose limit is about 3.4e38, and converting
    // it would be undefined behaviour.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        r.Fail("is out of range");
    return static_cast<float>(v);
}

// The out array needs room for maxCount values. Slots past the end of a shorter list keep what
// they held, so callers fill in defaults beforehand.
void ReadFloats(Node n, FieldReader& r, float* out, std::size_t minCount, std::size_t maxCount, const char* what) {
    if (n.type() != Node::Type::Array || n.size() < minCount || n.size() > maxCount)
        r.Fail(std::string("must be a list of numbers ") + what);
    n.ForEach([&](Node item, std::size_t i) {
        r.PushIndex(i);
        out[i] = ReadFloat(item, r);
        r.Pop();
    });
}

// With flags set, the text may hold several names parted by commas, whose values are combined by
// OR: if A is 1 and C is 4, "A, C" gives 5.
std::int64_t ReadEnum(Node n, FieldReader& r, bool flags,
                      const std::vector<std::pair<std::int64_t, std::string_view>>& names) {
    Expect(n, r, Node::Type::String);
    std::string_view text = n.asString();
    auto lookup = [&](std::string_view name) {
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        for (const auto& [v, nm] : names)
            if (nm == name) return v;
        r.Fail("\"" + std::string(name) + "\" is not a name of the enumeration");
    };
    if (!flags) return lookup(text);
    std::int64_t bits = 0;
    std::size_t start = 0;
    // The <= lets an empty last piece be looked up too. For "A," the second pass starts at 2,
    // equal to the size, and looks up an empty name, so a trailing comma is an error unless the
    // table has such a name.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        bits |= lookup(text.substr(start, comma - start));
        start = comma + 1;
    }
    return bits;
}

}  // namespace detail

void FieldCodec<std::string>::Read(std::string& out, Node n, FieldReader& r) {
    detail::Expect(n, r, Node::Type::String);
    std::string_view s = n.asString();
    // The size counts UTF-8 bytes, not characters, so accented text reaches the limit sooner.
    if (s.size() > FieldReader::kMaxString)
        r.Fail("is a string of " + std::to_string(s.size()) + " bytes; the limit is " +
               std::to_string(FieldReader::kMaxString));
    out.assign(s);
}

void FieldCodec<Quaternion>::Read(Quaternion& out, Node n, FieldReader& r) {
    float v[4] = {0, 0, 0, 1};
    detail::ReadFloats(n, r, v, 3, 4, "[x, y, z] (Euler degrees) or [x, y, z, w]");
    // The length of the list decides its meaning: [0, 90, 0] is read as Euler degrees, [0, 0, 0,
    // 1] as the four components as given.
    out = n.size() == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion(v[0], v[1], v[2], v[3]);
}

namespace {
WrapMode ReadWrap(Node n, FieldReader& r) {
    static const std::vector<std::pair<std::int64_t, std::string_view>> names{
        {static_cast<std::int64_t>(WrapMode::Clamp), "Clamp"},
        {static_cast<std::int64_t>(WrapMode::Loop), "Loop"},
        {static_cast<std::int64_t>(WrapMode::PingPong), "PingPong"}};
    return static_cast<WrapMode>(detail::ReadEnum(n, r, false, names));
}

// Each member of a small object through its own reader; any other member is an error.
template <class F>
void Members(Node n, FieldReader& r, std::initializer_list<std::string_view> known, F&& f) {
    detail::Expect(n, r, Node::Type::Object);
    // A member missing from the JSON causes no call to f, so the caller's default stands; one
    // given twice calls f twice.
    n.ForEachMember([&](std::string_view key, Node value) {
        // Pushed before the check so that the error names the unknown member itself.
        r.PushKey(key);
        bool ok = false;
        for (auto k : known) ok = ok || k == key;
        if (!ok) r.Fail("is not a member of this kind of value");
        f(key, value);
        r.Pop();
    });
}
}  // namespace

void FieldCodec<Curve>::Read(Curve& out, Node n, FieldReader& r) {
    // Filled as a local and moved out at the end, so a failed read leaves out as it was.
    Curve c;
    Members(n, r, {"keys", "preWrap", "postWrap"}, [&](std::string_view key, Node value) {
        if (key == "preWrap") {
            c.preWrapMode = ReadWrap(value, r);
        } else if (key == "postWrap") {
            c.postWrapMode = ReadWrap(value, r);
        } else {
            // Members has already refused other names, so this branch can be nothing but keys.
            detail::Expect(value, r, Node::Type::Array);
            std::vector<Keyframe> keys(value.size());
            value.ForEach([&](Node k, std::size_t i) {
                r.PushIndex(i);
                // Tangents left out stay 0: [0.5, 2] becomes a key at time 0.5 with value 2 and
                // flat tangents.
                float v[4] = {0, 0, 0, 0};
                detail::ReadFloats(k, r, v, 2, 4, "[time, value, inTangent?, outTangent?]");
                keys[i] = Keyframe(v[0], v[1], v[2], v[3]);
                r.Pop();
            });
            c.SetKeys(std::move(keys));
        }
    });
    out = std::move(c);
}

void FieldCodec<Gradient>::Read(Gradient& out, Node n, FieldReader& r) {
    Gradient g;
    // Starting from the default gradient's keys means that JSON giving just alphas keeps the
    // default colours.
    std::vector<GradientColorKey> colors = g.colorKeys();
    std::vector<GradientAlphaKey> alphas = g.alphaKeys();
    Members(n, r, {"colors", "alphas", "mode"}, [&](std::string_view key, Node value) {
        if (key == "mode") {
            static const std::vector<std::pair<std::int64_t, std::string_view>> names{
                {static_cast<std::int64_t>(GradientMode::Blend), "Blend"},
                {static_cast<std::int64_t>(GradientMode::Fixed), "Fixed"}};
            g.mode = static_cast<GradientMode>(detail::ReadEnum(value, r, false, names));
            return;
        }
        detail::Expect(value, r, Node::Type::Array);
        const bool isColor = key == "colors";
        // A list in the JSON replaces the default keys instead of adding to them.
        if (isColor) colors.assign(value.size(), {});
        else alphas.assign(value.size(), {});
        value.ForEach([&](Node k, std::size_t i) {
            r.PushIndex(i);
            // The final 1 is the alpha of a colour key that gives none: [0, 1, 0, 0] is opaque red
            // at time 0.
            float v[5] = {0, 0, 0, 0, 1};
            if (isColor) {
                detail::ReadFloats(k, r, v, 4, 5, "[time, r, g, b, a?]");
                colors[i] = {Color(v[1], v[2], v[3], v[4]), v[0]};
            } else {
                detail::ReadFloats(k, r, v, 2, 2, "[time, alpha]");
                // The JSON puts time first but the key takes it last, so [0.5, 1] becomes alpha 1
                // at time 0.5.
                alphas[i] = {v[1], v[0]};
            }
            r.Pop();
        });
    });
    // Both lists are set together after all members are read, so their order in the JSON does not
    // matter.
    g.SetKeys(std::move(colors), std::move(alphas));
    out = std::move(g);
}

void FieldCodec<TemplateRef>::Read(TemplateRef& out, Node n, FieldReader& r) {
    // A JSON null clears the reference; a string, even an empty one, goes to LoadTemplate.
    if (n.type() == Node::Type::Null) {
        out.reset();
        return;
    }
    detail::Expect(n, r, Node::Type::String);
    out = r.LoadTemplate(n.asString());
}

// ---------------------------------------------------------------------------------------------

namespace {
// byName owns the entries and byType borrows them. Each entry has its own heap allocation and is
// not erased here, so a pointer handed out stays good after the lock is released, even when the
// maps rehash.
struct TypeRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<ComponentType>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};
// Built on first use, so registration works from static initialisers whatever order they run in.
TypeRegistry& Types() {
    static TypeRegistry r;
    return r;
}
}  // namespace

void detail::RegisterComponentTypeRaw(ComponentType type) {
    auto& r = Types();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The first registration of a name wins and later ones are dropped.
    if (r.byName.count(type.name)) return;
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // If one C++ type is registered under two names, both names are found, but a lookup by type
    // gives the first entry.
    r.byType.emplace(owned->type, owned.get());
    // The key is copied out before owned is handed over in the call below.
    std::string name = owned->name;
    r.byName.emplace(std::move(name), std::move(owned));
}

const ComponentType* FindComponentType(std::string_view name) {
    auto& r = Types();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* FindComponentType(std::type_index type) {
    auto& r = Types();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

void detail::RemapDeclaredFields(Component& c, const CloneMap& map) {
    // typeid sees the object's dynamic type, and unregistered types are left alone. The lookup has
    // released the mutex by the time remap runs, so remap may look up types itself without
    // deadlock.
    if (const ComponentType* t = FindComponentType(typeid(c))) t->remap(c, map);
}

}  // namespace engine
