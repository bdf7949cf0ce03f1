// Generic object graph of a binary-formatted stream: class instances, arrays and strings, owned by
// one Graph and linked by plain pointers so that reference cycles cost nothing to hold.
#pragma once

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <span>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nrbf {

// Every failure of reading, writing or binding. The message names the byte offset (when there is
// one) and the fault.
class Error : public std::runtime_error {
public:
    Error(std::size_t offset, const std::string& fault);
    explicit Error(const std::string& fault);
    std::size_t offset() const { return offset_; }
    bool has_offset() const { return has_offset_; }

private:
    std::size_t offset_ = 0;
    bool has_offset_ = false;
};

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A decimal travels as its invariant-culture text. Held by pointer so that every value slot of a
// graph stays small.
class Decimal {
public:
    Decimal() : Decimal("0") {}
    Decimal(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    Decimal(const char* text) : Decimal(std::string(text)) {}
    const std::string& text() const { return *text_; }
    bool operator==(const Decimal& other) const { return text() == other.text(); }

private:
    std::shared_ptr<const std::string> text_;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
// Ticks in the low 62 bits, the kind (unspecified, UTC, local) in the top two.
struct DateTime {
    std::uint64_t raw = 0;
    bool operator==(const DateTime&) const = default;
};

// The alternatives sit in the order of PrimitiveType, so index() maps onto the enumeration.
using Primitive = std::variant<bool, std::uint8_t, char16_t, Decimal, double, std::int16_t, std::int32_t,
                               std::int64_t, std::int8_t, float, TimeSpan, DateTime, std::uint16_t,
                               std::uint32_t, std::uint64_t>;

PrimitiveType type_of(const Primitive& p);
bool valid_primitive_type(std::uint8_t code);
std::string_view name_of(PrimitiveType t);

// The declared type of a member or an array element.
struct TypeRef {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string class_name;                          // SystemClass and Class
    std::string library;                             // Class only

    static TypeRef of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeRef primitive_array(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
    static TypeRef string() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeRef object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static TypeRef string_array() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
    static TypeRef object_array() { return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}; }
    static TypeRef system_class(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
    }
    static TypeRef user_class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    bool operator==(const TypeRef&) const = default;
};

// Class name, library and ordered members: shared by every instance of one class. An empty library
// marks a system class (written without a library record).
struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> member_names;
    std::vector<TypeRef> member_types;
    // The object states its own members (the framework's custom-serialized collections), so its
    // record carries their types even where others leave them out. A record read with member
    // types counts as such.
    bool self_described = false;
    bool operator==(const ClassInfo&) const = default;
};

struct Object;

struct Null {
    bool operator==(const Null&) const = default;
};

// A slot: nothing, a primitive stored in place, or an object of the graph (class, array, string).
using Value = std::variant<Null, Primitive, Object*>;

struct ArrayInfo {
    explicit ArrayInfo(std::pmr::memory_resource* r = std::pmr::get_default_resource())
        : lengths(r), lower_bounds(r) {}
    ArrayShape shape = ArrayShape::Single;
    std::pmr::vector<std::int32_t> lengths;       // one per rank
    std::pmr::vector<std::int32_t> lower_bounds;  // one per rank, all 0 unless an offset shape
    const TypeRef* element = nullptr;             // static, or kept by the graph
};

// Storage of members and elements comes from the graph's arena.
struct Object {
    explicit Object(std::pmr::memory_resource* r = std::pmr::get_default_resource())
        : members(r), array(r), items(r) {}
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;

    // Class: a value type is written in place wherever it stands in a typed slot; anything else is
    // written once and referred to.
    const ClassInfo* cls = nullptr;
    bool value_type = false;
    std::pmr::vector<Value> members;

    // Array
    ArrayInfo array;
    std::pmr::vector<Value> items;  // row-major for rectangular arrays

    // String
    std::string text;

    // Id and record offset the object had in the stream it was read from (0 when built in memory).
    std::int32_t read_id = 0;
    std::size_t offset = 0;
    // Position in its graph, for per-object tables.
    std::uint32_t index = 0;
};

class Graph {
public:
    Object* root = nullptr;

    Graph();
    Graph(Graph&& other) noexcept;
    Graph& operator=(Graph&& other) noexcept;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    ~Graph();

    // The class info must outlive the graph (a binding's static layout) or be kept by it.
    Object* make_class(const ClassInfo* cls, bool value_type);
    Object* make_class(std::shared_ptr<const ClassInfo> cls, bool value_type) {
        return make_class(keep(std::move(cls)), value_type);
    }
    Object* make_string(std::string text);
    // The element type must outlive the graph (static) or be kept by it.
    Object* make_array(ArrayShape shape, std::span<const std::int32_t> lengths,
                       std::span<const std::int32_t> lower_bounds, const TypeRef* element);
    Object* make_array(const TypeRef* element, std::int32_t length, ArrayShape shape = ArrayShape::Single);
    const ClassInfo* keep(std::shared_ptr<const ClassInfo> cls);
    const TypeRef* keep(TypeRef type);
    std::size_t size() const { return count_; }

private:
    Object& next();

    // Objects live in chunks of growing size that never move, built in place as they are made.
    struct Chunk {
        Object* objects;
        std::size_t capacity;
        std::size_t used;
    };
    void release();
    std::vector<Chunk> chunks_;
    std::size_t count_ = 0;
    std::vector<std::shared_ptr<const ClassInfo>> kept_;
    std::vector<std::unique_ptr<TypeRef>> kept_types_;
    class Arena;
    std::unique_ptr<Arena> arena_;
};

// Member access by name, for tests and tools that look at a graph without a binding.
const Value* find_member(const Object& o, std::string_view name);

// Bounds on what a stream may make the reader hold. The defaults fit a save slot with room to spare.
struct Limits {
    std::size_t max_bytes = 64u << 20;    // whole stream
    std::size_t max_depth = 64;           // records nested in place
    std::size_t max_objects = 1u << 20;   // records that make an object
    std::size_t max_items = 1u << 20;     // array elements, all arrays together (runs of nulls count)
};

// Member types of a class whose record carries none (the ClassWithMembers forms): the reader asks
// for them by class name and library ("" for a system class). Returns null for an unknown class.
using TypeResolver = std::function<const ClassInfo*(std::string_view name, std::string_view library)>;

// Reads one stream, header to end marker. Every fault ends in nrbf::Error; nothing of the stream
// is trusted beyond the checks made here.
Graph read_graph(std::span<const std::uint8_t> bytes, const Limits& limits = {},
                 const TypeResolver& resolver = {});

struct WriteOptions {
    // Off: class records leave their member types out (the ClassWithMembers forms) unless the
    // class is self-described; only a reader that knows the classes can decode them.
    bool member_types = true;
};

// Writes the graph rooted at graph.root as the reference serializer writes the same object graph:
// its id order, its breadth-first queue, its record choices. The second form appends to out.
std::vector<std::uint8_t> write_graph(const Graph& graph, const WriteOptions& options = {});
void write_graph(const Graph& graph, std::vector<std::uint8_t>& out, const WriteOptions& options = {});

}  // namespace nrbf
