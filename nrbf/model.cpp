/*
 * Holds the storage behind the object graph, next to the error type and the tables of primitive
 * types. Graph hands out each Object through next(), which builds it in a chunk taken from one
 * Arena, and the same Arena backs the vectors inside the Object. The make functions set the kind
 * and shape but leave members and items empty for the caller to fill. Class infos and element
 * types are referred to by plain pointer, so one that is not static has to go through keep().
 * release() runs the object destructors before it drops the Arena, because the objects lie in its
 * memory.
 */
#include "nrbf/model.hpp"

#include <algorithm>
#include <cstdint>
#include <new>

namespace nrbf {

// Error(12, "x") reads "nrbf: at byte 12: x".
Error::Error(std::size_t offset, const std::string& fault)
    : std::runtime_error("nrbf: at byte " + std::to_string(offset) + ": " + fault),
      offset_(offset),
      has_offset_(true) {}

// offset() stays 0 here, which is also a real position, so has_offset() is what tells the two
// apart.
Error::Error(const std::string& fault) : std::runtime_error("nrbf: " + fault) {}

PrimitiveType type_of(const Primitive& p) {
    // Listed in the order of the variant's alternatives. A cast of index() would not do, as the
    // codes start at 1 and skip 4: Decimal has index 3 but code 5.
    static constexpr PrimitiveType kByIndex[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::Char,   PrimitiveType::Decimal,
        PrimitiveType::Double,  PrimitiveType::Int16,    PrimitiveType::Int32,  PrimitiveType::Int64,
        PrimitiveType::SByte,   PrimitiveType::Single,   PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::UInt16,  PrimitiveType::UInt32,   PrimitiveType::UInt64};
    return kByIndex[p.index()];
}

// Accepts exactly the codes that have an enumerator; call it before casting a byte to
// PrimitiveType.
bool valid_primitive_type(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

std::string_view name_of(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
    }
    return "?";
}

// Bump allocation in fixed blocks that go back to a per-thread cache when the graph dies, so a
// stream read or written again and again costs no fresh pages.
class Graph::Arena : public std::pmr::memory_resource {
public:
    // A request above a quarter of this gets an allocation of its own, so a fresh block can hold
    // any smaller one. Graph::next() sizes its chunks by the same quarter.
    static constexpr std::size_t kBlock = 64 * 1024;

    // Blocks go to the cache of the thread that destroys the graph, which need not be the one that
    // filled them.
    ~Arena() override {
        for (void* b : blocks_) {
            // A graph that outlives its thread's cache (one destroyed at exit) frees its blocks.
            if (!cache_gone && cache().size() < kCachedBlocks) cache().push_back(b);
            else ::operator delete(b);
        }
        for (void* b : large_) ::operator delete(b);
    }

private:
    // Caps what an idle thread holds on to at 64 blocks of 64 KiB, 4 MiB in all.
    static constexpr std::size_t kCachedBlocks = 64;
    // A plain flag outside the Cache, so it can still be read once the Cache has been destroyed;
    // test it before calling cache().
    static inline thread_local bool cache_gone = false;
    static std::vector<void*>& cache() {
        thread_local struct Cache {
            std::vector<void*> blocks;
            ~Cache() {
                for (void* b : blocks) ::operator delete(b);
                cache_gone = true;
            }
        } c;
        return c.blocks;
    }

    void* do_allocate(std::size_t bytes, std::size_t align) override {
        if (bytes > kBlock / 4) {
            // The extra align bytes leave room to round the address up. The unrounded pointer
            // stays in large_, since that is the one operator delete must get.
            large_.push_back(::operator new(bytes + align));
            auto p = reinterpret_cast<std::uintptr_t>(large_.back());
            return reinterpret_cast<void*>((p + align - 1) & ~(align - 1));
        }
        // Rounds up to a multiple of align, a power of two: used_ 13 with align 8 gives 20 & ~7 =
        // 16.
        std::size_t at = (used_ + align - 1) & ~(align - 1);
        if (blocks_.empty() || at + bytes > kBlock) {
            if (cache_gone || cache().empty()) {
                blocks_.push_back(::operator new(kBlock));
            } else {
                blocks_.push_back(cache().back());
                cache().pop_back();
            }
            // The tail of the previous block stays unused.
            at = 0;
        }
        used_ = at + bytes;
        return static_cast<char*>(blocks_.back()) + at;
    }
    // Storage a vector has outgrown is only reclaimed with the whole arena, so reserving the right
    // size up front saves memory.
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::vector<void*> blocks_;
    std::vector<void*> large_;
    std::size_t used_ = 0;
};

Graph::Graph() = default;

Graph::Graph(Graph&& other) noexcept
    : root(other.root),
      chunks_(std::move(other.chunks_)),
      count_(other.count_),
      kept_(std::move(other.kept_)),
      kept_types_(std::move(other.kept_types_)),
      arena_(std::move(other.arena_)) {
    // The objects stay where they are, so pointers to them remain valid. The source must forget
    // its chunks and count, or its destructor would destroy the same objects.
    other.root = nullptr;
    other.chunks_.clear();
    other.count_ = 0;
}

Graph& Graph::operator=(Graph&& other) noexcept {
    if (this != &other) {
        // Has to come before arena_ is replaced, while the old objects still have their memory.
        // The self-assignment test keeps this from destroying the graph's own objects.
        release();
        root = other.root;
        chunks_ = std::move(other.chunks_);
        count_ = other.count_;
        kept_ = std::move(other.kept_);
        kept_types_ = std::move(other.kept_types_);
        arena_ = std::move(other.arena_);
        other.root = nullptr;
        other.chunks_.clear();
        other.count_ = 0;
    }
    return *this;
}

Graph::~Graph() { release(); }

void Graph::release() {
    // Chunks are raw memory, so nothing else runs these destructors; they free what lies outside
    // the arena, such as long strings and decimal texts.
    for (Chunk& c : chunks_)
        for (std::size_t i = 0; i < c.used; ++i) c.objects[i].~Object();
    chunks_.clear();
    count_ = 0;
    arena_.reset();
}

Object& Graph::next() {
    if (!arena_) arena_ = std::make_unique<Arena>();
    if (chunks_.empty() || chunks_.back().used == chunks_.back().capacity) {
        constexpr std::size_t kMax = Arena::kBlock / 4 / sizeof(Object);
        // Capacities run 8, 16, 32 and so on up to kMax, which keeps a chunk within the arena's
        // shared blocks.
        const std::size_t cap = chunks_.empty() ? 8 : std::min<std::size_t>(chunks_.back().capacity * 2, kMax);
        chunks_.push_back({static_cast<Object*>(arena_->allocate(cap * sizeof(Object), alignof(Object))), cap, 0});
    }
    Chunk& c = chunks_.back();
    Object* o = new (c.objects + c.used) Object(arena_.get());
    // Counted only after the constructor has returned, so release() does not meet an object that
    // was never built.
    ++c.used;
    o->index = static_cast<std::uint32_t>(count_++);
    return *o;
}

const ClassInfo* Graph::keep(std::shared_ptr<const ClassInfo> cls) {
    // Compares pointers with the last entry only. That covers runs of one class; an alternating
    // sequence stores a class again, which costs an entry and nothing more.
    if (kept_.empty() || kept_.back() != cls) kept_.push_back(std::move(cls));
    return kept_.back().get();
}

Object* Graph::make_class(const ClassInfo* cls, bool value_type) {
    Object& o = next();
    o.kind = Object::Kind::Class;
    o.members.reserve(cls->member_names.size());
    o.cls = cls;
    o.value_type = value_type;
    return &o;
}

Object* Graph::make_string(std::string text) {
    Object& o = next();
    o.kind = Object::Kind::String;
    o.text = std::move(text);
    return &o;
}

const TypeRef* Graph::keep(TypeRef type) {
    // Each type has its own allocation, so the returned pointer survives growth of kept_types_.
    kept_types_.push_back(std::make_unique<TypeRef>(std::move(type)));
    return kept_types_.back().get();
}

Object* Graph::make_array(ArrayShape shape, std::span<const std::int32_t> lengths,
                          std::span<const std::int32_t> lower_bounds, const TypeRef* element) {
    Object& o = next();
    o.kind = Object::Kind::Array;
    o.array.shape = shape;
    o.array.lengths.assign(lengths.begin(), lengths.end());
    o.array.lower_bounds.assign(lower_bounds.begin(), lower_bounds.end());
    o.array.element = element;
    return &o;
}

Object* Graph::make_array(const TypeRef* element, std::int32_t length, ArrayShape shape) {
    const std::int32_t zero = 0;
    return make_array(shape, std::span(&length, 1), std::span(&zero, 1), element);
}

const Value* find_member(const Object& o, std::string_view name) {
    if (o.kind != Object::Kind::Class || !o.cls) return nullptr;
    // Bounded by both sizes, as an object still being filled has fewer members than names. With
    // duplicate names the first one wins.
    for (std::size_t i = 0; i < o.cls->member_names.size() && i < o.members.size(); ++i)
        if (o.cls->member_names[i] == name) return &o.members[i];
    return nullptr;
}

}  // namespace nrbf
