#pragma once
// Serialised fields: a component type (or a plain record) lists its fields once, next to the class,
//
//     static void DeclareFields(engine::FieldList<Door>& f) {
//         f("doorName", &Door::doorName)("needKey", &Door::needKey)("target", &Door::target);
//     }
//
// and registers under its class name with RegisterComponentType<Door>("Door"). The kind of each
// field follows from the member's C++ type:
//   integers, float/double, bool, std::string;
//   enumerations by name (EnumNames<E> gives the names; flag enumerations read "A, B");
//   Vector2/3/4 and Color as arrays of numbers ([r, g, b] or [r, g, b, a]);
//   Quaternion as Euler degrees [x, y, z] or as [x, y, z, w];
//   Curve as { "keys": [[time, value, inTangent?, outTangent?], ...], "preWrap"?, "postWrap"? };
//   Gradient as { "colors": [[time, r, g, b], ...], "alphas": [[time, a], ...], "mode"? };
//   std::vector, std::array (exact length), std::shared_ptr<std::vector> of any kind, and
//   std::map<std::string, T> as an object;
//   plain records that declare their own fields, as objects;
//   Ref<T> to an object (T = Entity or Transform) or to the first component of type T on an object,
//   by path within the same file ("Hub/Segments/Segment_2"), null for none;
//   TemplateRef, a template by name (content/templates/<name>.json);
//   std::shared_ptr<A> to an asset by resource path, loaded through AssetKind<A>.
// A file leaves out the fields that keep their defaults.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"

namespace engine {

// A scene or template file that cannot be loaded: the text names the file, the object path, the
// component and the field.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only view of one value of a parsed scene file (valid while its file is loaded).
class Node {
public:
    enum class Type { Null, Bool, Integer, Number, String, Array, Object };
    Type type() const;
    bool isNumber() const { return type() == Type::Integer || type() == Type::Number; }
    bool asBool() const;
    std::int64_t asInt() const;
    double asNumber() const;
    std::string_view asString() const;
    // Elements of an array, members of an object.
    std::size_t size() const;
    bool Find(std::string_view key, Node& out) const;

    template <class F>
    void ForEach(F&& f) const {
        ForEachRaw([](void* ctx, Node n, std::size_t i) { (*static_cast<F*>(ctx))(n, i); }, &f);
    }
    template <class F>
    void ForEachMember(F&& f) const {
        ForEachMemberRaw([](void* ctx, std::string_view k, Node n) { (*static_cast<F*>(ctx))(k, n); }, &f);
    }

    // Storage of the parser's own element handle.
    alignas(8) unsigned char raw[16]{};

private:
    void ForEachRaw(void (*f)(void*, Node, std::size_t), void* ctx) const;
    void ForEachMemberRaw(void (*f)(void*, std::string_view, Node), void* ctx) const;
};

const char* NodeTypeName(Node::Type t);

namespace detail {
// A Node over the parser's element at `element`.
Node MakeNode(const void* element);
}  // namespace detail

class SceneTemplate;
// A template named by a field; none for null.
using TemplateRef = std::shared_ptr<const SceneTemplate>;

namespace detail {
// How a Ref field finds its target once the objects of its file are known.
struct RefKind {
    const char* typeName;
    // Whether a component made for the file (before it has an object) is what the field wants.
    bool (*accepts)(const Component* c);
    bool wantsObject;  // Entity or Transform: any object will do
    void (*assign)(void* slot, Entity* target);
};
}  // namespace detail

// Where a field is being read, for the error text, and the loader's hooks for references.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    [[noreturn]] void Fail(std::string_view problem) const;
    // "file: object \"a/b\", component \"C\", field \"list[2].x\""
    std::string Where() const;
    void AppendWhere(std::string& out) const;

    void PushKey(std::string_view key) { path_.push_back({key, 0, false}); }
    void PushIndex(std::size_t i) { path_.push_back({{}, i, true}); }
    void Pop() { path_.pop_back(); }

    virtual void DeferReference(std::string_view path, void* slot, const detail::RefKind& kind) = 0;
    virtual TemplateRef LoadTemplate(std::string_view name) = 0;

    std::string file;
    std::string objectPath;
    std::string_view component;
    // Longest string a field may hold.
    static constexpr std::size_t kMaxString = 1u << 20;

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Segment> path_;
};

// Names of an enumeration: specialise with `static constexpr bool flags` and `values`, a range of
// entries with `.value` and `.name`.
template <class E>
struct EnumNames;

// How a std::shared_ptr<A> field loads its asset from a resource path: the asset, or a
// std::exception saying why there is none (the field's error names the file, the object, the
// component and the field around it). The default is Resources::TryLoad<A>; a module whose assets
// scene files name specialises it next to the asset type (Resources::LoadFromJson reads a format
// of its own).
template <class A>
struct AssetKind {
    static std::shared_ptr<A> Load(const std::string& path) {
        std::string problem;
        auto asset = Resources::TryLoad<A>(path, problem);
        if (!asset) throw std::runtime_error(problem);
        return asset;
    }
};

template <class T>
class FieldList;

template <class T>
concept DeclaresFields = requires(FieldList<T>& f) { T::DeclareFields(f); };

template <class T, class = void>
struct FieldCodec;

namespace detail {
std::int64_t ReadInteger(Node n, FieldReader& r, std::int64_t lo, std::int64_t hi);
double ReadNumber(Node n, FieldReader& r);
// A number a float holds: narrowing a larger one is undefined.
float ReadFloat(Node n, FieldReader& r);
void ReadFloats(Node n, FieldReader& r, float* out, std::size_t minCount, std::size_t maxCount, const char* what);
std::int64_t ReadEnum(Node n, FieldReader& r, bool flags, const std::vector<std::pair<std::int64_t, std::string_view>>& names);
void Expect(Node n, FieldReader& r, Node::Type t);

template <class T>
void ReadElement(T& out, Node n, FieldReader& r, std::size_t i) {
    r.PushIndex(i);
    FieldCodec<T>::Read(out, n, r);
    r.Pop();
}
}  // namespace detail

class FieldBase {
public:
    explicit FieldBase(std::string_view name) : name(name) {}
    virtual ~FieldBase() = default;
    virtual void Read(void* owner, Node value, FieldReader& r) const = 0;
    virtual void Remap(void* owner, const CloneMap& map) const = 0;
    std::string_view name;
};

// The declared fields of T, in declaration order.
template <class T>
class FieldList {
public:
    template <class C, class M>
    FieldList& operator()(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        fields_.push_back(std::make_unique<Field<M>>(name, static_cast<M T::*>(member)));
        return *this;
    }
    const FieldBase* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f->name == name) return f.get();
        return nullptr;
    }
    const std::vector<std::unique_ptr<FieldBase>>& all() const { return fields_; }

private:
    template <class M>
    struct Field final : FieldBase {
        Field(std::string_view n, M T::*m) : FieldBase(n), member(m) {}
        void Read(void* owner, Node value, FieldReader& r) const override {
            FieldCodec<M>::Read(static_cast<T*>(owner)->*member, value, r);
        }
        void Remap(void* owner, const CloneMap& map) const override {
            FieldCodec<M>::Remap(static_cast<T*>(owner)->*member, map);
        }
        M T::*member;
    };
    std::vector<std::unique_ptr<FieldBase>> fields_;
};

// The declared fields of T, made once.
template <class T>
const FieldList<T>& FieldsOf() {
    static const FieldList<T> list = [] {
        FieldList<T> l;
        if constexpr (DeclaresFields<T>) T::DeclareFields(l);
        return l;
    }();
    return list;
}

namespace detail {
// Reads every member of an object onto a record's declared fields; an unknown name is an error.
template <class T>
void ReadRecord(T& out, Node n, FieldReader& r) {
    Expect(n, r, Node::Type::Object);
    const auto& list = FieldsOf<T>();
    n.ForEachMember([&](std::string_view key, Node value) {
        r.PushKey(key);
        const FieldBase* f = list.Find(key);
        if (!f) r.Fail("is not a field of this type");
        f->Read(&out, value, r);
        r.Pop();
    });
}
template <class T>
void RemapRecord(T& v, const CloneMap& map) {
    for (const auto& f : FieldsOf<T>().all()) f->Remap(&v, map);
}
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Codecs by C++ type.

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& out, Node n, FieldReader& r) {
        using L = std::numeric_limits<T>;
        constexpr std::int64_t hi =
            (std::is_unsigned_v<T> && sizeof(T) >= 8) ? INT64_MAX : static_cast<std::int64_t>(L::max());
        out = static_cast<T>(detail::ReadInteger(n, r, static_cast<std::int64_t>(L::min()), hi));
    }
    static void Remap(T&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(T& out, Node n, FieldReader& r) {
        if constexpr (std::is_same_v<T, float>) out = detail::ReadFloat(n, r);
        else out = static_cast<T>(detail::ReadNumber(n, r));
    }
    static void Remap(T&, const CloneMap&) {}
};

template <>
struct FieldCodec<bool> {
    static void Read(bool& out, Node n, FieldReader& r) {
        detail::Expect(n, r, Node::Type::Bool);
        out = n.asBool();
    }
    static void Remap(bool&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& out, Node n, FieldReader& r);
    static void Remap(std::string&, const CloneMap&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& out, Node n, FieldReader& r) {
        static const auto names = [] {
            std::vector<std::pair<std::int64_t, std::string_view>> v;
            for (const auto& e : EnumNames<E>::values) v.emplace_back(static_cast<std::int64_t>(e.value), e.name);
            return v;
        }();
        out = static_cast<E>(detail::ReadEnum(n, r, EnumNames<E>::flags, names));
    }
    static void Remap(E&, const CloneMap&) {}
};

#define ENGINE_FLOAT_CODEC(Type, minCount, maxCount, what, ...)                 \
    template <>                                                                 \
    struct FieldCodec<Type> {                                                   \
        static void Read(Type& out, Node n, FieldReader& r) {                   \
            float v[4] = {__VA_ARGS__};                                         \
            detail::ReadFloats(n, r, v, minCount, maxCount, what);             \
            out = Type(v[0], v[1], v[2], v[3]);                                 \
        }                                                                       \
        static void Remap(Type&, const CloneMap&) {}                            \
    };
template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& out, Node n, FieldReader& r) {
        float v[2] = {0, 0};
        detail::ReadFloats(n, r, v, 2, 2, "[x, y]");
        out = Vector2(v[0], v[1]);
    }
    static void Remap(Vector2&, const CloneMap&) {}
};
template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& out, Node n, FieldReader& r) {
        float v[3] = {0, 0, 0};
        detail::ReadFloats(n, r, v, 3, 3, "[x, y, z]");
        out = Vector3(v[0], v[1], v[2]);
    }
    static void Remap(Vector3&, const CloneMap&) {}
};
ENGINE_FLOAT_CODEC(Vector4, 4, 4, "[x, y, z, w]", 0, 0, 0, 0)
ENGINE_FLOAT_CODEC(Color, 3, 4, "[r, g, b] or [r, g, b, a]", 0, 0, 0, 1)
#undef ENGINE_FLOAT_CODEC

template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& out, Node n, FieldReader& r);
    static void Remap(Quaternion&, const CloneMap&) {}
};
template <>
struct FieldCodec<Curve> {
    static void Read(Curve& out, Node n, FieldReader& r);
    static void Remap(Curve&, const CloneMap&) {}
};
template <>
struct FieldCodec<Gradient> {
    static void Read(Gradient& out, Node n, FieldReader& r);
    static void Remap(Gradient&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, Node n, FieldReader& r) {
        detail::Expect(n, r, Node::Type::Array);
        out.clear();
        // sized first: references inside the elements keep their addresses until they resolve
        out.resize(n.size());
        n.ForEach([&](Node item, std::size_t i) { detail::ReadElement(out[i], item, r, i); });
    }
    static void Remap(std::vector<T>& v, const CloneMap& map) {
        for (auto& x : v) FieldCodec<T>::Remap(x, map);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& out, Node n, FieldReader& r) {
        detail::Expect(n, r, Node::Type::Array);
        if (n.size() != N) r.Fail("must be a list of " + std::to_string(N) + " items, not " + std::to_string(n.size()));
        n.ForEach([&](Node item, std::size_t i) { detail::ReadElement(out[i], item, r, i); });
    }
    static void Remap(std::array<T, N>& v, const CloneMap& map) {
        for (auto& x : v) FieldCodec<T>::Remap(x, map);
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<std::vector<T>>> {
    static void Read(std::shared_ptr<std::vector<T>>& out, Node n, FieldReader& r) {
        auto list = std::make_shared<std::vector<T>>();
        FieldCodec<std::vector<T>>::Read(*list, n, r);
        out = std::move(list);
    }
    static void Remap(std::shared_ptr<std::vector<T>>& v, const CloneMap& map) {
        if (v) FieldCodec<std::vector<T>>::Remap(*v, map);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& out, Node n, FieldReader& r) {
        detail::Expect(n, r, Node::Type::Object);
        out.clear();
        n.ForEachMember([&](std::string_view key, Node value) {
            r.PushKey(key);
            FieldCodec<T>::Read(out[std::string(key)], value, r);
            r.Pop();
        });
    }
    static void Remap(std::map<std::string, T>& v, const CloneMap& map) {
        for (auto& [k, x] : v) FieldCodec<T>::Remap(x, map);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<DeclaresFields<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(T& out, Node n, FieldReader& r) { detail::ReadRecord(out, n, r); }
    static void Remap(T& v, const CloneMap& map) { detail::RemapRecord(v, map); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& out, Node n, FieldReader& r) {
        if (n.type() == Node::Type::Null) {
            out.reset();
            return;
        }
        detail::Expect(n, r, Node::Type::String);
        static const detail::RefKind kind{
            typeid(T).name(),
            [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; },
            std::is_same_v<T, Entity> || std::is_same_v<T, Transform> || std::is_same_v<T, Object>,
            [](void* slot, Entity* target) {
                auto& ref = *static_cast<Ref<T>*>(slot);
                if constexpr (std::is_same_v<T, Entity> || std::is_same_v<T, Object>)
                    ref = target;
                else if constexpr (std::is_same_v<T, Transform>)
                    ref = target->transform();
                else
                    ref = target->GetComponent<T>();
            }};
        out.reset();
        r.DeferReference(n.asString(), &out, kind);
    }
    static void Remap(Ref<T>& v, const CloneMap& map) { v = map.Map(v); }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(TemplateRef& out, Node n, FieldReader& r);
    static void Remap(TemplateRef&, const CloneMap&) {}
};

namespace detail {
template <class T>
inline constexpr bool isList = false;
template <class T>
inline constexpr bool isList<std::vector<T>> = true;
}  // namespace detail

// A const asset (a director's timeline) loads as its own type; a template has a codec of its own.
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<!std::is_base_of_v<Object, std::remove_const_t<A>> &&
                                                       !detail::isList<std::remove_const_t<A>>>> {
    static void Read(std::shared_ptr<A>& out, Node n, FieldReader& r) {
        if (n.type() == Node::Type::Null) {
            out.reset();
            return;
        }
        detail::Expect(n, r, Node::Type::String);
        std::string path(n.asString());
        std::string problem;
        try {
            out = AssetKind<std::remove_const_t<A>>::Load(path);
            if (!out) problem = "there is no such resource";
        } catch (const std::exception& ex) {
            problem = ex.what();
        }
        if (!problem.empty()) r.Fail("names the asset \"" + path + "\", which cannot be loaded: " + problem);
    }
    static void Remap(std::shared_ptr<A>&, const CloneMap&) {}
};

// ---------------------------------------------------------------------------------------------
// Component types by class name.

struct ComponentType {
    std::string name;
    std::type_index type;
    std::unique_ptr<Component> (*make)();
    Component* (*attach)(Entity& e, std::unique_ptr<Component> c);
    void (*read)(Component& c, std::string_view field, Node value, FieldReader& r);
    void (*remap)(Component& c, const CloneMap& map);
};

namespace detail {
void RegisterComponentTypeRaw(ComponentType type);
}

// Registers T under `name` (its class name); registering again is harmless.
template <class T>
void RegisterComponentType(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
    detail::RegisterComponentTypeRaw(ComponentType{
        std::string(name), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        [](Entity& e, std::unique_ptr<Component> c) -> Component* {
            return e.AttachComponent(std::unique_ptr<T>(static_cast<T*>(c.release())));
        },
        [](Component& c, std::string_view field, Node value, FieldReader& r) {
            const FieldBase* f = FieldsOf<T>().Find(field);
            if (!f) r.Fail("is not a field of " + std::string(r.component));
            f->Read(static_cast<T*>(&c), value, r);
        },
        [](Component& c, const CloneMap& map) { detail::RemapRecord(static_cast<T&>(c), map); }});
}

const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(std::type_index type);

namespace detail {
// Clone's part: points the declared references of a copied component at the copies.
void RemapDeclaredFields(Component& c, const CloneMap& map);
}

}  // namespace engine
