// Declarative binding of C++ record types onto the object graph.
//
// A record type states its class name, library and stored members in order by specialising
// nrbf::Binding; members left out of members() are not stored:
//
//   template <> struct nrbf::Binding<Door> {
//       static constexpr nrbf::Kind kind = nrbf::Kind::Class;  // Class, Value or Enum
//       static constexpr std::string_view name = "FlagKeyTimeInfo";
//       static constexpr std::string_view library = kGameLibrary;
//       static constexpr auto members() {
//           return std::tuple{nrbf::field("id", &Door::id), nrbf::field("visited", &Door::visited)};
//       }
//   };
//
// C++ member types and what they stand for:
//   bool, integers, float, double, char16_t, Decimal, TimeSpan, DateTime   primitives
//   std::string (null reads as "")   std::optional<std::string> (keeps null)
//   an enum or a Kind::Value type   written in place
//   std::shared_ptr<T> of a Kind::Class type   a reference; one object stays one object
//   std::vector<E>   an array (never null when written; null reads as empty); std::optional<...>
//                    of it keeps null; std::shared_ptr<std::vector<E>> keeps identity too
//   nrbf::List<E>, nrbf::Dictionary<V>   the framework's list and string-keyed map; wrap them
//                    in std::shared_ptr to keep identity or null
//   std::variant<std::monostate?, primitives..., std::string?>   an object-typed slot
#pragma once

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "nrbf/model.hpp"

namespace nrbf {

// Stands in wherever a library name is empty: qualified() spells it out inside generic type names,
// while class_ref() makes a system class reference instead.
inline constexpr std::string_view kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Class objects have identity and are reached through a shared_ptr; Value and Enum types are
// written afresh inside whatever holds them.
enum class Kind { Class, Value, Enum };

// Left undefined on purpose of the Bound test: for a type without a specialisation the lookup of
// kind, name and library fails, so Bound is false.
template <class T>
struct Binding;

// One stored member: its name in the stream and a pointer to member, through which the same entry
// serves both writing and reading.
template <class O, class M>
struct Field {
    std::string_view name;
    M O::*ptr;
};
template <class O, class M>
constexpr Field<O, M> field(std::string_view name, M O::*ptr) {
    return {name, ptr};
}

// System.Collections.Generic.List<T>: its stored form keeps a capacity tail after the elements.
template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

// System.Collections.Generic.Dictionary<string, V> in insertion order.
template <class V>
struct Dictionary : std::vector<std::pair<std::string, V>> {
    using std::vector<std::pair<std::string, V>>::vector;
};

// members() is not part of the test. Class and Value bindings need it, and lacking it shows up
// only when a codec is instantiated; Enum bindings are never asked for it.
template <class T>
concept Bound = requires {
    Binding<T>::kind;
    Binding<T>::name;
    Binding<T>::library;
};

namespace detail {

// State of one write. The maps make repeated references, equal strings and framework singletons
// come out as one graph object each. The keys in shared are addresses, so the source objects must
// stay alive and in place until the graph is built.
struct WriteCtx {
    Graph graph;
    std::unordered_map<const void*, Object*> shared;
    std::unordered_map<std::string_view, Object*> strings;
    std::unordered_map<const void*, Object*> singletons;  // keyed by the address of a static name
    std::size_t depth = 0;

    Object* string(const std::string& s) {
        auto it = strings.find(s);
        if (it != strings.end()) return it->second;
        Object* o = graph.make_string(s);
        // The key is a view of the text inside the graph object, not of the argument, which may be
        // gone before the next lookup.
        strings.emplace(o->text, o);
        return o;
    }
    // Counts one level of nesting; the caller lowers depth again when its object is complete.
    // Level 256 passes, level 257 throws. The throw leaves depth raised, which does not matter
    // because to_graph drops the whole context.
    void enter() {
        if (++depth > 256) throw Error("values nested deeper than 256 while writing");
    }
};

// Tables indexed by the objects' positions in the graph.
struct ReadCtx {
    // Both tables get one slot per graph object, starting as "not read" and "not being read".
    // Object indices are looked up with at() first, so an index beyond the graph throws instead of
    // reading past the end.
    ReadCtx(const Graph& g, std::size_t max_depth_) : max_depth(max_depth_), done(g.size()), active(g.size()) {}
    std::size_t max_depth;
    // Finished objects that were read through a shared_ptr, with their type erased; SharedCodec
    // casts them back when it meets the object again.
    std::vector<std::shared_ptr<void>> done;
    // 1 while an object is being read, that is, while it lies on the path from the root to the
    // current value. Meeting a set flag therefore means a cycle, not mere sharing.
    std::vector<std::uint8_t> active;
    // From a layout in the graph to the bound layout it last matched, which lets check_class skip
    // the comparison for further objects of that layout.
    std::unordered_map<const ClassInfo*, const ClassInfo*> verified;
    std::size_t depth = 0;

    void enter(const Object* o) {
        if (++depth > max_depth)
            throw Error(o ? o->offset : 0, "objects nested deeper than " + std::to_string(max_depth));
    }
};

using Registry = std::unordered_map<std::string, const ClassInfo*>;

// Gives the form used for type arguments inside generic names: "Door" in library "Game" becomes
// "Door, Game".
inline std::string qualified(std::string_view name, std::string_view library) {
    std::string s(name);
    s += ", ";
    s += library.empty() ? kMscorlib : library;
    return s;
}

inline TypeRef class_ref(std::string_view name, std::string_view library) {
    return library.empty() ? TypeRef::system_class(std::string(name))
                           : TypeRef::user_class(std::string(name), std::string(library));
}

[[noreturn]] inline void mismatch(const Value& v, std::string_view expected) {
    // Only objects carry a stream position, so for null and primitives the error reports offset 0.
    std::size_t at = 0;
    std::string got = "a primitive";
    if (std::holds_alternative<Null>(v)) got = "null";
    if (auto* o = std::get_if<Object*>(&v)) {
        at = (*o)->offset;
        got = (*o)->kind == Object::Kind::String  ? "a string"
              : (*o)->kind == Object::Kind::Array ? "an array"
                                                  : "class \"" + (*o)->cls->name + "\"";
    }
    throw Error(at, "expected " + std::string(expected) + ", found " + got);
}

// The expectation is only spelled out when it fails.
template <class Expected>
const Object* object_of(const Value& v, Object::Kind kind, const Expected& expected) {
    auto* o = std::get_if<Object*>(&v);
    if (!o || (*o)->kind != kind) {
        // A callable expectation is run only here, on the failing path; plain text is passed on as
        // it is. mismatch() does not return, so the return below is reached only with an object of
        // the wanted kind.
        if constexpr (std::is_invocable_v<Expected>) mismatch(v, expected());
        else mismatch(v, expected);
    }
    return *o;
}

// Checks a class object against the bound class layout (once per layout met in the stream).
inline void check_class(ReadCtx& rc, const Object* o, const ClassInfo& expected) {
    // Both sides are compared by address. If the same stream layout is later held against a
    // different binding, the entry does not match and the full check runs again.
    auto it = rc.verified.find(o->cls);
    if (it != rc.verified.end() && it->second == &expected) return;
    const ClassInfo& got = *o->cls;
    if (got.name != expected.name || got.library != expected.library)
        throw Error(o->offset, "found class \"" + got.name + "\" where \"" + expected.name + "\" is bound");
    // Names and types must agree in number and order, because the codecs then take members by
    // position and not by name.
    if (got.member_names != expected.member_names || got.member_types != expected.member_types)
        throw Error(o->offset, "class \"" + got.name + "\" has other members than its binding");
    rc.verified[o->cls] = &expected;
}

// The interface all member types share. type(), name() and library() describe the stored type;
// collect() registers the classes reachable from it; to() makes a graph value and from() reads
// one; tail() gives the filler for a list's unused capacity; is_array tells an enclosing array
// whether it is jagged. Types held by a shared_ptr also offer to_shared(), which records their
// address. The primary template is undefined, so a member of an unsupported type does not compile.
template <class C, class = void>
struct Codec;

// ---- primitives ----
template <class C, PrimitiveType P, const char* N>
struct PrimitiveCodec {
    static constexpr bool is_array = false;
    static const TypeRef& type() {
        static const TypeRef t = TypeRef::of(P);
        return t;
    }
    static const std::string& name() {
        static const std::string n = N;
        return n;
    }
    // Empty means the core library; qualified() and class_ref() both read it that way.
    static std::string library() { return {}; }
    static void collect(Registry&) {}
    static Value to(WriteCtx&, const C& v) { return Primitive{v}; }
    // An unused slot in an array of primitives still holds a value, so the filler is a
    // value-initialised one such as 0, not null.
    static Value tail(WriteCtx&) { return Primitive{C{}}; }
    static void from(ReadCtx&, const Value& v, C& out) {
        auto* p = std::get_if<Primitive>(&v);
        // The stored primitive must be exactly C; there is no widening. An Int32 met where
        // std::int64_t is bound is an error.
        if (!p || !std::holds_alternative<C>(*p)) mismatch(v, std::string("a ") + std::string(name_of(P)));
        out = std::get<C>(*p);
    }
};

// These are named arrays because PrimitiveCodec takes the name as a pointer template argument, and
// a string literal is not allowed there.
inline constexpr char kBoolean[] = "System.Boolean";
inline constexpr char kByte[] = "System.Byte";
inline constexpr char kChar[] = "System.Char";
inline constexpr char kDecimal[] = "System.Decimal";
inline constexpr char kDouble[] = "System.Double";
inline constexpr char kInt16[] = "System.Int16";
inline constexpr char kInt32[] = "System.Int32";
inline constexpr char kInt64[] = "System.Int64";
inline constexpr char kSByte[] = "System.SByte";
inline constexpr char kSingle[] = "System.Single";
inline constexpr char kTimeSpan[] = "System.TimeSpan";
inline constexpr char kDateTime[] = "System.DateTime";
inline constexpr char kUInt16[] = "System.UInt16";
inline constexpr char kUInt32[] = "System.UInt32";
inline constexpr char kUInt64[] = "System.UInt64";
inline constexpr char kString[] = "System.String";
inline constexpr char kObject[] = "System.Object";

// The pairing goes by exact C++ type. Plain char, for instance, is distinct from both std::int8_t
// and std::uint8_t, has no entry here and so cannot be bound.
template <> struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean, kBoolean> {};
template <> struct Codec<std::uint8_t> : PrimitiveCodec<std::uint8_t, PrimitiveType::Byte, kByte> {};
template <> struct Codec<char16_t> : PrimitiveCodec<char16_t, PrimitiveType::Char, kChar> {};
template <> struct Codec<Decimal> : PrimitiveCodec<Decimal, PrimitiveType::Decimal, kDecimal> {};
template <> struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double, kDouble> {};
template <> struct Codec<std::int16_t> : PrimitiveCodec<std::int16_t, PrimitiveType::Int16, kInt16> {};
template <> struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, PrimitiveType::Int32, kInt32> {};
template <> struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64, kInt64> {};
template <> struct Codec<std::int8_t> : PrimitiveCodec<std::int8_t, PrimitiveType::SByte, kSByte> {};
template <> struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single, kSingle> {};
template <> struct Codec<TimeSpan> : PrimitiveCodec<TimeSpan, PrimitiveType::TimeSpan, kTimeSpan> {};
template <> struct Codec<DateTime> : PrimitiveCodec<DateTime, PrimitiveType::DateTime, kDateTime> {};
template <> struct Codec<std::uint16_t> : PrimitiveCodec<std::uint16_t, PrimitiveType::UInt16, kUInt16> {};
template <> struct Codec<std::uint32_t> : PrimitiveCodec<std::uint32_t, PrimitiveType::UInt32, kUInt32> {};
template <> struct Codec<std::uint64_t> : PrimitiveCodec<std::uint64_t, PrimitiveType::UInt64, kUInt64> {};

// Used by the variant codec to leave std::string and std::monostate out when it looks for a
// matching primitive.
template <class C>
constexpr bool is_primitive_v = std::is_arithmetic_v<C> || std::is_same_v<C, Decimal> ||
                                std::is_same_v<C, TimeSpan> || std::is_same_v<C, DateTime>;

// ---- strings ----
template <>
struct Codec<std::string> {
    static constexpr bool is_array = false;
    static const TypeRef& type() {
        static const TypeRef t = TypeRef::string();
        return t;
    }
    static const std::string& name() {
        static const std::string n = kString;
        return n;
    }
    static std::string library() { return {}; }
    static void collect(Registry&) {}
    // Equal texts become references to one string object, and an empty string is written as a
    // string, never as null. A null that was read as "" therefore comes back as an empty string
    // when written again.
    static Value to(WriteCtx& wc, const std::string& s) { return wc.string(s); }
    // Strings are references, so unused slots of a string array hold null.
    static Value tail(WriteCtx&) { return Null{}; }
    static void from(ReadCtx&, const Value& v, std::string& out) {
        if (std::holds_alternative<Null>(v)) {
            out.clear();
            return;
        }
        out = object_of(v, Object::Kind::String, "a string")->text;
    }
};

template <>
struct Codec<std::optional<std::string>> {
    static constexpr bool is_array = false;
    static const TypeRef& type() {
        static const TypeRef t = TypeRef::string();
        return t;
    }
    static const std::string& name() {
        static const std::string n = kString;
        return n;
    }
    static std::string library() { return {}; }
    static void collect(Registry&) {}
    // Null and the empty string stay apart: no value gives Null, while "" gives a string object,
    // and from() reverses both.
    static Value to(WriteCtx& wc, const std::optional<std::string>& s) {
        return s ? Value{wc.string(*s)} : Value{Null{}};
    }
    static Value tail(WriteCtx&) { return Null{}; }
    static void from(ReadCtx&, const Value& v, std::optional<std::string>& out) {
        if (std::holds_alternative<Null>(v)) {
            out.reset();
            return;
        }
        out = object_of(v, Object::Kind::String, "a string")->text;
    }
};

// ---- bound classes, value types and enumerations ----
template <class T>
const ClassInfo& class_info();

// The common part of bound classes, value types and enumerations: builds the layout from members()
// and moves members between a C++ object and a graph object in that order. The Codec
// specialisations below decide how it is reached and pass value_type to say whether the object has
// identity.
template <class T>
struct MembersCodec {
    static std::shared_ptr<const ClassInfo> make_info() {
        auto info = std::make_shared<ClassInfo>();
        info->name = std::string(Binding<T>::name);
        info->library = std::string(Binding<T>::library);
        if constexpr (Binding<T>::kind == Kind::Enum) {
            // An enumeration is stored as a value with the single Int32 member value__, the field
            // name .NET gives to an enum's number.
            info->member_names = {"value__"};
            info->member_types = {TypeRef::of(PrimitiveType::Int32)};
        } else {
            // The comma folds run from left to right, so names and types line up with members().
            // Asking a member's codec for type() builds only a reference by name and not that
            // class's layout, so a class that holds a shared_ptr to itself does not re-enter this
            // initialisation.
            std::apply(
                [&](const auto&... f) {
                    (info->member_names.push_back(std::string(f.name)), ...);
                    (info->member_types.push_back(
                         Codec<std::remove_cvref_t<decltype(std::declval<T&>().*(f.ptr))>>::type()),
                     ...);
                },
                Binding<T>::members());
        }
        return info;
    }
    // One layout per type for the life of the program. Graphs, registries and the verified table
    // keep raw pointers to it, so it must not be rebuilt or moved.
    static const std::shared_ptr<const ClassInfo>& info_ptr() {
        static const std::shared_ptr<const ClassInfo> info = make_info();
        return info;
    }
    static void collect(Registry& r) {
        const ClassInfo& info = *info_ptr();
        // Registering before descending ends the recursion for classes that refer to each other:
        // the second visit finds the key and returns. The line break keeps name and library apart
        // in the key, and resolver_for builds its lookup key in the same way.
        if (!r.emplace(info.name + '\n' + info.library, &info).second) return;
        if constexpr (Binding<T>::kind != Kind::Enum)
            std::apply([&](const auto&... f) {
                (Codec<std::remove_cvref_t<decltype(std::declval<T&>().*(f.ptr))>>::collect(r), ...);
            }, Binding<T>::members());
    }
    static Object* to_object(WriteCtx& wc, const T& v, bool value_type) {
        wc.enter();
        Object* o = wc.graph.make_class(info_ptr().get(), value_type);
        // Recorded before the members are written, so that a member pointing back to v gets this
        // object from SharedCodec::to instead of recursing. Values written in place are left out,
        // since each use is its own object.
        if (!value_type) wc.shared.emplace(&v, o);
        if constexpr (Binding<T>::kind == Kind::Enum) {
            o->members.emplace_back(Primitive{static_cast<std::int32_t>(v)});
        } else {
            // Each member goes through the codec of its own type, and the fold keeps binding
            // order, which has to match the member names in the layout.
            std::apply([&](const auto&... f) {
                (o->members.push_back(
                     Codec<std::remove_cvref_t<decltype(v.*(f.ptr))>>::to(wc, v.*(f.ptr))),
                 ...);
            }, Binding<T>::members());
        }
        --wc.depth;
        return o;
    }
    // Checks the layout first, then marks the object as being read, counts the depth and fills out
    // member by member. The layout check must come before any access by position.
    static void from_object(ReadCtx& rc, const Object* o, T& out) {
        check_class(rc, o, *info_ptr());
        // Values written in place cannot be reached twice; only referenced objects can close a cycle.
        const bool referenced = !o->value_type;
        // exchange sets the flag and returns its earlier value in one step: 0 on the way in, 1
        // when the object is met again below itself.
        if (referenced && std::exchange(rc.active.at(o->index), 1))
            throw Error(o->offset, "reference cycle through \"" + o->cls->name + "\"");
        rc.enter(o);
        if constexpr (Binding<T>::kind == Kind::Enum) {
            // Any stored number is accepted, including one for which the enumeration has no named
            // constant.
            out = static_cast<T>(std::get<std::int32_t>(std::get<Primitive>(o->members[0])));
        } else {
            // The fold is evaluated left to right, so i counts along with members() and each field
            // takes the value at its own position.
            std::size_t i = 0;
            std::apply([&](const auto&... f) {
                (Codec<std::remove_cvref_t<decltype(out.*(f.ptr))>>::from(rc, o->members[i++], out.*(f.ptr)), ...);
            }, Binding<T>::members());
        }
        --rc.depth;
        // Cleared so that only nesting counts as a cycle; two siblings that refer to one object
        // are legal.
        if (referenced) rc.active[o->index] = 0;
    }
};

template <class T>
const ClassInfo& class_info() {
    return *MembersCodec<T>::info_ptr();
}

// Enumerations and value types: a fresh object in place at every use.
template <Bound T>
    requires(Binding<T>::kind != Kind::Class)
struct Codec<T> {
    static constexpr bool is_array = false;
    static const TypeRef& type() {
        static const TypeRef t = class_ref(Binding<T>::name, Binding<T>::library);
        return t;
    }
    static const std::string& name() {
        static const std::string n = std::string(Binding<T>::name);
        return n;
    }
    static std::string library() { return std::string(Binding<T>::library); }
    static void collect(Registry& r) { MembersCodec<T>::collect(r); }
    // The true marks a value type: the object is not entered in the shared table, and a second
    // equal value gets an object of its own.
    static Value to(WriteCtx& wc, const T& v) { return MembersCodec<T>::to_object(wc, v, true); }
    // Unused slots of an array of value types hold complete default values, built here from T{},
    // because such a slot cannot be null.
    static Value tail(WriteCtx& wc) { return to(wc, T{}); }
    static void from(ReadCtx& rc, const Value& v, T& out) {
        MembersCodec<T>::from_object(rc, object_of(v, Object::Kind::Class, [] { return "a value of " + name(); }), out);
    }
};

// Shared holders: the same pointee is one object of the graph.
template <class P>
struct SharedCodec {
    using Inner = Codec<P>;
    // Taken from the pointee, so an array of std::shared_ptr<std::vector<E>> is still jagged, just
    // like an array of plain vectors.
    static constexpr bool is_array = Inner::is_array;
    static const TypeRef& type() {
        static const TypeRef t = Inner::type();
        return t;
    }
    static const std::string& name() {
        static const std::string n = Inner::name();
        return n;
    }
    static std::string library() { return Inner::library(); }
    static void collect(Registry& r) { Inner::collect(r); }
    // Null stays null. Otherwise the address decides: a pointee already written is referred to
    // again, a new one is written by to_shared, which also records it for the next holder.
    static Value to(WriteCtx& wc, const std::shared_ptr<P>& p) {
        if (!p) return Null{};
        auto it = wc.shared.find(p.get());
        if (it != wc.shared.end()) return it->second;
        return Inner::to_shared(wc, *p);
    }
    static Value tail(WriteCtx&) { return Null{}; }
    static void from(ReadCtx& rc, const Value& v, std::shared_ptr<P>& out) {
        if (std::holds_alternative<Null>(v)) {
            out.reset();
            return;
        }
        auto* o = std::get_if<Object*>(&v);
        if (!o) mismatch(v, name());
        // An object that was read before is handed out again, so two references in the graph end
        // as two shared_ptrs to one C++ object.
        if (const auto& seen = rc.done.at((*o)->index)) {
            out = std::static_pointer_cast<P>(seen);
            return;
        }
        auto made = std::make_shared<P>();
        Inner::from(rc, v, *made);
        // Stored only after the contents have been read. Until then a nested reference back to a
        // class object is stopped by its active flag, so no half-filled object is handed out.
        rc.done[(*o)->index] = made;
        out = std::move(made);
    }
};

// A bound class: only reachable through a shared_ptr, which carries its identity.
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
struct Codec<T> {
    static constexpr bool is_array = false;
    static const TypeRef& type() {
        static const TypeRef t = class_ref(Binding<T>::name, Binding<T>::library);
        return t;
    }
    static const std::string& name() {
        static const std::string n = std::string(Binding<T>::name);
        return n;
    }
    static std::string library() { return std::string(Binding<T>::library); }
    static void collect(Registry& r) { MembersCodec<T>::collect(r); }
    // There is no plain to() here, so a bound class held by value as a member, or as an element of
    // a vector, does not compile; it has to sit in a shared_ptr.
    static Value to_shared(WriteCtx& wc, const T& v) { return MembersCodec<T>::to_object(wc, v, false); }
    static void from(ReadCtx& rc, const Value& v, T& out) {
        MembersCodec<T>::from_object(rc, object_of(v, Object::Kind::Class, [] { return "an object of " + name(); }), out);
    }
};

template <class P>
struct Codec<std::shared_ptr<P>> : SharedCodec<P> {};

// ---- arrays ----
template <class E>
struct Codec<std::vector<E>> {
    using El = Codec<E>;
    static constexpr bool is_array = true;
    static const TypeRef& type() {
        // Primitives, strings and objects have array types of their own; other elements are named
        // as a class in the element's library. std::vector<std::int32_t> is a primitive array,
        // while a vector of those is the system class "System.Int32[][]".
        static const TypeRef t = [] {
            const TypeRef& e = El::type();
            if (e.kind == BinaryType::Primitive) return TypeRef::primitive_array(e.primitive);
            if (e.kind == BinaryType::String) return TypeRef::string_array();
            if (e.kind == BinaryType::Object) return TypeRef::object_array();
            return class_ref(name(), library());
        }();
        return t;
    }
    static const std::string& name() {
        static const std::string n = El::name() + "[]";
        return n;
    }
    static std::string library() { return El::library(); }
    static void collect(Registry& r) { El::collect(r); }

    // Writes the elements of v and fills up to length with the element's tail value; length must
    // be at least v.size(). A list of 5 with capacity 8 gets three fillers, a plain vector none.
    static Object* array_object(WriteCtx& wc, const std::vector<E>& v, std::size_t length) {
        wc.enter();
        if (length > static_cast<std::size_t>(INT32_MAX)) throw Error("array too long to write");
        // The graph keeps the address of the element type. El::type() returns a static, so the
        // pointer outlives the graph.
        Object* o = wc.graph.make_array(&El::type(), static_cast<std::int32_t>(length),
                                        El::is_array ? ArrayShape::Jagged : ArrayShape::Single);
        o->items.reserve(length);
        for (const E& e : v) o->items.push_back(El::to(wc, e));
        // A list's capacity tail: defaults, written in place for value types.
        for (std::size_t i = v.size(); i < length; ++i) o->items.push_back(El::tail(wc));
        --wc.depth;
        return o;
    }
    static Value tail(WriteCtx&) { return Null{}; }
    static Value to_shared(WriteCtx& wc, const std::vector<E>& v) {
        Object* o = array_object(wc, v, v.size());
        // Lets later holders of the same vector refer to this array instead of writing it again.
        wc.shared.emplace(&v, o);
        return o;
    }
    // A vector held by value has no identity, so each occurrence becomes a separate array.
    static Value to(WriteCtx& wc, const std::vector<E>& v) { return array_object(wc, v, v.size()); }
    // Reads the first count elements. Plain arrays pass the full length, lists pass their size so
    // that the capacity tail is not read.
    static void read_items(ReadCtx& rc, const Object* o, std::size_t count, std::vector<E>& out) {
        const ArrayInfo& a = o->array;
        const bool want_jagged = El::is_array;
        // Accepts only a one-dimensional array that starts at index 0 and has exactly the bound
        // element type. A jagged array is expected just when the elements are arrays themselves.
        if (a.lengths.size() != 1 || a.lower_bounds.size() != 1 || a.lower_bounds[0] != 0 ||
            (a.shape != (want_jagged ? ArrayShape::Jagged : ArrayShape::Single)) || !a.element ||
            !(*a.element == El::type()))
            throw Error(o->offset, "array of another element type or shape than " + name());
        if (std::exchange(rc.active.at(o->index), 1)) throw Error(o->offset, "reference cycle through an array");
        rc.enter(o);
        // Clearing before the resize makes every element start from its default value, so nothing
        // left over from earlier contents of out survives.
        out.clear();
        out.resize(std::min(count, o->items.size()));
        for (std::size_t i = 0; i < out.size(); ++i) El::from(rc, o->items[i], out[i]);
        --rc.depth;
        rc.active[o->index] = 0;
    }
    // A null array reads as an empty vector; bind std::optional<std::vector<E>> where the two must
    // stay distinct.
    static void from(ReadCtx& rc, const Value& v, std::vector<E>& out) {
        if (std::holds_alternative<Null>(v)) {
            out.clear();
            return;
        }
        const Object* o = object_of(v, Object::Kind::Array, [] { return "an array " + name(); });
        read_items(rc, o, o->items.size(), out);
    }
};

template <class E>
struct Codec<std::optional<std::vector<E>>> {
    using Inner = Codec<std::vector<E>>;
    static constexpr bool is_array = true;
    static const TypeRef& type() {
        static const TypeRef t = Inner::type();
        return t;
    }
    static const std::string& name() {
        static const std::string n = Inner::name();
        return n;
    }
    static std::string library() { return Inner::library(); }
    static void collect(Registry& r) { Inner::collect(r); }
    static Value to(WriteCtx& wc, const std::optional<std::vector<E>>& v) {
        return v ? Inner::to(wc, *v) : Value{Null{}};
    }
    static Value tail(WriteCtx&) { return Null{}; }
    static void from(ReadCtx& rc, const Value& v, std::optional<std::vector<E>>& out) {
        if (std::holds_alternative<Null>(v)) {
            out.reset();
            return;
        }
        // The vector is created before reading, so a stored empty array gives an engaged, empty
        // optional and only null gives none.
        out.emplace();
        Inner::from(rc, v, *out);
    }
};

// ---- object-typed slots ----
template <class... Ts>
struct Codec<std::variant<Ts...>> {
    using V = std::variant<Ts...>;
    static constexpr bool is_array = false;
    static const TypeRef& type() {
        static const TypeRef t = TypeRef::object();
        return t;
    }
    static const std::string& name() {
        static const std::string n = kObject;
        return n;
    }
    static std::string library() { return {}; }
    // The alternatives are primitives and strings, so there is no class to register behind such a
    // slot.
    static void collect(Registry&) {}
    static Value to(WriteCtx& wc, const V& v) {
        // Each alternative maps to its own stored form: std::monostate to null, a string to a
        // shared string object, everything else to a primitive of its exact type.
        return std::visit(
            [&](const auto& x) -> Value {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, std::monostate>) return Null{};
                else if constexpr (std::is_same_v<X, std::string>) return wc.string(x);
                else return Primitive{x};
            },
            v);
    }
    static Value tail(WriteCtx&) { return Null{}; }
    // Tries one alternative and reports whether it matched. The constexpr test is needed because
    // std::holds_alternative does not compile for a type the variant does not list.
    template <class X>
    static bool take(const Primitive& p, V& out) {
        if constexpr (is_primitive_v<X>) {
            if (std::holds_alternative<X>(p)) {
                out = std::get<X>(p);
                return true;
            }
        }
        return false;
    }
    static void from(ReadCtx&, const Value& v, V& out) {
        bool ok = false;
        if (std::holds_alternative<Null>(v)) {
            // Null is accepted only if the variant lists std::monostate; otherwise ok stays false
            // and the value is reported as a mismatch.
            if constexpr ((std::is_same_v<Ts, std::monostate> || ...)) {
                out = std::monostate{};
                ok = true;
            }
        } else if (auto* p = std::get_if<Primitive>(&v)) {
            // The fold stops at the first alternative whose type equals the stored one. With
            // std::int32_t and float bound, a stored Double matches neither and is refused.
            ok = (take<Ts>(*p, out) || ...);
        } else if (std::get<Object*>(v)->kind == Object::Kind::String) {
            if constexpr ((std::is_same_v<Ts, std::string> || ...)) {
                out = std::get<Object*>(v)->text;
                ok = true;
            }
        }
        if (!ok) mismatch(v, "a boxed value of a bound kind");
    }
};

// ---- the framework's collections ----
inline std::string generic_name(std::string_view base, std::initializer_list<std::string> args) {
    // Each argument gets brackets of its own because qualified names contain commas: base Pair
    // with "A, x" and "B, y" gives Pair[[A, x],[B, y]].
    std::string s(base);
    s += '[';
    bool first = true;
    for (const auto& a : args) {
        if (!first) s += ',';
        first = false;
        s += '[';
        s += a;
        s += ']';
    }
    s += ']';
    return s;
}

// Capacity of a list grown one element at a time from empty.
inline std::size_t list_capacity(std::size_t n) { return n == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(n)); }

// Bucket count of a dictionary filled one entry at a time from empty.
std::int32_t dictionary_hash_size(std::size_t n);

template <class E>
struct Codec<List<E>> {
    using El = Codec<E>;
    using Items = Codec<std::vector<E>>;
    // False although a list wraps an array: to an enclosing array it is a class object, so
    // std::vector<List<E>> is a single array and not a jagged one.
    static constexpr bool is_array = false;
    static const std::string& name() {
        // The element name is qualified with its library, so lists of equally named types from two
        // libraries get different names, and nested lists build their names recursively.
        static const std::string n =
            generic_name("System.Collections.Generic.List`1", {qualified(El::name(), El::library())});
        return n;
    }
    static std::string library() { return {}; }
    static const TypeRef& type() {
        static const TypeRef t = TypeRef::system_class(name());
        return t;
    }
    static const std::shared_ptr<const ClassInfo>& info_ptr() {
        static const std::shared_ptr<const ClassInfo> info = [] {
            auto c = std::make_shared<ClassInfo>();
            c->name = name();
            // The order is fixed: object() fills the members and from() reads _items at 0 and
            // _size at 1 by position.
            c->member_names = {"_items", "_size", "_version"};
            c->member_types = {Items::type(), TypeRef::of(PrimitiveType::Int32), TypeRef::of(PrimitiveType::Int32)};
            return c;
        }();
        return info;
    }
    static void collect(Registry& r) {
        // The key ends in a line break with nothing after it, because the library of a system
        // class is empty. Elements are followed only on the first visit, which ends recursion
        // through lists.
        if (r.emplace(name() + '\n', info_ptr().get()).second) El::collect(r);
    }
    static Object* object(WriteCtx& wc, const List<E>& v) {
        // Checked first because the size is stored as an Int32 below.
        if (v.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("list too long to write");
        Object* o = wc.graph.make_class(info_ptr().get(), false);
        Object* items = nullptr;
        if (v.empty()) {
            // Every empty list shares the framework's one empty array of its element type.
            Object*& empty = wc.singletons[&Items::name()];
            // Made on first use. The key is the address of the static name, which is the same on
            // each call for this E, so later empty lists of that element type find it.
            if (!empty) empty = Items::array_object(wc, v, 0);
            items = empty;
        } else {
            // Capacity starts at 4 and doubles, so 3 elements get 4 slots and 5 get 8;
            // array_object fills the rest with tail values.
            items = Items::array_object(wc, v, list_capacity(v.size()));
        }
        // _version gets the same number as _size, which is what a list holds after one addition
        // per element.
        o->members = {items, Primitive{static_cast<std::int32_t>(v.size())},
                      Primitive{static_cast<std::int32_t>(v.size())}};
        return o;
    }
    static Value to(WriteCtx& wc, const List<E>& v) { return object(wc, v); }
    static Value to_shared(WriteCtx& wc, const List<E>& v) {
        Object* o = object(wc, v);
        // Only the list object is recorded, since holders share the list and not the array inside
        // it.
        wc.shared.emplace(&v, o);
        return o;
    }
    static Value tail(WriteCtx&) { return Null{}; }
    static void from(ReadCtx& rc, const Value& v, List<E>& out) {
        // Cleared before the null test, so a null list reads as an empty one.
        out.clear();
        if (std::holds_alternative<Null>(v)) return;
        const Object* o = object_of(v, Object::Kind::Class, [] { return "a " + name(); });
        check_class(rc, o, *info_ptr());
        const std::int32_t size = std::get<std::int32_t>(std::get<Primitive>(o->members[1]));
        // Missing items are fine for an empty list only; any other size contradicts them and
        // throws.
        if (std::holds_alternative<Null>(o->members[0])) {
            if (size != 0) throw Error(o->offset, "list of size " + std::to_string(size) + " without items");
            return;
        }
        const Object* items = object_of(o->members[0], Object::Kind::Array, "the items of a list");
        // The negative test comes first because the cast would turn -1 into a huge number. The
        // size may be smaller than the array, as the rest is unused capacity.
        if (size < 0 || static_cast<std::size_t>(size) > items->items.size())
            throw Error(o->offset, "list size " + std::to_string(size) + " outside its " +
                                       std::to_string(items->items.size()) + " items");
        // A list takes two levels of the depth limit, one here and one for its array in
        // read_items. The stored _version is not looked at.
        rc.enter(o);
        Items::read_items(rc, items, static_cast<std::size_t>(size), out);
        --rc.depth;
    }
};

template <class V>
struct Codec<Dictionary<V>> {
    using Val = Codec<V>;
    static constexpr bool is_array = false;
    // Keys are strings in every Dictionary, so pair, comparer and dictionary names share this
    // first argument.
    static std::string key_name() { return qualified(kString, {}); }
    static const std::string& name() {
        static const std::string n = generic_name("System.Collections.Generic.Dictionary`2",
                                                  {key_name(), qualified(Val::name(), Val::library())});
        return n;
    }
    static const std::string& pair_name() {
        static const std::string n = generic_name("System.Collections.Generic.KeyValuePair`2",
                                                  {key_name(), qualified(Val::name(), Val::library())});
        return n;
    }
    static const std::string& comparer_name() {
        static const std::string n =
            generic_name("System.Collections.Generic.GenericEqualityComparer`1", {key_name()});
        return n;
    }
    static std::string library() { return {}; }
    static const TypeRef& type() {
        static const TypeRef t = TypeRef::system_class(name());
        return t;
    }
    // The four layouts a dictionary needs. An empty dictionary has a layout of its own because it
    // is stored without the KeyValuePairs member.
    struct Infos {
        std::shared_ptr<const ClassInfo> full, empty, pair, comparer;
    };
    static const Infos& infos() {
        static const Infos i = [] {
            Infos r;
            auto full = std::make_shared<ClassInfo>();
            full->name = name();
            full->self_described = true;
            full->member_names = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
            full->member_types = {TypeRef::of(PrimitiveType::Int32), TypeRef::system_class(comparer_name()),
                                  TypeRef::of(PrimitiveType::Int32), TypeRef::system_class(pair_name() + "[]")};
            // A copy of the full layout with the last name and type removed, so both share the
            // class name and differ only in having three or four members.
            auto empty = std::make_shared<ClassInfo>(*full);
            empty->member_names.pop_back();
            empty->member_types.pop_back();
            auto pair = std::make_shared<ClassInfo>();
            pair->name = pair_name();
            pair->member_names = {"key", "value"};
            pair->member_types = {TypeRef::string(), Val::type()};
            auto comparer = std::make_shared<ClassInfo>();
            // The comparer carries no members; its class name is all there is to store.
            comparer->name = comparer_name();
            r.full = full;
            r.empty = empty;
            r.pair = pair;
            r.comparer = comparer;
            return r;
        }();
        return i;
    }
    static void collect(Registry& r) {
        const Infos& i = infos();
        // Only the full layout is registered, because the empty one has the same name and library
        // and would need the same key. Registering before Val::collect also stops recursion when
        // the value type leads back to this dictionary.
        if (!r.emplace(name() + '\n', i.full.get()).second) return;
        r.emplace(pair_name() + '\n', i.pair.get());
        r.emplace(comparer_name() + '\n', i.comparer.get());
        Val::collect(r);
    }
    static Object* object(WriteCtx& wc, const Dictionary<V>& d) {
        if (d.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("dictionary too large to write");
        wc.enter();
        const Infos& i = infos();
        // The layout must agree with the members added below: three for an empty dictionary, four
        // otherwise.
        Object* o = wc.graph.make_class(d.empty() ? i.empty.get() : i.full.get(), false);
        // The default string comparer is one shared object of the framework.
        Object*& comparer = wc.singletons[&comparer_name()];
        // One comparer serves all dictionaries with this value type in the graph, found again by
        // the address of the static name.
        if (!comparer) comparer = wc.graph.make_class(i.comparer.get(), false);
        const auto n = static_cast<std::int32_t>(d.size());
        // Version is the entry count, as after one insertion per entry. The hash size is 0 when
        // empty; 5 entries give 7.
        o->members = {Primitive{n}, comparer, Primitive{d.empty() ? 0 : dictionary_hash_size(d.size())}};
        if (!d.empty()) {
            // Static because the array keeps a pointer to its element type.
            static const TypeRef element = TypeRef::system_class(pair_name());
            Object* pairs = wc.graph.make_array(&element, n);
            pairs->items.reserve(d.size());
            // Pairs are written in the order of d without comparing keys. They must already be
            // distinct, since from() refuses a repeated key.
            for (const auto& [k, v] : d) {
                // Pairs are value types: each is a fresh object in place, while equal key texts
                // still share one string object.
                Object* p = wc.graph.make_class(i.pair.get(), true);
                p->members = {wc.string(k), Val::to(wc, v)};
                pairs->items.push_back(p);
            }
            o->members.push_back(pairs);
        }
        --wc.depth;
        return o;
    }
    static Value to(WriteCtx& wc, const Dictionary<V>& d) { return object(wc, d); }
    static Value to_shared(WriteCtx& wc, const Dictionary<V>& d) {
        Object* o = object(wc, d);
        wc.shared.emplace(&d, o);
        return o;
    }
    static Value tail(WriteCtx&) { return Null{}; }
    static void from(ReadCtx& rc, const Value& v, Dictionary<V>& out) {
        out.clear();
        if (std::holds_alternative<Null>(v)) return;
        const Object* o = object_of(v, Object::Kind::Class, [] { return "a " + name(); });
        const Infos& i = infos();
        // Three members can only be the empty layout, and check_class confirms it. Testing it
        // against the full layout would fail on the member count.
        if (o->members.size() == 3) {
            check_class(rc, o, *i.empty);
            return;
        }
        check_class(rc, o, *i.full);
        if (std::holds_alternative<Null>(o->members[3])) return;
        const Object* pairs = object_of(o->members[3], Object::Kind::Array, "the pairs of a dictionary");
        static const TypeRef element = TypeRef::system_class(pair_name());
        // The pair type names the value type, so a dictionary with other values is refused here,
        // before any pair is read.
        if (pairs->array.lengths.size() != 1 || !pairs->array.element || !(*pairs->array.element == element))
            throw Error(pairs->offset, "dictionary pairs of another type than " + pair_name());
        rc.enter(o);
        out.reserve(pairs->items.size());
        std::unordered_set<std::string_view> keys;
        // Up to 16 pairs the entries read so far are simply scanned, at most 120 comparisons in
        // all; from 17 on a hash set takes over, so the work does not grow with the square of the
        // size.
        const bool small = pairs->items.size() <= 16;
        for (const Value& pv : pairs->items) {
            const Object* p = object_of(pv, Object::Kind::Class, "a key-value pair");
            check_class(rc, p, *i.pair);
            if (std::holds_alternative<Null>(p->members[0])) throw Error(p->offset, "dictionary key is null");
            const Object* key = object_of(p->members[0], Object::Kind::String, "a string key");
            const bool twice = small ? std::any_of(out.begin(), out.end(), [&](const auto& e) { return e.first == key->text; })
                                     : !keys.insert(key->text).second;
            if (twice) throw Error(p->offset, "dictionary key \"" + key->text + "\" twice");
            // The entry is added before its value is read, so nested containers are filled in
            // place. The reference holds because out is not extended until the value is complete.
            auto& entry = out.emplace_back();
            entry.first = key->text;
            Val::from(rc, p->members[1], entry.second);
        }
        --rc.depth;
    }
};

}  // namespace detail
}  // namespace nrbf

namespace nrbf {

// Builds the object graph of a bound class instance (the root).
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
Graph to_graph(const T& root) {
    // The context lives for this one call. The root is recorded like any other class object, so a
    // member that points to it refers to the root object instead of writing a second copy.
    detail::WriteCtx wc;
    wc.graph.root = detail::MembersCodec<T>::to_object(wc, root, false);
    // The move has to be explicit because graph is a member of a local, which a return statement
    // does not move by itself. The lookup maps are dropped with the context.
    return std::move(wc.graph);
}

// Member types of every class reachable from T, for streams that carry none.
template <Bound T>
TypeResolver resolver_for() {
    // The returned function shares ownership of the registry, so it and its copies stay usable
    // after this call. The layouts it hands out are statics.
    auto reg = std::make_shared<detail::Registry>();
    detail::Codec<std::shared_ptr<T>>::collect(*reg);
    return [reg](std::string_view name, std::string_view library) -> const ClassInfo* {
        std::string key(name);
        key += '\n';
        key += library;
        auto it = reg->find(key);
        // Null tells the caller that the class is not reachable from T through its bindings.
        return it == reg->end() ? nullptr : it->second;
    };
}

// Materialises the root of a graph as T; the root must be that class.
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::shared_ptr<T> from_graph(const Graph& g, const Limits& limits = {}) {
    if (!g.root) throw Error("graph has no root");
    // Tests only the class name and library of the root, which allows a message about the root
    // itself; the members are compared later by check_class.
    const ClassInfo& want = detail::class_info<T>();
    if (g.root->kind != Object::Kind::Class || g.root->cls->name != want.name || g.root->cls->library != want.library)
        throw Error(g.root->offset, "root is not \"" + want.name + "\"");
    detail::ReadCtx rc(g, limits.max_depth);
    std::shared_ptr<T> out;
    // Reads the root through the shared codec, so it gets the same duplicate and cycle handling as
    // a nested object. T must be default-constructible, since objects are created first and filled
    // afterwards.
    detail::Codec<std::shared_ptr<T>>::from(rc, Value{g.root}, out);
    return out;
}

template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
void serialize(const T& root, std::vector<std::uint8_t>& out) {
    write_graph(to_graph(root), out);
}

template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::vector<std::uint8_t> serialize(const T& root) {
    return write_graph(to_graph(root));
}

template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::shared_ptr<T> deserialize(std::span<const std::uint8_t> bytes, const Limits& limits = {}) {
    // Built once per T on the first call and reused, as the layouts do not change while the
    // program runs.
    static const TypeResolver resolver = resolver_for<T>();
    // The limits apply twice: while the bytes are parsed, and again as the depth limit while the
    // graph is turned into objects.
    return from_graph<T>(read_graph(bytes, limits, resolver), limits);
}

// A deep copy through the stored form, as a memory-stream round trip gives it.
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::shared_ptr<T> deep_copy(const T& root, const Limits& limits = {}) {
    // Only bound members take part; anything left out of members() has its default value in the
    // copy. Objects shared inside root are shared in the copy as well, but never with the
    // original.
    const std::vector<std::uint8_t> bytes = serialize(root);
    return deserialize<T>(bytes, limits);
}

}  // namespace nrbf
