// Direct writing and reading of bound records, without the object graph in between.
//
// write_typed gives the same bytes as serialize (the graph path) for the same record: the same ids,
// the same breadth-first order of referenced objects, the same layout and library records. It walks
// the records through their bindings and writes each record as it comes, so a save costs little
// more than its bytes.
//
// read_typed reads exactly the stream shape that the reference serializer writes for the bound
// types (typed class records, the framework's collections, strings in place at first use) into the
// records. Anything else it does not guess at: it declines (returns null) and load() hands the stream
// to the graph reader, which reads every form the format allows and reports every fault. The typed
// reader is bounded like the graph reader; it is meant for bindings whose class types cannot reach
// themselves (the record types of a save), where a stream cannot close a cycle of typed objects.
#pragma once

#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/binding.hpp"

namespace nrbf {
namespace typed {

// ---- writing -------------------------------------------------------------------------------------

class Writer;
template <class C, class = void>
struct Emit;

// Output buffer: a scratch area of the thread, kept between writes (a save is written again and
// again at about the same size), copied out once at the end.
class Out {
public:
    explicit Out(std::vector<std::uint8_t>& v) : v_(v) {
        static thread_local Scratch scratch;
        if (!scratch.busy) {
            s_ = &scratch;
            s_->busy = true;
        } else {
            own_ = std::make_unique<Scratch>();
            s_ = own_.get();
        }
        if (s_->area.size() < 4096) s_->area.resize(4096);
        p_ = s_->area.data();
        end_ = p_ + s_->area.size();
    }
    ~Out() {
        if (!own_) {
            s_->busy = false;
            if (s_->area.size() > (64u << 20)) std::vector<std::uint8_t>().swap(s_->area);
        }
    }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    // Appends what was written to the output.
    void finish() { v_.insert(v_.end(), s_->area.data(), p_); }

    void need(std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n) grow(n);
    }
    void u8(std::uint8_t b) {
        need(1);
        *p_++ = b;
    }
    template <class T>
    void fixed(T x) {
        need(sizeof(T));
        std::memcpy(p_, &x, sizeof(T));  // the format is little-endian, as is every target of ours
        p_ += sizeof(T);
    }
    void i32(std::int32_t x) { fixed(x); }
    void bytes(const void* p, std::size_t n) {
        need(n);
        if (n) std::memcpy(p_, p, n);
        p_ += n;
    }
    void lps(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("string too long to write");
        need(5 + s.size());
        auto len = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = len & 0x7f;
            len >>= 7;
            if (len) b |= 0x80;
            *p_++ = b;
        } while (len);
        if (!s.empty()) std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }

private:
    struct Scratch {
        std::vector<std::uint8_t> area;
        bool busy = false;
    };
    void grow(std::size_t n) {
        const std::size_t used = static_cast<std::size_t>(p_ - s_->area.data());
        s_->area.resize(std::max(s_->area.size() * 2, used + n));
        p_ = s_->area.data() + used;
        end_ = s_->area.data() + s_->area.size();
    }
    std::vector<std::uint8_t>& v_;
    Scratch* s_ = nullptr;
    std::unique_ptr<Scratch> own_;
    std::uint8_t* p_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

// Texts met so far and their ids, found by a hash of the text; equal texts are one string object.
class TextTable {
public:
    TextTable() : slots_(1024) {}
    // The slot of the text: id 0 when it is new (then set it).
    std::int32_t& find_or_insert(std::string_view s) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::uint64_t h = hash(s);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.text) {
                slot = {h, s.data() ? s.data() : "", static_cast<std::uint32_t>(s.size()), 0};
                ++count_;
                return slot.id;
            }
            if (slot.hash == h && slot.size == s.size() && equal(slot.text, s.data(), s.size())) return slot.id;
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        const char* text = nullptr;
        std::uint32_t size = 0;
        std::int32_t id = 0;
    };
    // The last 1 to 7 bytes as one word, read without a call (overlapping loads).
    static std::uint64_t tail(const char* q, std::size_t r) {
        if (r >= 4) {
            std::uint32_t lo, hi;
            std::memcpy(&lo, q, 4);
            std::memcpy(&hi, q + r - 4, 4);
            return lo | static_cast<std::uint64_t>(hi) << 32;
        }
        return static_cast<std::uint8_t>(q[0]) | static_cast<std::uint64_t>(static_cast<std::uint8_t>(q[r / 2])) << 8 |
               static_cast<std::uint64_t>(static_cast<std::uint8_t>(q[r - 1])) << 16;
    }
    // Most texts of a save are short: compared a word at a time, without a call.
    static bool equal(const char* a, const char* b, std::size_t n) {
        if (n < 8) return n == 0 || tail(a, n) == tail(b, n);
        std::uint64_t x, y;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return false;
        }
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    // Eight bytes at a time, each word folded in by multiply and shift.
    static std::uint64_t hash(std::string_view s) {
        std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ s.size();
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            h = (h ^ w) * 0xff51afd7ed558ccdULL;
            h ^= h >> 32;
        }
        if (i < s.size()) {
            const std::uint64_t w = tail(s.data() + i, s.size() - i);
            h = (h ^ w) * 0xff51afd7ed558ccdULL;
            h ^= h >> 32;
        }
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 29);
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.text) continue;
            std::size_t i = static_cast<std::size_t>(s.hash) & mask;
            while (slots_[i].text) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// Open-addressing table from a key to an id; keys are never 0.
class IdTable {
public:
    // Sized for about this many keys, so that a write like the last one never rehashes.
    explicit IdTable(std::size_t expected = 0) : slots_(std::bit_ceil(std::max<std::size_t>(1024, expected * 2 + 2))) {}
    std::size_t size() const { return count_; }
    // The id stored under key, or null after making room for it (then set *slot).
    std::int32_t* find_or_insert(std::uint64_t key, bool& fresh) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.key == key) {
                fresh = false;
                return &s.id;
            }
            if (s.key == 0) {
                s.key = key;
                ++count_;
                fresh = true;
                return &s.id;
            }
        }
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::int32_t id = 0;
    };
    static std::size_t hash(std::uint64_t k) {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.key) continue;
            std::size_t i = hash(s.key) & mask;
            while (slots_[i].key) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The reference serializer's bookkeeping, as the graph writer keeps it: one counter hands out every
// id, in place values take the negative of the next number, a repeated object costs a number too
// unless it is the object seen just before, libraries are declared when first needed.
class Writer {
public:
    using RecordFn = void (*)(Writer&, const void*, std::size_t, std::int32_t);

    explicit Writer(std::vector<std::uint8_t>& out) : out(out), objects_(last_objects()) {}
    Out out;

    template <class T>
    void run(const T& root, RecordFn record) {
        const std::int32_t root_id = shared_id(&root, record, 0);
        out.u8(0);
        out.i32(root_id);
        out.i32(-1);
        out.i32(1);
        out.i32(0);
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            const Pending p = queue_[i];
            p.record(*this, p.object, p.extra, p.id);
        }
        out.u8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        out.finish();
        last_objects() = objects_.size();
    }

    // A referenced object with identity (the pointee of a shared holder): its id, queued when new.
    std::int32_t shared_id(const void* object, RecordFn record, std::size_t extra) {
        const auto key = reinterpret_cast<std::uint64_t>(object);
        if (key == prev_) return prev_id_;
        const std::int32_t n = next_++;
        bool fresh = false;
        std::int32_t* id = objects_.find_or_insert(key, fresh);
        if (fresh) {
            *id = n;
            queue_.push_back({record, object, extra, n});
        }
        prev_ = key;
        prev_id_ = *id;
        return *id;
    }
    // A referenced object with identity that nothing else can name (its one holder is this slot).
    std::int32_t sole_id(const void* object, RecordFn record) {
        const std::int32_t n = next_++;
        queue_.push_back({record, object, 0, n});
        prev_ = reinterpret_cast<std::uint64_t>(object);
        prev_id_ = n;
        return n;
    }
    // A referenced object made for this one slot (an array or collection held by value).
    std::int32_t fresh_id(const void* object, RecordFn record, std::size_t extra) {
        const std::int32_t n = next_++;
        queue_.push_back({record, object, extra, n});
        prev_ = kFreshKey | static_cast<std::uint32_t>(n);
        prev_id_ = n;
        return n;
    }
    void reference(std::int32_t id) {
        out.u8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out.i32(id);
    }
    std::int32_t inline_id() { return -(next_++); }

    // A string in a string- or object-typed slot: written in place the first time its text is met.
    void string(std::string_view s) {
        std::int32_t& id = strings_.find_or_insert(s);
        if (!id) {
            id = next_++;
            prev_ = kStringKey | static_cast<std::uint32_t>(id);
            prev_id_ = id;
            out.u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
            out.i32(id);
            out.lps(s);
            return;
        }
        const std::uint64_t key = kStringKey | static_cast<std::uint32_t>(id);
        if (key != prev_) {
            ++next_;
            prev_ = key;
            prev_id_ = id;
        }
        reference(id);
    }
    void null() { out.u8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    void null_run(std::uint32_t n) {
        if (n == 1) {
            null();
        } else if (n < 256) {
            out.u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            out.u8(static_cast<std::uint8_t>(n));
        } else {
            out.u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            out.i32(static_cast<std::int32_t>(n));
        }
    }

    std::int32_t library(std::string_view name) {
        for (const auto& [n, id] : libraries_)
            if (n == name) return id;
        const std::int32_t id = next_++;
        libraries_.emplace_back(std::string(name), id);
        out.u8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        out.i32(id);
        out.lps(name);
        return id;
    }
    void type_info(const TypeRef& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out.u8(static_cast<std::uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: out.lps(t.class_name); break;
            case BinaryType::Class:
                out.lps(t.class_name);
                out.i32(library(t.library));
                break;
            default: break;
        }
    }
    // The record head of a class instance: a reference to an earlier layout, or the layout itself.
    void class_head(const ClassInfo& c, std::int32_t id) {
        if (++depth_ > kMaxDepth) throw Error("values nested deeper than " + std::to_string(kMaxDepth));
        for (const auto& [info, layout] : layout_of_)
            if (info == &c) return class_with_id(id, layout);
        for (const Meta& m : metas_)
            if (m.name == c.name && m.library == c.library) {
                if (*m.info == c) {
                    layout_of_.emplace_back(&c, m.id);
                    return class_with_id(id, m.id);
                }
                return class_layout(c, id);  // another layout of a name met before: written in full
            }
        metas_.push_back({c.name, c.library, id, &c});
        layout_of_.emplace_back(&c, id);
        class_layout(c, id);
    }
    void class_end() { --depth_; }

private:
    static std::size_t& last_objects() {
        static thread_local std::size_t n = 0;
        return n;
    }
    void class_with_id(std::int32_t id, std::int32_t layout) {
        out.u8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        out.i32(id);
        out.i32(layout);
    }
    void class_layout(const ClassInfo& c, std::int32_t id) {
        const bool system = c.library.empty();
        std::int32_t lib = 0;
        if (!system) lib = library(c.library);
        for (const TypeRef& t : c.member_types)
            if (t.kind == BinaryType::Class) library(t.library);
        out.u8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                : RecordType::ClassWithMembersAndTypes));
        out.i32(id);
        out.lps(c.name);
        out.i32(static_cast<std::int32_t>(c.member_names.size()));
        for (const auto& m : c.member_names) out.lps(m);
        for (const TypeRef& t : c.member_types) out.u8(static_cast<std::uint8_t>(t.kind));
        for (const TypeRef& t : c.member_types) type_info(t);
        if (!system) out.i32(lib);
    }

    struct Pending {
        RecordFn record;
        const void* object;
        std::size_t extra;
        std::int32_t id;
    };
    struct Meta {
        std::string_view name, library;
        std::int32_t id;
        const ClassInfo* info;
    };
    static constexpr std::uint64_t kStringKey = 1ULL << 63;
    static constexpr std::uint64_t kFreshKey = 1ULL << 62;
    static constexpr std::size_t kMaxDepth = 256;
    std::int32_t next_ = 1;
    std::uint64_t prev_ = 0;
    std::int32_t prev_id_ = 0;
    IdTable objects_;
    TextTable strings_;
    std::vector<Pending> queue_;
    std::vector<std::pair<std::string, std::int32_t>> libraries_;
    std::vector<std::pair<const ClassInfo*, std::int32_t>> layout_of_;
    std::vector<Meta> metas_;
    std::size_t depth_ = 0;
};

// ---- per-type writing ----
// member: the value in a slot of its declared type. For an array element: is_null (folded into runs
// of nulls), and the default that fills a list's spare capacity: null where tail_null, else tail().

template <class C>
    requires detail::is_primitive_v<C>
struct Emit<C> {
    static constexpr bool tail_null = false;
    static void member(Writer& w, const C& v) {
        if constexpr (std::is_same_v<C, bool>) {
            w.out.u8(v ? 1 : 0);
        } else if constexpr (std::is_same_v<C, char16_t>) {
            if (v >= 0xd800 && v <= 0xdfff) throw Error("a lone surrogate cannot be written as a char");
            if (v < 0x80) {
                w.out.u8(static_cast<std::uint8_t>(v));
            } else if (v < 0x800) {
                w.out.u8(static_cast<std::uint8_t>(0xc0 | (v >> 6)));
                w.out.u8(static_cast<std::uint8_t>(0x80 | (v & 0x3f)));
            } else {
                w.out.u8(static_cast<std::uint8_t>(0xe0 | (v >> 12)));
                w.out.u8(static_cast<std::uint8_t>(0x80 | ((v >> 6) & 0x3f)));
                w.out.u8(static_cast<std::uint8_t>(0x80 | (v & 0x3f)));
            }
        } else if constexpr (std::is_same_v<C, Decimal>) {
            w.out.lps(v.text());
        } else if constexpr (std::is_same_v<C, TimeSpan>) {
            w.out.fixed(v.ticks);
        } else if constexpr (std::is_same_v<C, DateTime>) {
            w.out.fixed(v.raw);
        } else {
            w.out.fixed(v);
        }
    }
    static void tail(Writer& w) { member(w, C{}); }
};

template <>
struct Emit<std::string> {
    static constexpr bool tail_null = true;
    static bool is_null(const std::string&) { return false; }
    static void member(Writer& w, const std::string& s) { w.string(s); }
};

template <>
struct Emit<std::optional<std::string>> {
    static constexpr bool tail_null = true;
    static bool is_null(const std::optional<std::string>& s) { return !s; }
    static void member(Writer& w, const std::optional<std::string>& s) {
        if (s) w.string(*s);
        else w.null();
    }
};

template <class T>
void class_members(Writer& w, const T& v, std::int32_t id) {
    w.class_head(detail::class_info<T>(), id);
    if constexpr (Binding<T>::kind == Kind::Enum) {
        w.out.i32(static_cast<std::int32_t>(v));
    } else {
        std::apply([&](const auto&... f) { (Emit<std::remove_cvref_t<decltype(v.*(f.ptr))>>::member(w, v.*(f.ptr)), ...); },
                   Binding<T>::members());
    }
    w.class_end();
}

// Enumerations and value types: in place at every use.
template <Bound T>
    requires(Binding<T>::kind != Kind::Class)
struct Emit<T> {
    static constexpr bool tail_null = false;
    static void member(Writer& w, const T& v) {
        const std::int32_t id = w.inline_id();
        class_members(w, v, id);
    }
    static void tail(Writer& w) { member(w, T{}); }
};

template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
struct Emit<T> {
    static void shared_record(Writer& w, const void* p, std::size_t, std::int32_t id) {
        class_members(w, *static_cast<const T*>(p), id);
    }
};

template <class P>
struct Emit<std::shared_ptr<P>> {
    static constexpr bool tail_null = true;
    static bool is_null(const std::shared_ptr<P>& p) { return !p; }
    static void member(Writer& w, const std::shared_ptr<P>& p) {
        if (!p) return w.null();
        // A pointee with no other holder is met in this one slot only: no need to look it up.
        if (p.use_count() == 1) return w.reference(w.sole_id(p.get(), &Emit<P>::shared_record));
        w.reference(w.shared_id(p.get(), &Emit<P>::shared_record, 0));
    }
};

template <class E>
void array_record(Writer& w, const std::vector<E>& v, std::size_t length, std::int32_t id);

template <class E>
struct Emit<std::vector<E>> {
    static constexpr bool tail_null = true;
    static bool is_null(const std::vector<E>&) { return false; }
    static void record(Writer& w, const void* p, std::size_t length, std::int32_t id) {
        array_record(w, *static_cast<const std::vector<E>*>(p), length, id);
    }
    static void shared_record(Writer& w, const void* p, std::size_t, std::int32_t id) {
        const auto& v = *static_cast<const std::vector<E>*>(p);
        array_record(w, v, v.size(), id);
    }
    static void empty_record(Writer& w, const void*, std::size_t, std::int32_t id) {
        static const std::vector<E> none;
        array_record(w, none, 0, id);
    }
    static void member(Writer& w, const std::vector<E>& v) {
        if (v.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("array too long to write");
        w.reference(w.fresh_id(&v, &record, v.size()));
    }
};

template <class E>
struct Emit<std::optional<std::vector<E>>> {
    static constexpr bool tail_null = true;
    static bool is_null(const std::optional<std::vector<E>>& v) { return !v; }
    static void member(Writer& w, const std::optional<std::vector<E>>& v) {
        if (v) Emit<std::vector<E>>::member(w, *v);
        else w.null();
    }
};

template <class... Ts>
struct Emit<std::variant<Ts...>> {
    static constexpr bool tail_null = true;
    static bool is_null(const std::variant<Ts...>& v) { return std::holds_alternative<std::monostate>(v); }
    static void member(Writer& w, const std::variant<Ts...>& v) {
        std::visit(
            [&](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, std::monostate>) {
                    w.null();
                } else if constexpr (std::is_same_v<X, std::string>) {
                    w.string(x);
                } else {
                    w.out.u8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
                    w.out.u8(static_cast<std::uint8_t>(detail::Codec<X>::type().primitive));
                    Emit<X>::member(w, x);
                }
            },
            v);
    }
};

template <class E>
void array_record(Writer& w, const std::vector<E>& v, std::size_t length, std::int32_t id) {
    using El = detail::Codec<E>;
    const TypeRef& et = El::type();
    if constexpr (detail::is_primitive_v<E>) {
        w.out.u8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
        w.out.i32(id);
        w.out.i32(static_cast<std::int32_t>(length));
        w.out.u8(static_cast<std::uint8_t>(et.primitive));
        if constexpr (std::is_same_v<E, std::int32_t> || std::is_same_v<E, float>) {
            w.out.bytes(v.data(), v.size() * sizeof(E));
        } else {
            for (const E& e : v) Emit<E>::member(w, e);
        }
        for (std::size_t i = v.size(); i < length; ++i) Emit<E>::tail(w);
        return;
    } else if (et.kind == BinaryType::String || et.kind == BinaryType::Object) {
        w.out.u8(static_cast<std::uint8_t>(et.kind == BinaryType::String ? RecordType::ArraySingleString
                                                                          : RecordType::ArraySingleObject));
        w.out.i32(id);
        w.out.i32(static_cast<std::int32_t>(length));
    } else {
        if (et.kind == BinaryType::Class) w.library(et.library);
        w.out.u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        w.out.i32(id);
        w.out.u8(static_cast<std::uint8_t>(El::is_array ? ArrayShape::Jagged : ArrayShape::Single));
        w.out.i32(1);
        w.out.i32(static_cast<std::int32_t>(length));
        w.out.u8(static_cast<std::uint8_t>(et.kind));
        w.type_info(et);
    }
    using Em = Emit<E>;
    if constexpr (Em::tail_null) {
        std::uint32_t nulls = 0;
        for (const E& e : v) {
            if (Em::is_null(e)) {
                ++nulls;
                continue;
            }
            if (nulls) w.null_run(std::exchange(nulls, 0));
            Em::member(w, e);
        }
        nulls += static_cast<std::uint32_t>(length - v.size());
        if (nulls) w.null_run(nulls);
    } else {
        for (const E& e : v) Em::member(w, e);
        for (std::size_t i = v.size(); i < length; ++i) Em::tail(w);
    }
}

// The framework's list: its items array keeps the capacity of a list grown one at a time; every
// empty list shares the framework's one empty array of its element type.
template <class E>
struct Emit<List<E>> {
    using Items = detail::Codec<std::vector<E>>;
    static constexpr bool tail_null = true;
    static bool is_null(const List<E>&) { return false; }
    static void record(Writer& w, const void* p, std::size_t, std::int32_t id) {
        const auto& v = *static_cast<const List<E>*>(p);
        w.class_head(*detail::Codec<List<E>>::info_ptr(), id);
        if (v.empty()) {
            w.reference(w.shared_id(&Items::name(), &Emit<std::vector<E>>::empty_record, 0));
        } else {
            w.reference(w.fresh_id(static_cast<const std::vector<E>*>(&v), &Emit<std::vector<E>>::record,
                                   detail::list_capacity(v.size())));
        }
        w.out.i32(static_cast<std::int32_t>(v.size()));
        w.out.i32(static_cast<std::int32_t>(v.size()));
        w.class_end();
    }
    static void shared_record(Writer& w, const void* p, std::size_t e, std::int32_t id) { record(w, p, e, id); }
    static void member(Writer& w, const List<E>& v) {
        if (v.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("list too long to write");
        w.reference(w.fresh_id(&v, &record, 0));
    }
};

// System.Collections.Generic.Dictionary<string, V>: the default comparer is one shared object of
// the framework; the pairs are values in place.
template <class V>
struct Emit<Dictionary<V>> {
    using D = detail::Codec<Dictionary<V>>;
    static constexpr bool tail_null = true;
    static bool is_null(const Dictionary<V>&) { return false; }
    static void comparer(Writer& w, const void*, std::size_t, std::int32_t id) {
        w.class_head(*D::infos().comparer, id);
        w.class_end();
    }
    static void pairs(Writer& w, const void* p, std::size_t, std::int32_t id) {
        const auto& d = *static_cast<const Dictionary<V>*>(p);
        static const TypeRef element = TypeRef::system_class(D::pair_name());
        w.out.u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        w.out.i32(id);
        w.out.u8(static_cast<std::uint8_t>(ArrayShape::Single));
        w.out.i32(1);
        w.out.i32(static_cast<std::int32_t>(d.size()));
        w.out.u8(static_cast<std::uint8_t>(element.kind));
        w.type_info(element);
        const ClassInfo& pair = *D::infos().pair;
        for (const auto& [k, v] : d) {
            w.class_head(pair, w.inline_id());
            w.string(k);
            Emit<V>::member(w, v);
            w.class_end();
        }
    }
    static void record(Writer& w, const void* p, std::size_t, std::int32_t id) {
        const auto& d = *static_cast<const Dictionary<V>*>(p);
        w.class_head(d.empty() ? *D::infos().empty : *D::infos().full, id);
        w.out.i32(static_cast<std::int32_t>(d.size()));
        w.reference(w.shared_id(&D::comparer_name(), &comparer, 0));
        w.out.i32(d.empty() ? 0 : detail::dictionary_hash_size(d.size()));
        if (!d.empty()) w.reference(w.fresh_id(&d, &pairs, 0));
        w.class_end();
    }
    static void shared_record(Writer& w, const void* p, std::size_t e, std::int32_t id) { record(w, p, e, id); }
    static void member(Writer& w, const Dictionary<V>& d) {
        if (d.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("dictionary too large to write");
        w.reference(w.fresh_id(&d, &record, 0));
    }
};

// ---- reading -------------------------------------------------------------------------------------

// Thrown inside the typed reader when the stream is not of the shape it reads; never leaves read_typed.
struct Decline {};

class Reader;
template <class C, class = void>
struct Take;

// What a referenced record must be, and how it is read into its target.
struct Expect {
    // extra: what the referring slot told about the record (a list's size, for its items).
    void (*parse)(Reader&, void* target, std::uint8_t record_type, std::int32_t id, std::uint32_t extra);
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const Limits& limits)
        : p_(bytes.data()), n_(bytes.size()), limits_(limits) {}

    // ---- bytes ----
    [[noreturn]] static void decline() { throw Decline{}; }
    void need(std::size_t k) const {
        if (n_ - at_ < k) decline();
    }
    std::uint8_t u8() {
        need(1);
        return p_[at_++];
    }
    std::uint8_t peek() const {
        need(1);
        return p_[at_];
    }
    template <class T>
    T fixed() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, p_ + at_, sizeof(T));
        at_ += sizeof(T);
        return v;
    }
    std::int32_t i32() { return fixed<std::int32_t>(); }
    void raw(void* to, std::size_t k) {
        need(k);
        if (k) std::memcpy(to, p_ + at_, k);
        at_ += k;
    }
    std::string_view lps() {
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) decline();
            const std::uint8_t b = u8();
            len |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        need(len);
        std::string_view s(reinterpret_cast<const char*>(p_ + at_), len);
        at_ += len;
        return s;
    }
    std::size_t remaining() const { return n_ - at_; }

    // ---- records ----
    void skip_libraries() {
        while (peek() == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            ++at_;
            const std::int32_t id = i32();
            const std::string_view name = lps();
            for (const auto& l : libraries_)
                if (l.first == id) decline();
            libraries_.emplace_back(id, name);
        }
    }
    void count_object() {
        if (++objects_ > limits_.max_objects) decline();
    }
    // Room for an array of this many elements; elements that cannot be null take a byte each at least.
    void count_items(std::int64_t length, bool nulls_fold) {
        if (length < 0) decline();
        items_ += static_cast<std::size_t>(length);
        if (items_ > limits_.max_items) decline();
        if (!nulls_fold && static_cast<std::size_t>(length) > remaining()) decline();
    }
    void enter() {
        if (++depth_ > limits_.max_depth) decline();
    }
    void leave() { --depth_; }

    // A class record's head whose type byte and id were read: the bound layout, met in full or
    // named by an earlier record of the same layout.
    void class_head(std::uint8_t rt, std::int32_t id, const ClassInfo& want) { class_head(rt, id, want, want); }
    // The same for a class bound with two layouts (told apart by their member count); returns the
    // layout met.
    const ClassInfo& class_head(std::uint8_t rt, std::int32_t id, const ClassInfo& one, const ClassInfo& other) {
        count_object();
        if (rt == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
            const std::int32_t layout = i32();
            for (const auto& [lid, info] : layouts_)
                if (lid == layout) {
                    if (info != &one && info != &other) decline();
                    return *info;
                }
            decline();
        }
        const bool system = one.library.empty();
        if (rt != static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                   : RecordType::ClassWithMembersAndTypes))
            decline();
        if (lps() != one.name) decline();
        const std::int32_t count = i32();
        const ClassInfo& want = count == static_cast<std::int32_t>(one.member_names.size()) ? one : other;
        if (count != static_cast<std::int32_t>(want.member_names.size())) decline();
        layout_body(want);
        for (const auto& l : layouts_)
            if (l.first == id) decline();
        layouts_.emplace_back(id, &want);
        return want;
    }
    void layout_body(const ClassInfo& want) {
        const bool system = want.library.empty();
        for (const auto& m : want.member_names)
            if (lps() != m) decline();
        for (const TypeRef& t : want.member_types)
            if (u8() != static_cast<std::uint8_t>(t.kind)) decline();
        for (const TypeRef& t : want.member_types) {
            switch (t.kind) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    if (u8() != static_cast<std::uint8_t>(t.primitive)) decline();
                    break;
                case BinaryType::SystemClass:
                    if (lps() != t.class_name) decline();
                    break;
                case BinaryType::Class:
                    if (lps() != t.class_name || library_name(i32()) != t.library) decline();
                    break;
                default: break;
            }
        }
        if (!system && library_name(i32()) != want.library) decline();
    }
    // An in-place class record (a value type or an enumeration), with the libraries before it.
    void inline_class(const ClassInfo& want) {
        skip_libraries();
        const std::uint8_t rt = u8();
        const std::int32_t id = i32();
        if (id >= 0) decline();
        class_head(rt, id, want);
    }

    // ---- ids ----
    struct Entry {
        const Expect* expect = nullptr;  // null: a string
        void* target = nullptr;
        std::uint32_t a = 0, b = 0;       // a string's text (offset, size); a record's holder index
        bool done = false;
        bool by_value = false;
    };
    Entry* find(std::int32_t id) {
        if (id <= 0 || static_cast<std::size_t>(id) >= index_.size()) return nullptr;
        const std::uint32_t i = index_[static_cast<std::size_t>(id)];
        return i ? &entries_[i - 1] : nullptr;
    }
    Entry& add(std::int32_t id) {
        if (id <= 0 || static_cast<std::size_t>(id) > n_) decline();
        const auto at = static_cast<std::size_t>(id);
        if (at >= index_.size()) index_.resize(std::min(n_ + 1, std::max(at + 1, index_.size() * 2 + 64)));
        if (index_[at]) decline();
        entries_.emplace_back();
        index_[at] = static_cast<std::uint32_t>(entries_.size());
        return entries_.back();
    }
    // A record referred to from one slot only: an array or collection held by value.
    void expect_by_value(std::int32_t id, const Expect& e, void* target, std::uint32_t extra = 0) {
        Entry& entry = add(id);
        entry.expect = &e;
        entry.target = target;
        entry.b = extra;
        entry.by_value = true;
    }
    // A record with identity: every slot naming it shares one object of the same type.
    template <class P>
    void expect_shared(std::int32_t id, const Expect& e, std::shared_ptr<P>& out) {
        if (Entry* entry = find(id)) {
            if (entry->expect != &e || entry->by_value) decline();
            out = std::static_pointer_cast<P>(holders_[entry->a]);
            return;
        }
        auto made = std::make_shared<P>();
        Entry& entry = add(id);
        entry.expect = &e;
        entry.target = made.get();
        entry.a = static_cast<std::uint32_t>(holders_.size());
        out = made;
        holders_.push_back(std::move(made));
    }
    // A shared record that carries nothing the records keep (the framework's default comparer).
    void expect_shared(std::int32_t id, const Expect& e) {
        if (Entry* entry = find(id)) {
            if (entry->expect != &e) decline();
            return;
        }
        add(id).expect = &e;
    }
    // A string slot: the text in place, a reference to text met before, or null (false).
    bool string(std::string_view& out) {
        const std::uint8_t rt = u8();
        if (rt == static_cast<std::uint8_t>(RecordType::ObjectNull)) return false;
        if (rt == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
            const std::int32_t id = i32();
            out = lps();
            count_object();
            Entry& e = add(id);
            e.a = static_cast<std::uint32_t>(out.data() - reinterpret_cast<const char*>(p_));
            e.b = static_cast<std::uint32_t>(out.size());
            e.done = true;
            return true;
        }
        if (rt != static_cast<std::uint8_t>(RecordType::MemberReference)) decline();
        const Entry* e = find(i32());
        if (!e || e->expect) decline();
        out = std::string_view(reinterpret_cast<const char*>(p_) + e->a, e->b);
        return true;
    }
    // A slot of a referenced type: null (0) or the id it names.
    std::int32_t reference_or_null() {
        const std::uint8_t rt = u8();
        if (rt == static_cast<std::uint8_t>(RecordType::ObjectNull)) return 0;
        if (rt != static_cast<std::uint8_t>(RecordType::MemberReference)) decline();
        const std::int32_t id = i32();
        if (id <= 0) decline();
        return id;
    }
    // Runs of nulls in an array of a kind that can be null: the count of the run starting here.
    std::uint32_t null_run() {
        const std::uint8_t rt = peek();
        if (rt == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
            at_ += 1;
            return u8();
        }
        if (rt == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
            at_ += 1;
            const std::int32_t k = i32();
            if (k < 0) decline();
            return static_cast<std::uint32_t>(k);
        }
        return 0;
    }
    // Lists are read at their full capacity and cut to their size once every record is in.
    template <class E>
    void cut_later(std::vector<E>* v, std::size_t size) {
        cuts_.push_back({v, size, [](void* p, std::size_t k) { static_cast<std::vector<E>*>(p)->resize(k); }});
    }

    template <class T>
    std::shared_ptr<T> run(const Expect& root) {
        if (n_ > limits_.max_bytes) decline();
        if (u8() != 0) decline();
        const std::int32_t root_id = i32();
        i32();
        if (i32() != 1 || i32() != 0) decline();
        std::shared_ptr<T> out;
        expect_shared(root_id, root, out);
        for (;;) {
            skip_libraries();
            const std::uint8_t rt = u8();
            if (rt == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            const std::int32_t id = i32();
            Entry* e = find(id);
            if (!e || !e->expect || e->done) decline();
            e->done = true;
            const Expect* expect = e->expect;
            void* target = e->target;
            const std::uint32_t extra = e->b;
            expect->parse(*this, target, rt, id, extra);  // may add entries: e is not used past here
        }
        for (const Entry& e : entries_)
            if (!e.done) decline();
        for (const Cut& c : cuts_) c.apply(c.v, c.size);
        return out;
    }

    std::string_view library_name(std::int32_t id) const {
        for (const auto& l : libraries_)
            if (l.first == id) return l.second;
        decline();
    }

private:
    struct Cut {
        void* v;
        std::size_t size;
        void (*apply)(void*, std::size_t);
    };
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t at_ = 0;
    const Limits& limits_;
    std::size_t objects_ = 0, items_ = 0, depth_ = 0;
    std::vector<std::pair<std::int32_t, std::string_view>> libraries_;
    std::vector<std::pair<std::int32_t, const ClassInfo*>> layouts_;
    std::vector<std::uint32_t> index_;  // by id: 1 + position in entries_, 0 for none
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<void>> holders_;
    std::vector<Cut> cuts_;
};

// ---- per-type reading ----
// member: the slot of the declared type. For array elements of a kind that can be null (nullable),
// null() gives what a null reads as.

template <class C>
    requires detail::is_primitive_v<C>
struct Take<C> {
    static constexpr bool nullable = false;
    static void member(Reader& r, C& out) {
        if constexpr (std::is_same_v<C, bool>) {
            const std::uint8_t b = r.u8();
            if (b > 1) r.decline();
            out = b == 1;
        } else if constexpr (std::is_same_v<C, char16_t> || std::is_same_v<C, Decimal> ||
                             std::is_same_v<C, TimeSpan> || std::is_same_v<C, DateTime>) {
            r.decline();
        } else {
            out = r.fixed<C>();
        }
    }
};

template <>
struct Take<std::string> {
    static constexpr bool nullable = true;
    static void null(std::string& out) { out.clear(); }
    static void member(Reader& r, std::string& out) {
        std::string_view s;
        if (r.string(s)) out.assign(s);
        else out.clear();
    }
};

template <>
struct Take<std::optional<std::string>> {
    static constexpr bool nullable = true;
    static void null(std::optional<std::string>& out) { out.reset(); }
    static void member(Reader& r, std::optional<std::string>& out) {
        std::string_view s;
        if (r.string(s)) out.emplace(s);
        else out.reset();
    }
};

template <class T>
void take_members(Reader& r, T& out) {
    r.enter();
    if constexpr (Binding<T>::kind == Kind::Enum) {
        out = static_cast<T>(r.i32());
    } else {
        std::apply([&](const auto&... f) { (Take<std::remove_cvref_t<decltype(out.*(f.ptr))>>::member(r, out.*(f.ptr)), ...); },
                   Binding<T>::members());
    }
    r.leave();
}

template <Bound T>
    requires(Binding<T>::kind != Kind::Class)
struct Take<T> {
    static constexpr bool nullable = false;
    static void member(Reader& r, T& out) {
        r.inline_class(detail::class_info<T>());
        take_members(r, out);
    }
};

template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
struct Take<T> {
    static void parse(Reader& r, void* target, std::uint8_t rt, std::int32_t id, std::uint32_t) {
        r.class_head(rt, id, detail::class_info<T>());
        take_members(r, *static_cast<T*>(target));
    }
    static constexpr Expect expect{&parse};
};

template <class P>
struct Take<std::shared_ptr<P>> {
    static constexpr bool nullable = true;
    static void null(std::shared_ptr<P>& out) { out.reset(); }
    static void member(Reader& r, std::shared_ptr<P>& out) {
        const std::int32_t id = r.reference_or_null();
        if (!id) return out.reset();
        r.expect_shared(id, Take<P>::expect, out);
    }
};

// Reads an array record of E into out, all `length` elements of it.
template <class E>
void take_array(Reader& r, std::vector<E>& out, std::uint8_t rt) {
    using El = detail::Codec<E>;
    using Tk = Take<E>;
    const TypeRef& et = El::type();
    std::int32_t length = 0;
    if constexpr (detail::is_primitive_v<E>) {
        if (rt != static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive)) r.decline();
        length = r.i32();
        if (r.u8() != static_cast<std::uint8_t>(et.primitive)) r.decline();
        r.count_items(length, false);
        r.count_object();
        out.resize(static_cast<std::size_t>(length));
        if constexpr (std::is_same_v<E, std::int32_t> || std::is_same_v<E, float>) {
            r.raw(out.data(), out.size() * sizeof(E));
        } else {
            for (E& e : out) Tk::member(r, e);
        }
        return;
    } else {
        if (et.kind == BinaryType::String || et.kind == BinaryType::Object) {
            if (rt != static_cast<std::uint8_t>(et.kind == BinaryType::String ? RecordType::ArraySingleString
                                                                               : RecordType::ArraySingleObject))
                r.decline();
            length = r.i32();
        } else {
            if (rt != static_cast<std::uint8_t>(RecordType::BinaryArray)) r.decline();
            if (r.u8() != static_cast<std::uint8_t>(El::is_array ? ArrayShape::Jagged : ArrayShape::Single)) r.decline();
            if (r.i32() != 1) r.decline();
            length = r.i32();
            if (r.u8() != static_cast<std::uint8_t>(et.kind)) r.decline();
            switch (et.kind) {
                case BinaryType::PrimitiveArray:
                    if (r.u8() != static_cast<std::uint8_t>(et.primitive)) r.decline();
                    break;
                case BinaryType::SystemClass:
                    if (r.lps() != et.class_name) r.decline();
                    break;
                case BinaryType::Class: {
                    if (r.lps() != et.class_name) r.decline();
                    if (r.library_name(r.i32()) != et.library) r.decline();
                    break;
                }
                default: r.decline();
            }
        }
        r.count_items(length, Tk::nullable);
        r.count_object();
        out.clear();
        out.resize(static_cast<std::size_t>(length));
        std::size_t i = 0;
        while (i < out.size()) {
            if constexpr (Tk::nullable) {
                if (const std::uint32_t run = r.null_run()) {
                    if (run > out.size() - i) r.decline();
                    for (std::uint32_t k = 0; k < run; ++k) Tk::null(out[i++]);
                    continue;
                }
            }
            Tk::member(r, out[i++]);
        }
    }
}

template <class E>
struct Take<std::vector<E>> {
    static constexpr bool nullable = true;
    static void null(std::vector<E>& out) { out.clear(); }
    static void parse(Reader& r, void* target, std::uint8_t rt, std::int32_t, std::uint32_t) {
        take_array(r, *static_cast<std::vector<E>*>(target), rt);
    }
    static constexpr Expect expect{&parse};
    static void member(Reader& r, std::vector<E>& out) {
        out.clear();
        if (const std::int32_t id = r.reference_or_null()) r.expect_by_value(id, expect, &out);
    }
};

template <class E>
struct Take<std::optional<std::vector<E>>> {
    static constexpr bool nullable = true;
    static void null(std::optional<std::vector<E>>& out) { out.reset(); }
    static void member(Reader& r, std::optional<std::vector<E>>& out) {
        const std::int32_t id = r.reference_or_null();
        if (!id) return out.reset();
        out.emplace();
        r.expect_by_value(id, Take<std::vector<E>>::expect, &*out);
    }
};

template <class... Ts>
struct Take<std::variant<Ts...>> {
    using V = std::variant<Ts...>;
    static constexpr bool has_null = (std::is_same_v<Ts, std::monostate> || ...);
    static constexpr bool has_string = (std::is_same_v<Ts, std::string> || ...);
    static constexpr bool nullable = has_null;
    static void null(V& out) {
        if constexpr (has_null) out = std::monostate{};
    }
    template <class X>
    static bool primitive(Reader& r, std::uint8_t code, V& out) {
        if constexpr (detail::is_primitive_v<X>) {
            if (code == static_cast<std::uint8_t>(detail::Codec<X>::type().primitive)) {
                X x{};
                Take<X>::member(r, x);
                out = x;
                return true;
            }
        }
        return false;
    }
    static void member(Reader& r, V& out) {
        const std::uint8_t rt = r.peek();
        if (rt == static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped)) {
            r.u8();
            const std::uint8_t code = r.u8();
            if (!(primitive<Ts>(r, code, out) || ...)) r.decline();
            return;
        }
        std::string_view s;
        if (!r.string(s)) {
            if constexpr (!has_null) r.decline();
            null(out);
            return;
        }
        if constexpr (has_string) out = std::string(s);
        else r.decline();
    }
};

template <class E>
struct Take<List<E>> {
    using Items = Take<std::vector<E>>;
    static constexpr bool nullable = true;
    static void null(List<E>& out) { out.clear(); }
    // The items array as its list holds it: read whole, cut to the list's size at the end.
    static void parse_items(Reader& r, void* target, std::uint8_t rt, std::int32_t, std::uint32_t size) {
        auto* v = static_cast<std::vector<E>*>(target);
        take_array(r, *v, rt);
        if (size > v->size()) r.decline();
        r.cut_later(v, size);
    }
    static constexpr Expect items_expect{&parse_items};
    static void parse(Reader& r, void* target, std::uint8_t rt, std::int32_t id, std::uint32_t) {
        auto& out = *static_cast<List<E>*>(target);
        r.class_head(rt, id, *detail::Codec<List<E>>::info_ptr());
        const std::int32_t items = r.reference_or_null();
        const std::int32_t size = r.i32();
        r.i32();
        if (size < 0) r.decline();
        out.clear();
        if (!items) {
            if (size != 0) r.decline();
            return;
        }
        if (Reader::Entry* e = r.find(items)) {
            // Only the framework's one empty array is shared between lists.
            if (e->expect != &items_expect || size != 0) r.decline();
            return;
        }
        r.expect_by_value(items, items_expect, static_cast<std::vector<E>*>(&out), static_cast<std::uint32_t>(size));
    }
    static constexpr Expect expect{&parse};
    static void member(Reader& r, List<E>& out) {
        out.clear();
        if (const std::int32_t id = r.reference_or_null()) r.expect_by_value(id, expect, &out);
    }
};

template <class V>
struct Take<Dictionary<V>> {
    using D = detail::Codec<Dictionary<V>>;
    static constexpr bool nullable = true;
    static void null(Dictionary<V>& out) { out.clear(); }
    static void parse_comparer(Reader& r, void*, std::uint8_t rt, std::int32_t id, std::uint32_t) {
        r.class_head(rt, id, *D::infos().comparer);
    }
    static constexpr Expect comparer_expect{&parse_comparer};
    static void parse_pairs(Reader& r, void* target, std::uint8_t rt, std::int32_t, std::uint32_t) {
        auto& out = *static_cast<Dictionary<V>*>(target);
        if (rt != static_cast<std::uint8_t>(RecordType::BinaryArray)) r.decline();
        if (r.u8() != static_cast<std::uint8_t>(ArrayShape::Single) || r.i32() != 1) r.decline();
        const std::int32_t length = r.i32();
        if (r.u8() != static_cast<std::uint8_t>(BinaryType::SystemClass) || r.lps() != D::pair_name())
            r.decline();
        r.count_items(length, false);
        r.count_object();
        out.resize(static_cast<std::size_t>(length));
        const ClassInfo& pair = *D::infos().pair;
        for (std::size_t i = 0; i < out.size(); ++i) {
            auto& [key, value] = out[i];
            r.inline_class(pair);
            r.enter();
            std::string_view k;
            if (!r.string(k)) r.decline();
            for (std::size_t j = 0; j < i && i <= 16; ++j)
                if (out[j].first == k) r.decline();
            key.assign(k);
            Take<V>::member(r, value);
            r.leave();
        }
        if (out.size() > 16) {
            std::unordered_set<std::string_view> keys;
            for (const auto& e : out)
                if (!keys.insert(e.first).second) r.decline();
        }
    }
    static constexpr Expect pairs_expect{&parse_pairs};
    static void parse(Reader& r, void* target, std::uint8_t rt, std::int32_t id, std::uint32_t) {
        auto& out = *static_cast<Dictionary<V>*>(target);
        out.clear();
        // Without entries the record leaves its pairs out.
        const bool empty = &r.class_head(rt, id, *D::infos().full, *D::infos().empty) == D::infos().empty.get();
        r.i32();
        if (const std::int32_t comparer = r.reference_or_null()) r.expect_shared(comparer, comparer_expect);
        r.i32();
        if (empty) return;
        if (const std::int32_t pairs = r.reference_or_null()) r.expect_by_value(pairs, pairs_expect, &out);
    }
    static constexpr Expect expect{&parse};
    static void member(Reader& r, Dictionary<V>& out) {
        out.clear();
        if (const std::int32_t id = r.reference_or_null()) r.expect_by_value(id, expect, &out);
    }
};

}  // namespace typed

// The bytes of root as serialize(root) writes them.
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
void write_typed(const T& root, std::vector<std::uint8_t>& out) {
    typed::Writer w(out);
    w.run(root, &typed::Emit<T>::shared_record);
}

template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::vector<std::uint8_t> write_typed(const T& root) {
    std::vector<std::uint8_t> out;
    write_typed(root, out);
    return out;
}

namespace typed {
// Whether no bound type under C can hold itself (within a nesting budget no record comes near).
template <class C, int Budget, class = void>
struct Finite : std::true_type {};
template <Bound T, int Budget>
    requires(Binding<T>::kind != Kind::Enum)
struct Finite<T, Budget> {
    static constexpr bool value = [] {
        if constexpr (Budget == 0) {
            return false;
        } else {
            return std::apply(
                [](const auto&... f) {
                    return (Finite<std::remove_cvref_t<decltype(std::declval<T&>().*(f.ptr))>, Budget - 1>::value && ...);
                },
                Binding<T>::members());
        }
    }();
};
template <class P, int B> struct Finite<std::shared_ptr<P>, B> : Finite<P, B> {};
template <class P, int B> struct Finite<std::optional<P>, B> : Finite<P, B> {};
template <class E, int B> struct Finite<std::vector<E>, B> : Finite<E, B> {};
template <class E, int B> struct Finite<List<E>, B> : Finite<E, B> {};
template <class V, int B> struct Finite<Dictionary<V>, B> : Finite<V, B> {};
}  // namespace typed

// The record of a stream of the shape the reference serializer writes for T, or null where the
// stream is of another shape or breaks a limit (the graph reader then says what is wrong with it).
// Only for records that cannot hold themselves: a typed read never meets a cycle of references.
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::shared_ptr<T> read_typed(std::span<const std::uint8_t> bytes, const Limits& limits = {}) {
    static_assert(typed::Finite<T, 24>::value, "a record that can hold itself is read by the graph path");
    try {
        typed::Reader r(bytes, limits);
        return r.run<T>(typed::Take<T>::expect);
    } catch (const typed::Decline&) {
        return nullptr;
    }
}

// Reads T the direct way where the stream allows it, else through the graph reader, which accepts
// everything the format allows and throws nrbf::Error on a fault.
template <Bound T>
    requires(Binding<T>::kind == Kind::Class)
std::shared_ptr<T> load(std::span<const std::uint8_t> bytes, const Limits& limits = {}) {
    if (auto direct = read_typed<T>(bytes, limits)) return direct;
    return deserialize<T>(bytes, limits);
}

}  // namespace nrbf
