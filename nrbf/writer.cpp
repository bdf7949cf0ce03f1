/*
 * Turns an in-memory object graph into a .NET binary-format record stream, appended to a byte
 * vector. Writing goes breadth-first: a queue starts with the root, and writing one object's
 * members queues the classes and arrays they refer to, each to become a top-level record under the
 * id it got when first seen. Strings, and value types in slots not declared as plain object, are
 * written in place instead. Ids depend on the exact order of calls, because objects, in-place
 * values and libraries all draw from one counter. Mismatched input, such as a missing primitive,
 * throws Error partway.
 */
#include <cstring>
#include <deque>
#include <unordered_map>
#include <utility>

#include "nrbf/model.hpp"

namespace nrbf {
namespace {

// Emulates the reference serializer's bookkeeping: one counter hands out every id, in place values
// take the negative of the next number, a repeated object costs a number too unless it is the
// object seen just before, and libraries are declared when first needed.
class Writer {
public:
    Writer(std::vector<std::uint8_t>& out, const WriteOptions& options) : out_(out), member_types_(options.member_types) {}

    // Good for one call per Writer: the counter, prev_ and the library and layout tables are not
    // reset, so a second run would refer to records of the first stream.
    void run(const Graph& g) {
        if (!g.root) throw Error("graph has no root");
        graph_size_ = g.size();
        ids_.assign(g.size(), 0);
        // The root takes id 1 before the header that names it is written. It also becomes prev_,
        // so a member pointing straight back to it costs no number if no other object was numbered
        // in between.
        const std::int32_t root_id = id_of(g.root).first;
        // Stream header, 17 bytes: record type 0, the root's id, header id -1, then format version
        // 1.0 as major and minor.
        u8(0);
        i32(root_id);
        i32(-1);
        i32(1);
        i32(0);
        queue_.push_back(g.root);
        // An object joins the queue only when its id is fresh, so cycles end and ids_ already
        // holds the id of whatever is popped.
        while (!queue_.empty()) {
            const Object* o = queue_.front();
            queue_.pop_front();
            top_level(o, ids_[o->index]);
        }
        u8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    }

private:
    // ---- bytes ----
    void u8(std::uint8_t b) { out_.push_back(b); }
    template <class T>
    void fixed(T v) {
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));  // the format is little-endian, as is every target of ours
        out_.insert(out_.end(), b, b + sizeof(T));
    }
    void i32(std::int32_t v) { fixed(v); }
    // The length prefix counts bytes, seven bits at a time, low bits first, with the top bit set
    // while more follow: 300 gives ac 02. The do-while makes an empty string still write its
    // single 0 byte.
    void lps(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("string too long to write");
        auto len = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = len & 0x7f;
            len >>= 7;
            if (len) b |= 0x80;
            u8(b);
        } while (len);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // A char has no length prefix; the lead byte tells its size. U+00E9 gives c3 a9 and U+20AC
    // gives e2 82 ac. One UTF-16 unit never needs four bytes, and half of a surrogate pair has no
    // encoding, hence the throw.
    void utf8_char(char16_t c) {
        if (c >= 0xd800 && c <= 0xdfff) throw Error("a lone surrogate cannot be written as a char");
        if (c < 0x80) {
            u8(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            u8(static_cast<std::uint8_t>(0xc0 | (c >> 6)));
            u8(static_cast<std::uint8_t>(0x80 | (c & 0x3f)));
        } else {
            u8(static_cast<std::uint8_t>(0xe0 | (c >> 12)));
            u8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3f)));
            u8(static_cast<std::uint8_t>(0x80 | (c & 0x3f)));
        }
    }
    // Writes the bare value without a type tag, so the caller must have declared the type in the
    // layout, the array header or a tag byte. bool and char16_t are picked out first because
    // fixed() would copy their in-memory bytes.
    void primitive(const Primitive& p) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) u8(v ? 1 : 0);
                else if constexpr (std::is_same_v<T, char16_t>) utf8_char(v);
                else if constexpr (std::is_same_v<T, Decimal>) lps(v.text());
                else if constexpr (std::is_same_v<T, TimeSpan>) fixed(v.ticks);
                else if constexpr (std::is_same_v<T, DateTime>) fixed(v.raw);
                else fixed(v);
            },
            p);
    }
    // A declared slot carries no tag, so a reader takes the width from the declaration. A value of
    // another type would shift everything after it.
    void primitive_as(const Primitive& p, PrimitiveType t) {
        if (type_of(p) != t)
            throw Error(std::string("a ") + std::string(name_of(type_of(p))) + " in a slot declared " +
                        std::string(name_of(t)));
        primitive(p);
    }

    // ---- ids ----
    std::pair<std::int32_t, bool> id_of(const Object* o) {
        // In-place values and libraries draw numbers without touching prev_, so a library declared
        // between two sightings of an object does not make the second one cost a number.
        if (o == prev_) return {prev_id_, false};
        if (o->index >= graph_size_) throw Error("object of another graph");
        // The number is drawn before it is known to be needed. With next_ at 2, seeing A, B, A, A
        // gives 2, 3, 2, 2: the third sighting burns 4, the fourth is free, and the next new
        // object gets 5.
        const std::int32_t n = next_++;
        std::int32_t& id = ids_[o->index];
        const bool fresh = id == 0;
        if (fresh) id = n;
        prev_ = o;
        prev_id_ = id;
        return {id, fresh};
    }
    std::int32_t reference(const Object* o) {
        auto [id, fresh] = id_of(o);
        if (fresh) queue_.push_back(o);
        return id;
    }
    // On first use this emits a whole record, so call it before the type byte of the record that
    // needs the library; later the id is just looked up in libraries_.
    std::int32_t library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        const std::int32_t id = next_++;
        libraries_.emplace(name, id);
        u8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        i32(id);
        lps(name);
        return id;
    }

    // ---- records ----
    void top_level(const Object* o, std::int32_t id) {
        switch (o->kind) {
            case Object::Kind::Class: class_record(o, id); break;
            case Object::Kind::String:
                // Reached only when the root itself is a string, since value() writes strings in
                // place and never queues them.
                u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
                i32(id);
                lps(o->text);
                break;
            case Object::Kind::Array: array_record(o, id); break;
        }
    }

    // Extra data for one declared type; kinds such as String and Object have none. The Class case
    // relies on library() having run for t.library, as at() throws on an unknown name.
    void type_info(const TypeRef& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: lps(t.class_name); break;
            case BinaryType::Class:
                lps(t.class_name);
                i32(libraries_.at(t.library));
                break;
            default: break;
        }
    }

    // Writes one instance, either top-level with a positive id or in place with a negative one,
    // which may itself become the layout later instances refer to. Ids are never 0, so layout 0
    // can mean "none".
    void class_record(const Object* o, std::int32_t id) {
        const ClassInfo& c = *o->cls;
        // Members are written by position, and a ClassWithId record carries no count of its own,
        // so all three lists must agree.
        if (o->members.size() != c.member_types.size() || c.member_names.size() != c.member_types.size())
            throw Error("object of class \"" + c.name + "\" does not match its member list");
        if (++depth_ > kMaxDepth) throw Error("values nested deeper than " + std::to_string(kMaxDepth));
        // A later instance refers to the first one's layout, unless its members differ (a
        // dictionary with and without entries).
        std::int32_t layout = 0;
        if (auto hit = layout_of_.find(&c); hit != layout_of_.end()) {
            layout = hit->second;
        } else {
            // Two ClassInfo objects may describe the same class, so a miss by pointer falls back
            // to name and library, then compares the contents. A match is cached under the new
            // pointer.
            const std::string key = c.name + '\n' + c.library;
            auto meta = metas_.find(key);
            if (meta != metas_.end() && *meta->second.second == c) layout_of_[&c] = layout = meta->second.first;
        }
        if (layout) {
            u8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            i32(id);
            i32(layout);
        } else {
            const std::string key = c.name + '\n' + c.library;
            // Libraries come before the type byte below; declared any later, their records would
            // land inside this one. The class's own library is numbered first, then those of its
            // members.
            if (!c.library.empty()) library(c.library);
            const bool typed = member_types_ || c.self_described;
            if (typed)
                for (const TypeRef& t : c.member_types)
                    if (t.kind == BinaryType::Class) library(t.library);
            // The first layout of a name stays the one referred to.
            if (metas_.try_emplace(key, id, &c).second) layout_of_[&c] = id;
            const bool system = c.library.empty();
            if (typed)
                u8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                    : RecordType::ClassWithMembersAndTypes));
            else
                u8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
            i32(id);
            lps(c.name);
            i32(static_cast<std::int32_t>(c.member_names.size()));
            for (const auto& m : c.member_names) lps(m);
            if (typed) {
                // All kind bytes come first, then all the extra data. An Int32 and a String member
                // give two kind bytes followed by one primitive code.
                for (const TypeRef& t : c.member_types) u8(static_cast<std::uint8_t>(t.kind));
                for (const TypeRef& t : c.member_types) type_info(t);
            }
            if (!system) i32(libraries_.at(c.library));
        }
        for (std::size_t i = 0; i < c.member_types.size(); ++i) value(c.member_types[i], o->members[i]);
        --depth_;
    }

    // Expects n of at least 1 and picks the shortest form: one null takes 1 byte, 2 to 255 take 2,
    // and 256 or more take 5.
    void null_run(std::uint32_t n) {
        if (n == 1) {
            u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (n < 256) {
            u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            u8(static_cast<std::uint8_t>(n));
        } else {
            u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            i32(static_cast<std::int32_t>(n));
        }
    }

    void array_record(const Object* o, std::int32_t id) {
        const ArrayInfo& a = o->array;
        if (!a.element) throw Error("array without an element type");
        // Items are stored flat, so lengths {2, 3} need exactly 6 of them. Empty lengths would
        // leave the product at 1, which is why they are rejected separately.
        std::size_t total = 1;
        for (auto len : a.lengths) total *= static_cast<std::size_t>(len);
        if (a.lengths.empty() || total != o->items.size() ||
            (!a.lower_bounds.empty() && a.lower_bounds.size() != a.lengths.size()))
            throw Error("array whose lengths do not match its elements");
        bool zero_based = true;
        for (auto lb : a.lower_bounds) zero_based = zero_based && lb == 0;
        const bool single = a.shape == ArrayShape::Single && a.lengths.size() == 1 && zero_based;
        const BinaryType ek = a.element->kind;
        // Elements are packed back to back with no record around each, so a null cannot be
        // expressed and throws.
        if (single && ek == BinaryType::Primitive) {
            u8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
            i32(id);
            i32(static_cast<std::int32_t>(total));
            u8(static_cast<std::uint8_t>(a.element->primitive));
            for (const Value& v : o->items) {
                const Primitive* p = std::get_if<Primitive>(&v);
                if (!p) throw Error("non-primitive element in a primitive array");
                primitive_as(*p, a.element->primitive);
            }
            return;
        }
        if (single && (ek == BinaryType::String || ek == BinaryType::Object)) {
            u8(static_cast<std::uint8_t>(ek == BinaryType::String ? RecordType::ArraySingleString
                                                                  : RecordType::ArraySingleObject));
            i32(id);
            i32(static_cast<std::int32_t>(total));
        } else {
            // Must precede the BinaryArray byte, and type_info() below looks the id up.
            if (ek == BinaryType::Class) library(a.element->library);
            u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
            i32(id);
            u8(static_cast<std::uint8_t>(a.shape));
            i32(static_cast<std::int32_t>(a.lengths.size()));
            for (auto len : a.lengths) i32(len);
            const bool offset = a.shape == ArrayShape::SingleOffset || a.shape == ArrayShape::JaggedOffset ||
                                a.shape == ArrayShape::RectangularOffset;
            if (offset)
                for (std::size_t r = 0; r < a.lengths.size(); ++r) i32(a.lower_bounds.empty() ? 0 : a.lower_bounds[r]);
            u8(static_cast<std::uint8_t>(ek));
            type_info(*a.element);
        }
        // One-dimensional arrays fold runs of nulls; rectangular ones write each null.
        const bool runs = a.lengths.size() == 1;
        // Nulls waiting to be written. They are flushed before the next real element and once more
        // after the loop, so null, null, x becomes a run of 2 and then x. Nulls in a primitive
        // array skip this and fail in value().
        std::uint32_t nulls = 0;
        for (const Value& v : o->items) {
            if (std::holds_alternative<Null>(v) && ek != BinaryType::Primitive) {
                ++nulls;
                if (!runs) null_run(std::exchange(nulls, 0));
                continue;
            }
            if (nulls) null_run(std::exchange(nulls, 0));
            value(*a.element, v);
        }
        if (nulls) null_run(nulls);
    }

    // Writes one member or element; the declared type decides the form. A primitive slot takes the
    // bare value, while the other kinds take a record, which says for itself what it is.
    void value(const TypeRef& t, const Value& v) {
        if (t.kind == BinaryType::Primitive) {
            const Primitive* p = std::get_if<Primitive>(&v);
            if (!p) throw Error("missing value in a slot declared " + std::string(name_of(t.primitive)));
            primitive_as(*p, t.primitive);
            return;
        }
        if (std::holds_alternative<Null>(v)) {
            u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
            return;
        }
        // An object slot does not say which primitive it holds, so the value brings its own type
        // code.
        if (const Primitive* p = std::get_if<Primitive>(&v)) {
            if (t.kind != BinaryType::Object) throw Error("primitive in a slot of a non-object type");
            u8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
            u8(static_cast<std::uint8_t>(type_of(*p)));
            primitive(*p);
            return;
        }
        const Object* o = std::get<Object*>(v);
        if (o->kind == Object::Kind::String) {
            // The first sighting writes the text here under its new id; later ones write a
            // reference to that id.
            auto [id, fresh] = id_of(o);
            if (fresh) {
                u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
                i32(id);
                lps(o->text);
            } else {
                u8(static_cast<std::uint8_t>(RecordType::MemberReference));
                i32(id);
            }
            return;
        }
        // The negative id is not kept in ids_, so the same value met again is written out again in
        // full. In an object slot the value is boxed: it falls through to a reference and gets a
        // top-level record.
        if (o->kind == Object::Kind::Class && o->value_type && t.kind != BinaryType::Object) {
            // A value that contains itself ends at the depth limit.
            class_record(o, -(next_++));
            return;
        }
        u8(static_cast<std::uint8_t>(RecordType::MemberReference));
        i32(reference(o));
    }

    // Counts in-place nesting only. References go through the queue and do not recurse, so a long
    // linked list stays at depth 1.
    static constexpr std::size_t kMaxDepth = 256;
    std::vector<std::uint8_t>& out_;
    bool member_types_;
    std::int32_t next_ = 1;
    const Object* prev_ = nullptr;
    std::int32_t prev_id_ = 0;
    std::vector<std::int32_t> ids_;  // by object index; 0 = none yet
    std::size_t graph_size_ = 0;
    std::unordered_map<const ClassInfo*, std::int32_t> layout_of_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    // Keyed by name and library, holding the id and ClassInfo of the first layout written. A
    // differing layout under the same key is not entered, so each of its instances spells out its
    // members again. The pointers belong to the graph, which must outlive the run.
    std::unordered_map<std::string, std::pair<std::int32_t, const ClassInfo*>> metas_;
    std::deque<const Object*> queue_;
    std::size_t depth_ = 0;
};

}  // namespace

// Appends after whatever out already holds. If an Error is thrown, the records written so far stay
// in out.
void write_graph(const Graph& graph, std::vector<std::uint8_t>& out, const WriteOptions& options) {
    Writer(out, options).run(graph);
}

std::vector<std::uint8_t> write_graph(const Graph& graph, const WriteOptions& options) {
    std::vector<std::uint8_t> out;
    out.reserve(4096);
    write_graph(graph, out, options);
    return out;
}

}  // namespace nrbf
